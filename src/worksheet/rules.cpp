#include "worksheet/rules.h"

#include <array>

namespace ws {

RuleFn ruleFn(RuleId id) {
    static constexpr std::array<RuleFn, kRuleCount> kFns{
        AddWithin10,       SubWithin10,         ChainAddWithin20,    MixedAddFirst,
        MixedSubFirst,     AddPast10,           AddWholeTens,        AddOneDigit,
        SubBorrowWithin20, AddTwoDigit,         SubTwoDigitNoBorrow, SubTwoDigitBorrow,
        TimesTable,        TimesTablePlusMinus, TableDivision,       TableDivisionPlusMinus,
        TableRemainder,    TwoDigitRemainder,   ColumnAdd,           ColumnSub,
        ColumnMul,         ColumnDiv,           ClockWholeHour,      ClockHalfHour,
        ClockFiveMinutes,  ClockAnyMinute,
    };
    return kFns[static_cast<std::size_t>(id)];
}

}  // namespace ws
