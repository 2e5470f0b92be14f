// Shared fixtures of the worksheet tests: count boxes held in a map, a fixed tick source, and
// an independent model of the generator for hand-stepped expectations.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/random.h"
#include "runtime/text.h"
#include "worksheet/counts.h"
#include "worksheet/pages.h"

namespace wstest {

// The count boxes of the main window, by object name; a missing box reads as empty.
class Boxes {
public:
    Boxes() = default;
    // Contents (UTF-8) of the page's boxes in row order; missing trailing rows stay empty.
    Boxes(int page, const std::vector<std::string>& contents) {
        const auto kinds = ws::subKindsOf(page);
        for (std::size_t i = 0; i < contents.size() && i < kinds.size(); ++i) {
            set(kinds[i].countBox, contents[i]);
        }
    }
    void set(const std::string& box, const std::string& utf8) { boxes_[box] = rt::gbk(utf8); }
    ws::BoxReader reader() const {
        return [this](std::string_view name) {
            const auto it = boxes_.find(std::string(name));
            return it == boxes_.end() ? rt::Text{} : it->second;
        };
    }

private:
    std::map<std::string, rt::Text> boxes_;
};

// The generator as the program documents it, written out again for the tests.
struct LcgModel {
    std::uint32_t x = 1;
    std::uint32_t seedings = 0;
    std::uint32_t tick = 0;

    int next() {
        x = x * 214013u + 2531011u;
        return static_cast<int>((x >> 16) & 0x7FFF);
    }
    int R(int lo, int hi) {  // bounds already non-negative and ordered
        return lo == hi ? lo : lo + next() % (hi - lo + 1);
    }
    void seed() {
        const std::uint32_t s = tick + seedings;
        seedings += s % 256 + 100;
        x = s;
    }
};

inline constexpr std::uint32_t kFixedTick = 5000;

// Every test in this fixture starts from the start-up state with the clock stopped.
class FixedRandom : public ::testing::Test {
protected:
    void SetUp() override {
        rt::resetRandom();
        rt::setTickSource([] { return kFixedTick; });
    }
    void TearDown() override { rt::resetRandom(); }

    static LcgModel model() { return LcgModel{1, 0, kFixedTick}; }
};

inline std::vector<std::string> utf8All(const std::vector<rt::Text>& texts) {
    std::vector<std::string> out;
    for (const rt::Text& t : texts) out.push_back(rt::utf8(t));
    return out;
}

}  // namespace wstest
