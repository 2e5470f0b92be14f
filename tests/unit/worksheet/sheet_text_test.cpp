// The saved sheet text: byte for byte against golden files made with the clock stopped, and
// its structure on its own terms.
#include "worksheet/sheet_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "worksheet/generation.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_order.h"

namespace {

using wstest::Boxes;

// Typical counts of the three arithmetic pages.
const std::vector<std::string> kCounts[] = {
    {"3", "3", "3", "3", "3", "3", "3", "3", "3", "3"},
    {"5", "5", "5", "5", "5", "5"},
    {"8", "8", "7", "7"},
};

// Returns one more part than there are separators and keeps empty parts, so "a\r\n" splits into
// {"a", ""}. The search resumes after each match, so matches never overlap.
std::vector<std::string> split(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + sep.size()) {
        parts.push_back(s.substr(start, at - start));
    }
    parts.push_back(s.substr(start));
    return parts;
}

// The list and order live across every call within one test, which is why the tests that make
// several sheets reset them for each page.
class SheetText : public wstest::FixedRandom {
protected:
    // Generation, shuffle and text, as the save command runs them.
    rt::Text makeSheet(int index) {
        // The same index picks both the page and its row of kCounts, so only 0 to 2 are valid.
        const ws::Page page = ws::pageAt(index);
        const ws::Counts counts = Boxes(page, kCounts[index]).counts();
        // The counts arrive through a callback, and {} gives no go-ahead callback. The call fills
        // both list and order, which the text built next then reads.
        const auto made = ws::makeSheet(
            page, [&] { return counts; }, {}, list, order);
        EXPECT_EQ(made.outcome, ws::MakeSheetResult::Outcome::Made);
        return ws::BuildSheetText(page, list, order);
    }
    // Both the slot and the entries of order are 1-based, hence the two subtractions. With
    // order[0] == 17, q(1) returns itemText(16).
    rt::Text q(int slot) const {
        return list.itemText(order[static_cast<std::size_t>(slot - 1)] - 1);
    }

    ws::QuestionList list;
    std::vector<int> order;
};

// MATHDRILL_WRITE_GOLDEN=1 rewrites the files from the current output instead of comparing.
TEST_F(SheetText, MatchesTheGoldenFiles) {
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        // Reseeding with the fixed tick gives each page the same sheet it would get if run alone,
        // and clearing the list leaves it holding only this page's questions.
        SetUp();
        list.clear();
        const rt::Text sheet = makeSheet(page);
        const std::string path =
            std::string(MATHDRILL_TEST_DATA) + "/sheet_page" + std::to_string(page) + ".txt";
        if (std::getenv("MATHDRILL_WRITE_GOLDEN")) {
            std::ofstream(path, std::ios::binary) << sheet;
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const std::string golden((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
        EXPECT_EQ(sheet, golden);
    }
}

TEST_F(SheetText, TwoColumnPagesGiveThirtyOneLines) {
    // These are UTF-8 literals; rt::gbk converts them, and the leading full-width space is checked
    // below as the bytes A1 A1.
    const char* titles[] = {"　加减法口算题", "　乘除法口算题"};
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        SetUp();
        list.clear();
        const rt::Text sheet = makeSheet(page);
        // A trailing line break would make split return a 32nd, empty, part.
        EXPECT_FALSE(sheet.ends_with("\r\n"));
        const auto lines = split(sheet, "\r\n");
        // One title line plus thirty question lines.
        ASSERT_EQ(lines.size(), 31u);
        EXPECT_EQ(lines[0], rt::gbk(titles[page]));
        EXPECT_EQ(lines[0].substr(0, 2), "\xA1\xA1");
        for (const std::string& l : lines) {
            EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos);
            EXPECT_FALSE(l.empty());
        }
        // Row by row: the left question (slot i) before the right one (slot i + 15).
        for (int i = 1; i <= 15; ++i) {
            EXPECT_EQ(lines[static_cast<std::size_t>(2 * i - 1)], q(i));
            EXPECT_EQ(lines[static_cast<std::size_t>(2 * i)], q(i + 15));
        }
        // Thirty questions made, thirty on the sheet: each exactly once.
        std::vector<std::string> onSheet(lines.begin() + 1, lines.end());
        std::vector<std::string> made = list.items();
        // Sorting both sides turns the comparison into a check that each made question appears
        // exactly once, whatever the order.
        std::sort(onSheet.begin(), onSheet.end());
        std::sort(made.begin(), made.end());
        EXPECT_EQ(onSheet, made);
    }
}

TEST_F(SheetText, ColumnPageSetsEachQuestionAfterOneEmptyLine) {
    const rt::Text sheet = makeSheet(2);
    EXPECT_TRUE(sheet.starts_with(rt::gbk("　竖式计算题") + "\r\n\r\n"));
    EXPECT_FALSE(sheet.ends_with("\r\n"));
    EXPECT_EQ(sheet.find("\r\n\r\n\r\n"), std::string::npos);  // never two empty lines
    // Each question comes after an empty line, so splitting on a double line break separates the
    // title and the thirty questions.
    const auto blocks = split(sheet, "\r\n\r\n");
    ASSERT_EQ(blocks.size(), 31u);
    EXPECT_EQ(blocks[0], rt::gbk("　竖式计算题"));
    std::size_t b = 1;
    for (int i = 1; i <= 10; ++i) {
        // Reading goes across a row of three columns: for i = 1 the slots are 1, 11 and 21.
        for (int slot : {i, i + 10, i + 20}) EXPECT_EQ(blocks[b++], q(slot)) << slot;
    }
    // 26 + 4 bytes per column question, 18 + 4 per division, after the 12-byte title.
    std::size_t expected = 12;
    // Each question adds its own bytes plus the 4 bytes of the "\r\n\r\n" in front of it.
    for (const rt::Text& t : list.items()) expected += t.size() + 4;
    EXPECT_EQ(sheet.size(), expected);
}

// No fixture here: hand-made labels and a chosen order let the expected text be written out
// directly.
TEST(SheetTextSlots, ReadTheListThroughTheOrder) {
    ws::QuestionList list;
    for (int i = 1; i <= 30; ++i) list.add(std::string("q").append(std::to_string(i)));
    std::vector<int> identity(30);
    std::iota(identity.begin(), identity.end(), 1);

    std::string expected0 = rt::gbk("　加减法口算题");
    // Each row adds its left question and then its right one, each after a single line break.
    for (int i = 1; i <= 15; ++i)
        expected0 += "\r\nq" + std::to_string(i) + "\r\nq" + std::to_string(i + 15);
    EXPECT_EQ(ws::BuildSheetText(ws::Page::AddSub, list, identity), expected0);

    std::string expected2 = rt::gbk("　竖式计算题");
    for (int i = 1; i <= 10; ++i) {
        for (int slot : {i, i + 10, i + 20}) expected2 += "\r\n\r\nq" + std::to_string(slot);
    }
    EXPECT_EQ(ws::BuildSheetText(ws::Page::Column, list, identity), expected2);

    // A reversed order puts the 30th question first.
    std::vector<int> reversed(identity.rbegin(), identity.rend());
    // With the reversed order, slot 1 reads order[0] == 30 and slot 16 reads order[15] == 15,
    // giving q30 and then q15.
    EXPECT_TRUE(ws::BuildSheetText(ws::Page::MulDiv, list, reversed)
                    .starts_with(rt::gbk("　乘除法口算题") + "\r\nq30\r\nq15\r\n"));

    // The clock and about pages produce no text at all.
    EXPECT_EQ(ws::BuildSheetText(ws::Page::Clock, list, identity), "");
    EXPECT_EQ(ws::BuildSheetText(ws::Page::About, list, identity), "");
}

}  // namespace
