// Shapes and colours the pictures share: the sky, the stars, the arithmetic signs; and the
// reading and cutting of finished pictures that the previews put together.
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace assets {

// The sky behind the window at row y: light at the top, a deeper blue at the bottom.
QColor skyAt(int y);

// A five-pointed star, point up, inside a circle of the given radius.
QPainterPath starPath(QPointF centre, qreal radius);

// A yellow star with an orange edge; with a face it smiles.
void drawStar(QPainter& p, QPointF centre, qreal radius, bool face = false);

// The four signs + - x / (the last as ÷), drawn as strokes centred on `centre`, `size`
// pixels across, in the painter's current pen.
enum class Sign { Plus, Minus, Times, Divide };
void drawSign(QPainter& p, Sign sign, QPointF centre, qreal size);

// A glossy pill, like a sweet: a rounded rectangle filled from a lighter top down to `face`
// and edged with `edge`, with a gloss of near-white over its upper part. Pressed, the fill
// runs the other way, from `face` down to a little lighter, and the gloss is gone.
struct GlossyPill {
    QRectF box;
    qreal radius = 0;
    QColor face;
    int topLighter = 100;  // the top's colour, as QColor::lighter takes it
    QPen edge;
    QRectF gloss;
    qreal glossRadius = 0;
    int glossAlpha = 0;
};
void drawGlossyPill(QPainter& p, const GlossyPill& pill, bool pressed);

// The picture file `name` in `dir`, as 32-bit ARGB; says so on stderr when it cannot be read.
QImage load(const QDir& dir, const QString& name);

// The picture with every pixel of exactly `colour` made transparent, as the windows cut their
// image buttons.
QImage cut(QImage image, QRgb colour);

// The white of highlights, crosses and letters: never exact white, which a cut may take.
inline const QColor kNearWhite{0xFE, 0xFE, 0xFE};

// Bright colours the buttons and signs take their fills from.
inline const QColor kOrange{0xFF, 0x9A, 0x2E};
inline const QColor kGreen{0x34, 0xB8, 0x6A};
inline const QColor kPurple{0x86, 0x6B, 0xE8};
inline const QColor kRed{0xF2, 0x5C, 0x5C};
inline const QColor kBlue{0x3E, 0x97, 0xE6};

}  // namespace assets
