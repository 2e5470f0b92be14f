// How the sheet grid draws a text cell: the cell's face mapped to an installed one, sized so
// that the font height is the height of its character cells, and the text placed in the
// cell's inner rectangle as its alignment code says, either as one line or wrapped from the
// top. Coordinates are the painter's logical units (0.1 mm on a sheet).
#pragma once

#include <QFont>
#include <QRectF>

#include "worksheet/sheet_table.h"

class QPainter;

namespace pf {

// The cell's font: its face (宋体 when it names none) as the installed stand-in, with
// character cells `fontHeight` units high, and the weight and style its flags ask for.
QFont cellFont(const ws::SheetCell& cell);

// A grid colour, 0x00BBGGRR.
QColor colourOf(std::uint32_t bgr);

// The face whose texts stand on a byte grid: each GBK byte takes one ASCII advance.
bool isFixedPitchFace(const rt::Text& gbkFace);

// Draws a text cell's text in `inner`, the cell's rectangle less its inner margin. Text
// may reach past `inner`; the caller clips it.
void drawCellText(QPainter& p, const QRectF& inner, const ws::SheetCell& cell);

}  // namespace pf
