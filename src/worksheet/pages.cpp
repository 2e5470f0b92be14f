/*
 * Holds each worksheet page's sub-kind table in row order, with lookups that turn a tab index or a
 * 1-based row into a page or sub-kind and stop the program through rt::fatal when it is out of
 * range. Most rows come from plain(). The first add/sub row switches from addition to subtraction,
 * the third switches between two shapes, and the last clock row is the one marked as sharing texts
 * with the rows above. splitAdditions and lastShapeA give those switch points, and pageTotal gives
 * the sheet size.
 */
#include "worksheet/pages.h"

#include <cmath>
#include <string>

#include "runtime/fatal.h"
#include "runtime/number.h"

namespace ws {
namespace {

using enum RuleId;
using enum LoopShape;

// A Plain row names its one rule in both rule slots and has a second capacity of 0, so code
// reading `second` on any row gets a valid RuleId.
constexpr SubKind plain(const char* label, RuleId id, int capacity) {
    return {label, Plain, id, capacity, id, 0, false};
}

// Row order here is the row order on the page and the order the generator runs them, so
// subKind(AddSub, 3) is the mixed row.
constexpr SubKind kAddSub[] = {
    {"◆　10以内加减法", Split, AddWithin10, 45, SubWithin10, 39, false},
    plain("◆　20以内连加(前2位相加不大于10)", ChainAddWithin20, 180),
    {"◆　加减混合运算", Shaped, MixedAddFirst, 256, MixedSubFirst, 570, false},
    plain("◆　10以上(20以内)加法", AddPast10, 54),
    plain("◆　2位数加整10", AddWholeTens, 359),
    plain("◆　2位数加1位数", AddOneDigit, 385),
    plain("◆　20以内退位减法", SubBorrowWithin20, 36),
    plain("◆　100以内2位数加法", AddTwoDigit, 3115),
    plain("◆　2位数不退位减法", SubTwoDigitNoBorrow, 1080),
    plain("◆　2位数退位减法", SubTwoDigitBorrow, 1296),
};

constexpr SubKind kMulDiv[] = {
    plain("◆　乘法口诀", TimesTable, 81),
    plain("◆　乘法口诀连加减", TimesTablePlusMinus, 883),
    plain("◆　100以内除法", TableDivision, 64),
    plain("◆　除法连加减", TableDivisionPlusMinus, 1312),
    plain("◆　除法有余数(数值围绕乘法口诀生成)", TableRemainder, 288),
    plain("◆　除法有余数(随机两位数除一位数)", TwoDigitRemainder, 531),
};

constexpr SubKind kColumn[] = {
    plain("◆　二位数以内加法", ColumnAdd, 7921),
    plain("◆　二位数以内减法", ColumnSub, 4005),
    plain("◆　二位数以内乘法", ColumnMul, 712),
    plain("◆　二位数以内除法", ColumnDiv, 56),
};

constexpr SubKind kClock[] = {
    plain("◆　整点时间", ClockWholeHour, 12),
    plain("◆　半点（30分）时间", ClockHalfHour, 12),
    // 120 texts; minute 5 of an hour is shut out once its minute 50 or 55 is listed.
    plain("◆　分钟逢5的时间", ClockFiveMinutes, 108),
    // 720 texts; each one-digit minute 1 to 5 of an hour can be shut out by a two-digit one.
    {"◆　时间完全随机", Plain, ClockAnyMinute, 660, ClockAnyMinute, 0, true},
};

}  // namespace

// Tab indices 0..5 map one to one onto the Page enumerators, so a cast is enough once the range is
// checked.
Page pageAt(int index) {
    if (index < 0 || index >= kPageCount) rt::fatal("no page " + std::to_string(index));
    return Page(index);
}

std::span<const SubKind> subKindsOf(Page page) {
    switch (page) {
        case Page::AddSub:
            return kAddSub;
        case Page::MulDiv:
            return kMulDiv;
        case Page::Column:
            return kColumn;
        case Page::Clock:
            return kClock;
        case Page::About:
        case Page::Help:
            return {};
    }
    // Reached only for a Page value outside its enumerators, such as one made by a cast.
    rt::fatal("no page " + std::to_string(int(page)));
}

const SubKind& subKind(Page page, int row) {
    const auto kinds = subKindsOf(page);
    // Rows are 1-based: on the clock page, with 4 rows, rows 1..4 pass and 0 or 5 stop the
    // program.
    if (row < 1 || std::size_t(row) > kinds.size()) {
        rt::fatal("no row " + std::to_string(row) + " on page " + std::to_string(int(page)));
    }
    return kinds[std::size_t(row - 1)];
}

// For n = 30: floor(30 / 2) + 1 = 16 additions, then subtractions up to 30.
double splitAdditions(double n) { return rt::intOf(std::floor(n / 2.0) + 1.0); }

double lastShapeA(double n) { return rt::idiv(n, 2.0); }

// The clock page is checked first because isWorksheet also counts it as a worksheet page.
int pageTotal(Page page) {
    if (page == Page::Clock) return 10;
    return isWorksheet(page) ? 30 : 0;
}

}  // namespace ws
