#include "app/globals.h"

namespace app {

std::vector<int> sheetOrder;
std::vector<rt::Text> captionTable;
int captionIndex = 0;
int captionPauseTicks = 0;

namespace {
int freeRuns = 0;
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
