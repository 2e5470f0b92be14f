/*
 * Judges a choice by reading the number after its caption's two-byte prefix and comparing it with
 * the answer.
 */
#include "quiz/answer_check.h"

#include "runtime/number.h"

namespace quiz {

double choiceValue(std::string_view caption) {
    const long long n = static_cast<long long>(caption.size());
    return rt::num(rt::right(caption, n - 2));
}

bool isRightChoice(std::string_view caption, int answer) {
    return rt::eq(choiceValue(caption), static_cast<double>(answer));
}

}  // namespace quiz
