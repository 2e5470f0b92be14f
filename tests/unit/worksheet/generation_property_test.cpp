// Random count vectors that pass the sum check, negatives and fractions included: every one
// must end, either with its questions or with a refusal that names a sub-kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"
#include "worksheet/rule_texts.h"

namespace {

using wstest::Boxes;

std::string fullWidth(const std::string& ascii) {
    std::string out;
    for (char c : ascii)
        out += c == '-' ? "－" : std::string("０１２３４５６７８９").substr((c - '0') * 3, 3);
    return out;
}

// A count in quarters, so that the sum of a vector is exact.
std::string quarters(long long q) {
    if (q % 4 == 0) return std::to_string(q / 4);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(q) / 4.0);
    return buf;
}

std::vector<std::string> randomCounts(ws::Page page, std::mt19937& gen) {
    const auto kinds = ws::subKindsOf(page);
    const std::size_t rest = gen() % kinds.size();  // this box makes the sum right
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    std::vector<std::string> boxes(kinds.size());
    ws::Counts sofar(kinds.size(), 0.0);  // the rows filled so far, the others 0
    long long sum = 0;                    // quarters
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i == rest) continue;
        long long q = 0;
        const int kind = pick(0, 99);
        // About one vector in three asks some sub-kind for close to all it can make.
        const int nearMost = 30 / static_cast<int>(kinds.size() - 1) + 1;
        if (kind < nearMost) {
            // Around the most the sub-kind accepts, where the checks have to be exact (not
            // for the largest rules, whose full runs take long; the fixed cases cover them).
            const long long most = ws::largestAcceptedCount(
                ws::subKindAfterEarlierRows(page, sofar, static_cast<int>(i) + 1));
            q = most <= 750 ? 4 * (most + pick(-3, 3)) + pick(-1, 1) : 4LL * pick(0, 30);
            boxes[i] = quarters(q);
        } else if (kind < 55) {
            q = 4LL * pick(-10, 20);
            boxes[i] = quarters(q);
        } else if (kind < 70) {
            q = pick(-40, 80);
            boxes[i] = quarters(q);
        } else if (kind < 80) {
            const char* zeros[] = {"", "-", "0", "abc", "-0"};
            boxes[i] = zeros[pick(0, 4)];
        } else if (kind < 90) {
            q = 4LL * pick(0, 25);
            boxes[i] = fullWidth(std::to_string(q / 4));
        } else {
            q = 4LL * pick(-40, -1);
            boxes[i] = quarters(q);
        }
        sofar[i] = rt::num(rt::gbk(boxes[i]));
        sum += q;
    }
    boxes[rest] = quarters(4LL * ws::pageTotal(page) - sum);
    return boxes;
}

bool contains(ws::RuleId rule, const rt::Text& t) {
    const auto& all = ws::ruleTexts(rule);
    return std::binary_search(all.begin(), all.end(), t);
}

// Whether some text of `rule` begins no item of `items` (sorted).
bool anyLeft(ws::RuleId rule, const std::vector<rt::Text>& items) {
    for (const rt::Text& t : ws::ruleTexts(rule)) {
        const auto it = std::lower_bound(items.begin(), items.end(), t);
        if (it == items.end() || !it->starts_with(t)) return true;
    }
    return false;
}

class Property : public wstest::FixedRandom {
protected:
    void checkRun(const Boxes& boxes) {
        const ws::Page page = boxes.page();
        const ws::Counts counts = boxes.counts();
        ASSERT_FALSE(ws::checkCounts(page, counts));
        const auto refusal = ws::checkCapacity(page, counts);
        ws::QuestionList list;
        const ws::MakeSheetResult r = wstest::makeSheet(boxes, list);
        const bool sheetMade = r.outcome == ws::MakeSheetResult::Outcome::Made;
        if (refusal) {
            ++refused;
            EXPECT_FALSE(sheetMade);
            EXPECT_EQ(r.message, *refusal);
            EXPECT_EQ(list.count(), 0);
            return;
        }
        // The list is what each sub-kind's rules make, sub-kind after sub-kind, in the
        // numbers the loop promises, and the duplicate test held throughout.
        std::map<rt::Text, int> position;
        for (int i = 0; i < list.count(); ++i) {
            ASSERT_TRUE(position.emplace(list.items()[i], i).second) << rt::utf8(list.items()[i]);
        }
        for (const auto& [text, i] : position) {
            // Every item that begins with this one was added after it.
            for (auto it = position.lower_bound(text);
                 it != position.end() && it->first.starts_with(text); ++it) {
                ASSERT_GE(it->second, i) << rt::utf8(it->first) << " before " << rt::utf8(text);
            }
        }
        std::vector<rt::Text> sorted;
        for (const auto& entry : position) sorted.push_back(entry.first);
        int at = 0;
        int row = 0;
        for (const ws::SubKind& k : ws::subKindsOf(page)) {
            const ws::SubKind& rules = k;
            const ws::Planned plan = ws::plannedQuestions(rules.shape, counts[std::size_t(row++)]);
            const int wanted = static_cast<int>(plan.first + plan.second);
            const int made = std::min(wanted, list.count() - at);
            for (int i = 0; i < made; ++i) {
                const ws::RuleId rule = i < plan.first ? rules.first : rules.second;
                ASSERT_TRUE(contains(rule, list.items()[at + i])) << rt::utf8(list.items()[at + i]);
            }
            at += made;
            if (made < wanted) {
                // Stopped here: the message names this sub-kind with what it made, and truly
                // nothing of its current rule was left.
                ++ranDry;
                EXPECT_FALSE(sheetMade);
                EXPECT_EQ(rt::utf8(r.message), rt::utf8(ws::capacityMessage(k, made)));
                const ws::RuleId current = made < plan.first ? rules.first : rules.second;
                EXPECT_FALSE(anyLeft(current, sorted)) << k.label;
                EXPECT_EQ(at, list.count());
                return;
            }
        }
        EXPECT_TRUE(sheetMade) << rt::utf8(r.message);
        EXPECT_EQ(at, list.count());
        ++completed;
    }

    int refused = 0;
    int ranDry = 0;
    int completed = 0;
};

class EveryCountVector : public Property, public testing::WithParamInterface<ws::Page> {};

TEST_P(EveryCountVector, EndsWithASheetOrARefusal) {
    constexpr int kVectors = 2000;
    const ws::Page page = GetParam();
    std::mt19937 gen(1234 + unsigned(page));
    for (int v = 0; v < kVectors && !HasFailure(); ++v) {
        const auto counts = randomCounts(page, gen);
        SCOPED_TRACE(testing::Message()
                     << "page " << int(page) << " " << testing::PrintToString(counts));
        checkRun(Boxes(page, counts));
    }
    EXPECT_EQ(refused + ranDry + completed, kVectors);
    // The vectors reach every outcome the page has: only the shared divisions run dry among
    // counts this size. On the clock page the capacity check leaves nothing to run dry.
    EXPECT_GT(refused, 0);
    EXPECT_GT(completed, 0);
    if (page == ws::Page::MulDiv) {
        EXPECT_GT(ranDry, 0);
    }
    if (page == ws::Page::Clock) {
        EXPECT_EQ(ranDry, 0);
    }
    RecordProperty("completed", completed);
    RecordProperty("refused", refused);
    RecordProperty("ranDry", ranDry);
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryCountVector, testing::ValuesIn(ws::kWorksheetPages));

}  // namespace
