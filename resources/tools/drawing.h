// Shapes and colours the pictures share: the sky, the stars, the arithmetic signs.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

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

// Bright colours the buttons and signs take their fills from.
inline const QColor kOrange{0xFF, 0x9A, 0x2E};
inline const QColor kGreen{0x34, 0xB8, 0x6A};
inline const QColor kPurple{0x86, 0x6B, 0xE8};
inline const QColor kRed{0xF2, 0x5C, 0x5C};
inline const QColor kBlue{0x3E, 0x97, 0xE6};

}  // namespace assets
