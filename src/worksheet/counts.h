// The counts of a worksheet page: the sum check of the print road, and the refusal of a
// request that some sub-kind cannot meet with distinct questions (counts may be negative,
// so one box can ask for more than its sub-kind can make; the loop would never end).
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/text.h"
#include "worksheet/pages.h"
#include "worksheet/sub_kind_rules.h"

namespace ws {

// A count box's content (GBK), by the box's object name.
using BoxReader = std::function<rt::Text(std::string_view countBoxName)>;

// The count of a sub-kind: its box read with num.
double countOf(const SubKind& kind, const BoxReader& read);

// The counts of `page` must add up to the page's total within 1e-7; otherwise the message
// "请确保各个类型的题目总数等于30。" (or 10 on the clock page), GBK. Pages without count boxes
// have nothing to check.
std::optional<rt::Text> CheckCounts(int page, const BoxReader& read);

// Refuses, before anything is drawn, a count that asks a sub-kind (or one phase or shape of
// it) for more questions than its rule can make. The first offender in row order is named:
// "“<label>”最多只能出<N>道不同的题目，请重新设置题目数量。" with N the largest whole count
// that sub-kind accepts. GBK.
std::optional<rt::Text> CheckCapacity(int page, const BoxReader& read);

// The same message for `made` questions (also used when generation runs dry).
rt::Text capacityMessage(const SubKind& kind, long long made);

// How many questions the loop of a sub-kind makes for the count n, per phase: additions and
// subtractions (Split), shape A and shape B (Shaped), or all in `first` (Plain). A count the
// loop would never reach (infinite, not a number, beyond every capacity) gives a value above
// every capacity.
struct Planned {
    double first;
    double second;
};
Planned plannedQuestions(LoopShape shape, double n);

// Whether count n stays within the sub-kind's capacities.
bool withinCapacity(const SubKindRules& rules, double n);

// The largest whole count the sub-kind accepts.
long long largestAcceptedCount(const SubKindRules& rules);

}  // namespace ws
