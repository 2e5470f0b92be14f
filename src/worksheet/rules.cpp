#include "worksheet/rules.h"

#include <array>

namespace ws {

RuleFn ruleFn(RuleId id) {
    static constexpr std::array<RuleFn, kRuleCount> kFns{
        addWithin10,       subWithin10,         chainAddWithin20,    mixedAddFirst,
        mixedSubFirst,     addPast10,           addWholeTens,        addOneDigit,
        subBorrowWithin20, addTwoDigit,         subTwoDigitNoBorrow, subTwoDigitBorrow,
        timesTable,        timesTablePlusMinus, tableDivision,       tableDivisionPlusMinus,
        tableRemainder,    twoDigitRemainder,   columnAdd,           columnSub,
        columnMul,         columnDiv,           clockWholeHour,      clockHalfHour,
        clockFiveMinutes,  clockAnyMinute,
    };
    return kFns[static_cast<std::size_t>(id)];
}

}  // namespace ws
