/*
 * Prints the message after a fixed prefix on stderr, flushes it, then aborts.
 */
#include "runtime/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

void fatal(std::string_view what) {
    // %.*s prints a string_view that need not end in a null byte.
    std::fprintf(stderr, "mathdrill: internal error: %.*s\n", int(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace rt
