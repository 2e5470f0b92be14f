#include "runtime/random.h"

#include <gtest/gtest.h>
#include <time.h>

#include <climits>
#include <vector>

namespace {

// The generator's formula, written out again to check the program's one against.
std::uint32_t step(std::uint32_t x) { return x * 214013u + 2531011u; }
int output(std::uint32_t x) { return static_cast<int>((x >> 16) & 0x7FFF); }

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
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    std::uint32_t x = 1;
    for (int e : expected) {
        x = step(x);
        EXPECT_EQ(output(x), e);
        EXPECT_EQ(rt::nextRandom(), e);
        EXPECT_EQ(rt::randomState(), x);
    }
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "R(" << c.lo << ", " << c.hi << ")");
        rt::setRandomState(1);
        EXPECT_EQ(rt::R(c.lo, c.hi), c.value);
        EXPECT_EQ(rt::randomState(), c.draws ? step(1) : 1u);
    }
}

TEST_F(Random, FixedStateGivesFixedSequence) {
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(rt::R(0, 9));
    EXPECT_EQ(first, (std::vector<int>{1, 7, 4, 0, 9}));

    const std::uint32_t start = 20240601u;
    rt::setRandomState(start);
    std::vector<int> a, expected;
    std::uint32_t x = start;
    for (int i = 0; i < 50; ++i) {
        a.push_back(rt::R(1, 100));
        x = step(x);
        expected.push_back(1 + output(x) % 100);
    }
    EXPECT_EQ(a, expected);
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
    EXPECT_EQ(rt::randomState(), 354u);
}

TEST_F(Random, SeededStateGivesFixedDraws) {
    rt::setTickSource([] { return 1000u; });
    rt::SeedRandom();
    EXPECT_EQ(rt::nextRandom(), output(step(1000)));
}

// The system clock is back after setTickSource(nullptr) and after resetRandom().
TEST_F(Random, DefaultTicksAreMonotonicMilliseconds) {
    const auto seedFromClock = [] {
        const std::uint32_t before = monotonicMs();
        rt::SeedRandom();
        const std::uint32_t after = monotonicMs();
        EXPECT_LE(rt::randomState() - before, after - before);  // modulo 2^32
    };
    rt::setTickSource([] { return 0xDEADBEEFu; });
    rt::setTickSource(nullptr);
    seedFromClock();

    rt::setTickSource([] { return 0xDEADBEEFu; });
    rt::resetRandom();
    EXPECT_EQ(rt::randomState(), 1u);
    seedFromClock();  // the counter is back at 0 too
}

}  // namespace
