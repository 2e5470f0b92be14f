// The question rules: one function per sub-kind (two for the sub-kinds that have two phases
// or shapes), each drawing its values from a Draw source in the order the question needs
// them and returning the candidate text (GBK). Generation runs them on the random generator;
// rule_texts.h runs them on every path of choices to list what they can make.
#pragma once

#include <cstddef>

#include "runtime/signs.h"
#include "runtime/text.h"
#include "worksheet/draw.h"

namespace ws {

using RuleFn = rt::Text (*)(Draw&);

enum class RuleId {
    // page 0
    AddWithin10,
    SubWithin10,
    ChainAddWithin20,
    MixedAddFirst,  // shape A: a ＋ b － c
    MixedSubFirst,  // shape B: a － b ＋ c
    AddPast10,
    AddWholeTens,
    AddOneDigit,
    SubBorrowWithin20,
    AddTwoDigit,
    SubTwoDigitNoBorrow,
    SubTwoDigitBorrow,
    // page 1
    TimesTable,
    TimesTablePlusMinus,
    TableDivision,
    TableDivisionPlusMinus,
    TableRemainder,
    TwoDigitRemainder,
    // page 2
    ColumnAdd,
    ColumnSub,
    ColumnMul,
    ColumnDiv,
    // page 3
    ClockWholeHour,
    ClockHalfHour,
    ClockFiveMinutes,
    ClockAnyMinute,
};
inline constexpr std::size_t kRuleCount = static_cast<std::size_t>(RuleId::ClockAnyMinute) + 1;

RuleFn ruleFn(RuleId id);

// Page 0, addition and subtraction.
rt::Text addWithin10(Draw& d);
rt::Text subWithin10(Draw& d);
rt::Text chainAddWithin20(Draw& d);
rt::Text mixedAddFirst(Draw& d);
rt::Text mixedSubFirst(Draw& d);
rt::Text addPast10(Draw& d);
rt::Text addWholeTens(Draw& d);
rt::Text addOneDigit(Draw& d);
rt::Text subBorrowWithin20(Draw& d);
rt::Text addTwoDigit(Draw& d);
rt::Text subTwoDigitNoBorrow(Draw& d);
rt::Text subTwoDigitBorrow(Draw& d);

// Page 1, multiplication and division.
rt::Text timesTable(Draw& d);
rt::Text timesTablePlusMinus(Draw& d);
rt::Text tableDivision(Draw& d);
rt::Text tableDivisionPlusMinus(Draw& d);
rt::Text tableRemainder(Draw& d);
rt::Text twoDigitRemainder(Draw& d);

// Page 2, column arithmetic.
rt::Text columnAdd(Draw& d);
rt::Text columnSub(Draw& d);
rt::Text columnMul(Draw& d);
rt::Text columnDiv(Draw& d);
// The column layout of top number a over bottom number b, the sign before b.
rt::Text columnText(int a, int b, rt::Sign sign);
// The bracket layout of dividend p under the bracket with divisor d.
rt::Text bracketText(int d, int p);

// Page 3, clock times "h,m".
rt::Text clockWholeHour(Draw& d);
rt::Text clockHalfHour(Draw& d);
rt::Text clockFiveMinutes(Draw& d);
rt::Text clockAnyMinute(Draw& d);
rt::Text clockText(int hour, int minute);

}  // namespace ws
