// How the sheet grid draws a picture cell: the picture decoded from the cell's bytes and
// placed in the inner rectangle by the alignment code, clipped to it.
#pragma once

#include <QRectF>
#include <QSizeF>

#include "worksheet/sheet_table.h"

class QImage;
class QPainter;

namespace pf {

// A picture's own size on the sheet, in 0.1 mm: one pixel is 1/96 inch.
QSizeF ownSizeOf(const QImage& picture);

// Draws the picture of a picture cell in `inner`, the cell's rectangle less its inner margin,
// clipped to it. Bytes that are no picture draw nothing. Codes 0 to 9 place it at its own
// size, 10 stretches it over `inner`, 11 fits it inside keeping its proportions without ever
// enlarging it, 12 fits it enlarging too, 13 tiles it at its own size from the top left and
// 14 at the size code 12 gives.
void drawCellPicture(QPainter& p, const QRectF& inner, const ws::SheetCell& cell);

}  // namespace pf
