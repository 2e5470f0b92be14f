#include "worksheet/pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/text.h"

namespace {

TEST(Pages, SubKindCountsAndTotals) {
    const struct {
        int page;
        std::size_t kinds;
        int total;
    } cases[] = {{0, 10, 30}, {1, 6, 30}, {2, 4, 30}, {3, 4, 10}, {4, 0, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(ws::subKindsOf(c.page).size(), c.kinds);
        EXPECT_EQ(ws::pageTotal(c.page), c.total);
    }
    EXPECT_TRUE(ws::subKindsOf(-1).empty());
}

TEST(Pages, RowsInOrderWithTheirCountBoxes) {
    // The boxes the count check sums: 编辑框1..10, 21..26, 31..34, 41..44.
    const int firstBox[] = {1, 21, 31, 41};
    std::set<std::string> units;
    for (int page = 0; page < 4; ++page) {
        int row = 1;
        for (const ws::SubKind& k : ws::subKindsOf(page)) {
            SCOPED_TRACE(k.label);
            EXPECT_EQ(k.page, page);
            EXPECT_EQ(k.row, row);
            EXPECT_EQ(std::string(k.countBox), "编辑框" + std::to_string(firstBox[page] + row - 1));
            // Every label starts with "◆" and the ideographic space.
            EXPECT_EQ(rt::gbk(k.label).substr(0, 4), "\xA1\xF4\xA1\xA1");
            EXPECT_TRUE(units.insert(k.labelUnit).second);
            EXPECT_TRUE(units.insert(k.tiUnit).second);
            ++row;
        }
    }
}

TEST(Pages, SpotChecksOfTheTable) {
    const ws::SubKind& half = ws::subKindsOf(3)[1];
    EXPECT_STREQ(half.label, "◆　半点（30分）时间");
    EXPECT_STREQ(half.labelUnit, "标签34");
    EXPECT_STREQ(half.tiUnit, "标签33");
    EXPECT_EQ(half.labelWidth, 200);
    const ws::SubKind& remainder = ws::subKindsOf(1)[4];
    EXPECT_STREQ(remainder.label, "◆　除法有余数(数值围绕乘法口诀生成)");
    EXPECT_EQ(remainder.labelWidth, 218);
}

}  // namespace
