#include "worksheet/pages.h"

#include <gtest/gtest.h>

#include "worksheet/counts.h"

namespace {

using ws::Page;

TEST(Pages, SubKindCountsAndTotals) {
    const struct {
        Page page;
        std::size_t kinds;
        int total;
    } cases[] = {{Page::AddSub, 10, 30}, {Page::MulDiv, 6, 30}, {Page::Column, 4, 30},
                 {Page::Clock, 4, 10},   {Page::About, 0, 0},   {Page::Help, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.page));
        EXPECT_EQ(ws::subKindsOf(c.page).size(), c.kinds);
        EXPECT_EQ(ws::pageTotal(c.page), c.total);
    }
}

// A lookup outside a table is a fault of the program: it stops, naming what it looked for.
TEST(PagesDeathTest, LookupsOutsideTheTablesStop) {
    EXPECT_DEATH(ws::pageAt(6), "no page 6");
    EXPECT_DEATH(ws::pageAt(-1), "no page -1");
    EXPECT_DEATH(ws::subKind(Page::Column, 5), "no row 5 on page 2");
    EXPECT_DEATH(ws::subKind(Page::About, 1), "no row 1 on page 4");
    EXPECT_DEATH(ws::checkCounts(Page::Clock, {10.0}), "page 3 has 4 counts, not 1");
}

}  // namespace
