// Sheet layout: which question lands in which cell of each template, and the clock sheet's
// pictures, drawn on a recording panel whose picture names the two hands it drew.
#include "worksheet/sheet_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "recording_canvas.h"
#include "test_support.h"
#include "worksheet/generation.h"
#include "worksheet/sheet_codec.h"
#include "worksheet/sheet_order.h"
#include "worksheet/sheet_templates.h"

namespace {

using ws::Page;
using ws::SheetTable;
using wstest::RecordingCanvas;

// A fixed permutation of the 30 slots.
const std::vector<int> kOrder = {17, 4,  29, 11, 1,  23, 8,  30, 14, 2,  26, 19, 6,  12, 21,
                                 9,  27, 3,  15, 24, 5,  18, 10, 28, 13, 7,  22, 16, 25, 20};

// Returning a reference to one static vector lets callers keep a reference to it, as the cases
// table below does, without binding to a temporary. With this order, sheet position k takes
// question k, so the expected rows can be read straight off the slots.
const std::vector<int>& identityOrder() {
    static const std::vector<int> order = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                           11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                           21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    return order;
}

// Adds the texts in the given order, which is the order the clock page takes them in.
ws::QuestionList listOf(const std::vector<std::string>& texts) {
    ws::QuestionList list;
    for (const std::string& t : texts) list.add(t);
    return list;
}

// "Q1" .. "Qn".
ws::QuestionList numberedList(int n) {
    std::vector<std::string> texts;
    for (int i = 1; i <= n; ++i) texts.push_back("Q" + std::to_string(i));
    return listOf(texts);
}

// Reads through SheetCell::text(), which stops at the first zero byte, so stored content 'x', 0
// reads as "x".
std::string cellText(const SheetTable& t, int row, int column) {
    return t.cell(row, column).text();
}

// Starts from a default SheetTable so the result depends only on what LayOutSheet writes. The
// caller owns the panel, so it can check afterwards what was drawn.
SheetTable laidOut(Page page, const ws::QuestionList& list, const std::vector<int>& order,
                   RecordingCanvas& panel) {
    SheetTable table;
    ws::LayOutSheet(page, list, order, table, panel);
    return table;
}

// The question rows of a laid-out sheet, from row 5 down, each as its cells joined by "|".
std::vector<std::string> questionRows(const SheetTable& t) {
    std::vector<std::string> rows;
    for (int row = 5; row <= t.rows(); ++row) {
        std::string line;
        for (int column = 1; column <= t.columns(); ++column) {
            line += (column > 1 ? "|" : "") + cellText(t, row, column);
        }
        rows.push_back(line);
    }
    return rows;
}

// Positions run down the first column and then the next, and position i takes question order[i-1].
// Example with kOrder on two columns of 15: row 5 column 1 is position 1, so kOrder[0] = 17 gives
// Q17. Row 5 column 2 is position 16, so kOrder[15] = 9 gives Q9. On three columns of 10, row 5
// holds positions 1, 11 and 21, which are Q17, Q26 and Q5.
TEST(SheetLayout, ArithmeticSheetsTakeTheQuestionsThroughTheSheetOrder) {
    const std::vector<std::string> twoColumnsInOrder = {
        "Q17|Q9",  "Q4|Q27", "Q29|Q3", "Q11|Q15", "Q1|Q24", "Q23|Q5",  "Q8|Q18", "Q30|Q10",
        "Q14|Q28", "Q2|Q13", "Q26|Q7", "Q19|Q22", "Q6|Q16", "Q12|Q25", "Q21|Q20"};
    const std::vector<std::string> twoColumnsBySlot = {
        "Q1|Q16", "Q2|Q17",  "Q3|Q18",  "Q4|Q19",  "Q5|Q20",  "Q6|Q21",  "Q7|Q22", "Q8|Q23",
        "Q9|Q24", "Q10|Q25", "Q11|Q26", "Q12|Q27", "Q13|Q28", "Q14|Q29", "Q15|Q30"};
    const std::vector<std::string> threeColumnsInOrder = {
        "Q17|Q26|Q5", "Q4|Q19|Q18", "Q29|Q6|Q10", "Q11|Q12|Q28", "Q1|Q21|Q13",
        "Q23|Q9|Q7",  "Q8|Q27|Q22", "Q30|Q3|Q16", "Q14|Q15|Q25", "Q2|Q24|Q20"};
    const std::vector<std::string> threeColumnsBySlot = {
        "Q1|Q11|Q21", "Q2|Q12|Q22", "Q3|Q13|Q23", "Q4|Q14|Q24", "Q5|Q15|Q25",
        "Q6|Q16|Q26", "Q7|Q17|Q27", "Q8|Q18|Q28", "Q9|Q19|Q29", "Q10|Q20|Q30"};
    const struct {
        Page page;
        const std::vector<int>& order;
        int rows, columns;
        const std::vector<std::string>& questions;
    } cases[] = {
        {Page::AddSub, kOrder, 19, 2, twoColumnsInOrder},
        {Page::MulDiv, kOrder, 19, 2, twoColumnsInOrder},
        {Page::AddSub, identityOrder(), 19, 2, twoColumnsBySlot},
        {Page::Column, kOrder, 14, 3, threeColumnsInOrder},
        {Page::Column, identityOrder(), 14, 3, threeColumnsBySlot},
    };
    // 40 questions: the 10 beyond the sheet's 30 slots stand nowhere.
    const ws::QuestionList list = numberedList(40);
    for (const auto& c : cases) {
        // The first entry of the order (17 or 1) tells kOrder from the identity order in a failure
        // message.
        SCOPED_TRACE(testing::Message() << "page " << int(c.page) << " order " << c.order[0]);
        RecordingCanvas panel;
        const SheetTable t = laidOut(c.page, list, c.order, panel);
        ASSERT_EQ(t.rows(), c.rows);
        ASSERT_EQ(t.columns(), c.columns);
        EXPECT_EQ(questionRows(t), c.questions);
        // The arithmetic pages draw no clocks, so the panel must stay empty.
        for (int column = 1; column <= c.columns; ++column) EXPECT_EQ(cellText(t, 4, column), "");
        EXPECT_TRUE(panel.ops.empty());
    }
}

// Clearing every question cell with an empty text must give back the template's exact bytes. That
// shows the layout replaced the whole earlier table and wrote only into question cells.
TEST(SheetLayout, KeepsTheTemplatesFixedCells) {
    const struct {
        Page page;
        const std::string& (*bytes)();
        int firstQuestionRow;
    } cases[] = {
        {Page::AddSub, ws::TwoColumnSheetTemplate, 5},
        {Page::MulDiv, ws::TwoColumnSheetTemplate, 5},
        {Page::Column, ws::ColumnArithmeticSheetTemplate, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.page));
        RecordingCanvas panel;
        SheetTable t;
        // The table starts out holding the clock template. Any of its rows, widths or cells left
        // behind would change the encoding compared below.
        ASSERT_TRUE(ws::loadSheetTable(ws::ClockSheetTemplate(), t));  // an earlier sheet
        ws::LayOutSheet(c.page, numberedList(30), kOrder, t, panel);
        SheetTable blank;
        ASSERT_TRUE(ws::loadSheetTable(c.bytes(), blank));
        // Clearing the question cells gives the template back, byte for byte.
        for (int row = c.firstQuestionRow; row <= t.rows(); ++row) {
            for (int column = 1; column <= t.columns(); ++column) {
                ws::setCellText(t, row, column, "");
            }
        }
        EXPECT_EQ(ws::encodeSheetTable(t), c.bytes());
    }
}

TEST(SheetLayout, SlotsTheOrderOrTheListLacksStayEmpty) {
    RecordingCanvas panel;
    // With three questions and the identity order, slots 1 to 3 fill rows 5 to 7 of column 1. Slot
    // 4 (row 8) and slot 16 (row 5, column 2) have no question.
    const SheetTable shortList = laidOut(Page::AddSub, numberedList(3), identityOrder(), panel);
    EXPECT_EQ(cellText(shortList, 7, 1), "Q3");
    EXPECT_EQ(cellText(shortList, 8, 1), "");
    EXPECT_EQ(cellText(shortList, 5, 2), "");
    // An empty order maps no question to any slot, even though 30 questions are given.
    const SheetTable noOrder = laidOut(Page::Column, numberedList(30), {}, panel);
    for (int column = 1; column <= 3; ++column) EXPECT_EQ(cellText(noOrder, 5, column), "");
}

// The table is first laid out as an add and subtract sheet. A second call for a page without a
// sheet must leave its encoding unchanged. The first call draws nothing either, so an empty panel
// covers both calls.
TEST(SheetLayout, PagesWithoutASheetLeaveTableAndPanelAlone) {
    for (Page page : {Page::About, Page::Help}) {
        SCOPED_TRACE(int(page));
        RecordingCanvas panel;
        SheetTable t;
        ws::LayOutSheet(Page::AddSub, numberedList(30), kOrder, t, panel);
        const std::string before = ws::encodeSheetTable(t);
        ws::LayOutSheet(page, numberedList(30), identityOrder(), t, panel);
        EXPECT_EQ(ws::encodeSheetTable(t), before);
        EXPECT_TRUE(panel.ops.empty());
    }
}

// The picture the recording panel gives for a time: its minute hand, then its hour hand.
std::string clock(const std::string& minuteEnd, const std::string& hourEnd) {
    // Both hands are drawn from the point 64 64. The minute hand's end comes first, then the hour
    // hand's.
    return "clock 64 64 " + minuteEnd + " / 64 64 " + hourEnd;
}

// Each question text is "hour,minute". On the hour the minute hand ends at 64 19, and at half past
// it ends at 64 109.
TEST(SheetLayout, ClockSheetDrawsTheTimesInTheOrderMade) {
    // Three whole hours, three half hours, two five-minute times, two any times.
    const ws::QuestionList list =
        listOf({"1,0", "5,0", "9,0", "2,30", "7,30", "11,30", "4,15", "8,40", "6,7", "10,52"});
    const std::string pictures[] = {
        clock("64 19", "77 39"),  clock("64 19", "78 88"),  clock("64 19", "36 64"),
        clock("64 109", "91 56"), clock("64 109", "44 83"), clock("64 109", "56 36"),
        clock("109 63", "86 81"), clock("25 86", "36 68"),  clock("94 30", "62 91"),
        clock("30 33", "48 40"),
    };
    RecordingCanvas panel;
    // The sheet order plays no part on the clock page.
    const SheetTable t = laidOut(Page::Clock, list, {}, panel);
    ASSERT_EQ(t.rows(), 11);
    ASSERT_EQ(t.columns(), 4);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // Question i goes to row 2i+1 in column 1, and question i+5 goes to the same row in column
        // 3. For example, row 3 holds pictures[0] and pictures[5].
        EXPECT_EQ(t.cell(2 * i + 1, 1).content, pictures[i - 1]);
        EXPECT_EQ(t.cell(2 * i + 1, 3).content, pictures[i + 4]);
    }
    // Drawn one after the other on the one panel: 1, 6, 2, 7, ..., 5, 10.
    EXPECT_EQ(panel.clocks(),
              (std::vector<std::string>{pictures[0], pictures[5], pictures[1], pictures[6],
                                        pictures[2], pictures[7], pictures[3], pictures[8],
                                        pictures[4], pictures[9]}));
    // The answer blanks stay, and the spacer rows hold nothing.
    EXPECT_EQ(t.cell(3, 2).content.size(), 34u);
    // Columns 2 and 4 keep the template's 34-byte answer cells, both at the first clock row and at
    // the last.
    EXPECT_EQ(t.cell(11, 4).content.size(), 34u);
    EXPECT_EQ(t.cell(4, 1).content, "");
    EXPECT_EQ(t.cell(2, 3).content, "");
}

TEST(SheetLayout, ClockTextsNameTheHourThenTheMinute) {
    const ws::QuestionList list =
        listOf({"3,5", "12,0", "12,30", "1,0", "1,0", "3,50", "9,45", "6,30", "3,0", "1,0"});
    RecordingCanvas panel;
    // kOrder is passed here yet ignored. Question 7, "9,45", still lands at row 5 column 3, and
    // question 8, "6,30", at row 7 column 3.
    const SheetTable t = laidOut(Page::Clock, list, kOrder, panel);
    EXPECT_EQ(t.cell(3, 1).content, clock("86 25", "91 65"));   // five past three
    // Twelve o'clock puts the hour hand at 63 36, unlike the 64 36 that hour 0 gives further down.
    EXPECT_EQ(t.cell(5, 1).content, clock("64 19", "63 36"));   // twelve o'clock
    EXPECT_EQ(t.cell(5, 3).content, clock("19 64", "38 53"));   // a quarter to ten
    EXPECT_EQ(t.cell(7, 3).content, clock("64 109", "56 91"));  // half past six
    EXPECT_EQ(t.cell(9, 3).content, clock("64 19", "92 63"));   // three o'clock
}

TEST(SheetLayout, AClockTextWithoutHourAndMinuteLeavesItsCellEmpty) {
    // Each of the first five texts lacks a comma or has nothing on one side of it. Those five
    // cells stay empty and are not drawn, which leaves five clocks on the panel.
    const ws::QuestionList list =
        listOf({"", "3", "3,", ",5", ",", "4,15", "a,b", "3,5,9", "12,0", "7,30"});
    RecordingCanvas panel;
    const SheetTable t = laidOut(Page::Clock, list, {}, panel);
    for (int row : {3, 5, 7, 9, 11}) EXPECT_EQ(t.cell(row, 1).content, "") << row;
    EXPECT_EQ(t.cell(3, 3).content, clock("109 63", "86 81"));
    // "a,b" has text on both sides of its comma, so it is drawn, as hour 0 and minute 0.
    EXPECT_EQ(t.cell(5, 3).content, clock("64 19", "64 36"));  // not numbers: 0 o'clock
    EXPECT_EQ(t.cell(7, 3).content, clock("86 25", "91 65"));  // a third part is ignored
    EXPECT_EQ(t.cell(9, 3).content, clock("64 19", "63 36"));
    EXPECT_EQ(t.cell(11, 3).content, clock("64 109", "44 83"));
    EXPECT_EQ(panel.clocks().size(), 5u);

    // A list shorter than ten: the clocks it lacks stay empty.
    RecordingCanvas second;
    // With one question only the first position is filled, and every later position, in either
    // column, stays empty.
    const SheetTable few = laidOut(Page::Clock, listOf({"2,30"}), {}, second);
    EXPECT_EQ(few.cell(3, 1).content, clock("64 109", "91 56"));
    EXPECT_EQ(few.cell(5, 1).content, "");
    EXPECT_EQ(few.cell(3, 3).content, "");
}

TEST(SheetLayout, ClockTextsBeyondTheIntRangeAreHeldAtItsEnds) {
    // The first two texts draw the same clock, and so do the next two. The fifth, "1e999,-1e999",
    // draws the same clock as the sixth, which is the largest hour with the smallest minute.
    const ws::QuestionList list =
        listOf({"11111111111111111111111111,1", "2147483647,1", "-99999999999,5", "-2147483648,5",
                "1e999,-1e999", "2147483647,-2147483648", "3,5", "3,5", "3,5", "3,5"});
    RecordingCanvas panel;
    const SheetTable t = laidOut(Page::Clock, list, {}, panel);
    // Positions 1 to 5 down the left column, 6 at the top of the right one.
    EXPECT_EQ(t.cell(3, 1).content, t.cell(5, 1).content);
    EXPECT_EQ(t.cell(7, 1).content, t.cell(9, 1).content);
    EXPECT_EQ(t.cell(11, 1).content, t.cell(3, 3).content);
    EXPECT_EQ(panel.clocks().size(), 10u);
    // The two ends of the range draw different pictures, so the matches above are not all
    // out-of-range texts collapsing into one picture.
    EXPECT_NE(t.cell(3, 1).content, t.cell(7, 1).content);
}

// Derives from wstest::FixedRandom and adds nothing, so each test below gets that fixture's setup.
class GeneratedSheet : public wstest::FixedRandom {};

// Ten counts of "3" for the add and subtract page. The multiset comparison below also needs all 30
// cells filled: an empty cell would add an extra "" entry.
TEST_F(GeneratedSheet, EveryQuestionMadeStandsOnceOnTheSheet) {
    const wstest::Boxes boxes(Page::AddSub, {"3", "3", "3", "3", "3", "3", "3", "3", "3", "3"});
    ws::QuestionList list;
    ASSERT_TRUE(ws::GenerateForPage(Page::AddSub, boxes.counts(), list).ok);
    std::vector<int> order;
    // ShuffleSheetOrder fills the order that maps sheet positions to questions.
    ws::ShuffleSheetOrder(order);
    RecordingCanvas panel;
    const SheetTable t = laidOut(Page::AddSub, list, order, panel);
    std::multiset<std::string> shown;
    for (int row = 5; row <= 19; ++row) {
        for (int column = 1; column <= 2; ++column) shown.insert(cellText(t, row, column));
    }
    EXPECT_EQ(shown, std::multiset<std::string>(list.items().begin(), list.items().end()));
}

// The counts 3, 3, 2, 2 ask for whole hours, half hours, five-minute times and any times, placed
// in that order down the left column and then the right.
TEST_F(GeneratedSheet, ClockCountsThreeThreeTwoTwoShowWholeHalfFiveMinuteAndAnyTimes) {
    const wstest::Boxes boxes(Page::Clock, {"3", "3", "2", "2"});
    ws::QuestionList list;
    ASSERT_TRUE(ws::GenerateForPage(Page::Clock, boxes.counts(), list).ok);
    RecordingCanvas panel;
    const SheetTable t = laidOut(Page::Clock, list, {}, panel);
    auto minuteHand = [&](int row, int column) {
        const std::string& p = t.cell(row, column).content;
        // "clock 64 64 " is 12 characters long, so this cuts out the minute hand's end point up to
        // the " /".
        return p.substr(12, p.find(" /") - 12);  // after "clock 64 64 "
    };
    // Left column from the top: three whole hours, two half hours.
    EXPECT_EQ(minuteHand(3, 1), "64 19");
    EXPECT_EQ(minuteHand(5, 1), "64 19");
    EXPECT_EQ(minuteHand(7, 1), "64 19");
    EXPECT_EQ(minuteHand(9, 1), "64 109");
    EXPECT_EQ(minuteHand(11, 1), "64 109");
    // Right column: a half hour, two five-minute times (never 0 or 30), two any times.
    EXPECT_EQ(minuteHand(3, 3), "64 109");
    // Ten end points, none of them 64 19 (on the hour) or 64 109 (half past). For example, 86 25
    // is five past, as drawn for "3,5" above.
    const std::set<std::string> fiveMinutes = {"86 25",  "102 41", "109 63", "102 86", "86 102",
                                               "41 102", "25 86",  "19 64",  "25 41",  "41 25"};
    EXPECT_TRUE(fiveMinutes.count(minuteHand(5, 3))) << minuteHand(5, 3);
    EXPECT_TRUE(fiveMinutes.count(minuteHand(7, 3))) << minuteHand(7, 3);
    // The any-time clocks can fall on any minute, so they are only checked to have been drawn.
    EXPECT_NE(t.cell(9, 3).content, "");
    EXPECT_NE(t.cell(11, 3).content, "");
}

}  // namespace
