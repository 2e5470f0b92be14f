// The one process-wide random generator.
//
// A 32-bit state x, stepped as x = x * 214013 + 2531011 (mod 2^32); each draw outputs bits
// 16 to 30 of the new state (0..32767). Before the first seeding x is 1. SeedRandom seeds
// from a millisecond tick count plus a seeding counter, so two seedings within one tick
// still differ. The tick source can be replaced, which is how tests fix every draw.
#pragma once

#include <cstdint>
#include <functional>

namespace rt {

// The next raw output, 0..32767.
int nextRandom();

// A whole number from lo to hi inclusive. A bound below 0 counts as 0; the smaller bound is
// the lower one; equal bounds give that value without a draw; otherwise
// lower + (next output mod (upper - lower + 1)).
int R(int lo, int hi);

// Seeds from the tick source: seed = ticks + c; c += seed mod 256 + 100; x = seed.
void SeedRandom();

std::uint32_t randomState();
void setRandomState(std::uint32_t x);

// Replaces the millisecond tick source (nullptr restores the system's monotonic clock).
void setTickSource(std::function<std::uint32_t()> ticks);

// Back to the start-up state: x = 1, seeding counter 0, the system's clock.
void resetRandom();

}  // namespace rt
