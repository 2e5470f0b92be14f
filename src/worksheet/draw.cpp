/*
 * Draw sources with R's bound rules. EnumeratingDraw records each new choice at its lowest value
 * and replays the recorded path on later runs. next() then advances the deepest choice that can
 * still grow, like an odometer. Callers call start(), run the rule, read cut(), then call next().
 */
#include "worksheet/draw.h"

#include <algorithm>

#include "runtime/random.h"

namespace ws {

Bounds normalise(int lo, int hi) {
    lo = std::max(lo, 0);
    hi = std::max(hi, 0);
    if (lo > hi) std::swap(lo, hi);
    return {lo, hi};
}

int RandomDraw::operator()(int lo, int hi) { return rt::R(lo, hi); }

int EnumeratingDraw::operator()(int lo, int hi) {
    const Bounds b = normalise(lo, hi);
    if (b.lo == b.hi) return b.lo;
    if (depth_ < path_.size()) return path_[depth_++].value;
    if (path_.size() >= maxChoices_) {
        cut_ = true;
        // Past the cut the values cycle: bounds 1..3 give 1, 2, 3, 1, ...
        return b.lo + pastCut_++ % (b.hi - b.lo + 1);
    }
    path_.push_back({b.lo, b.hi});
    ++depth_;
    return b.lo;
}

void EnumeratingDraw::start() {
    depth_ = 0;
    cut_ = false;
    pastCut_ = 0;
}

bool EnumeratingDraw::next() {
    while (!path_.empty()) {
        Choice& last = path_.back();
        if (last.value < last.hi) {
            ++last.value;
            return true;
        }
        // A choice already at its hi is dropped, and the one above it advances instead.
        path_.pop_back();
    }
    return false;
}

}  // namespace ws
