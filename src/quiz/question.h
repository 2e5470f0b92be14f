// Making one quiz question: the operands drawn for the operation at the level, the question
// text in GBK ("3＋10=?") and its answer. The answer is never negative, and a division always
// comes out even.
#pragma once

#include <optional>

#include "runtime/text.h"

namespace quiz {

// The operation of a quiz, as the global quizKind holds it.
enum class QuizKind : int { Addition = 1, Subtraction = 2, Multiplication = 3, Division = 4 };

// The kind that a quizKind value names; nothing for any other value.
std::optional<QuizKind> quizKindOf(int value);

struct QuizQuestion {
    rt::Text text;  // GBK
    int answer = 0;
};

// Seeds the generator, then draws the question of the quizKind value `kind`. Every operand is drawn
// at both levels, 初级 first, and the one of the chosen level is kept, so a question takes the same
// draws at either level. Nothing for an unknown kind.
std::optional<QuizQuestion> drawQuizQuestion(int kind, bool beginner);

}  // namespace quiz
