// The "SDTW" table format against a byte set written out by hand, the loader's refusals, and
// the two cell operations.
#include "worksheet/sheet_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "test_support.h"

namespace {

using wstest::bytes;

using ws::SheetCell;
using ws::SheetTable;

// One row, two columns: a bold merged text cell and a stretched picture cell, with values
// that show the byte order and the signed fields.
const std::string kSample =
    "SDTW" + bytes({1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +  // rows, columns, headers
    bytes({0x7D, 0, 0, 0}) +                                            // row height 125
    bytes({0xBC, 0x02, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}) +                 // widths 700, -1
    // cell (1, 1)
    bytes({0x02, 0x08, 0x10, 0x00, 0x33, 0x22, 0x11, 0x00, 0x00, 0x00, 0x00, 0xFF}) +
    bytes({0x4D, 0x00, 0x09, 0x00}) +  // font height 77, margin 9
    bytes({2, 0, 0, 0}) + "AB" + bytes({2, 0, 0, 0}) + bytes({'x', 0}) +
    // cell (1, 2)
    bytes({0x0A, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x28, 0x00, 0x09, 0x00}) +
    bytes({0, 0, 0, 0}) + bytes({2, 0, 0, 0, 0x00, 0xFF}) +
    // page setup
    bytes({0x2C, 0x01, 0, 0, 0xFA, 0, 0, 0, 0x2D, 0x01, 0, 0, 0xE6, 0, 0, 0}) +  // margins
    bytes({0x05, 0x00, 0xFE, 0xFF, 0x09, 0x00, 0x02, 0x00}) +  // numbers, zoom -2, A4, landscape
    bytes({1, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0});

SheetTable sampleTable() {
    SheetTable t;
    t.rowHeights = {125};
    t.columnWidths = {700, -1};
    SheetCell title;
    title.flags = 0x00100802;
    title.textColour = 0x00112233;
    title.background = 0xFF000000;
    title.fontHeight = 77;
    title.innerMargin = 9;
    title.fontName = "AB";
    title.content = bytes({'x', 0});
    SheetCell picture;
    picture.flags = 0x0000800A;
    picture.background = 0;
    picture.fontHeight = 40;
    picture.innerMargin = 9;
    picture.content = bytes({0x00, 0xFF});
    t.cells = {title, picture};
    t.setup = {300, 250, 301, 230, 5, -2, 9, 2, 1, 1, 7};
    return t;
}

// A table unlike the sample, to see that a refused load leaves it alone.
SheetTable otherTable() {
    SheetTable t;
    t.rowHeights = {10, 20};
    t.columnWidths = {30};
    t.cells.resize(2);
    t.cells[1].content = bytes({'o', 'l', 'd', 0});
    return t;
}

TEST(SheetCodec, WritesEveryFieldLittleEndianInOrder) {
    EXPECT_EQ(ws::encodeSheetTable(sampleTable()), kSample);
    EXPECT_EQ(kSample.size(), 122u);
}

TEST(SheetCodec, ReadsBackEveryField) {
    SheetTable t = otherTable();
    ASSERT_TRUE(ws::loadSheetTable(kSample, t));
    EXPECT_EQ(t.rows(), 1);
    EXPECT_EQ(t.columns(), 2);
    EXPECT_EQ(t.columnWidths, (std::vector<std::int32_t>{700, -1}));
    EXPECT_EQ(t.cell(1, 1).flags, 0x00100802u);
    EXPECT_EQ(t.cell(1, 1).textColour, 0x00112233u);
    EXPECT_EQ(t.cell(1, 1).fontHeight, 77);
    EXPECT_EQ(t.cell(1, 1).fontName, "AB");
    EXPECT_EQ(t.cell(1, 1).text(), "x");
    EXPECT_EQ(t.cell(1, 2).content, bytes({0x00, 0xFF}));
    EXPECT_EQ(t.setup.rightMargin, 301);
    EXPECT_EQ(t.setup.zoom, -2);
    EXPECT_EQ(t.setup.orientation, 2);
    EXPECT_EQ(t.setup.rowsPerPage, 7u);
    EXPECT_EQ(ws::encodeSheetTable(t), kSample);
}

// The sample with the first cell's font name n bytes long; everything else fits.
std::string withFontName(int n) {
    return kSample.substr(0, 48) + bytes({n, 0, 0, 0}) + std::string(std::size_t(n), 'F') +
           kSample.substr(54);
}

TEST(SheetCodec, LoadsTheEdgesOfTheFormat) {
    const std::string emptySetup(36, '\0');
    const struct {
        const char* what;
        std::string bytes;
        int rows, columns;
    } cases[] = {
        {"no rows or columns", "SDTW" + std::string(16, '\0') + emptySetup, 0, 0},
        {"bytes after the page setup", kSample + "more", 1, 2},
        {"a 31-byte font name", withFontName(31), 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetTable t = otherTable();
        ASSERT_TRUE(ws::loadSheetTable(c.bytes, t));
        EXPECT_EQ(t.rows(), c.rows);
        EXPECT_EQ(t.columns(), c.columns);
        EXPECT_EQ(t.cells.size(), std::size_t(c.rows * c.columns));
    }
}

std::string withU32(std::string s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
    return s;
}

TEST(SheetCodec, RefusesBrokenByteSetsAndKeepsTheOldTable) {
    // Offsets in the sample: rows 4, columns 8, first cell 32 (its name length at 48 and its
    // content length at 54), second cell's content length at 80.
    struct Case {
        std::string what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"empty", ""},
        {"another magic", "SDTX" + kSample.substr(4)},
        {"lower-case magic", "sdtw" + kSample.substr(4)},
        {"rows beyond the bytes", withU32(kSample, 4, 0xFFFFFFFF)},
        {"columns beyond the bytes", withU32(kSample, 8, 0x7FFFFFFF)},
        {"cells beyond the bytes", withU32(withU32(kSample, 4, 0x10000), 8, 0x10000)},
        {"a 32-byte font name", withFontName(32)},
        {"a font name past the end", withU32(kSample, 48, 0xFFFFFFFF)},
        {"content past the end", withU32(kSample, 54, 0xFFFFFFF0)},
        {"last content one byte too long", withU32(kSample, 80, 3)},
    };
    // Every byte set that ends before the last byte of the page setup.
    for (std::size_t n = 1; n < kSample.size(); ++n) {
        cases.push_back({"first " + std::to_string(n) + " bytes", kSample.substr(0, n)});
    }
    const std::string before = ws::encodeSheetTable(otherTable());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetTable t = otherTable();
        EXPECT_FALSE(ws::loadSheetTable(c.bytes, t));
        EXPECT_EQ(ws::encodeSheetTable(t), before);
    }
}

// Row 1: a text cell, a picture cell, a cell of stored bytes; row 2 starts with a cell that
// names a picture file, which takes a text like any text cell.
SheetTable mixedTable() {
    SheetTable t;
    t.rowHeights = {100, 100};
    t.columnWidths = {300, 300, 300};
    t.cells.resize(6);
    const std::uint32_t flags[] = {0x00000004, 0x0000800A, 0x00010000, 0x00020000, 0, 0};
    for (std::size_t i = 0; i < t.cells.size(); ++i) {
        t.cells[i].flags = flags[i];
        t.cells[i].fontName = "F";
        t.cells[i].fontHeight = 49;
        t.cells[i].content = bytes({'o', 'l', 'd', 0});
    }
    return t;
}

TEST(SheetCodec, SetsTextsOnlyIntoTextCellsAndPicturesOnlyIntoPictureCells) {
    const std::string picture = bytes({'B', 'M', 0, 1, 2});
    const std::string old = bytes({'o', 'l', 'd', 0});
    const struct {
        const char* what;
        bool isPicture;
        int row, column;
        std::string value;
        std::string content;  // of the cell afterwards
    } cases[] = {
        {"text into a text cell", false, 1, 1, rt::gbk("1 ＋ 2 ＝"),
         bytes({'1', ' ', 0xA3, 0xAB, ' ', '2', ' ', 0xA3, 0xBD, 0})},
        {"empty text", false, 1, 1, "", ""},
        {"text ends at a zero byte", false, 1, 1, bytes({'a', 0, 'b'}), bytes({'a', 0})},
        {"text into a picture cell", false, 1, 2, "t", old},
        {"text into stored bytes", false, 1, 3, "t", old},
        {"text naming a picture file", false, 2, 1, "a.bmp", bytes({'a', '.', 'b', 'm', 'p', 0})},
        {"picture into a picture cell", true, 1, 2, picture, picture},
        {"no picture", true, 1, 2, "", ""},
        {"picture into stored bytes", true, 1, 3, picture, picture},
        {"picture into a text cell", true, 1, 1, picture, old},
        {"picture into a file-name cell", true, 2, 1, picture, old},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetTable t = mixedTable();
        if (c.isPicture) {
            ws::setCellPicture(t, c.row, c.column, c.value);
        } else {
            ws::setCellText(t, c.row, c.column, c.value);
        }
        const SheetCell& cell = t.cell(c.row, c.column);
        EXPECT_EQ(cell.content, c.content);
        // Everything but that one content stays.
        SheetTable expected = mixedTable();
        expected.cell(c.row, c.column).content = c.content;
        EXPECT_EQ(ws::encodeSheetTable(t), ws::encodeSheetTable(expected));
    }
}

TEST(SheetCodec, CellOperationsOutsideTheTableChangeNothing) {
    const std::string before = ws::encodeSheetTable(mixedTable());
    const int places[][2] = {{0, 1}, {3, 1}, {1, 0}, {1, 4}, {-1, -1}, {2, 4}, {1000000, 1}};
    for (const auto& p : places) {
        SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]));
        SheetTable t = mixedTable();
        ws::setCellText(t, p[0], p[1], "t");
        ws::setCellPicture(t, p[0], p[1], "p");
        EXPECT_EQ(ws::encodeSheetTable(t), before);
    }
}

}  // namespace
