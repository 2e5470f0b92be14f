// The full-width arithmetic signs of the question texts, as GBK bytes (made once). The
// worksheets and the quiz put their own spacing around them.
#pragma once

#include <cstddef>

#include "runtime/text.h"

namespace rt {

enum class Sign {
    Plus,    // ＋  A3 AB
    Minus,   // －  A3 AD
    Times,   // ×   A1 C1
    Divide,  // ÷   A1 C2
    Equals,  // ＝  A3 BD
};
inline constexpr std::size_t kSignCount = static_cast<std::size_t>(Sign::Equals) + 1;

const Text& signText(Sign s);

}  // namespace rt
