/*
 * Keeps the generator state, the seeding counter and an optional tick source in file-level
 * variables. resetRandom puts all three back to their start-up values.
 */
#include "random.h"

#include <time.h>

#include <utility>

namespace rt {
namespace {

std::uint32_t state = 1;
std::uint32_t seedings = 0;  // grows on each seeding so that seedings in one tick differ
std::function<std::uint32_t()> tickSource;

// A replaced source wins. Otherwise the monotonic milliseconds are cut to 32 bits and wrap.
std::uint32_t ticks() {
    if (tickSource) return tickSource();
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const auto ms = static_cast<unsigned long long>(ts.tv_sec) * 1000u +
                    static_cast<unsigned long long>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

}  // namespace

int nextRandom() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

// Example: R(5, 2) orders the bounds to 2 and 5 and returns 2 + draw % 4. The long long bounds
// keep upper - lower + 1 from overflowing int when the range is 0 to INT_MAX.
int R(int lo, int hi) {
    const long long a = lo < 0 ? 0 : lo;
    const long long b = hi < 0 ? 0 : hi;
    const long long lower = a < b ? a : b;
    const long long upper = a < b ? b : a;
    if (lower == upper) return static_cast<int>(lower);
    return static_cast<int>(lower + nextRandom() % (upper - lower + 1));
}

void SeedRandom() {
    const std::uint32_t seed = ticks() + seedings;
    // The counter grows by at least 100 on each call.
    seedings += seed % 256 + 100;
    state = seed;
}

std::uint32_t randomState() { return state; }

void setRandomState(std::uint32_t x) { state = x; }

void setTickSource(std::function<std::uint32_t()> ticks) { tickSource = std::move(ticks); }

void resetRandom() {
    state = 1;
    seedings = 0;
    tickSource = nullptr;
}

}  // namespace rt
