#include "worksheet/counts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/number.h"

namespace ws {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// Beyond every capacity; the exact count is not needed there.
constexpr double kHuge = 1e12;

// The smallest m >= 0 with m - wanted >= -1e-7: the plain loop's stop test.
double loopMade(double wanted) {
    if (std::isnan(wanted)) return kNever;
    if (rt::ge(0.0, wanted)) return 0.0;
    if (wanted > kHuge) return wanted;
    double m = std::ceil(wanted - rt::kTolerance);
    while (m > 0.0 && rt::ge(m - 1.0, wanted)) m -= 1.0;
    while (!rt::ge(m, wanted)) m += 1.0;
    return m;
}

}  // namespace

double countOf(const SubKind& kind, const BoxReader& read) { return rt::num(read(kind.countBox)); }

std::optional<rt::Text> CheckCounts(int page, const BoxReader& read) {
    const auto kinds = subKindsOf(page);
    if (kinds.empty()) return std::nullopt;
    double sum = 0.0;
    for (const SubKind& k : kinds) sum += countOf(k, read);
    const int total = pageTotal(page);
    // Written so that a sum that is not a number fails too.
    if (std::fabs(sum - total) <= rt::kTolerance) return std::nullopt;
    return rt::gbk("请确保各个类型的题目总数等于") + rt::text(static_cast<long long>(total)) +
           rt::gbk("。");
}

Planned plannedQuestions(LoopShape shape, double n) {
    if (!std::isfinite(n)) {
        // Infinite or not a number: a page-0 row 1 count that is not above 0 is skipped.
        if (shape == LoopShape::Split && !rt::gt(n, 0.0)) return {0.0, 0.0};
        if (std::isinf(n) && n < 0) return {0.0, 0.0};
        return {kNever, kNever};
    }
    switch (shape) {
        case LoopShape::Plain:
            return {loopMade(n), 0.0};
        case LoopShape::Split: {
            if (!rt::gt(n, 0.0)) return {0.0, 0.0};
            const double additions = rt::intOf(std::floor(n / 2.0) + 1.0);
            return {additions, loopMade(n - additions)};
        }
        case LoopShape::Shaped: {
            const double made = loopMade(n);
            const double h = rt::idiv(n, 2.0);
            const double shapeA = std::clamp(h + 1.0, 0.0, made);
            return {shapeA, made - shapeA};
        }
    }
    return {kNever, kNever};
}

bool withinCapacity(const SubKindRules& rules, double n) {
    const Planned p = plannedQuestions(rules.shape, n);
    const double secondCapacity = rules.shape == LoopShape::Plain ? 0.0 : rules.secondCapacity;
    return p.first <= rules.firstCapacity && p.second <= secondCapacity;
}

long long largestAcceptedCount(const SubKindRules& rules) {
    long long n = 0;
    while (withinCapacity(rules, static_cast<double>(n + 1))) ++n;
    return n;
}

rt::Text capacityMessage(const SubKind& kind, long long made) {
    return rt::gbk("“") + rt::gbk(kind.label) + rt::gbk("”最多只能出") + rt::text(made) +
           rt::gbk("道不同的题目，请重新设置题目数量。");
}

std::optional<rt::Text> CheckCapacity(int page, const BoxReader& read) {
    for (const SubKind& k : subKindsOf(page)) {
        const SubKindRules& rules = rulesOf(page, k.row);
        if (!withinCapacity(rules, countOf(k, read))) {
            return capacityMessage(k, largestAcceptedCount(rules));
        }
    }
    return std::nullopt;
}

}  // namespace ws
