// The pictures of the main window's image buttons. Each is drawn over the patch of the
// background it covers, so its corners blend into the window.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include "layout.h"

namespace assets {

enum class ButtonState { Normal, Hover, Pressed };

// 21 x 21 round button on exact white, which the window cuts away: a blue one with a minus
// sign, or a red one with a cross. Highlights use #FEFEFE, never exact white.
enum class RoundButton { Minimise, Close };
inline constexpr QRgb kRoundButtonCut = opaque(geom::kRoundButtonCut);
QImage paintRoundButton(const QImage& background, RoundButton kind, ButtonState state);

// 74 x 22 candy-coloured pill with its caption in white.
QImage paintMenuButton(const QImage& background, QRect where, const QString& caption,
                       const QColor& colour, ButtonState state);

// 22 x 22 rounded square with a small printer.
QImage paintQuickPrintButton(const QImage& background, ButtonState state);

// Number of exact-white pixels within `radius` of the centre of a round button picture.
int whitePixelsInside(const QImage& picture, double radius);

}  // namespace assets
