// The quiz windows' pictures: the two window backgrounds and the image buttons. A picture
// with a transparent colour holds exactly that colour outside its shape and none of it inside;
// its edge is cut by whole pixels (a pixel whose centre lies in the shape is kept), so no
// blend of the transparent colour is left round the shape.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include "drawing.h"

namespace assets {

// 656 x 492 each.
QImage paintLauncherBackground();
QImage paintQuizBackground();

// 180 x 165: a cushion with a big sign and its name, on the operation buttons' cut colour;
// hover is brighter. Drawn over the patch of launcher background it stands on.
QImage paintOperationButton(const QImage& launcher, Sign sign, bool hover);

// 30 x 30: a round red button with a white cross, on the close buttons' cut colour. Its rim
// blends into `behind`.
enum class CloseState { Normal, Hover, Pressed };
QImage paintCloseButton(CloseState state, const QColor& behind);

// 124 x 42 "下一题" and 56 x 56 home, drawn over the quiz background they stand on.
QImage paintNextButton(const QImage& quiz, bool pressed);
QImage paintBackButton(const QImage& quiz);

// 306 x 325: the card the question stands on, on its cut colour.
QImage paintQuestionCard();

// The shapes the transparent colour is cut round.
QPainterPath operationShape();
QPainterPath closeShape();
QPainterPath cardShape();

// Pixels that break the cut: exactly `cut` with their centre inside the shape, or anything
// else outside it. Zero for a good picture.
int cutMismatches(const QImage& picture, const QPainterPath& shape, QRgb cut);

}  // namespace assets
