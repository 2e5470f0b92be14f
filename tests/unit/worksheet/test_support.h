// Shared fixtures of the worksheet tests: the contents of a page's count boxes, a fixed
// tick source, making a sheet from a set of boxes, and byte strings written out.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/number.h"
#include "runtime/random.h"
#include "runtime/text.h"
#include "worksheet/counts.h"
#include "worksheet/make_sheet.h"
#include "worksheet/pages.h"

namespace wstest {

using ws::Page;

// What the count boxes of a page hold (UTF-8), in row order; rows not given stay empty. The
// counts are the contents read with num, as the window reads its boxes.
class Boxes {
public:
    Boxes(Page page, const std::vector<std::string>& contents) : page_(page) {
        contents_.resize(ws::subKindsOf(page).size());
        for (std::size_t i = 0; i < contents.size() && i < contents_.size(); ++i) {
            contents_[i] = rt::gbk(contents[i]);
        }
    }
    // Row `row` (1-based) holds `utf8`.
    void set(int row, const std::string& utf8) {
        contents_.at(std::size_t(row - 1)) = rt::gbk(utf8);
    }
    Page page() const { return page_; }
    ws::Counts counts() const {
        ws::Counts c;
        for (const rt::Text& t : contents_) c.push_back(rt::num(t));
        return c;
    }

private:
    Page page_;
    std::vector<rt::Text> contents_;
};

// A byte string written out byte by byte: bytes({0xC4, 0xEA, 0}).
inline std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += char(v);
    return s;
}

inline constexpr std::uint32_t kFixedTick = 5000;

// Every test in this fixture starts from the start-up state with the clock stopped.
class FixedRandom : public ::testing::Test {
protected:
    void SetUp() override {
        rt::resetRandom();
        rt::setTickSource([] { return kFixedTick; });
    }
    void TearDown() override { rt::resetRandom(); }
};

// makeSheet with what the boxes hold and no go-ahead to ask: made, or refused with the
// message. The sheet order it draws is not looked at.
inline ws::MakeSheetResult makeSheet(const Boxes& boxes, ws::QuestionList& list) {
    std::vector<int> sheetOrder;
    return ws::makeSheet(
        boxes.page(), [&] { return boxes.counts(); }, {}, list, sheetOrder);
}

inline std::vector<std::string> utf8All(const std::vector<rt::Text>& texts) {
    std::vector<std::string> out;
    for (const rt::Text& t : texts) out.push_back(rt::utf8(t));
    return out;
}

}  // namespace wstest
