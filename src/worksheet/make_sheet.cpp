/*
 * Runs the checks on one reading of the counts, asks to go on, then clears and regenerates the
 * sheet from a second reading.
 */
#include "worksheet/make_sheet.h"

#include "worksheet/generation.h"
#include "worksheet/sheet_order.h"

namespace ws {

MakeSheetResult makeSheet(Page page, const std::function<Counts()>& readCounts,
                          const std::function<bool()>& goAhead, QuestionList& list,
                          std::vector<int>& sheetOrder) {
    using Outcome = MakeSheetResult::Outcome;
    {
        // These counts live only for the checks.
        const Counts counts = readCounts();
        if (auto refusal = checkCounts(page, counts))
            return {Outcome::Refused, std::move(*refusal)};
        if (auto refusal = checkCapacity(page, counts)) {
            return {Outcome::Refused, std::move(*refusal)};
        }
    }
    if (goAhead && !goAhead()) return {Outcome::Cancelled, {}};
    sheetOrder.clear();
    list.clear();
    GenerationResult made = GenerateForPage(page, readCounts(), list);
    // sheetOrder was emptied before the generation and is not shuffled here, so it stays empty;
    // the list keeps what was made.
    if (!made.ok) return {Outcome::Refused, std::move(made.message)};
    ShuffleSheetOrder(sheetOrder);
    return {Outcome::Made, {}};
}

}  // namespace ws
