// The question rules, walked over every path of their draws: what each can make, that no
// text leaves its stated ranges, and (with scripted draws) the draw order and bounds.
#include "worksheet/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"
#include "worksheet/draw.h"
#include "worksheet/pages.h"
#include "worksheet/question_list.h"
#include "worksheet/rule_texts.h"

namespace {

using ws::RuleId;
using enum ws::RuleId;

// Pins how many distinct texts each rule can make; ruleTexts returns the full set of them. These
// sizes count every text a rule can make, which can be more than a run lists once other texts are
// in the way.
TEST(RuleTexts, CapacityOfEveryRule) {
    const std::pair<RuleId, std::size_t> cases[] = {
        {AddWithin10, 45},
        {SubWithin10, 39},
        {ChainAddWithin20, 180},
        {MixedAddFirst, 256},
        {MixedSubFirst, 570},
        {AddPast10, 54},
        {AddWholeTens, 359},
        {AddOneDigit, 385},
        {SubBorrowWithin20, 36},
        {AddTwoDigit, 3115},
        {SubTwoDigitNoBorrow, 1080},
        {SubTwoDigitBorrow, 1296},
        {TimesTable, 81},
        {TimesTablePlusMinus, 883},
        {TableDivision, 64},
        {TableDivisionPlusMinus, 1312},
        {TableRemainder, 288},
        {TwoDigitRemainder, 531},
        {ColumnAdd, 7921},
        {ColumnSub, 4005},
        {ColumnMul, 712},
        {ColumnDiv, 56},
        {ClockWholeHour, 12},
        {ClockHalfHour, 12},
        {ClockFiveMinutes, 120},
        {ClockAnyMinute, 720},
    };
    // The table must have exactly kRuleCount rows, so a rule added without a row here, or one row
    // too many, stops the build.
    static_assert(std::size(cases) == ws::kRuleCount);
    for (const auto& [id, capacity] : cases) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_EQ(ws::ruleTexts(id).size(), capacity);
    }
}

// Lists the rules of a page in row order. A sub-kind whose shape is not Plain draws from two
// rules, first and second, so both are listed.
std::vector<RuleId> rulesOfPage(ws::Page page) {
    std::vector<RuleId> ids;
    for (const ws::SubKind& r : ws::subKindsOf(page)) {
        ids.push_back(r.first);
        if (r.shape != ws::LoopShape::Plain) ids.push_back(r.second);
    }
    return ids;
}

// Counts the texts both rules make. std::set_intersection needs both ranges sorted, so this relies
// on ruleTexts giving its texts in sorted order, as makes does with binary_search.
std::size_t shared(RuleId a, RuleId b) {
    const auto& x = ws::ruleTexts(a);
    const auto& y = ws::ruleTexts(b);
    std::vector<rt::Text> both;
    std::set_intersection(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(both));
    return both.size();
}

// Every pair of rules on one page is checked with the earlier row as ids[i], so the stated
// overlaps depend on row order. AddWholeTens and AddTwoDigit share 280 texts, which is why a sheet
// that fills the first of them leaves the second 280 short.
TEST(RuleTexts, OnlyTheStatedPairsShareTexts) {
    for (const ws::Page page : ws::kWorksheetPages) {
        const auto ids = rulesOfPage(page);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            for (std::size_t j = i + 1; j < ids.size(); ++j) {
                std::size_t expected = 0;
                if (ids[i] == AddWholeTens && ids[j] == AddTwoDigit) expected = 280;
                if (ids[i] == TableRemainder && ids[j] == TwoDigitRemainder) expected = 282;
                // Sub-kind 4 of the clock page can make every time the others make.
                if (ids[j] == ClockAnyMinute) expected = ws::ruleTexts(ids[i]).size();
                // The any-minute case overrides the others: the whole of the earlier clock rule's
                // set must lie inside the any-minute set, so the overlap equals its size.
                EXPECT_EQ(shared(ids[i], ids[j]), expected)
                    << "page " << int(page) << " rules " << static_cast<int>(ids[i]) << ", "
                    << static_cast<int>(ids[j]);
            }
        }
    }
}

// All texts of a page, each with the rule that makes it.
std::vector<rt::Text> pageTexts(ws::Page page) {
    // The union of the page's rule texts, sorted and with duplicates removed, so a text two rules
    // can make appears once. Sorting in byte order is what the prefix tests below rely on.
    std::vector<rt::Text> all;
    for (RuleId id : rulesOfPage(page)) {
        const auto& t = ws::ruleTexts(id);
        all.insert(all.end(), t.begin(), t.end());
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// On these pages no text begins another. QuestionList::search matches by prefix, so here it
// refuses only a text already listed, compared without regard to ASCII case.
TEST(RuleTexts, PrefixSearchIsAnEqualityTestOnTheArithmeticPages) {
    for (const ws::Page page : {ws::Page::AddSub, ws::Page::MulDiv, ws::Page::Column}) {
        const auto all = pageTexts(page);
        // In byte order a text that begins another sits right before it or before a run of
        // texts that all begin with it.
        for (std::size_t i = 0; i + 1 < all.size(); ++i) {
            EXPECT_FALSE(std::string_view(all[i + 1]).starts_with(all[i]))
                << rt::utf8(all[i]) << " begins " << rt::utf8(all[i + 1]);
        }
    }
}

// A clock text "h,m" begins another only when m is one digit from 1 to 5. For example "3,5" begins
// "3,50" to "3,59". "3,0" begins nothing because no minute is written with a leading zero. "3,6"
// begins nothing because minutes stop at 59. "1," never begins "12," because the comma differs
// from the 2.
TEST(RuleTexts, OnClockTextsOnlyOneDigitMinutesOneToFiveArePrefixes) {
    const auto all = pageTexts(ws::Page::Clock);
    // 720 = 12 hours × 60 minutes. The union is no larger because every other clock rule's texts
    // are also any-minute texts.
    ASSERT_EQ(all.size(), 720u);
    int prefixPairs = 0;
    for (const rt::Text& a : all) {
        for (const rt::Text& b : all) {
            if (a == b || !std::string_view(b).starts_with(a)) continue;
            ++prefixPairs;
            // The minute is everything after the first comma. The hour never holds a comma.
            const auto comma = a.find(',');
            const rt::Text minute = a.substr(comma + 1);
            EXPECT_EQ(minute.size(), 1u) << a << " / " << b;
            EXPECT_TRUE(minute >= "1" && minute <= "5") << a << " / " << b;
        }
    }
    // Each hour: minutes 1 to 5 are each the beginning of ten two-digit minutes.
    EXPECT_EQ(prefixPairs, 12 * 5 * 10);
}

// ---- capacities in the worst draw order ----------------------------------------------------

// The texts of a page in groups, no text refusing one of another group: two texts share a
// group when one begins the other, and so on transitively.
std::vector<std::vector<rt::Text>> prefixGroups(ws::Page page) {
    // Union-find over the sorted texts. Each index starts as its own root.
    const auto all = pageTexts(page);
    std::vector<std::size_t> parent(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) parent[i] = i;
    // Path halving: each step points i at its grandparent, which keeps later lookups short.
    auto root = [&](std::size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    // By sort order, the texts that all[i] begins follow it in one run, so the inner loop can stop
    // at the first text it does not begin.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size() && all[j].starts_with(all[i]); ++j)
            parent[root(j)] = root(i);
    }
    // Groups are built at the index of their root; unused slots stay empty and are erased. On the
    // clock page, for example, "3,5" groups with "3,50" to "3,59" (11 texts), while "3,0" stands
    // alone.
    std::vector<std::vector<rt::Text>> groups(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) groups[root(i)].push_back(all[i]);
    std::erase_if(groups, [](const auto& g) { return g.empty(); });
    return groups;
}

// Binary search, so this relies on ruleTexts being sorted.
bool makes(RuleId rule, const rt::Text& t) {
    const auto& texts = ws::ruleTexts(rule);
    return std::binary_search(texts.begin(), texts.end(), t);
}

// The fewest texts a run of `rule` lists in `group`, drawing until the question list accepts
// none of its texts, over every order of the draws; the list already holds `listed`. Which
// texts a list refuses is asked of the question list itself.
int fewestListed(const std::vector<rt::Text>& group, RuleId rule,
                 const std::vector<rt::Text>& listed) {
    // Sets of group texts are bitmasks. The cap of 16 keeps the memo at most 65536 entries; a
    // larger group fails the test and counts 0.
    const std::size_t n = group.size();
    EXPECT_LE(n, 16u);
    if (n > 16) return 0;
    // Each refusal is asked of a one-item QuestionList, so search's own prefix and case rules
    // decide it. Bit i is always set in refusedBy[i], since a listed text refuses itself.
    std::vector<unsigned> refusedBy(n, 0);  // bit j: a list holding text j refuses text i
    unsigned ours = 0;
    unsigned before = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            ws::QuestionList one;
            one.add(group[j]);
            if (one.search(group[i]) != -1) refusedBy[i] |= 1u << j;
        }
        // ours holds the texts this rule can make; before holds those already listed.
        if (makes(rule, group[i])) ours |= 1u << i;
        if (std::find(listed.begin(), listed.end(), group[i]) != listed.end()) before |= 1u << i;
    }
    // Indexed by the set of texts made so far; -1 marks a set not yet worked out.
    std::vector<int> memo(std::size_t(1) << n, -1);
    // A set from which no draw is accepted ends the run and scores its size. Otherwise the first
    // accepted move replaces the popcount start, and the minimum is then taken over moves only,
    // since a run cannot stop while a text is still accepted.
    std::function<int(unsigned)> fewest = [&](unsigned made) {
        int& m = memo[made];
        if (m >= 0) return m;
        m = std::popcount(made);
        bool any = false;
        for (std::size_t i = 0; i < n; ++i) {
            // Skips texts the rule cannot make and texts refused by what this run or the earlier
            // rows listed. Because of the self bit, this includes texts already made.
            if (!(ours >> i & 1u) || (refusedBy[i] & (made | before))) continue;
            const int after = fewest(made | 1u << i);
            // Worked example, hour 3 and the five-minute rule: the group offers "3,5", "3,50" and
            // "3,55". Drawing "3,50" first makes "3,5" refused, so 2 texts get in. Drawing "3,5"
            // first still lets "3,50" in, giving 3. The minimum is 2.
            m = any ? std::min(m, after) : after;
            any = true;
        }
        return m;
    };
    return fewest(0);
}

// Groups never refuse each other's texts, so the page total is the sum of the per-group minima,
// each starting from an empty list.
int fewestListed(ws::Page page, RuleId rule) {
    int sum = 0;
    for (const auto& group : prefixGroups(page)) sum += fewestListed(group, rule, {});
    return sum;
}

// The five-minute rule makes 10 minutes per hour (5 to 55 without 30), and the worst order loses
// minute 5 each hour: 12 × 9 = 108. The any-minute rule can lose each of minutes 1 to 5 in every
// hour: 720 − 60 = 660.
TEST(Capacity, OfTheClockRulesInTheWorstOrder) {
    EXPECT_EQ(fewestListed(ws::Page::Clock, ClockWholeHour), 12);
    EXPECT_EQ(fewestListed(ws::Page::Clock, ClockHalfHour), 12);
    EXPECT_EQ(fewestListed(ws::Page::Clock, ClockFiveMinutes), 108);
    EXPECT_EQ(fewestListed(ws::Page::Clock, ClockAnyMinute), 660);
}

// The capacities stored for each sub-kind must equal the worst-order count of its rule alone on
// its page, with nothing listed before it.
TEST(Capacity, SubKindTableCarriesWhatEveryDrawOrderReaches) {
    for (const ws::Page page : ws::kWorksheetPages) {
        for (const ws::SubKind& r : ws::subKindsOf(page)) {
            SCOPED_TRACE(r.label);
            EXPECT_EQ(r.firstCapacity, fewestListed(page, r.first));
            if (r.shape != ws::LoopShape::Plain) {
                EXPECT_EQ(r.secondCapacity, fewestListed(page, r.second));
            }
        }
    }
}

// What the rows above take from a clock row, group by group, for every set of their texts
// in the group: nothing, or for the any-minute row at most one text each, and exactly one
// for each text that begins no other (whole hours, half hours, five-minute times other than
// minute 5). The rows above have enough of those to fill their capacities, so a worst order
// always finds them: the any-minute row reaches 660 less what the rows above make.
TEST(Capacity, WhatTheClockRowsAboveTake) {
    // all is sorted, so upper_bound finds the first text after t. If that text does not begin with
    // t, no text does.
    const auto kinds = ws::subKindsOf(ws::Page::Clock);
    const auto all = pageTexts(ws::Page::Clock);
    auto beginsAnother = [&](const rt::Text& t) {
        const auto next = std::upper_bound(all.begin(), all.end(), t);
        return next != all.end() && next->starts_with(t);
    };
    for (std::size_t row = 0; row < kinds.size(); ++row) {
        const ws::SubKind& k = kinds[row];
        SCOPED_TRACE(k.label);
        // Only the fourth clock row may be marked as sharing texts with the rows above it.
        EXPECT_EQ(k.sharesEarlierRows, row == 3);
        for (const auto& group : prefixGroups(ws::Page::Clock)) {
            std::vector<rt::Text> above;
            // above collects the group's texts that some earlier row can make. Each one is counted
            // once, even if several rows make it.
            for (const rt::Text& t : group) {
                for (std::size_t r = 0; r < row; ++r) {
                    if (makes(kinds[r].first, t)) {
                        above.push_back(t);
                        break;
                    }
                }
            }
            // The cap of 8 keeps the subset loop below to at most 256 pre-listed sets per group.
            ASSERT_LE(above.size(), 8u);
            const int alone = fewestListed(group, k.first, {});
            for (unsigned set = 0; set < 1u << above.size(); ++set) {
                std::vector<rt::Text> listed;
                bool plain = true;
                for (std::size_t i = 0; i < above.size(); ++i) {
                    if (!(set >> i & 1u)) continue;
                    listed.push_back(above[i]);
                    plain = plain && !beginsAnother(above[i]);
                }
                // taken is how many texts this row loses to the pre-listed set, compared with
                // starting empty. plain is true only when no pre-listed text begins another.
                const int taken = alone - fewestListed(group, k.first, listed);
                SCOPED_TRACE(testing::PrintToString(listed));
                if (!k.sharesEarlierRows) {
                    EXPECT_EQ(taken, 0);
                } else if (plain) {
                    EXPECT_EQ(taken, int(listed.size()));
                } else {
                    EXPECT_LE(taken, int(listed.size()));
                }
            }
        }
        // Only the rows before the last are checked. Each must have at least as many texts
        // beginning no other as its capacity, so a worst order of the earlier rows can fill its
        // count with texts that each take exactly one from the any-minute row.
        if (row < 3) {
            int plainTexts = 0;
            for (const rt::Text& t : ws::ruleTexts(k.first)) plainTexts += !beginsAnother(t);
            EXPECT_GE(plainTexts, k.firstCapacity);
        }
    }
}

// ---- ranges -------------------------------------------------------------------------------

// A one-line question: numbers and signs separated by single spaces, ending with "＝".
struct Line {
    // The numbers in reading order; a question with n signs has n + 1 of them.
    std::vector<int> nums;
    std::vector<std::string> signs;  // UTF-8, the final "＝" left out
};

// Converts from GBK to UTF-8 before splitting on single spaces. A doubled space gives an empty
// token, which the number check refuses.
bool parseLine(const rt::Text& gbkText, Line& out) {
    const std::string t = rt::utf8(gbkText);
    std::vector<std::string> tokens;
    std::size_t start = 0;
    for (std::size_t sp; (sp = t.find(' ', start)) != std::string::npos; start = sp + 1) {
        tokens.push_back(t.substr(start, sp - start));
    }
    tokens.push_back(t.substr(start));
    // Numbers and signs alternate and the line ends with "＝", so n numbers give 2n tokens. At
    // least two numbers are needed; for example "9 ＋ 1 ＝" has 4 tokens.
    if (tokens.size() < 4 || tokens.size() % 2 != 0 || tokens.back() != "＝") return false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (i % 2 == 0) {
            // A number token has one or two digits and no leading zero, so "05" and "100" both
            // fail.
            if (tokens[i].empty() || tokens[i].size() > 2) return false;
            if (tokens[i].size() == 2 && tokens[i][0] == '0') return false;
            if (tokens[i].find_first_not_of("0123456789") != std::string::npos) return false;
            // The token holds only one or two digits here, so std::stoi cannot throw.
            out.nums.push_back(std::stoi(tokens[i]));
        } else {
            out.signs.push_back(tokens[i]);
        }
    }
    return true;
}

// Both ends are inclusive; when lo > hi, no value passes.
bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }
using S = std::vector<std::string>;

TEST(RuleTexts, OneLineQuestionsStayInTheirRanges) {
    const struct {
        RuleId id;
        std::function<bool(const Line&)> ok;
    } cases[] = {
        {AddWithin10,
         [](const Line& l) {
             // For example "9 ＋ 1": a = 9 is in range, b = 1 is at least 1, and the sum is exactly
             // 10.
             return l.signs == S{"＋"} && in(l.nums[0], 1, 9) && l.nums[1] >= 1 &&
                    l.nums[0] + l.nums[1] <= 10;
         }},
        {SubWithin10,
         [](const Line& l) {
             return l.signs == S{"－"} && in(l.nums[0], 4, 9) && in(l.nums[1], 1, l.nums[0]);
         }},
        {ChainAddWithin20,
         [](const Line& l) {
             const int a = l.nums[0], b = l.nums[1];
             // When a is 10, b may only be 0 or 1; otherwise a + b stays at most 10.
             const bool firstTwo = a == 10 ? in(b, 0, 1) : (in(a, 3, 9) && in(b, 1, 10 - a));
             return l.signs == S{"＋", "＋"} && firstTwo && in(l.nums[2], 5, 10);
         }},
        {MixedAddFirst,
         [](const Line& l) {
             const int a = l.nums[0], b = l.nums[1], c = l.nums[2];
             // When a + b passes ten, c is at most the part above ten: 9 + 6 = 15 allows c from 1
             // to 5, the bound the scripted case below asks for.
             return l.signs == S{"＋", "－"} && in(a, 4, 10) && in(b, 4, 10) &&
                    in(c, 1, a + b > 10 ? a + b - 10 : a + b);
         }},
        {MixedSubFirst,
         [](const Line& l) {
             const int a = l.nums[0], b = l.nums[1], c = l.nums[2];
             // A first number above 10 must not drop below 10 after subtracting b; from 10 or
             // less, b only has to be smaller than a. The final result stays at most 20.
             return l.signs == S{"－", "＋"} && in(a, 8, 19) && b >= 1 &&
                    (a > 10 ? a - b >= 10 : b < a) && in(c, 1, 10) && a - b + c <= 20;
         }},
        {AddPast10,
         [](const Line& l) {
             return in(l.nums[0], 2, 10) && in(l.nums[1], 1, 10) &&
                    in(l.nums[0] + l.nums[1], 11, 20);
         }},
        {AddWholeTens,
         [](const Line& l) {
             // The second number is a whole ten from 10 upward and the sum is at most 100, as in
             // 89 ＋ 10.
             return in(l.nums[0], 11, 89) && l.nums[1] % 10 == 0 && l.nums[1] >= 10 &&
                    l.nums[0] + l.nums[1] <= 100;
         }},
        {AddOneDigit,
         [](const Line& l) {
             // The units of a are either zero or carry when added to b. For example 38 ＋ 3 passes
             // because 8 + 3 = 11.
             const int r = l.nums[0] % 10;
             return in(l.nums[0], 11, 89) && in(l.nums[1], 3, 9) && (r == 0 || r + l.nums[1] >= 10);
         }},
        {SubBorrowWithin20,
         [](const Line& l) {
             // b is larger than the units of a, so the subtraction borrows: 13 － 4 needs b from 4
             // to 9.
             return in(l.nums[0], 11, 18) && in(l.nums[1], l.nums[0] % 10 + 1, 9);
         }},
        {AddTwoDigit,
         [](const Line& l) {
             return in(l.nums[0], 11, 80) && l.nums[1] >= 11 && l.nums[0] + l.nums[1] <= 100;
         }},
        {SubTwoDigitNoBorrow,
         [](const Line& l) {
             // Split into tens and units. Without a borrow, both digits of the second number are
             // smaller than those of the first, and the first's units are at least 5.
             const int t1 = l.nums[0] / 10, u1 = l.nums[0] % 10, t2 = l.nums[1] / 10,
                       u2 = l.nums[1] % 10;
             return l.signs == S{"－"} && in(t1, 2, 9) && in(u1, 5, 9) && in(t2, 1, t1 - 1) &&
                    in(u2, 1, u1 - 1);
         }},
        {SubTwoDigitBorrow,
         [](const Line& l) {
             const int t1 = l.nums[0] / 10, u1 = l.nums[0] % 10, t2 = l.nums[1] / 10,
                       u2 = l.nums[1] % 10;
             // Here the second number's units exceed the first's, so the subtraction always
             // borrows: 72 － 38 has 8 > 2.
             return l.signs == S{"－"} && in(t1, 2, 9) && in(u1, 1, 8) && in(t2, 1, t1 - 1) &&
                    in(u2, u1 + 1, 9);
         }},
        {TimesTable,
         [](const Line& l) {
             return l.signs == S{"×"} && in(l.nums[0], 1, 9) && in(l.nums[1], 1, 9);
         }},
        {TimesTablePlusMinus,
         [](const Line& l) {
             // A subtracted tail is at most the product, capped at 9, so the result never drops
             // below zero; an added tail is 3 to 9.
             const int ab = l.nums[0] * l.nums[1];
             const bool tail = l.signs == S{"×", "＋"}
                                   ? in(l.nums[2], 3, 9)
                                   : l.signs == S{"×", "－"} && in(l.nums[2], 3, std::min(9, ab));
             return in(l.nums[0], 2, 9) && in(l.nums[1], 2, 9) && tail;
         }},
        {TableDivision,
         [](const Line& l) {
             return l.signs == S{"÷"} && in(l.nums[1], 2, 9) && l.nums[0] % l.nums[1] == 0 &&
                    in(l.nums[0] / l.nums[1], 2, 9);
         }},
        {TableDivisionPlusMinus,
         [](const Line& l) {
             // q is the quotient. A subtracted tail runs from 2 up to q, and an added one from 5
             // to 20.
             const int q = l.nums[0] / l.nums[1];
             const bool tail = l.signs == S{"÷", "＋"}
                                   ? in(l.nums[2], 5, 20)
                                   : l.signs == S{"÷", "－"} && in(l.nums[2], 2, q);
             return in(l.nums[1], 2, 9) && l.nums[0] % l.nums[1] == 0 && in(q, 2, 9) && tail;
         }},
        {TableRemainder,
         [](const Line& l) {
             const int x = l.nums[0], a = l.nums[1];
             // The dividend has a true remainder: for example 89 ÷ 9 gives quotient 9 and
             // remainder 8.
             return l.signs == S{"÷"} && in(a, 2, 9) && in(x / a, 2, 9) && in(x % a, 1, a - 1) &&
                    in(x, 5, 89);
         }},
        {TwoDigitRemainder,
         [](const Line& l) {
             // Dividends run from 10 to 98, and the division never comes out even.
             return l.signs == S{"÷"} && in(l.nums[0], 10, 98) && in(l.nums[1], 2, 9) &&
                    l.nums[0] % l.nums[1] != 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        for (const rt::Text& t : ws::ruleTexts(c.id)) {
            Line line;
            ASSERT_TRUE(parseLine(t, line)) << rt::utf8(t);
            ASSERT_EQ(line.nums.size(), line.signs.size() + 1) << rt::utf8(t);
            EXPECT_TRUE(c.ok(line)) << rt::utf8(t);
        }
    }
}

// A blank tens place reads as 0, so "   5" in a column reads as the number 5.
int digit(char c) { return c == ' ' ? 0 : c - '0'; }
bool isDigitOrBlank(char c) { return c == ' ' || (c >= '0' && c <= '9'); }

// Each column text is 26 bytes: two 7-byte number lines, each followed by CR LF (2 bytes), then
// the 8-byte rule line.
TEST(RuleTexts, ColumnLayoutsHaveTheirBytesInPlace) {
    const rt::Text ruleLine = "\xA9\xA4\xA9\xA4\xA9\xA4\xA1\xAA";  // ───—
    const struct {
        RuleId id;
        const char* sign;  // GBK
        std::function<bool(int, int)> ok;
    } cases[] = {
        {ColumnAdd, "\xA3\xAB", [](int a, int b) { return in(a, 11, 99) && in(b, 11, 99); }},
        {ColumnSub, "\xA3\xAD", [](int a, int b) { return in(a, 11, 99) && in(b, 11, a); }},
        {ColumnMul, "\xA1\xC1", [](int a, int b) { return in(a, 11, 99) && in(b, 2, 9); }},
    };
    for (const auto& c : cases) {
        for (const rt::Text& t : ws::ruleTexts(c.id)) {
            ASSERT_EQ(t.size(), 26u) << rt::utf8(t);
            const std::string l1 = t.substr(0, 7), l2 = t.substr(9, 7);
            ASSERT_EQ(t.substr(7, 2), "\r\n");
            ASSERT_EQ(t.substr(16, 2), "\r\n");
            ASSERT_EQ(t.substr(18), ruleLine);
            ASSERT_EQ(l1.substr(0, 3), "   ");
            // The second line opens with the two-byte sign and a space, where the first line has
            // three spaces.
            ASSERT_EQ(l2.substr(0, 3), std::string(c.sign) + " ");
            for (const std::string& l : {l1, l2}) {
                // Byte 3 holds the tens digit or a blank, byte 5 always the units digit; bytes 4
                // and 6 are spaces.
                ASSERT_TRUE(isDigitOrBlank(l[3]) && l[4] == ' ' && l[6] == ' ') << rt::utf8(t);
                ASSERT_TRUE(l[5] >= '0' && l[5] <= '9') << rt::utf8(t);
            }
            // The top number always has a tens digit, so it always has two digits.
            EXPECT_NE(l1[3], ' ');
            // Rebuilds both numbers from their digit bytes: "×   5" gives 10 × 0 + 5 = 5.
            EXPECT_TRUE(c.ok(10 * digit(l1[3]) + digit(l1[5]), 10 * digit(l2[3]) + digit(l2[5])))
                << rt::utf8(t);
        }
    }
    // A division layout is 18 bytes: a 10-byte bar line with CR LF, then divisor, " ) ", and the
    // two dividend digits split by spaces.
    for (const rt::Text& t : ws::ruleTexts(ColumnDiv)) {
        ASSERT_EQ(t.size(), 18u) << t;
        ASSERT_EQ(t.substr(0, 10), "  ______\r\n");
        const std::string l = t.substr(10);
        ASSERT_EQ(l.substr(1, 3), " ) ");
        ASSERT_TRUE(l[5] == ' ' && l[7] == ' ') << t;
        const int d = digit(l[0]), p = 10 * digit(l[4]) + digit(l[6]);
        // p / d > 10 / d makes the quotient exceed the integer part of 10 / d. With d = 2 the
        // quotient runs from 6, so p runs from 12; with d = 5 it runs from 3, so p runs from 15.
        EXPECT_TRUE(in(d, 2, 9) && in(p, 12, 81) && p % d == 0 && p / d > 10 / d) << t;
    }
}

TEST(RuleTexts, ClockTextsNameAnHourAndAMinute) {
    const struct {
        RuleId id;
        std::function<bool(int)> minuteOk;
    } cases[] = {
        {ClockWholeHour, [](int m) { return m == 0; }},
        {ClockHalfHour, [](int m) { return m == 30; }},
        {ClockFiveMinutes, [](int m) { return in(m, 5, 55) && m % 5 == 0 && m != 30; }},
        {ClockAnyMinute, [](int m) { return in(m, 0, 59); }},
    };
    for (const auto& c : cases) {
        for (const rt::Text& t : ws::ruleTexts(c.id)) {
            const auto comma = t.find(',');
            ASSERT_NE(comma, std::string::npos) << t;
            // Hour before the first comma, minute after it.
            const std::string h = t.substr(0, comma), m = t.substr(comma + 1);
            // text(v): no sign, no leading zero ("3,5", never "3,05").
            for (const std::string& part : {h, m}) {
                ASSERT_FALSE(part.empty()) << t;
                ASSERT_EQ(part.find_first_not_of("0123456789"), std::string::npos) << t;
                ASSERT_TRUE(part == "0" || part[0] != '0') << t;
            }
            // Hours run from 1 to 12; no text uses hour 0.
            EXPECT_TRUE(in(std::stoi(h), 1, 12)) << t;
            EXPECT_TRUE(c.minuteOk(std::stoi(m))) << t;
        }
    }
}

// ---- draw order and bounds ----------------------------------------------------------------

// Hands out scripted values for the real choices and records every pair of bounds asked for.
class ScriptedDraw final : public ws::Draw {
public:
    // The scripted values are used in order, one per draw that has a real choice.
    explicit ScriptedDraw(std::vector<int> values) : values_(std::move(values)) {}
    // Bounds are recorded as the rule passed them, before normalising. A pair like 1, 0 accepts
    // the value 0, so normalise takes it as 0 to 1.
    int operator()(int lo, int hi) override {
        asked.emplace_back(lo, hi);
        const ws::Bounds b = ws::normalise(lo, hi);
        // A range with one value consumes no script entry. That is why AddWithin10 lists one value
        // for two draws.
        if (b.lo == b.hi) return b.lo;
        // When the script runs out, the test fails and the low end is returned, so the rule can
        // still finish.
        if (next_ >= values_.size()) {
            ADD_FAILURE() << "script ran out";
            return b.lo;
        }
        const int v = values_[next_++];
        EXPECT_TRUE(in(v, b.lo, b.hi)) << v << " outside " << lo << ", " << hi;
        return v;
    }
    // Catches a rule that draws fewer times than its script expects.
    bool usedAll() const { return next_ == values_.size(); }
    std::vector<std::pair<int, int>> asked;

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

// Each case fixes every choice, the exact bounds asked and the final text. ClockFiveMinutes shows
// a redraw: the value 6 (minute 30) is drawn twice and refused, then 10 gives minute 50. In
// ClockAnyMinute, a draw of 1 to 60 shows as minute 0 to 59.
TEST(Rules, DrawOrderBoundsAndTexts) {
    using B = std::vector<std::pair<int, int>>;
    const struct {
        RuleId id;
        std::vector<int> values;
        B bounds;
        const char* text;  // UTF-8
    } cases[] = {
        {AddWithin10, {9}, {{1, 9}, {1, 1}}, "9 ＋ 1 ＝"},
        {SubWithin10, {4, 4}, {{4, 9}, {1, 4}}, "4 － 4 ＝"},
        {ChainAddWithin20, {10, 0, 7}, {{3, 10}, {1, 0}, {5, 10}}, "10 ＋ 0 ＋ 7 ＝"},
        {ChainAddWithin20, {3, 7, 5}, {{3, 10}, {1, 7}, {5, 10}}, "3 ＋ 7 ＋ 5 ＝"},
        {MixedAddFirst, {9, 6, 3}, {{4, 10}, {4, 10}, {1, 5}}, "9 ＋ 6 － 3 ＝"},
        {MixedAddFirst, {4, 5, 9}, {{4, 10}, {4, 10}, {1, 9}}, "4 ＋ 5 － 9 ＝"},
        {MixedSubFirst, {13, 2, 9}, {{8, 19}, {1, 3}, {1, 9}}, "13 － 2 ＋ 9 ＝"},
        {MixedSubFirst, {8, 7, 10}, {{8, 19}, {1, 7}, {1, 10}}, "8 － 7 ＋ 10 ＝"},
        {AddPast10, {2, 9}, {{2, 10}, {9, 10}}, "2 ＋ 9 ＝"},
        {AddWholeTens, {20, 8}, {{11, 89}, {1, 8}}, "20 ＋ 80 ＝"},
        {AddWholeTens, {89}, {{11, 89}, {1, 1}}, "89 ＋ 10 ＝"},
        {AddOneDigit, {38, 2}, {{11, 89}, {2, 9}}, "38 ＋ 3 ＝"},
        {AddOneDigit, {40, 5}, {{11, 89}, {3, 9}}, "40 ＋ 5 ＝"},
        {AddOneDigit, {31}, {{11, 89}, {9, 9}}, "31 ＋ 9 ＝"},
        {SubBorrowWithin20, {18}, {{11, 18}, {9, 9}}, "18 － 9 ＝"},
        {SubBorrowWithin20, {13, 4}, {{11, 18}, {4, 9}}, "13 － 4 ＝"},
        {AddTwoDigit, {80, 20}, {{11, 80}, {11, 20}}, "80 ＋ 20 ＝"},
        {SubTwoDigitNoBorrow, {8, 6, 5, 3}, {{2, 9}, {5, 9}, {1, 7}, {1, 5}}, "86 － 53 ＝"},
        {SubTwoDigitBorrow, {7, 2, 3, 8}, {{2, 9}, {1, 8}, {1, 6}, {3, 9}}, "72 － 38 ＝"},
        {TimesTable, {7, 8}, {{1, 9}, {1, 9}}, "7 × 8 ＝"},
        {TimesTablePlusMinus, {2, 2, 4, 4}, {{2, 9}, {2, 9}, {1, 8}, {3, 4}}, "2 × 2 － 4 ＝"},
        {TimesTablePlusMinus, {5, 5, 2, 9}, {{2, 9}, {2, 9}, {1, 8}, {3, 9}}, "5 × 5 － 9 ＝"},
        {TimesTablePlusMinus, {3, 4, 1, 7}, {{2, 9}, {2, 9}, {1, 8}, {3, 9}}, "3 × 4 ＋ 7 ＝"},
        {TableDivision, {6, 7}, {{2, 9}, {2, 9}}, "42 ÷ 6 ＝"},
        {TableDivisionPlusMinus, {2, 9, 2, 9}, {{2, 9}, {2, 9}, {1, 9}, {2, 9}}, "18 ÷ 2 － 9 ＝"},
        {TableDivisionPlusMinus,
         {3, 4, 9, 20},
         {{2, 9}, {2, 9}, {1, 9}, {5, 20}},
         "12 ÷ 3 ＋ 20 ＝"},
        {TableDivisionPlusMinus, {5, 2, 4}, {{2, 9}, {2, 9}, {1, 9}, {2, 2}}, "10 ÷ 5 － 2 ＝"},
        {TableRemainder, {2, 9}, {{2, 9}, {2, 9}, {1, 1}}, "19 ÷ 2 ＝"},
        {TableRemainder, {9, 9, 8}, {{2, 9}, {2, 9}, {1, 8}}, "89 ÷ 9 ＝"},
        {TwoDigitRemainder, {90, 9, 8}, {{10, 91}, {2, 9}, {1, 8}}, "98 ÷ 9 ＝"},
        {TwoDigitRemainder, {91, 7, 1}, {{10, 91}, {2, 9}, {1, 6}}, "92 ÷ 7 ＝"},
        {TwoDigitRemainder, {10, 3}, {{10, 91}, {2, 9}}, "10 ÷ 3 ＝"},
        {TwoDigitRemainder, {10, 2}, {{10, 91}, {2, 9}, {1, 1}}, "11 ÷ 2 ＝"},
        {ColumnAdd, {45, 37}, {{11, 99}, {11, 99}}, "   4 5 \r\n＋ 3 7 \r\n───—"},
        {ColumnSub, {92, 38}, {{11, 99}, {11, 92}}, "   9 2 \r\n－ 3 8 \r\n───—"},
        {ColumnSub, {11}, {{11, 99}, {11, 11}}, "   1 1 \r\n－ 1 1 \r\n───—"},
        {ColumnMul, {45, 5}, {{11, 99}, {2, 9}}, "   4 5 \r\n×   5 \r\n───—"},
        {ColumnMul, {99, 9}, {{11, 99}, {2, 9}}, "   9 9 \r\n×   9 \r\n───—"},
        {ColumnDiv, {7, 9}, {{2, 9}, {2, 9}}, "  ______\r\n7 ) 6 3 "},
        {ColumnDiv, {2, 6}, {{2, 9}, {6, 9}}, "  ______\r\n2 ) 1 2 "},
        {ColumnDiv, {3, 4}, {{2, 9}, {4, 9}}, "  ______\r\n3 ) 1 2 "},
        {ColumnDiv, {5, 3}, {{2, 9}, {3, 9}}, "  ______\r\n5 ) 1 5 "},
        {ColumnDiv, {9, 9}, {{2, 9}, {2, 9}}, "  ______\r\n9 ) 8 1 "},
        {ClockWholeHour, {7}, {{1, 12}}, "7,0"},
        {ClockHalfHour, {12}, {{1, 12}}, "12,30"},
        {ClockFiveMinutes, {3, 6, 6, 10}, {{1, 12}, {1, 11}, {1, 11}, {1, 11}}, "3,50"},
        {ClockFiveMinutes, {12, 1}, {{1, 12}, {1, 11}}, "12,5"},
        {ClockAnyMinute, {7, 1}, {{1, 12}, {1, 60}}, "7,0"},
        {ClockAnyMinute, {11, 60}, {{1, 12}, {1, 60}}, "11,59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedDraw d(c.values);
        // ruleFn returns GBK, so the UTF-8 expectation is converted with rt::gbk before comparing.
        EXPECT_EQ(ws::ruleFn(c.id)(d), rt::gbk(c.text));
        // Comparing the whole list of bounds also fixes the order of the draws, including those
        // with no real choice.
        EXPECT_EQ(d.asked, c.bounds);
        EXPECT_TRUE(d.usedAll());
    }
}

// Compares raw bytes rather than going through rt::gbk, so the check does not rest on that
// conversion. TableDivision takes divisor then quotient: 2 and 3 print as 6 ÷ 2.
TEST(Rules, SignsAreTheirGbkBytes) {
    const struct {
        RuleId id;
        std::vector<int> values;
        std::string bytes;
    } cases[] = {
        {AddWithin10, {3, 5}, "3 \xA3\xAB 5 \xA3\xBD"},    // ＋ and ＝
        {SubWithin10, {9, 8}, "9 \xA3\xAD 8 \xA3\xBD"},    // －
        {TimesTable, {2, 3}, "2 \xA1\xC1 3 \xA3\xBD"},     // ×
        {TableDivision, {2, 3}, "6 \xA1\xC2 2 \xA3\xBD"},  // ÷
    };
    for (const auto& c : cases) {
        // A fresh script for each case, so values never carry over from one rule to the next.
        ScriptedDraw d(c.values);
        EXPECT_EQ(ws::ruleFn(c.id)(d), c.bytes);
    }
}

}  // namespace
