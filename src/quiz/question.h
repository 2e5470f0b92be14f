// Making one quiz question: the operands drawn for the operation at the level, the question
// text in GBK ("3＋10=?") and its answer. The answer is never negative, and a division always
// comes out even.
#pragma once

#include <optional>

#include "runtime/text.h"

namespace quiz {

struct QuizQuestion {
    rt::Text text;  // GBK
    int answer = 0;
};

// Seeds the generator, then draws the question of `kind` (1 addition, 2 subtraction,
// 3 multiplication, 4 division). Every operand is drawn at both levels, 初级 first, and the
// one of the chosen level is kept, so a question takes the same draws at either level.
// Nothing for an unknown kind.
std::optional<QuizQuestion> drawQuizQuestion(int kind, bool beginner);

}  // namespace quiz
