/*
 * Checks the draw objects that rules take their numbers from. forEachPath runs a rule once for
 * every sequence of choices its draws allow, depth first, and caps how many choices a path may
 * take so that a redraw loop ends. RandomDraw takes its numbers from the runtime generator, in the
 * same order rt::R would.
 */
#include "worksheet/draw.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/random.h"
#include "worksheet/rule_texts.h"

namespace {

// Every value each path drew, joined.
std::vector<std::string> walk(ws::RuleFn rule, std::size_t maxChoices = ws::kMaxChoices) {
    std::vector<std::string> out;
    // Each finished run of the rule hands its result to the callback, which appends it; maxChoices
    // bounds the draws on one path.
    ws::forEachPath(
        rule, [&](const rt::Text& t) { out.push_back(t); }, maxChoices);
    return out;
}

// a ranges over 1..3 and b over 0..a, so there are 2 + 3 + 4 = 9 paths, in order of a and then b.
TEST(EnumeratingDraw, WalksEveryPathDepthFirst) {
    const auto paths = walk([](ws::Draw& d) {
        const int a = d(1, 3);
        const int b = d(0, a);
        return std::to_string(a) + std::to_string(b);
    });
    EXPECT_EQ(paths,
              (std::vector<std::string>{"10", "11", "20", "21", "22", "30", "31", "32", "33"}));
}

TEST(EnumeratingDraw, TakesBoundsAsRDoes) {
    const struct {
        ws::RuleFn rule;
        std::vector<std::string> values;
    } cases[] = {
        {[](ws::Draw& d) { return std::to_string(d(-5, 2)); }, {"0", "1", "2"}},  // below 0 is 0
        {[](ws::Draw& d) { return std::to_string(d(3, 1)); }, {"1", "2", "3"}},   // swapped
        {[](ws::Draw& d) { return std::to_string(d(1, 0)); }, {"0", "1"}},
        {[](ws::Draw& d) { return std::to_string(d(4, 4)); }, {"4"}},  // no choice
        {[](ws::Draw& d) { return std::to_string(d(-3, -1)); }, {"0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(walk(c.rule), c.values);
}

// With the cap at depth, every level of redraw finishes the paths 1 and 3 and continues only with
// 2, so the cap gives 2 * depth paths.
TEST(EnumeratingDraw, CutsARedrawLoopButKeepsEveryOutcome) {
    const ws::RuleFn redraw = [](ws::Draw& d) {
        int k = d(1, 3);
        while (k == 2) k = d(1, 3);
        return std::to_string(k);
    };
    for (std::size_t depth : {1u, 2u, 5u}) {
        SCOPED_TRACE(depth);
        const auto paths = walk(redraw, depth);
        // Each level of redraw adds two finished paths: 1 and 3.
        EXPECT_EQ(paths.size(), 2 * depth);
        EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()),
                  (std::set<std::string>{"1", "3"}));
    }
}

TEST(RandomDraw, IsTheRuntimeGenerator) {
    rt::setRandomState(12345);
    ws::RandomDraw d;
    const int a = d(1, 9);
    // Swapped bounds must draw the same value rt::R(1, 9) gives.
    const int b = d(9, 1);
    const int same = d(7, 7);
    rt::setRandomState(12345);
    EXPECT_EQ(a, rt::R(1, 9));
    EXPECT_EQ(b, rt::R(1, 9));
    EXPECT_EQ(same, 7);
    // Three draws moved the state only two steps, so a draw with equal bounds consumes no random
    // number.
    EXPECT_EQ(rt::randomState(), [] {
        rt::setRandomState(12345);
        rt::nextRandom();
        rt::nextRandom();
        return rt::randomState();
    }());
}

}  // namespace
