// Making a new sheet, the same for the print and the save commands: the count check, the
// refusal of a request some sub-kind cannot meet, then (once the caller agrees to go on) the
// emptying of the sheet order, the clearing of the question list, the page's generator and
// the shuffle. The counts are read for the check and read again for the generation, as each
// command does.
#pragma once

#include <functional>
#include <vector>

#include "runtime/text.h"
#include "worksheet/counts.h"
#include "worksheet/pages.h"
#include "worksheet/question_list.h"

namespace ws {

struct MakeSheetResult {
    enum class Outcome {
        Made,       // the list holds the new questions and sheetOrder a new permutation
        Refused,    // message says why; before the go-ahead nothing has changed
        Cancelled,  // the caller did not go on; nothing has changed
    };
    Outcome outcome;
    rt::Text message;  // GBK, when Refused
};

// `readCounts` reads the page's count boxes; `goAhead`, between the check and the generation,
// may stop before anything changes (the save dialog's cancel); an empty one always goes on. A
// generation that stops short is Refused with the list holding what was made and sheetOrder empty.
MakeSheetResult makeSheet(Page page, const std::function<Counts()>& readCounts,
                          const std::function<bool()>& goAhead, QuestionList& list,
                          std::vector<int>& sheetOrder);

}  // namespace ws
