/*
 * Holds the rules each sub-kind runs, as one constant array per page in row order, looked up by
 * rulesOf from a page and a 1-based row.
 */
#include "worksheet/sub_kind_rules.h"

#include <array>

namespace ws {
namespace {

// A Plain entry runs one rule, so its second slot repeats the first rule's id with capacity 0.
constexpr SubKindRules plain(RuleId id, int capacity) {
    return {LoopShape::Plain, id, capacity, id, 0};
}

using enum RuleId;

constexpr std::array<SubKindRules, 10> kAddSub{{
    {LoopShape::Split, AddWithin10, 45, SubWithin10, 39},
    plain(ChainAddWithin20, 180),
    {LoopShape::Shaped, MixedAddFirst, 256, MixedSubFirst, 570},
    plain(AddPast10, 54),
    plain(AddWholeTens, 359),
    plain(AddOneDigit, 385),
    plain(SubBorrowWithin20, 36),
    plain(AddTwoDigit, 3115),
    plain(SubTwoDigitNoBorrow, 1080),
    plain(SubTwoDigitBorrow, 1296),
}};

constexpr std::array<SubKindRules, 6> kMulDiv{{
    plain(TimesTable, 81),
    plain(TimesTablePlusMinus, 883),
    plain(TableDivision, 64),
    plain(TableDivisionPlusMinus, 1312),
    plain(TableRemainder, 288),
    plain(TwoDigitRemainder, 531),
}};

constexpr std::array<SubKindRules, 4> kColumn{{
    plain(ColumnAdd, 7921),
    plain(ColumnSub, 4005),
    plain(ColumnMul, 712),
    plain(ColumnDiv, 56),
}};

constexpr std::array<SubKindRules, 4> kClock{{
    plain(ClockWholeHour, 12),
    plain(ClockHalfHour, 12),
    plain(ClockFiveMinutes, 120),
    plain(ClockAnyMinute, 720),
}};

}  // namespace

// Row 1 maps to element 0, so page 1 row 6 gives TwoDigitRemainder; any page other than 0, 1 and 2
// reads the clock table.
const SubKindRules& rulesOf(int page, int row) {
    const auto i = static_cast<std::size_t>(row - 1);
    switch (page) {
        case 0:
            return kAddSub[i];
        case 1:
            return kMulDiv[i];
        case 2:
            return kColumn[i];
        default:
            return kClock[i];
    }
}

}  // namespace ws
