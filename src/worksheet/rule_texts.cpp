/*
 * Lists every text a rule can make by running it once per path of choices from an EnumeratingDraw,
 * and caches each rule's sorted texts with duplicates removed.
 */
#include "worksheet/rule_texts.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace ws {

std::size_t forEachPath(RuleFn rule, const std::function<void(const rt::Text&)>& visit,
                        std::size_t maxChoices) {
    EnumeratingDraw draw(maxChoices);
    std::size_t paths = 0;
    do {
        // Each run starts the draw's current path again, so the rule sees the same choices in the
        // same order.
        draw.start();
        const rt::Text t = rule(draw);
        // Cut paths are neither counted nor visited.
        if (!draw.cut()) {
            ++paths;
            visit(t);
        }
    } while (draw.next());
    return paths;
}

const std::vector<rt::Text>& ruleTexts(RuleId id) {
    static std::array<std::vector<rt::Text>, kRuleCount> texts;
    static std::array<std::once_flag, kRuleCount> made;
    const auto i = static_cast<std::size_t>(id);
    // call_once builds each rule's list once, even when first calls race; later calls return the
    // kept vector.
    std::call_once(made[i], [&] {
        std::vector<rt::Text>& v = texts[i];
        forEachPath(ruleFn(id), [&](const rt::Text& t) { v.push_back(t); });
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    });
    return texts[i];
}

}  // namespace ws
