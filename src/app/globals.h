// The program-wide state of the worksheet side: the sheet order and the scrolling caption line.
#pragma once

#include <vector>

#include "runtime/text.h"

namespace app {

// Sheet slot i (1-based) shows the question at 1-based list position sheetOrder[i - 1].
extern std::vector<int> sheetOrder;
// The captions of the scrolling caption line, entries 1 to 4 at indices 0 to 3.
extern std::vector<rt::Text> captionTable;
extern int captionIndex;
// Entry 1..4 of captionTable; any other entry stops the program.
rt::Text& captionEntry(int entry);
extern int captionPauseTicks;

void InitGlobals();
void FreeGlobals();
// How many times FreeGlobals has run in this process.
int freeGlobalsRuns();

}  // namespace app
