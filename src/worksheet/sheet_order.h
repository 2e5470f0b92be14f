// The sheet order: which list position stands in each of the 30 sheet slots. The generators
// add their questions sub-kind by sub-kind; the order mixes them on the arithmetic sheets.
#pragma once

#include <vector>

#include "runtime/text.h"
#include "worksheet/question_list.h"

namespace ws {

inline constexpr int kSheetSlots = 30;

// Empties sheetOrder, seeds the generator once, then draws a random permutation of 1..30:
// pass j takes the R(1, n)-th of the n numbers left, 29 draws in all.
// Element i (0-based here) is the 1-based list position of slot i + 1.
void ShuffleSheetOrder(std::vector<int>& sheetOrder);

// The question in sheet slot `slot` (1-based): the list's item at position sheetOrder[slot - 1].
// Empty when the order or the list lacks it.
rt::Text slotText(const QuestionList& list, const std::vector<int>& sheetOrder, int slot);

}  // namespace ws
