/*
 * Checks the two gates a sheet must pass before anything is drawn: the sum check, which needs the
 * page's counts to add up to its total, and the capacity check, which refuses the first sub-kind
 * asked for more distinct questions than it can make. Each case builds counts from box texts with
 * Boxes and compares the returned message, converted to UTF-8, with the expected text. The file
 * also checks that makeSheet stops at a refusal before any prompt or random draw, and checks how
 * plannedQuestions splits one row's count between its two rules.
 */
#include "worksheet/counts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test_support.h"
#include "worksheet/make_sheet.h"
#include "worksheet/question_list.h"

namespace {

using ws::Page;
using wstest::Boxes;

// An empty optional passes through, so a case can expect std::nullopt; a message is turned from
// its GBK bytes into UTF-8 so it can be compared with the UTF-8 literals below.
std::optional<std::string> utf8(const std::optional<rt::Text>& t) {
    if (!t) return std::nullopt;
    return rt::utf8(*t);
}

// The add/sub, mul/div and column pages must total 30; the clock page must total 10.
const std::string kSum30 = "请确保各个类型的题目总数等于30。";
const std::string kSum10 = "请确保各个类型的题目总数等于10。";

TEST(CountCheck, SumMustMeetThePageTotal) {
    const struct {
        ws::Page page;
        std::vector<std::string> boxes;
        std::optional<std::string> message;
    } cases[] = {
        {Page::AddSub, {"3", "3", "3", "3", "3", "3", "3", "3", "3", "3"}, std::nullopt},
        {Page::AddSub, {"3", "3", "3", "3", "3", "3", "3", "3", "3", "2"}, kSum30},  // 29
        {Page::AddSub, {"3", "3", "3", "3", "3", "3", "3", "3", "3", "4"}, kSum30},  // 31
        {Page::AddSub, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, kSum30},
        {Page::AddSub, {}, kSum30},  // all empty
        {Page::AddSub, {"40", "-10"}, std::nullopt},
        {Page::MulDiv, {"31", "-1", "0", "0", "0", "0"}, std::nullopt},
        {Page::MulDiv, {"29.99999999"}, std::nullopt},  // within 1e-7
        {Page::MulDiv, {"29.9999"}, kSum30},
        {Page::Column, {"30", "", "", ""}, std::nullopt},  // an empty box counts 0
        {Page::Column, {"１２", "18"}, std::nullopt},      // full-width digits count like ASCII
        {Page::Column, {"-", "30"}, std::nullopt},         // a lone "-" counts 0
        {Page::Column, {"3-1", "27"}, std::nullopt},       // reading stops at the second "-"
        {Page::Column, {"007", "23"}, std::nullopt},
        {Page::Column, {"abc", "30"}, std::nullopt},
        {Page::Clock, {"3", "3", "2", "2"}, std::nullopt},
        {Page::Clock, {"30"}, kSum10},
        {Page::Clock, {"1e999", "-1e999", "10"}, std::nullopt},  // huge counts cancel out here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.boxes));
        EXPECT_EQ(utf8(ws::checkCounts(c.page, Boxes(c.page, c.boxes).counts())), c.message);
    }
}

TEST(CountCheck, MessageIsGbk) {
    const auto m = ws::checkCounts(Page::AddSub, Boxes(Page::AddSub, {}).counts());
    ASSERT_TRUE(m);
    // The two bytes are 请 in GBK, and the last four are "30" followed by the GBK full stop.
    EXPECT_EQ(m->substr(0, 2), "\xC7\xEB");             // 请
    EXPECT_EQ(m->substr(m->size() - 4), "30\xA1\xA3");  // 30。
    // The about page has no counts and is never refused.
    EXPECT_FALSE(ws::checkCounts(Page::About, {}));
}

// Builds the expected refusal from a sub-kind label and the most distinct questions that sub-kind
// can make.
std::string capacityMessage(const char* label, int n) {
    return "“" + std::string(label) + "”最多只能出" + std::to_string(n) +
           "道不同的题目，请重新设置题目数量。";
}

// A fractional count above the limit is refused (36.5 where 36 is the limit), but 36.00000005 is
// not, because the loop stops at 36. Only the first offending sub-kind in row order is named, even
// when a later row also exceeds its limit.
TEST(CapacityCheck, RefusesTheFirstSubKindAskedForMoreThanItCanMake) {
    const struct {
        ws::Page page;
        std::vector<std::string> boxes;
        std::optional<std::string> message;
    } cases[] = {
        {Page::Clock, {"13", "-3", "0", "0"}, capacityMessage("◆　整点时间", 12)},
        {Page::Clock, {"12", "-2", "0", "0"}, std::nullopt},
        {Page::Clock, {"0", "0", "121", "-111"}, capacityMessage("◆　分钟逢5的时间", 108)},
        {Page::Clock, {"0", "0", "0", "721"}, capacityMessage("◆　时间完全随机", 660)},
        {Page::Clock, {"1e999", "-1e999", "10"}, capacityMessage("◆　整点时间", 12)},
        {Page::AddSub, {"-10", "", "", "", "", "", "40"}, capacityMessage("◆　20以内退位减法", 36)},
        {Page::AddSub, {"", "", "", "", "", "", "36"}, std::nullopt},
        {Page::AddSub, {"", "", "", "", "", "", "36.5"}, capacityMessage("◆　20以内退位减法", 36)},
        {Page::AddSub,
         {"", "", "", "", "", "", "36.00000005"},
         std::nullopt},  // the loop stops at 36
        // Row 1: 41 additions and 39 subtractions at most, so 80; 81 would need 40 subtractions.
        {Page::AddSub, {"80"}, std::nullopt},
        {Page::AddSub, {"81"}, capacityMessage("◆　10以内加减法", 80)},
        {Page::AddSub, {"80.5"}, capacityMessage("◆　10以内加减法", 80)},
        // Row 3: 511 gives 256 of shape A and 255 of shape B.
        {Page::AddSub, {"", "", "511"}, std::nullopt},
        {Page::AddSub, {"", "", "512"}, capacityMessage("◆　加减混合运算", 511)},
        {Page::AddSub, {"", "", "1e999"}, capacityMessage("◆　加减混合运算", 511)},
        {Page::AddSub, {"-1e999", "", "-1e999"}, std::nullopt},  // nothing to make
        {Page::AddSub,
         {"", "", "", "", "359", "", "", "3115"},
         std::nullopt},  // the texts rows 5 and 8 share are left to the drawing
        {Page::MulDiv, {"82", "", "65"}, capacityMessage("◆　乘法口诀", 81)},  // first in row order
        {Page::MulDiv, {"", "", "65", "", "", "532"}, capacityMessage("◆　100以内除法", 64)},
        {Page::MulDiv, {"", "", "", "1313"}, capacityMessage("◆　除法连加减", 1312)},
        {Page::Column, {"", "", "", "57"}, capacityMessage("◆　二位数以内除法", 56)},
        {Page::Column, {"7921", "4005", "712", "56"}, std::nullopt},
        {Page::Column, {"7921.5"}, capacityMessage("◆　二位数以内加法", 7921)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.boxes));
        EXPECT_EQ(utf8(ws::checkCapacity(c.page, Boxes(c.page, c.boxes).counts())), c.message);
    }
}

TEST(CapacityCheck, MakeSheetRefusesBeforeAskingOrDrawingAnything) {
    // Seeds a known state, so the final check can show that the generator was neither seeded nor
    // advanced.
    rt::setRandomState(77);
    const Boxes boxes(Page::Clock, {"13", "-3", "0", "0"});
    ws::QuestionList list;
    // An item left over from an earlier sheet must still be there after the refusal.
    list.add("7,0");
    std::vector<int> sheetOrder = {3, 1, 2};
    bool asked = false;
    // The second callback records whether the user was asked anything; a refusal must come before
    // that call.
    const ws::MakeSheetResult r = ws::makeSheet(
        Page::Clock, [&] { return boxes.counts(); }, [&] { return asked = true; }, list,
        sheetOrder);
    EXPECT_EQ(r.outcome, ws::MakeSheetResult::Outcome::Refused);
    EXPECT_FALSE(asked);
    EXPECT_EQ(sheetOrder, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(rt::utf8(r.message), capacityMessage("◆　整点时间", 12));
    EXPECT_EQ(list.count(), 1);         // the earlier sheet's list stays
    EXPECT_EQ(rt::randomState(), 77u);  // not even seeded
}

// plannedQuestions gives how many questions a row's loop makes with its first rule and how many
// with its second. With Split and n = 10, floor(10 / 2) + 1 = 6 come from the first rule and 4
// from the second. Fractions round up through the loop (Plain 2.5 gives 3), and a count of zero or
// below gives nothing.
TEST(PlannedQuestions, PerPhaseAndShape) {
    const struct {
        ws::LoopShape shape;
        double n;
        double first, second;
    } cases[] = {
        {ws::LoopShape::Plain, 3, 3, 0},
        {ws::LoopShape::Plain, 2.5, 3, 0},
        {ws::LoopShape::Plain, 3.00000005, 3, 0},
        {ws::LoopShape::Plain, 0.00000005, 0, 0},
        {ws::LoopShape::Plain, -4, 0, 0},
        // Row 1: int(floor(n / 2) + 1) additions, the rest subtractions.
        {ws::LoopShape::Split, 1, 1, 0},
        {ws::LoopShape::Split, 2, 2, 0},
        {ws::LoopShape::Split, 3, 2, 1},
        {ws::LoopShape::Split, 10, 6, 4},
        {ws::LoopShape::Split, 30, 16, 14},
        {ws::LoopShape::Split, 2.5, 2, 1},
        {ws::LoopShape::Split, 0.5, 1, 0},
        {ws::LoopShape::Split, 0, 0, 0},
        {ws::LoopShape::Split, -7, 0, 0},
        // Row 3: shape A while made <= n \ 2.
        {ws::LoopShape::Shaped, 1, 1, 0},
        {ws::LoopShape::Shaped, 2, 2, 0},
        {ws::LoopShape::Shaped, 3, 2, 1},
        {ws::LoopShape::Shaped, 10, 6, 4},
        {ws::LoopShape::Shaped, 30, 16, 14},
        {ws::LoopShape::Shaped, 2.5, 2, 1},
        {ws::LoopShape::Shaped, 0.5, 1, 0},
        {ws::LoopShape::Shaped, -3, 0, 0},
    };
    for (const auto& c : cases) {
        // The shape is printed as its integer value.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.shape) << " n=" << c.n);
        const ws::Planned p = ws::plannedQuestions(c.shape, c.n);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.second, c.second);
    }
}

}  // namespace
