#include "worksheet/generation.h"

#include <array>

#include "runtime/number.h"
#include "runtime/random.h"
#include "worksheet/rule_texts.h"

namespace ws {
namespace {

enum class Step { Added, Refused, RanDry };

// One generator run: the list it fills and, per rule, how far the run-dry check has looked.
class Run {
public:
    explicit Run(QuestionList& list) : list_(list) {}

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

    QuestionList& list_;
    RandomDraw draw_;
    std::array<std::size_t, kRuleCount> cursor_{};
};

GenerationResult ranDry(const SubKind& kind, long long made) {
    return {false, capacityMessage(kind, made)};
}

GenerationResult runPlain(Run& run, const SubKind& kind, double wanted) {
    rt::SeedRandom();
    int made = 0;
    int refusals = 0;
    while (!rt::ge(made, wanted)) {
        const Step s = run.attempt(kind.first, refusals);
        if (s == Step::Added) ++made;
        if (s == Step::RanDry) return ranDry(kind, made);
    }
    return {};
}

// Page 0 row 1: a fixed number of additions, then subtractions up to the count; skipped
// whole, seeding included, when the count is not above 0.
GenerationResult runSplit(Run& run, const SubKind& kind, double wanted) {
    if (!rt::gt(wanted, 0.0)) return {};
    rt::SeedRandom();
    int made = 0;
    int refusals = 0;
    const double additions = splitAdditions(wanted);
    while (made < additions) {
        const Step s = run.attempt(kind.first, refusals);
        if (s == Step::Added) ++made;
        if (s == Step::RanDry) return ranDry(kind, made);
    }
    const int madeAdditions = made;
    rt::SeedRandom();
    made = 0;
    refusals = 0;
    while (!rt::ge(made, wanted - additions)) {
        const Step s = run.attempt(kind.second, refusals);
        if (s == Step::Added) ++made;
        if (s == Step::RanDry) return ranDry(kind, madeAdditions + made);
    }
    return {};
}

// Page 0 row 3: each pass picks its shape from how many this sub-kind has made, so a refused
// candidate is drawn again in the same shape.
GenerationResult runShaped(Run& run, const SubKind& kind, double wanted) {
    rt::SeedRandom();
    int made = 0;
    int refusals = 0;
    const double lastA = lastShapeA(wanted);
    while (!rt::ge(made, wanted)) {
        const RuleId rule = rt::gt(made, lastA) ? kind.second : kind.first;
        const Step s = run.attempt(rule, refusals);
        if (s == Step::Added) ++made;
        if (s == Step::RanDry) return ranDry(kind, made);
    }
    return {};
}

GenerationResult generatePage(Page page, const Counts& counts, QuestionList& list) {
    Run run(list);
    const auto kinds = subKindsOf(page);
    for (int row = 1; row <= int(kinds.size()); ++row) {
        const SubKind& kind = kinds[std::size_t(row - 1)];
        const double wanted = countOf(page, counts, row);
        GenerationResult r;
        switch (kind.shape) {
            case LoopShape::Plain:
                r = runPlain(run, kind, wanted);
                break;
            case LoopShape::Split:
                r = runSplit(run, kind, wanted);
                break;
            case LoopShape::Shaped:
                r = runShaped(run, kind, wanted);
                break;
        }
        if (!r.ok) return r;
    }
    return {};
}

}  // namespace

GenerationResult GenerateAddSubQuestions(const Counts& counts, QuestionList& list) {
    return generatePage(Page::AddSub, counts, list);
}

GenerationResult GenerateMulDivQuestions(const Counts& counts, QuestionList& list) {
    return generatePage(Page::MulDiv, counts, list);
}

GenerationResult GenerateColumnQuestions(const Counts& counts, QuestionList& list) {
    return generatePage(Page::Column, counts, list);
}

GenerationResult GenerateClockQuestions(const Counts& counts, QuestionList& list) {
    return generatePage(Page::Clock, counts, list);
}

GenerationResult GenerateForPage(Page page, const Counts& counts, QuestionList& list) {
    switch (page) {
        case Page::AddSub:
            return GenerateAddSubQuestions(counts, list);
        case Page::MulDiv:
            return GenerateMulDivQuestions(counts, list);
        case Page::Column:
            return GenerateColumnQuestions(counts, list);
        case Page::Clock:
            return GenerateClockQuestions(counts, list);
        case Page::About:
        case Page::Help:
            return {};
    }
    return {};
}

}  // namespace ws
