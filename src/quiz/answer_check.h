// Reading a chosen answer back out of its caption and judging it.
#pragma once

#include <string_view>

namespace quiz {

// The number a choice caption shows: the caption without its first two bytes (the letter and
// the full stop), read as a number; 0 when nothing is left.
double choiceValue(std::string_view caption);

// Whether the caption's number equals the answer, within the 1e-7 tolerance.
bool isRightChoice(std::string_view caption, int answer);

}  // namespace quiz
