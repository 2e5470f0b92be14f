// Draws the sheet grid's table with a QPainter, in logical units of 0.1 mm: the one routine
// behind the screen, the print preview and the printer. It fills cell backgrounds, draws texts
// and pictures in the cells' inner rectangles, merged ranges once as one cell, and edge rules
// and diagonals only where the flags (or the page setup's "rule all") ask for them. Where a cell
// has no background of its own nothing is painted, so the paper or the grid's white shows.
#pragma once

#include <QRectF>
#include <vector>

#include "worksheet/sheet_table.h"

class QPainter;

namespace pf {

// Rows first to last of a table, 1-based and inclusive; empty when last < first.
struct SheetRows {
    int first = 1;
    int last = 0;
    bool operator==(const SheetRows&) const = default;
};

// A merged range, or a single cell: 1-based, inclusive.
struct CellRange {
    int top = 1, left = 1, bottom = 1, right = 1;
    bool operator==(const CellRange&) const = default;
};

// The ranges the table's cells form, in row order of their top-left cells. A cell whose merge
// bits point at a neighbour that does not answer them stands alone.
std::vector<CellRange> cellRangesOf(const ws::SheetTable& t);

// The whole table's size.
QSizeF tableSize(const ws::SheetTable& t);

// Draws the given rows with the top of row `rows.first` at y = 0 and the table's left edge at
// x = 0. A merged range that reaches outside the rows is drawn cut at their edges.
void drawSheet(QPainter& p, const ws::SheetTable& t, SheetRows rows);
// Draws the whole table with its top-left corner at (0, 0).
void drawSheet(QPainter& p, const ws::SheetTable& t);

// How the rows fall on pages `pageHeight` units high: a page takes whole rows while they fit,
// never breaks between two rows that a range merged downward joins, and a block of rows taller
// than a page stands alone on its own page (cut at its foot). At least one page, empty for a
// table without rows.
std::vector<SheetRows> splitSheetIntoPages(const ws::SheetTable& t, double pageHeight);

}  // namespace pf
