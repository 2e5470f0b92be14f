// The text of an arithmetic sheet as the text export writes it: the title line, then the
// questions row by row as the printed sheet shows them, lines joined by CR LF, no line break
// at the end. GBK.
#pragma once

#include <vector>

#include "runtime/text.h"
#include "worksheet/pages.h"
#include "worksheet/question_list.h"

namespace ws {

// Pages 0 and 1: the title and 30 lines, slots 1, 16, 2, 17, ..., 15, 30.
// Page 2: the title and 30 column questions, each after an empty line, slots 1, 11, 21, 2, ...
// Any other page: the empty text.
rt::Text BuildSheetText(Page page, const QuestionList& list, const std::vector<int>& sheetOrder);

}  // namespace ws
