/*
 * Checks the runtime's random generator. It starts from state 1, and each draw advances a 32-bit
 * state, which wraps on overflow. Each output is bits 16..30 of the new state, so state 2745024
 * gives 41. R(lo, hi) maps one draw into a range, or returns without drawing when the range is
 * empty. SeedRandom sets the state from the tick source plus an internal counter, which it then
 * advances. resetRandom restores state 1, the counter and the system clock; the fixture calls it
 * before and after each test so nothing leaks between tests.
 */
#include "runtime/random.h"

#include <gtest/gtest.h>
#include <time.h>

#include <climits>
#include <vector>

namespace {

// Milliseconds from CLOCK_MONOTONIC, truncated to 32 bits so that they wrap the same way as the
// generator's ticks.
std::uint32_t monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint32_t>(static_cast<unsigned long long>(ts.tv_sec) * 1000u +
                                      static_cast<unsigned long long>(ts.tv_nsec) / 1000000u);
}

class Random : public testing::Test {
protected:
    void SetUp() override { rt::resetRandom(); }
    void TearDown() override { rt::resetRandom(); }
};

TEST_F(Random, StartsFromStateOne) {
    EXPECT_EQ(rt::randomState(), 1u);
    const struct {
        int output;
        std::uint32_t state;
    } expected[] = {{41, 2745024u},
                    {18467, 3357800067u},
                    {6334, 415139642u},
                    {26500, 3884216597u},
                    {19169, 3403800452u}};
    for (const auto& e : expected) {
        EXPECT_EQ(rt::nextRandom(), e.output);
        EXPECT_EQ(rt::randomState(), e.state);
    }
}

// The step from the largest state wraps modulo 2^32 instead of overflowing.
TEST_F(Random, StateWrapsAt32Bits) {
    rt::setRandomState(0xFFFFFFFFu);
    EXPECT_EQ(rt::nextRandom(), 35);
    EXPECT_EQ(rt::randomState(), 2316998u);
}

TEST_F(Random, RangeBounds) {
    const struct {
        int lo, hi, value;
        bool draws;
    } cases[] = {
        // From state 1 the next output is 41.
        {1, 0, 1, true},  // 0 + 41 mod 2
        {0, 1, 1, true},
        {-3, 2, 2, true},  // 0 + 41 mod 3
        {4, 9, 9, true},   // 4 + 41 mod 6
        {9, 4, 9, true},
        {0, 100000, 41, true},  // a range wider than the output
        {INT_MIN, INT_MAX, 41, true},
        {5, 5, 5, false},
        {-4, -1, 0, false},  // both bounds count as 0
        {-1, 0, 0, false},
        {0, 0, 0, false},
    };
    // The state is reset before each case, so every R call sees the same first output, 41. The
    // state check then shows whether R drew at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "R(" << c.lo << ", " << c.hi << ")");
        rt::setRandomState(1);
        EXPECT_EQ(rt::R(c.lo, c.hi), c.value);
        EXPECT_EQ(rt::randomState(), c.draws ? 2745024u : 1u);  // one step on from 1
    }
}

TEST_F(Random, FixedStateGivesFixedSequence) {
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(rt::R(0, 9));
    // From state 1 the outputs 41, 18467, 6334, 26500 and 19169 reduce mod 10 to 1, 7, 4, 0 and 9.
    EXPECT_EQ(first, (std::vector<int>{1, 7, 4, 0, 9}));

    const std::uint32_t start = 20240601u;
    rt::setRandomState(start);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(rt::R(1, 100));
    EXPECT_EQ(a,
              (std::vector<int>{69, 56, 25, 49, 81, 81, 15, 59, 95, 93, 55, 47, 1,  57, 83, 10, 86,
                                49, 55, 76, 50, 76, 26, 1,  2,  56, 59, 54, 43, 90, 40, 33, 41, 53,
                                40, 97, 69, 88, 90, 14, 78, 20, 4,  33, 2,  94, 65, 62, 52, 49}));
    // Setting the same state again replays the same 50 draws, since the state alone decides the
    // sequence.
    rt::setRandomState(start);
    std::vector<int> b;
    for (int i = 0; i < 50; ++i) b.push_back(rt::R(1, 100));
    EXPECT_EQ(a, b);
}

TEST_F(Random, SeedingsInOneTickDiffer) {
    rt::setTickSource([] { return 1000u; });
    rt::SeedRandom();
    EXPECT_EQ(rt::randomState(), 1000u);  // the counter was 0; now 0 + 1000 mod 256 + 100 = 332
    rt::SeedRandom();
    EXPECT_EQ(rt::randomState(), 1332u);  // counter now 332 + 1332 mod 256 + 100 = 484
    rt::SeedRandom();
    EXPECT_EQ(rt::randomState(), 1484u);
}

TEST_F(Random, SeedWrapsAt32Bits) {
    rt::setTickSource([] { return 0xFFFFFFFFu; });
    rt::SeedRandom();
    EXPECT_EQ(rt::randomState(), 0xFFFFFFFFu);  // counter now 255 + 100 = 355
    rt::SeedRandom();
    // 0xFFFFFFFF plus the counter's 355 wraps modulo 2^32 to 354.
    EXPECT_EQ(rt::randomState(), 354u);
}

TEST_F(Random, SeededStateGivesFixedDraws) {
    rt::setTickSource([] { return 1000u; });
    rt::SeedRandom();
    // The seeded state 1000 steps on like any other state; no extra mixing happens at seeding.
    EXPECT_EQ(rt::nextRandom(), 3304);
    EXPECT_EQ(rt::randomState(), 216544011u);
}

// The system clock is back after setTickSource(nullptr) and after resetRandom().
TEST_F(Random, DefaultTicksAreMonotonicMilliseconds) {
    const auto seedFromClock = [] {
        const std::uint32_t before = monotonicMs();
        rt::SeedRandom();
        const std::uint32_t after = monotonicMs();
        // Unsigned subtraction keeps this check true even if the clock wraps between the two
        // readings. With the counter at 0 the seeded state is the tick itself, which must fall
        // between before and after.
        EXPECT_LE(rt::randomState() - before, after - before);  // modulo 2^32
    };
    rt::setTickSource([] { return 0xDEADBEEFu; });
    // Installing a fixed source and then nullptr must bring back the system clock. If it did not,
    // the seed would be 0xDEADBEEF.
    rt::setTickSource(nullptr);
    seedFromClock();

    rt::setTickSource([] { return 0xDEADBEEFu; });
    rt::resetRandom();
    EXPECT_EQ(rt::randomState(), 1u);
    seedFromClock();  // the counter is back at 0 too
}

}  // namespace
