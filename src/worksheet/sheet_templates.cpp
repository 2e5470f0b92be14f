#include "worksheet/sheet_templates.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "runtime/text.h"
#include "worksheet/sheet_codec.h"
#include "worksheet/sheet_table.h"

namespace ws {
namespace {

constexpr std::uint16_t kInnerMargin = 9;

// Range flags of a merged row: the first cell joins rightward, the middle ones both ways,
// the last leftward.
constexpr std::uint32_t kFirst = cellflag::kMergedRight;
constexpr std::uint32_t kMiddle = cellflag::kMergedLeft | cellflag::kMergedRight;
constexpr std::uint32_t kLast = cellflag::kMergedLeft;

// A cell as the templates hold it: black text, no background of its own. Font and text are
// UTF-8 here; an empty font name stands for the default face.
SheetCell cell(std::uint32_t flags, std::string_view font, std::uint16_t height,
               std::string_view text = {}) {
    SheetCell c;
    c.flags = flags;
    c.textColour = 0;
    c.background = kNoBackground;
    c.fontHeight = height;
    c.innerMargin = kInnerMargin;
    c.fontName = rt::gbk(font);
    if (!text.empty()) c.content = rt::gbk(text) + '\0';
    return c;
}

// A row whose cells all share the same font and height; merged rows carry the text in the
// first cell only.
void addMergedRow(SheetTable& t, std::int32_t height, std::uint32_t format, std::string_view font,
                  std::uint16_t fontHeight, std::string_view text) {
    t.rowHeights.push_back(height);
    const int n = t.columns();
    for (int c = 0; c < n; ++c) {
        const std::uint32_t range = c == 0 ? kFirst : c == n - 1 ? kLast : kMiddle;
        t.cells.push_back(cell(range | format, font, fontHeight, c == 0 ? text : ""));
    }
}

void addRow(SheetTable& t, std::int32_t height, std::initializer_list<SheetCell> cells) {
    t.rowHeights.push_back(height);
    t.cells.insert(t.cells.end(), cells);
}

SheetTable start(std::vector<std::int32_t> columnWidths, std::int32_t left, std::int32_t top,
                 std::int32_t right, std::int32_t bottom) {
    SheetTable t;
    t.columnWidths = std::move(columnWidths);
    t.setup.leftMargin = left;
    t.setup.topMargin = top;
    t.setup.rightMargin = right;
    t.setup.bottomMargin = bottom;
    t.setup.pageNumbers = 0;
    t.setup.zoom = 100;
    t.setup.paper = 9;  // A4
    t.setup.orientation = 1;
    return t;
}

constexpr std::string_view kTitle = "口 算 题";
constexpr std::string_view kDateLine = "年   月   日";

SheetTable twoColumn() {
    SheetTable t = start({700, 700}, 300, 250, 300, 230);
    addMergedRow(t, 128, cellflag::kBold | 2, "楷体_GB2312", 77, kTitle);
    addMergedRow(t, 81, 6, "宋体", 49, kDateLine);
    addMergedRow(t, 159, 5, "宋体", 49, "用时: ______分钟          得分：__________");
    addRow(t, 88, {cell(4, "宋体", 49), cell(4, "宋体", 49)});
    for (int row = 5; row <= 19; ++row) addRow(t, 125, {cell(4, "宋体", 49), cell(4, "宋体", 49)});
    return t;
}

SheetTable columnArithmetic() {
    SheetTable t = start({470, 470, 470}, 260, 230, 260, 220);
    addMergedRow(t, 109, cellflag::kBold | 5, "楷体_GB2312", 77, kTitle);
    addMergedRow(t, 81, 6, "宋体", 42, kDateLine);
    addMergedRow(t, 97, 5, "宋体", 42, "用时：    分钟：     得分：");
    addRow(t, 41, {cell(1, "", 40), cell(1, "", 40), cell(4, "宋体", 49)});
    for (int row = 5; row <= 14; ++row) {
        addRow(t, 205, {cell(5, "新宋体", 49), cell(5, "新宋体", 49), cell(5, "新宋体", 49)});
    }
    return t;
}

SheetTable clock() {
    // Three empty lines, the time in words, an empty line, the time in digits.
    constexpr std::string_view kAnswerBlank = "\r\n\r\n\r\n  ___时___分\r\n\r\n  ____:____";
    constexpr std::uint32_t kStretchedPicture = cellflag::kPicture | 10;

    SheetTable t = start({400, 355, 400, 355}, 230, 200, 230, 200);
    addMergedRow(t, 119, 5, "黑体", 70, "看钟面识时间");
    addRow(t, 59, {cell(1, "", 40), cell(1, "", 40), cell(1, "", 40), cell(1, "", 40)});
    for (int row = 3; row <= 11; ++row) {
        if (row % 2 == 1) {
            const SheetCell picture = cell(kStretchedPicture, "", 40);
            const SheetCell blank = cell(1, "宋体", 42, kAnswerBlank);
            addRow(t, 400, {picture, blank, picture, blank});
        } else {
            addRow(t, 60,
                   {cell(1, "", 40), cell(1, "宋体", 42), cell(1, "", 40), cell(1, "宋体", 42)});
        }
    }
    return t;
}

}  // namespace

const std::string& TwoColumnSheetTemplate() {
    static const std::string bytes = encodeSheetTable(twoColumn());
    return bytes;
}

const std::string& ColumnArithmeticSheetTemplate() {
    static const std::string bytes = encodeSheetTable(columnArithmetic());
    return bytes;
}

const std::string& ClockSheetTemplate() {
    static const std::string bytes = encodeSheetTable(clock());
    return bytes;
}

}  // namespace ws
