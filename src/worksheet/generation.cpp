#include "worksheet/generation.h"

#include <array>
#include <cmath>

#include "runtime/number.h"
#include "runtime/random.h"
#include "worksheet/rule_texts.h"

namespace ws {
namespace {

enum class Step { Added, Refused, RanDry };

// One generator run: the list it fills and, per rule, how far the run-dry check has looked.
class Run {
public:
    Run(const BoxReader& read, QuestionList& list) : read_(read), list_(list) {}

    double count(const SubKind& kind) const { return countOf(kind, read_); }

    // Draws one candidate with `rule` and adds it when the list accepts it. After a run of
    // refusals it checks whether any text of the rule is still accepted; if none is, the
    // sub-kind can make nothing more.
    Step attempt(RuleId rule, int& refusals) {
        rt::Text t = ruleFn(rule)(draw_);
        if (list_.search(t) == -1) {
            list_.add(std::move(t));
            refusals = 0;
            return Step::Added;
        }
        if (++refusals < kRefusalsBeforeCheck) return Step::Refused;
        refusals = 0;
        return anyTextLeft(rule) ? Step::Refused : Step::RanDry;
    }

private:
    // The list only grows during a run, so a text refused once stays refused: the texts
    // before the cursor need no second look, and a whole run checks each text about once.
    bool anyTextLeft(RuleId rule) {
        const std::vector<rt::Text>& texts = ruleTexts(rule);
        std::size_t& cursor = cursor_[static_cast<std::size_t>(rule)];
        for (; cursor < texts.size(); ++cursor) {
            if (list_.search(texts[cursor]) == -1) return true;
        }
        return false;
    }

    const BoxReader& read_;
    QuestionList& list_;
    RandomDraw draw_;
    std::array<std::size_t, kRuleCount> cursor_{};
};

GenerationResult ranDry(const SubKind& kind, long long made) {
    return {false, capacityMessage(kind, made)};
}

// The loop, with every count read afresh on each pass.
GenerationResult runPlain(Run& run, const SubKind& kind, RuleId rule) {
    rt::SeedRandom();
    int made = 0;
    int refusals = 0;
    while (!rt::ge(made, run.count(kind))) {
        const Step s = run.attempt(rule, refusals);
        if (s == Step::Added) ++made;
        if (s == Step::RanDry) return ranDry(kind, made);
    }
    return {};
}

// Page 0 row 1: a fixed number of additions, then subtractions up to the count; skipped
// whole, seeding included, when the count is not above 0.
GenerationResult runSplit(Run& run, const SubKind& kind, const SubKindRules& rules) {
    if (!rt::gt(run.count(kind), 0.0)) return {};
    rt::SeedRandom();
    int made = 0;
    int refusals = 0;
    const double additions = rt::intOf(std::floor(run.count(kind) / 2.0) + 1.0);
    while (made < additions) {
        const Step s = run.attempt(rules.first, refusals);
        if (s == Step::Added) ++made;
        if (s == Step::RanDry) return ranDry(kind, made);
    }
    const int madeAdditions = made;
    rt::SeedRandom();
    made = 0;
    refusals = 0;
    while (!rt::ge(made, run.count(kind) - additions)) {
        const Step s = run.attempt(rules.second, refusals);
        if (s == Step::Added) ++made;
        if (s == Step::RanDry) return ranDry(kind, madeAdditions + made);
    }
    return {};
}

// Page 0 row 3: each pass picks its shape from how many this sub-kind has made, so a refused
// candidate is drawn again in the same shape.
GenerationResult runShaped(Run& run, const SubKind& kind, const SubKindRules& rules) {
    rt::SeedRandom();
    int made = 0;
    int refusals = 0;
    while (!rt::ge(made, run.count(kind))) {
        const double h = rt::idiv(run.count(kind), 2.0);
        const RuleId rule = rt::gt(made, h) ? rules.second : rules.first;
        const Step s = run.attempt(rule, refusals);
        if (s == Step::Added) ++made;
        if (s == Step::RanDry) return ranDry(kind, made);
    }
    return {};
}

GenerationResult generatePage(int page, const BoxReader& read, QuestionList& list) {
    if (auto refusal = CheckCapacity(page, read)) return {false, std::move(*refusal)};
    Run run(read, list);
    for (const SubKind& kind : subKindsOf(page)) {
        const SubKindRules& rules = rulesOf(page, kind.row);
        GenerationResult r;
        switch (rules.shape) {
            case LoopShape::Plain:
                r = runPlain(run, kind, rules.first);
                break;
            case LoopShape::Split:
                r = runSplit(run, kind, rules);
                break;
            case LoopShape::Shaped:
                r = runShaped(run, kind, rules);
                break;
        }
        if (!r.ok) return r;
    }
    return {};
}

}  // namespace

GenerationResult GenerateAddSubQuestions(const BoxReader& read, QuestionList& list) {
    return generatePage(0, read, list);
}

GenerationResult GenerateMulDivQuestions(const BoxReader& read, QuestionList& list) {
    return generatePage(1, read, list);
}

GenerationResult GenerateColumnQuestions(const BoxReader& read, QuestionList& list) {
    return generatePage(2, read, list);
}

GenerationResult GenerateClockQuestions(const BoxReader& read, QuestionList& list) {
    return generatePage(kClockPage, read, list);
}

GenerationResult GenerateForPage(int page, const BoxReader& read, QuestionList& list) {
    switch (page) {
        case 0:
            return GenerateAddSubQuestions(read, list);
        case 1:
            return GenerateMulDivQuestions(read, list);
        case 2:
            return GenerateColumnQuestions(read, list);
        case kClockPage:
            return GenerateClockQuestions(read, list);
        default:
            return {};
    }
}

}  // namespace ws
