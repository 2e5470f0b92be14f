// Everything a rule can make, found by walking every path of its draws.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "runtime/text.h"
#include "worksheet/rules.h"

namespace ws {

// Paths longer than this many choices are cut; only a redraw loop (k = 6 on the clock
// page) makes them, and every text it can make also comes from a short path.
inline constexpr std::size_t kMaxChoices = 8;

// Runs `rule` on every path of choices that is not cut; `visit` gets each text made.
// Returns the number of paths visited.
std::size_t forEachPath(RuleFn rule, const std::function<void(const rt::Text&)>& visit,
                        std::size_t maxChoices = kMaxChoices);

// The distinct texts of a rule, in byte order. Made on first use and kept.
const std::vector<rt::Text>& ruleTexts(RuleId id);

}  // namespace ws
