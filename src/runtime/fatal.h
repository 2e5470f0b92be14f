// The program's own faults: a lookup that finds nothing, an index outside its table. They are
// bugs, not user errors, so the program stops at once with a message naming what is missing,
// where a test or the person starting it sees it.
#pragma once

#include <string_view>

namespace rt {

[[noreturn]] void fatal(std::string_view what);

}  // namespace rt
