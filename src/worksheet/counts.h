// The counts of a worksheet page: the count check (their sum), and the refusal of a
// request that some sub-kind cannot meet with distinct questions (counts may be negative,
// so one box can ask for more than its sub-kind can make; the loop would never end).
#pragma once

#include <optional>
#include <vector>

#include "runtime/text.h"
#include "worksheet/pages.h"

namespace ws {

// The counts of a page's sub-kinds in row order, each its count box read with num. The window
// reads them where a command needs them; nothing keeps them past the command.
using Counts = std::vector<double>;

// The counts of `page` must add up to the page's total within 1e-7; otherwise the message
// "请确保各个类型的题目总数等于30。" (or 10 on the clock page), GBK. Pages without count boxes
// have nothing to check.
std::optional<rt::Text> checkCounts(Page page, const Counts& counts);

// Refuses, before anything is drawn, a count that asks a sub-kind (or one phase or shape of
// it) for more questions than its rule makes in every draw order. The first offender in row
// order is named: "“<label>”最多只能出<N>道不同的题目，请重新设置题目数量。" with N the
// largest whole count that sub-kind accepts after the rows above it. GBK.
std::optional<rt::Text> checkCapacity(Page page, const Counts& counts);

// Row `row` (1-based) of `page` with the capacity it keeps once the rows above it have made
// what their counts ask (see SubKind::sharesEarlierRows).
SubKind subKindAfterEarlierRows(Page page, const Counts& counts, int row);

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
bool withinCapacity(const SubKind& kind, double n);

// The largest whole count the sub-kind accepts.
long long largestAcceptedCount(const SubKind& kind);

// The count of row `row` (1-based); a Counts that does not have one for every row of the page
// stops the program.
double countOf(Page page, const Counts& counts, int row);

}  // namespace ws
