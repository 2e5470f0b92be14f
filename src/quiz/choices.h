// The four answer choices of a question: the answer goes under a letter drawn at random, the
// three next larger numbers under the other letters in a fixed arrangement per position, so
// the four show answer .. answer + 3 and the right one is always the smallest.
#pragma once

#include <array>

#include "runtime/text.h"

namespace quiz {

// A to D.
inline constexpr int kChoiceCount = 4;

// Seeds the generator and draws the position of the answer: 1 A, 2 B, 3 C, 4 D.
int drawAnswerPosition();

// The captions of A, B, C and D ("A.12") with the answer at `position` (1 to 4). The answer
// is written as a whole number, the others as the doubles answer + 1.0 .. answer + 3.0.
std::array<rt::Text, kChoiceCount> choiceCaptions(int answer, int position);

}  // namespace quiz
