/*
 * Maps each RuleId to its rule function through a table of id and function pairs. A compile-time
 * check runs rt::rowsFollowEnum over these rows and the enum up to ClockAnyMinute, and ruleFn
 * looks the function up with rt::rowOf.
 */
#include "worksheet/rules.h"

#include "runtime/enum_rows.h"

namespace ws {
namespace {

using enum RuleId;

struct RuleRow {
    RuleId id;
    RuleFn fn;
};
// A new RuleId needs a row here. Its position must satisfy the static_assert below, which checks
// every row's id against RuleId up to its last enumerator.
constexpr RuleRow kRules[] = {
    {AddWithin10, addWithin10},
    {SubWithin10, subWithin10},
    {ChainAddWithin20, chainAddWithin20},
    {MixedAddFirst, mixedAddFirst},
    {MixedSubFirst, mixedSubFirst},
    {AddPast10, addPast10},
    {AddWholeTens, addWholeTens},
    {AddOneDigit, addOneDigit},
    {SubBorrowWithin20, subBorrowWithin20},
    {AddTwoDigit, addTwoDigit},
    {SubTwoDigitNoBorrow, subTwoDigitNoBorrow},
    {SubTwoDigitBorrow, subTwoDigitBorrow},
    {TimesTable, timesTable},
    {TimesTablePlusMinus, timesTablePlusMinus},
    {TableDivision, tableDivision},
    {TableDivisionPlusMinus, tableDivisionPlusMinus},
    {TableRemainder, tableRemainder},
    {TwoDigitRemainder, twoDigitRemainder},
    {ColumnAdd, columnAdd},
    {ColumnSub, columnSub},
    {ColumnMul, columnMul},
    {ColumnDiv, columnDiv},
    {ClockWholeHour, clockWholeHour},
    {ClockHalfHour, clockHalfHour},
    {ClockFiveMinutes, clockFiveMinutes},
    {ClockAnyMinute, clockAnyMinute},
};
static_assert(rt::rowsFollowEnum(kRules, &RuleRow::id, ClockAnyMinute));

}  // namespace

RuleFn ruleFn(RuleId id) { return rt::rowOf(kRules, id).fn; }

}  // namespace ws
