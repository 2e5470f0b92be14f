/*
 * Holds the sheet order and the caption table, and their lifetime. InitGlobals sets up four empty
 * caption entries, captionEntry reaches them 1-based, and FreeGlobals releases all their storage
 * and counts its runs.
 */
#include "app/globals.h"

#include <string>

#include "runtime/fatal.h"

namespace app {

std::vector<int> sheetOrder;
std::vector<rt::Text> captionTable;
int captionIndex = 0;
int captionPauseTicks = 0;

namespace {
int freeRuns = 0;
}

rt::Text& captionEntry(int entry) {
    if (entry < 1 || std::size_t(entry) > captionTable.size()) {
        rt::fatal("no entry " + std::to_string(entry) + " in the caption table");
    }
    // Entry 1 is index 0, so entries 1 to 4 map to indices 0 to 3.
    return captionTable[std::size_t(entry - 1)];
}

void InitGlobals() {
    sheetOrder.clear();
    captionTable.assign(4, rt::Text());
}

void FreeGlobals() {
    ++freeRuns;
    std::vector<int>().swap(sheetOrder);
    for (rt::Text& t : captionTable) rt::Text().swap(t);
    std::vector<rt::Text>().swap(captionTable);
}

int freeGlobalsRuns() { return freeRuns; }

}  // namespace app
