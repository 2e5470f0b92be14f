// The generators with the clock stopped: exact questions, seeding points, the two loop
// variants of page 0, and the requests that cannot be met.
#include "worksheet/generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"
#include "worksheet/rule_texts.h"
#include "worksheet/rules.h"

namespace {

using ws::Page;
using wstest::Boxes;
using wstest::FixedRandom;

std::vector<std::string> generate(const Boxes& boxes) {
    ws::QuestionList list;
    const ws::GenerationResult r = ws::GenerateForPage(boxes.page(), boxes.counts(), list);
    EXPECT_TRUE(r.ok) << rt::utf8(r.message);
    return wstest::utf8All(list.items());
}

// Only row `row` of `page` holds a count.
Boxes only(Page page, int row, const std::string& count) {
    Boxes b(page, {});
    b.set(row, count);
    return b;
}

std::string capacityMessage(const char* label, long long n) {
    return "“" + std::string(label) + "”最多只能出" + std::to_string(n) +
           "道不同的题目，请重新设置题目数量。";
}

class Generation : public FixedRandom {};

// Each sub-kind alone, three questions, from the start-up state with the tick fixed at 5000.
TEST_F(Generation, FirstQuestionsOfEverySubKind) {
    const struct {
        Page page;
        int row;
        std::vector<std::string> questions;
    } cases[] = {
#include "first_questions.inc"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << int(c.page) << " row " << c.row);
        SetUp();
        EXPECT_EQ(generate(only(c.page, c.row, "3")), c.questions);
    }
}

// Page 0's first row is skipped whole, seeding included, when its count is not above 0: the
// eighth row then draws what it draws when it is the only row with a count.
TEST_F(Generation, FirstRowNotAboveZeroDoesNotSeed) {
    for (const char* firstBox : {"0", "-2", "0.00000005", ""}) {
        SCOPED_TRACE(firstBox);
        SetUp();
        Boxes boxes = only(Page::AddSub, 8, "2");
        boxes.set(1, firstBox);
        EXPECT_EQ(generate(boxes), (std::vector<std::string>{"42 ＋ 50 ＝", "29 ＋ 25 ＝"}));
    }
}

bool isAddition(const std::string& q) { return q.find("＋") != std::string::npos; }

TEST_F(Generation, FirstRowMakesAdditionsThenSubtractions) {
    const struct {
        const char* count;
        std::size_t additions, subtractions;
    } cases[] = {{"30", 16, 14}, {"2", 2, 0},  {"1", 1, 0},
                 {"3", 2, 1},    {"10", 6, 4}, {"2.5", 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const auto q = generate(only(Page::AddSub, 1, c.count));
        ASSERT_EQ(q.size(), c.additions + c.subtractions);
        for (std::size_t i = 0; i < q.size(); ++i)
            EXPECT_EQ(isAddition(q[i]), i < c.additions) << q[i];
    }
}

TEST_F(Generation, MixedRowTakesItsShapeFromHowManyItMade) {
    const struct {
        const char* count;
        std::size_t shapeA;
        std::size_t total;
    } cases[] = {{"3", 2, 3}, {"1", 1, 1}, {"2", 2, 2}, {"10", 6, 10}, {"30", 16, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const auto q = generate(only(Page::AddSub, 3, c.count));
        ASSERT_EQ(q.size(), c.total);
        for (std::size_t i = 0; i < q.size(); ++i) {
            // Shape A is "a ＋ b － c", shape B "a － b ＋ c".
            const bool shapeA = q[i].find("＋") < q[i].find("－");
            EXPECT_EQ(shapeA, i < c.shapeA) << q[i];
        }
    }
}

TEST_F(Generation, CountsAreNumbersReadFromTheBoxes) {
    const struct {
        Page page;
        std::vector<std::string> boxes;
        std::size_t made;
    } cases[] = {
        {Page::MulDiv, {"31", "-1", "0", "0", "0", "0"}, 31},
        {Page::MulDiv, {"１２", "18"}, 30},
        {Page::MulDiv, {"-", "30"}, 30},
        {Page::MulDiv, {"3-1", "27"}, 30},
        {Page::MulDiv, {"2.5", "27.5"}, 31},  // each fraction rounds up
        {Page::Clock, {"10", "0", "0", "0"}, 10},
        {Page::Clock, {"12", "-2", "0", "0"}, 12},
        {Page::Clock, {"3", "3", "2", "2"}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.boxes));
        const Boxes boxes(c.page, c.boxes);
        ASSERT_FALSE(ws::checkCounts(c.page, boxes.counts()));
        const auto q = generate(boxes);
        EXPECT_EQ(q.size(), c.made);
        EXPECT_EQ(std::set<std::string>(q.begin(), q.end()).size(), q.size());
    }
}

TEST_F(Generation, ClockSheetKeepsTheOrderOfItsSubKinds) {
    const auto q = generate(Boxes(Page::Clock, {"3", "3", "2", "2"}));
    ASSERT_EQ(q.size(), 10u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(q[i].ends_with(",0")) << q[i];
    for (int i = 3; i < 6; ++i) EXPECT_TRUE(q[i].ends_with(",30")) << q[i];
    const auto twelve = generate(Boxes(Page::Clock, {"12", "-2"}));
    EXPECT_EQ(std::set<std::string>(twelve.begin(), twelve.end()),
              (std::set<std::string>{"1,0", "2,0", "3,0", "4,0", "5,0", "6,0", "7,0", "8,0", "9,0",
                                     "10,0", "11,0", "12,0"}));
}

TEST_F(Generation, OtherPagesDoNothing) {
    ws::QuestionList list;
    EXPECT_TRUE(ws::GenerateForPage(Page::About, {}, list).ok);
    EXPECT_TRUE(ws::GenerateForPage(Page::Help, {}, list).ok);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(rt::randomState(), 1u);
}

// ---- requests the list cannot meet --------------------------------------------------------

// True when no text of `rule` would pass a plain scan for an item that begins with it.
bool nothingLeft(ws::RuleId rule, const ws::QuestionList& list) {
    for (const rt::Text& t : ws::ruleTexts(rule)) {
        bool taken = false;
        for (const rt::Text& item : list.items()) taken = taken || item.starts_with(t);
        if (!taken) return false;
    }
    return true;
}

TEST_F(Generation, StopsWhenAnEarlierSubKindTookTheSharedTexts) {
    // Row 5 makes all 359 of its texts, 280 of which row 8 could make too: 2835 remain.
    const Boxes boxes(Page::AddSub, {"-3165", "", "", "", "359", "", "", "2836"});
    ASSERT_FALSE(ws::checkCounts(Page::AddSub, boxes.counts()));
    ASSERT_FALSE(ws::checkCapacity(Page::AddSub, boxes.counts()));
    ws::QuestionList list;
    const ws::GenerationResult r = ws::GenerateForPage(Page::AddSub, boxes.counts(), list);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(rt::utf8(r.message), capacityMessage("◆　100以内2位数加法", 2835));
    EXPECT_EQ(list.count(), 359 + 2835);
    EXPECT_TRUE(nothingLeft(ws::RuleId::AddTwoDigit, list));
}

TEST_F(Generation, SharedDivisionsLeaveExactlyTheRest) {
    // Row 5 makes all 288; row 6 can then still make 531 - 282 = 249.
    ws::QuestionList list;
    EXPECT_TRUE(
        ws::GenerateForPage(Page::MulDiv,
                            Boxes(Page::MulDiv, {"-507", "", "", "", "288", "249"}).counts(), list)
            .ok);
    EXPECT_EQ(list.count(), 537);
    list.clear();
    const ws::GenerationResult r = ws::GenerateForPage(
        Page::MulDiv, Boxes(Page::MulDiv, {"-508", "", "", "", "288", "250"}).counts(), list);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(rt::utf8(r.message), capacityMessage("◆　除法有余数(随机两位数除一位数)", 249));
}

TEST_F(Generation, StopsWhenClockPrefixesLeaveNothing) {
    // With every h,50 listed, h,5 is refused too: the five-minute row has 120 - 24 left.
    ws::QuestionList list;
    for (int h = 1; h <= 12; ++h) list.add(ws::clockText(h, 50));
    ws::GenerationResult r =
        ws::GenerateForPage(Page::Clock, Boxes(Page::Clock, {"", "", "97"}).counts(), list);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(rt::utf8(r.message), capacityMessage("◆　分钟逢5的时间", 96));
    EXPECT_EQ(list.count(), 12 + 96);

    // With every two-digit minute listed, the any-minute row keeps only 0 and 6 to 9.
    list.clear();
    for (int h = 1; h <= 12; ++h) {
        for (int m = 10; m <= 59; ++m) list.add(ws::clockText(h, m));
    }
    const int prefilled = list.count();
    r = ws::GenerateForPage(Page::Clock, Boxes(Page::Clock, {"", "", "", "61"}).counts(), list);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(rt::utf8(r.message), capacityMessage("◆　时间完全随机", 60));
    EXPECT_EQ(list.count(), prefilled + 60);

    // Asking for exactly what is left succeeds.
    SetUp();
    list.clear();
    for (int h = 1; h <= 12; ++h) {
        for (int m = 10; m <= 59; ++m) list.add(ws::clockText(h, m));
    }
    EXPECT_TRUE(
        ws::GenerateForPage(Page::Clock, Boxes(Page::Clock, {"", "", "", "60"}).counts(), list).ok);
    EXPECT_EQ(list.count(), prefilled + 60);
}

// Clock counts above the total, reached with a negative count elsewhere. The five-minute row
// makes 108 in every order (minute 5 of an hour is lost once its minute 50 or 55 is listed);
// the any-minute row 660 (each one-digit minute 1 to 5 can be lost), less one for each
// question the rows above make. Up to that, every draw order makes the sheet; above it, the
// count is refused by makeSheet before anything is drawn.
TEST_F(Generation, ClockCountsUpToWhatEveryOrderReaches) {
    const auto five = [](int n) { return capacityMessage("◆　分钟逢5的时间", n); };
    const auto any = [](int n) { return capacityMessage("◆　时间完全随机", n); };
    const struct {
        std::vector<std::string> boxes;
        int made;             // questions listed, or 0 when refused
        std::string refusal;  // the message, or empty when made
    } cases[] = {
        {{"0", "0", "108", "-98"}, 108, ""},
        {{"0", "0", "109", "-99"}, 0, five(108)},
        {{"0", "0", "120", "-110"}, 0, five(108)},
        {{"0", "0", "121", "-111"}, 0, five(108)},
        {{"-2", "0", "108", "-96"}, 108, ""},
        {{"12", "12", "108", "-122"}, 132, ""},
        {{"-650", "0", "0", "660"}, 660, ""},
        {{"-651", "0", "0", "661"}, 0, any(660)},
        {{"-710", "0", "0", "720"}, 0, any(660)},
        {{"12", "-650", "0", "648"}, 660, ""},
        {{"12", "-651", "0", "649"}, 0, any(648)},
        {{"12", "12", "-650", "636"}, 660, ""},
        {{"12", "12", "-651", "637"}, 0, any(636)},
        {{"-700", "12", "100", "598"}, 0, any(548)},
        {{"-650", "12", "100", "548"}, 660, ""},
        {{"-640", "11.5", "0", "638.5"}, 651, ""},  // 11.5 makes 12, 638.5 makes 639
        {{"-650", "11.5", "0", "648.5"}, 0, any(648)},
        {{"-650", "3", "100", "557"}, 660, ""},
        {{"3", "-650", "100", "557"}, 660, ""},
        {{"0", "0", "-713", "723"}, 0, any(660)},
    };
    for (const auto& c : cases) {
        for (std::uint32_t tick : {5000u, 1u, 77777u, 0x9E3779B9u}) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(c.boxes) << " tick " << tick);
            rt::resetRandom();
            rt::setTickSource([tick] { return tick; });
            const Boxes boxes(Page::Clock, c.boxes);
            ASSERT_FALSE(ws::checkCounts(Page::Clock, boxes.counts()));
            ws::QuestionList list;
            const ws::MakeSheetResult r = wstest::makeSheet(boxes, list);
            EXPECT_EQ(rt::utf8(r.message), c.refusal);
            EXPECT_EQ(r.outcome == ws::MakeSheetResult::Outcome::Made, c.refusal.empty());
            EXPECT_EQ(list.count(), c.made);
        }
    }
}

TEST_F(Generation, KeepsDrawingWhileARareTextIsLeft) {
    // Only the three rarest sums of row 8 are left (a = 11, each 1 in 5530 draws): the check
    // after each run of refusals must find them and let the loop go on.
    const std::set<std::string> rare = {"11 ＋ 87 ＝", "11 ＋ 88 ＝", "11 ＋ 89 ＝"};
    ws::QuestionList list;
    for (const rt::Text& t : ws::ruleTexts(ws::RuleId::AddTwoDigit)) {
        if (!rare.contains(rt::utf8(t))) list.add(t);
    }
    const int prefilled = list.count();
    ASSERT_EQ(prefilled, 3112);
    const ws::GenerationResult r =
        ws::GenerateForPage(Page::AddSub, only(Page::AddSub, 8, "3").counts(), list);
    EXPECT_TRUE(r.ok) << rt::utf8(r.message);
    const auto all = wstest::utf8All(list.items());
    EXPECT_EQ(std::set<std::string>(all.begin() + prefilled, all.end()), rare);
}

// The generator reaches every text a rule can make: the run-dry check counts a text as left
// only if the draws can still bring it up.
TEST(RandomDraws, ReachEveryTextOfEveryRule) {
    for (std::size_t i = 0; i < ws::kRuleCount; ++i) {
        const auto id = static_cast<ws::RuleId>(i);
        const auto& all = ws::ruleTexts(id);
        for (std::uint32_t seed : {1u, 5000u, 0x9E3779B9u}) {
            SCOPED_TRACE(testing::Message() << "rule " << i << " seed " << seed);
            rt::setRandomState(seed);
            ws::RandomDraw d;
            std::set<rt::Text> seen;
            for (int n = 0; n < 2'000'000 && seen.size() < all.size(); ++n)
                seen.insert(ws::ruleFn(id)(d));
            EXPECT_EQ(seen.size(), all.size());
        }
    }
}

}  // namespace
