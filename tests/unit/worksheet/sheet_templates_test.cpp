// The three sheet templates: byte for byte against golden files, and their fields one by one
// against the sheets as printed (sizes, margins, rows, fonts and fixed texts).
#include "worksheet/sheet_templates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "test_support.h"
#include "worksheet/sheet_codec.h"

namespace {

using wstest::bytes;

using ws::SheetCell;
using ws::SheetTable;

// The GBK bytes of the fixed texts and faces.
const std::string kTitle = bytes({0xBF, 0xDA, ' ', 0xCB, 0xE3, ' ', 0xCC, 0xE2, 0});  // 口 算 题
const std::string kKaiTi = bytes({0xBF, 0xAC, 0xCC, 0xE5}) + "_GB2312";      // 楷体_GB2312
const std::string kSongTi = bytes({0xCB, 0xCE, 0xCC, 0xE5});                 // 宋体
const std::string kNewSongTi = bytes({0xD0, 0xC2, 0xCB, 0xCE, 0xCC, 0xE5});  // 新宋体
const std::string kHeiTi = bytes({0xBA, 0xDA, 0xCC, 0xE5});                  // 黑体

// The shape tests below pick templates by position (0 is two_column, 1 is column_arithmetic, 2 is
// clock), so reordering this table changes which test checks which template.
const struct Template {
    const char* name;
    // A function returning a reference rather than a value: the shape test compares the addresses
    // from two calls to show the same stored string comes back each time.
    const std::string& (*bytes)();
    // The whole template's length in bytes, checked against the returned string's size.
    std::size_t size;
    int rows, columns;
    std::vector<std::int32_t> widths;
    // Only the first 16 of those 36 bytes differ between templates; the other 20 are kSetupTail,
    // shared by all three, and the test appends it before comparing.
    std::string pageSetup;  // the last 36 bytes
    // The sum of every row height. For two_column that is 128 + 81 + 159 + 88 + 15 × 125 = 2331;
    // for clock it is 119 + 59 + 5 × 400 + 4 × 60 = 2418.
    std::int32_t height;    // of the whole table, 0.1 mm
} kTemplates[] = {
    {"two_column",
     ws::TwoColumnSheetTemplate,
     1283,
     19,
     2,
     {700, 700},
     bytes({0x2C, 0x01, 0, 0, 0xFA, 0, 0, 0, 0x2C, 0x01, 0, 0, 0xE6, 0, 0, 0}),
     2331},
    {"column_arithmetic",
     ws::ColumnArithmeticSheetTemplate,
     1423,
     14,
     3,
     {470, 470, 470},
     bytes({0x04, 0x01, 0, 0, 0xE6, 0, 0, 0, 0x04, 0x01, 0, 0, 0xDC, 0, 0, 0}),
     2378},
    {"clock",
     ws::ClockSheetTemplate,
     1613,
     11,
     4,
     {400, 355, 400, 355},
     bytes({0xE6, 0, 0, 0, 0xC8, 0, 0, 0, 0xE6, 0, 0, 0, 0xC8, 0, 0, 0}),
     2418},
};

// No page numbers, 100 %, A4 portrait, no last-row repeat, no ruling, no fixed rows a page.
const std::string kSetupTail =
    bytes({0, 0, 100, 0, 9, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

// A failed load is only a non-fatal failure, so the test goes on with the table as the loader left
// it, and the checks on it fail as well.
SheetTable load(const Template& t) {
    SheetTable table;
    EXPECT_TRUE(ws::loadSheetTable(t.bytes(), table));
    return table;
}

// MATHDRILL_WRITE_GOLDEN=1 rewrites the files from the current output instead of comparing.
TEST(SheetTemplates, MatchTheGoldenFiles) {
    for (const Template& t : kTemplates) {
        SCOPED_TRACE(t.name);
        const std::string path =
            std::string(MATHDRILL_TEST_DATA) + "/sheet_template_" + t.name + ".sdtw";
        // When set, each template is written over its golden file and the comparison is skipped,
        // so the test cannot fail in this mode.
        if (std::getenv("MATHDRILL_WRITE_GOLDEN")) {
            // Binary mode keeps line-end bytes untranslated. The temporary stream is flushed and
            // closed at the end of the statement.
            std::ofstream(path, std::ios::binary) << t.bytes();
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        // An ASSERT leaves the whole test, so a missing file stops the templates after it from
        // being compared.
        ASSERT_TRUE(in) << path;
        // The extra parentheses around the first iterator stop this from being parsed as a
        // function declaration.
        const std::string golden((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
        EXPECT_EQ(t.bytes(), golden);
    }
}

TEST(SheetTemplates, HaveTheirSizesShapesAndPageSetups) {
    for (const Template& t : kTemplates) {
        SCOPED_TRACE(t.name);
        const std::string& b = t.bytes();
        EXPECT_EQ(b.size(), t.size);
        // Every template starts with these four ASCII bytes, matching the .sdtw extension of the
        // golden files.
        EXPECT_EQ(b.substr(0, 4), "SDTW");
        EXPECT_EQ(b.substr(b.size() - 36), t.pageSetup + kSetupTail);
        const SheetTable table = load(t);
        EXPECT_EQ(table.rows(), t.rows);
        EXPECT_EQ(table.columns(), t.columns);
        EXPECT_EQ(table.headerRows, 0);
        EXPECT_EQ(table.headerColumns, 0);
        EXPECT_EQ(table.columnWidths, t.widths);
        // The sum is taken in int from the int literal 0, so it compares directly with the int32
        // height.
        EXPECT_EQ(std::accumulate(table.rowHeights.begin(), table.rowHeights.end(), 0), t.height);
        // Black text, no background, a 9 inner margin, and no ruled or diagonal lines.
        for (const SheetCell& c : table.cells) {
            EXPECT_EQ(c.textColour, 0u);
            EXPECT_EQ(c.background, 0xFF000000u);
            EXPECT_EQ(c.innerMargin, 9);
            // The mask keeps bits 4 through 10 of the flags; each of them must be clear in every
            // cell of every template.
            EXPECT_EQ(c.flags & 0x7F0u, 0u);
        }
        EXPECT_EQ(&t.bytes(), &t.bytes());  // made once
    }
}

// Appends n copies of h after head. For example, repeat({128, 81, 159, 88}, 15, 125) gives 19
// heights, one for each of two_column's 19 rows.
std::vector<std::int32_t> repeat(std::vector<std::int32_t> head, int n, std::int32_t h) {
    head.insert(head.end(), std::size_t(n), h);
    return head;
}

// Cells are addressed 1-based as (row, column), so cell(1, 1) is the top-left title cell.
TEST(SheetTemplates, TwoColumnSheetHoldsTitleDateAndScoreLines) {
    const SheetTable t = load(kTemplates[0]);
    EXPECT_EQ(t.rowHeights, repeat({128, 81, 159, 88}, 15, 125));
    EXPECT_EQ(t.cell(1, 1).flags, 0x00100802u);  // bold, top centre, merged rightward
    EXPECT_EQ(t.cell(1, 2).flags, 0x00040802u);
    EXPECT_EQ(t.cell(1, 1).content, kTitle);
    // The second cell of the merged title row has no text, but it still carries the face and
    // height checked next.
    EXPECT_EQ(t.cell(1, 2).content, "");
    EXPECT_EQ(t.cell(1, 2).fontName, kKaiTi);
    EXPECT_EQ(t.cell(1, 2).fontHeight, 77);
    // 年   月   日
    EXPECT_EQ(t.cell(2, 1).content,
              bytes({0xC4, 0xEA, ' ', ' ', ' ', 0xD4, 0xC2, ' ', ' ', ' ', 0xC8, 0xD5, 0}));
    EXPECT_EQ(t.cell(2, 1).flags, 0x00100006u);
    // 用时: ______分钟          得分：__________
    EXPECT_EQ(t.cell(3, 1).content, bytes({0xD3, 0xC3, 0xCA, 0xB1}) + ": ______" +
                                        bytes({0xB7, 0xD6, 0xD6, 0xD3}) + std::string(10, ' ') +
                                        bytes({0xB5, 0xC3, 0xB7, 0xD6, 0xA3, 0xBA}) +
                                        std::string(10, '_') + '\0');
    EXPECT_EQ(t.cell(3, 2).flags, 0x00040005u);
    // Row 4, the 88-high row, is checked together with the fifteen 125-high rows after it; all
    // sixteen rows hold empty SongTi cells of height 49.
    for (int row = 4; row <= 19; ++row) {
        for (int column = 1; column <= 2; ++column) {
            EXPECT_EQ(t.cell(row, column).flags, 4u);
            EXPECT_EQ(t.cell(row, column).fontName, kSongTi);
            EXPECT_EQ(t.cell(row, column).fontHeight, 49);
            EXPECT_EQ(t.cell(row, column).content, "");
        }
    }
}

TEST(SheetTemplates, ColumnSheetHasFixedPitchQuestionCells) {
    const SheetTable t = load(kTemplates[1]);
    // Four heading rows, then ten rows of 205 each; ten rows of three columns give the thirty
    // question cells.
    EXPECT_EQ(t.rowHeights, repeat({109, 81, 97, 41}, 10, 205));
    EXPECT_EQ(t.cell(1, 1).flags, 0x00100805u);
    EXPECT_EQ(t.cell(1, 2).flags, 0x00140805u);  // merged both ways
    EXPECT_EQ(t.cell(1, 3).flags, 0x00040805u);
    EXPECT_EQ(t.cell(1, 3).fontName, kKaiTi);
    EXPECT_EQ(t.cell(1, 1).content, kTitle);
    EXPECT_EQ(t.cell(2, 2).fontHeight, 42);
    // 用时：    分钟：     得分：
    EXPECT_EQ(t.cell(3, 1).content, bytes({0xD3, 0xC3, 0xCA, 0xB1, 0xA3, 0xBA}) + "    " +
                                        bytes({0xB7, 0xD6, 0xD6, 0xD3, 0xA3, 0xBA}) + "     " +
                                        bytes({0xB5, 0xC3, 0xB7, 0xD6, 0xA3, 0xBA, 0}));
    // In row 4 the cells differ: the first has no face, the second a height of 40 with flags 1,
    // and the third SongTi with flags 4.
    EXPECT_EQ(t.cell(4, 1).fontName, "");
    EXPECT_EQ(t.cell(4, 2).fontHeight, 40);
    EXPECT_EQ(t.cell(4, 2).flags, 1u);
    EXPECT_EQ(t.cell(4, 3).fontName, kSongTi);
    EXPECT_EQ(t.cell(4, 3).flags, 4u);
    // Rows 5 to 14 are the ten 205-high question rows, all empty and set in NewSongTi.
    for (int row = 5; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) {
            EXPECT_EQ(t.cell(row, column).flags, 5u);
            EXPECT_EQ(t.cell(row, column).fontName, kNewSongTi);
            EXPECT_EQ(t.cell(row, column).fontHeight, 49);
            EXPECT_EQ(t.cell(row, column).content, "");
        }
    }
}

TEST(SheetTemplates, ClockSheetHasPictureCellsAndAnswerBlanks) {
    const SheetTable t = load(kTemplates[2]);
    // Five 400-high picture rows (3, 5, 7, 9 and 11), separated by 60-high rows, follow a 119-high
    // title row and a 59-high row.
    EXPECT_EQ(t.rowHeights,
              (std::vector<std::int32_t>{119, 59, 400, 60, 400, 60, 400, 60, 400, 60, 400}));
    EXPECT_EQ(t.cell(1, 1).flags, 0x00100005u);
    EXPECT_EQ(t.cell(1, 3).flags, 0x00140005u);
    EXPECT_EQ(t.cell(1, 4).flags, 0x00040005u);
    EXPECT_EQ(t.cell(1, 4).fontName, kHeiTi);
    EXPECT_EQ(t.cell(1, 4).fontHeight, 70);
    // 看钟面识时间
    EXPECT_EQ(t.cell(1, 1).content,
              bytes({0xBF, 0xB4, 0xD6, 0xD3, 0xC3, 0xE6, 0xCA, 0xB6, 0xCA, 0xB1, 0xBC, 0xE4, 0}));
    // Three line breaks, "  ___时___分", two line breaks, "  ____:____", the zero.
    const std::string blank = "\r\n\r\n\r\n  ___" + bytes({0xCA, 0xB1}) + "___" +
                              bytes({0xB7, 0xD6}) + "\r\n\r\n  ____:____" + '\0';
    // This guards the literal itself: 6 bytes of line breaks, 12 for the first answer line, 4 more
    // line-break bytes, 11 for the second line and the terminating zero add up to 34.
    ASSERT_EQ(blank.size(), 34u);
    for (int row = 2; row <= 11; ++row) {
        SCOPED_TRACE(row);
        // True for rows 3, 5, 7, 9 and 11, which are exactly the 400-high rows. Two picture
        // columns per row give ten clocks.
        const bool clockRow = row % 2 == 1 && row > 2;
        // Columns 1 and 3, each 400 wide, carry the picture flags on clock rows; columns 2 and 4,
        // each 355 wide, hold the answer blanks.
        for (int column : {1, 3}) {
            EXPECT_EQ(t.cell(row, column).flags, clockRow ? 0x0000800Au : 1u);
            EXPECT_EQ(t.cell(row, column).fontName, "");
            EXPECT_EQ(t.cell(row, column).fontHeight, 40);
            EXPECT_EQ(t.cell(row, column).content, "");
        }
        for (int column : {2, 4}) {
            EXPECT_EQ(t.cell(row, column).flags, 1u);
            // Row 2, the 59-high row, has no face; from row 3 on, the answer cells use SongTi at
            // height 42, even in the empty 60-high rows.
            EXPECT_EQ(t.cell(row, column).fontName, row == 2 ? "" : kSongTi);
            EXPECT_EQ(t.cell(row, column).fontHeight, row == 2 ? 40 : 42);
            EXPECT_EQ(t.cell(row, column).content, clockRow ? blank : "");
        }
    }
}

}  // namespace
