// Draw sources for the question rules. A rule asks its source for each random value with
// R's bounds; generation hands it the process-wide generator, the capacity checks and the
// tests hand it an enumerator that walks every path of choices.
#pragma once

#include <cstddef>
#include <vector>

namespace ws {

class Draw {
public:
    // A whole number from the bounds as R takes them: a bound below 0 counts as 0, the
    // smaller bound is the lower, equal bounds give that value without a draw.
    virtual int operator()(int lo, int hi) = 0;

protected:
    ~Draw() = default;
};

struct Bounds {
    int lo;
    int hi;
};
// R's bound rules.
Bounds normalise(int lo, int hi);

// Draws with rt::R.
class RandomDraw final : public Draw {
public:
    int operator()(int lo, int hi) override;
};

// Replays one path of choices and extends it with the lowest value at each new choice;
// next() moves to the following path depth first. A choice is a draw whose bounds differ.
// Paths are cut after maxChoices choices so that a rule which redraws while it sees one value
// still ends: past the cut the source hands out lo, lo + 1, ... and the path is marked cut.
class EnumeratingDraw final : public Draw {
public:
    explicit EnumeratingDraw(std::size_t maxChoices) : maxChoices_(maxChoices) {}

    int operator()(int lo, int hi) override;

    // Call before each run of the rule.
    void start();
    // Whether the last run went past the cut.
    bool cut() const { return cut_; }
    // Advances to the next path; false when every path has been walked.
    bool next();

private:
    struct Choice {
        int value;
        int hi;
    };
    std::vector<Choice> path_;
    std::size_t depth_ = 0;
    std::size_t maxChoices_;
    bool cut_ = false;
    int pastCut_ = 0;
};

}  // namespace ws
