// The generators of the four worksheet kinds and the loop they share: per sub-kind, seed the
// generator, then draw candidates until the sub-kind has made as many questions as its box
// asks for, adding a candidate only when no listed question begins with it.
//
// Requests a sub-kind cannot meet never hang: while drawing, a generator notices when a
// sub-kind has run out of texts the list would still accept and stops there. makeSheet
// (make_sheet.h) refuses counts above checkCapacity before anything is drawn, so on the clock
// page this never happens; on pages 0 and 1 the texts an earlier row took from a later one are
// left to the drawing.
#pragma once

#include "runtime/text.h"
#include "worksheet/counts.h"
#include "worksheet/question_list.h"

namespace ws {

struct GenerationResult {
    bool ok = true;
    rt::Text message;  // GBK, when !ok
};

// After this many refused candidates in a row, the loop checks whether the sub-kind can
// still make any text the list accepts.
inline constexpr int kRefusalsBeforeCheck = 200;

// Runs the generator of a worksheet page into `list` with that page's counts; the about and
// help pages do nothing. Every pass of a sub-kind's loop sees the same count.
GenerationResult GenerateForPage(Page page, const Counts& counts, QuestionList& list);

GenerationResult GenerateAddSubQuestions(const Counts& counts, QuestionList& list);
GenerationResult GenerateMulDivQuestions(const Counts& counts, QuestionList& list);
GenerationResult GenerateColumnQuestions(const Counts& counts, QuestionList& list);
GenerationResult GenerateClockQuestions(const Counts& counts, QuestionList& list);

}  // namespace ws
