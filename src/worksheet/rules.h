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
rt::Text AddWithin10(Draw& d);
rt::Text SubWithin10(Draw& d);
rt::Text ChainAddWithin20(Draw& d);
rt::Text MixedAddFirst(Draw& d);
rt::Text MixedSubFirst(Draw& d);
rt::Text AddPast10(Draw& d);
rt::Text AddWholeTens(Draw& d);
rt::Text AddOneDigit(Draw& d);
rt::Text SubBorrowWithin20(Draw& d);
rt::Text AddTwoDigit(Draw& d);
rt::Text SubTwoDigitNoBorrow(Draw& d);
rt::Text SubTwoDigitBorrow(Draw& d);

// Page 1, multiplication and division.
rt::Text TimesTable(Draw& d);
rt::Text TimesTablePlusMinus(Draw& d);
rt::Text TableDivision(Draw& d);
rt::Text TableDivisionPlusMinus(Draw& d);
rt::Text TableRemainder(Draw& d);
rt::Text TwoDigitRemainder(Draw& d);

// Page 2, column arithmetic.
rt::Text ColumnAdd(Draw& d);
rt::Text ColumnSub(Draw& d);
rt::Text ColumnMul(Draw& d);
rt::Text ColumnDiv(Draw& d);
// The column layout of top number a over bottom number b, the sign before b.
rt::Text columnText(int a, int b, rt::Sign sign);
// The bracket layout of dividend p under the bracket with divisor d.
rt::Text bracketText(int d, int p);

// Page 3, clock times "h,m".
rt::Text ClockWholeHour(Draw& d);
rt::Text ClockHalfHour(Draw& d);
rt::Text ClockFiveMinutes(Draw& d);
rt::Text ClockAnyMinute(Draw& d);
rt::Text clockText(int hour, int minute);

}  // namespace ws
