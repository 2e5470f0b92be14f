/*
 * Checks rt::rowsFollowEnum and rt::rowOf against tables of rows keyed by a three-value enum. As
 * the cases show, rowsFollowEnum accepts only a table whose rows name every enumerator exactly
 * once, in declaration order, from the first up to the given last one. A swapped pair, a missing
 * last row, a duplicate and a gap are each rejected. rowOf is checked only on the ordered table.
 */
#include "runtime/enum_rows.h"

#include <gtest/gtest.h>

namespace {

enum class Colour { Red, Green, Blue };

struct Row {
    Colour colour;
    int value;
};

constexpr Row kInOrder[] = {{Colour::Red, 10}, {Colour::Green, 20}, {Colour::Blue, 30}};
constexpr Row kSwapped[] = {{Colour::Green, 20}, {Colour::Red, 10}, {Colour::Blue, 30}};
constexpr Row kLastMissing[] = {{Colour::Red, 10}, {Colour::Green, 20}};
constexpr Row kTwice[] = {{Colour::Red, 10}, {Colour::Green, 20}, {Colour::Green, 20}};
constexpr Row kOneGap[] = {{Colour::Red, 10}, {Colour::Blue, 30}};

TEST(EnumRows, OnlyRowsInTheEnumsOrderUpToItsLastPass) {
    EXPECT_TRUE(rt::rowsFollowEnum(kInOrder, &Row::colour, Colour::Blue));
    EXPECT_FALSE(rt::rowsFollowEnum(kSwapped, &Row::colour, Colour::Blue));
    EXPECT_FALSE(rt::rowsFollowEnum(kLastMissing, &Row::colour, Colour::Blue));
    EXPECT_FALSE(rt::rowsFollowEnum(kTwice, &Row::colour, Colour::Blue));
    EXPECT_FALSE(rt::rowsFollowEnum(kOneGap, &Row::colour, Colour::Blue));
}

TEST(EnumRows, RowOfReadsTheEnumeratorsRow) {
    // Each enumerator reads back its own row's value, from 10 for Red through 30 for Blue.
    EXPECT_EQ(rt::rowOf(kInOrder, Colour::Red).value, 10);
    EXPECT_EQ(rt::rowOf(kInOrder, Colour::Green).value, 20);
    EXPECT_EQ(rt::rowOf(kInOrder, Colour::Blue).value, 30);
}

}  // namespace
