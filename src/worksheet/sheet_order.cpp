/*
 * Makes the sheet order by drawing the numbers 1..30 without replacement, and turns a sheet slot
 * into a list item through that order.
 */
#include "worksheet/sheet_order.h"

#include <numeric>

#include "runtime/random.h"

namespace ws {

void ShuffleSheetOrder(std::vector<int>& sheetOrder) {
    std::vector<int> left(kSheetSlots);
    std::iota(left.begin(), left.end(), 1);
    sheetOrder.clear();
    rt::SeedRandom();
    while (!left.empty()) {
        // Removing each pick keeps every number drawn once, and the range shrinks with what is
        // left.
        const int p = rt::R(1, static_cast<int>(left.size()));
        const auto at = left.begin() + (p - 1);
        sheetOrder.push_back(*at);
        left.erase(at);
    }
}

rt::Text slotText(const QuestionList& list, const std::vector<int>& sheetOrder, int slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    // A slot of 0 or less wraps to a huge index and gives an empty text, like one past the order.
    if (i >= sheetOrder.size()) return {};
    return list.itemText(sheetOrder[i] - 1);
}

}  // namespace ws
