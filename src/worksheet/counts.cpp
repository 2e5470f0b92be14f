/*
 * Checks a page's counts before anything is drawn. checkCounts compares their sum with the page
 * total. checkCapacity walks the rows in order and works out, without drawing, how many questions
 * each phase of a sub-kind's loop would make for its count. It compares these figures with the
 * sub-kind's capacities, first shrunk by what earlier rows plan to make when the row shares them.
 */
#include "worksheet/counts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/fatal.h"
#include "runtime/number.h"

namespace ws {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// Beyond every capacity; the exact count is not needed there.
constexpr double kHuge = 1e12;

// The smallest m >= 0 with m - wanted >= -1e-7: the plain loop's stop test.
double loopMade(double wanted) {
    // A count that is not a number never satisfies the stop test, so the loop would never end.
    if (std::isnan(wanted)) return kNever;
    if (rt::ge(0.0, wanted)) return 0.0;
    // Above every capacity the exact figure does not matter; returning wanted keeps it above them.
    if (wanted > kHuge) return wanted;
    // Start near the answer, then step down while one less still passes and up until it passes:
    // wanted 2.5 gives ceil(2.4999999) = 3, 2 fails and 3 passes, so 3.
    double m = std::ceil(wanted - rt::kTolerance);
    while (m > 0.0 && rt::ge(m - 1.0, wanted)) m -= 1.0;
    while (!rt::ge(m, wanted)) m += 1.0;
    return m;
}

}  // namespace

double countOf(Page page, const Counts& counts, int row) {
    // A Counts of the wrong length stops the program rather than reading past the vector.
    if (counts.size() != subKindsOf(page).size()) {
        rt::fatal("page " + std::to_string(int(page)) + " has " +
                  std::to_string(subKindsOf(page).size()) + " counts, not " +
                  std::to_string(counts.size()));
    }
    subKind(page, row);  // stops on a row outside the page
    // Rows are 1-based, counts 0-based.
    return counts[std::size_t(row - 1)];
}

std::optional<rt::Text> checkCounts(Page page, const Counts& counts) {
    const auto kinds = subKindsOf(page);
    if (kinds.empty()) return std::nullopt;
    double sum = 0.0;
    for (int row = 1; row <= int(kinds.size()); ++row) sum += countOf(page, counts, row);
    const int total = pageTotal(page);
    // Written so that a sum that is not a number fails too.
    if (std::fabs(sum - total) <= rt::kTolerance) return std::nullopt;
    return rt::gbk("请确保各个类型的题目总数等于") + rt::text(total) + rt::gbk("。");
}

Planned plannedQuestions(LoopShape shape, double n) {
    if (!std::isfinite(n)) {
        // Infinite or not a number: a page-0 row 1 count that is not above 0 is skipped.
        if (shape == LoopShape::Split && !rt::gt(n, 0.0)) return {0.0, 0.0};
        // Negative infinity passes the stop test at once, so nothing is made.
        if (std::isinf(n) && n < 0) return {0.0, 0.0};
        // Positive infinity or a count that is not a number is never reached in either phase.
        return {kNever, kNever};
    }
    switch (shape) {
        case LoopShape::Plain:
            return {loopMade(n), 0.0};
        case LoopShape::Split: {
            if (!rt::gt(n, 0.0)) return {0.0, 0.0};
            // The additions are fixed by the count; the subtraction loop then runs to the
            // remainder, for example 10 - additions.
            const double additions = splitAdditions(n);
            return {additions, loopMade(n - additions)};
        }
        case LoopShape::Shaped: {
            const double made = loopMade(n);
            // Shape A is drawn at made = 0 .. lastShapeA(n).
            const double shapeA = std::clamp(lastShapeA(n) + 1.0, 0.0, made);
            return {shapeA, made - shapeA};
        }
    }
    return {kNever, kNever};
}

bool withinCapacity(const SubKind& kind, double n) {
    const Planned p = plannedQuestions(kind.shape, n);
    // Plain plans nothing for the second phase, so its second capacity counts as 0.
    const double secondCapacity = kind.shape == LoopShape::Plain ? 0.0 : kind.secondCapacity;
    return p.first <= kind.firstCapacity && p.second <= secondCapacity;
}

long long largestAcceptedCount(const SubKind& kind) {
    // Counts up from 1 and returns one less than the first whole count that is rejected.
    long long n = 0;
    while (withinCapacity(kind, static_cast<double>(n + 1))) ++n;
    return n;
}

rt::Text capacityMessage(const SubKind& kind, long long made) {
    return rt::gbk("“") + rt::gbk(kind.label) + rt::gbk("”最多只能出") + rt::text(made) +
           rt::gbk("道不同的题目，请重新设置题目数量。");
}

SubKind subKindAfterEarlierRows(Page page, const Counts& counts, int row) {
    SubKind k = subKind(page, row);
    if (!k.sharesEarlierRows) return k;
    double taken = 0.0;
    for (int r = 1; r < row; ++r) {
        const Planned p = plannedQuestions(subKind(page, r).shape, countOf(page, counts, r));
        taken += p.first + p.second;
    }
    // The capacity shrinks by what the earlier rows plan to make and never goes below 0: capacity
    // 36 with 10 taken leaves 26.
    k.firstCapacity = int(std::max(0.0, k.firstCapacity - taken));
    return k;
}

std::optional<rt::Text> checkCapacity(Page page, const Counts& counts) {
    const auto kinds = subKindsOf(page);
    for (int row = 1; row <= int(kinds.size()); ++row) {
        const SubKind k = subKindAfterEarlierRows(page, counts, row);
        if (!withinCapacity(k, countOf(page, counts, row))) {
            // The message uses the shrunk capacity, so N is what this row can still accept.
            return capacityMessage(k, largestAcceptedCount(k));
        }
    }
    return std::nullopt;
}

}  // namespace ws
