#include "worksheet/sheet_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "test_support.h"

namespace {

class SheetOrder : public wstest::FixedRandom {};

std::vector<int> oneToThirty() {
    std::vector<int> v(30);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

TEST_F(SheetOrder, OneSeedingThen29DrawsOfShrinkingSpan) {
    std::vector<int> order = {7, 7, 7};  // emptied first
    ws::ShuffleSheetOrder(order);

    // The first draw by hand: x = 5000 * 214013 + 2531011 gives 16366, and 16366 mod 30 = 16.
    EXPECT_EQ(order, (std::vector<int>{17, 25, 8, 3,  10, 19, 16, 28, 5,  13, 11, 26, 27, 23, 9,
                                       24, 7,  1, 15, 29, 18, 2,  22, 14, 21, 6,  12, 30, 4,  20}));

    // One seeding and 29 draws: the state after the last of them.
    EXPECT_EQ(rt::randomState(), 218794199u);
}

TEST_F(SheetOrder, AlwaysAPermutationOfTheThirtySlots) {
    rt::setTickSource(nullptr);  // the real clock: every run its own order
    std::vector<int> order;
    std::vector<int> previous;
    int sameAsPrevious = 0;
    for (int run = 0; run < 50; ++run) {
        ws::ShuffleSheetOrder(order);
        ASSERT_EQ(order.size(), 30u);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, oneToThirty());
        sameAsPrevious += order == previous;
        previous = order;
    }
    // Seedings within one tick still differ, thanks to the seeding counter.
    EXPECT_EQ(sameAsPrevious, 0);
}

}  // namespace
