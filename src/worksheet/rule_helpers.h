// Small helpers the rule files share.
#pragma once

#include "runtime/number.h"
#include "runtime/text.h"

namespace ws::detail {

// int(x) of a bound or operand computed in double.
inline int whole(double x) { return static_cast<int>(rt::intOf(x)); }

inline rt::Text num(int v) { return rt::text(static_cast<long long>(v)); }

}  // namespace ws::detail
