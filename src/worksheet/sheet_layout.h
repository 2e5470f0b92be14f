// Puts one sheet's questions into the sheet table: loads the page's template, then fills its
// question cells. Opening the print preview is the window's business, after this.
#pragma once

#include <vector>

#include "worksheet/clock_canvas.h"
#include "worksheet/pages.h"
#include "worksheet/question_list.h"
#include "worksheet/sheet_table.h"

namespace ws {

// Addition/subtraction and multiplication/division: slots 1..15 down the left column (rows
// 5..19), slots 16..30 down the right one. Column arithmetic: slots 1..10, 11..20 and 21..30
// down columns 1, 2 and 3 (rows 5..14). Slot k holds the list's question at position
// sheetOrder[k - 1]; a slot that the order or the list lacks stays empty.
//
// Clock: the first ten clock texts in the order made, 1..5 down the left clock column and
// 6..10 down the right one, each drawn on clockPanel (face, then hands) and its picture set
// into its cell; sheetOrder is not read. A text that is not an hour and a minute joined by a
// comma leaves its cell empty; an hour or minute beyond the int range is held at its end.
//
// The about and help pages have no sheet: the table is left as it was.
void LayOutSheet(Page page, const QuestionList& list, const std::vector<int>& sheetOrder,
                 SheetTable& table, ClockCanvas& clockPanel);

}  // namespace ws
