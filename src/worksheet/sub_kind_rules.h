// Which rules each sub-kind runs, and how its loop uses them.
#pragma once

#include "worksheet/rules.h"

namespace ws {

enum class LoopShape {
    Plain,   // one rule until made reaches the count
    Split,   // page 0 row 1: int(floor(n / 2) + 1) additions, then subtractions up to n
    Shaped,  // page 0 row 3: shape A while made <= n \ 2, then shape B
};

struct SubKindRules {
    LoopShape shape;
    RuleId first;
    int firstCapacity;  // distinct texts the rule can make
    RuleId second;      // Split and Shaped only
    int secondCapacity;
};

// The rules of row `row` (1-based, within the page's rows) of `page` (0..3).
const SubKindRules& rulesOf(int page, int row);

}  // namespace ws
