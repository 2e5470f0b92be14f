// The worksheet pages and their sub-kinds. A worksheet page holds one count row per sub-kind, in
// the order its generator runs them; each sub-kind has its label text, the rules its questions
// are drawn with and how many distinct texts those rules can make. The window's own side of a
// row (unit names, label widths, positions) lives with the window.
#pragma once

#include <array>
#include <span>

#include "worksheet/rules.h"

namespace ws {

// The pages of the main window's tab control, by their index.
enum class Page : int {
    AddSub = 0,  // 加减
    MulDiv = 1,  // 乘除
    Column = 2,  // 竖式
    Clock = 3,   // 钟面
    About = 4,   // 关于
    Help = 5,    // 帮助
};
inline constexpr int kPageCount = 6;
inline constexpr std::array<Page, 4> kWorksheetPages{Page::AddSub, Page::MulDiv, Page::Column,
                                                     Page::Clock};

inline constexpr bool isWorksheet(Page p) { return int(p) >= 0 && int(p) <= int(Page::Clock); }
// The page of a tab index; an index outside 0..5 stops the program.
Page pageAt(int index);

enum class LoopShape {
    Plain,   // one rule until made reaches the count
    Split,   // page 0 row 1: splitAdditions(n) additions, then subtractions up to n
    Shaped,  // page 0 row 3: shape A while made <= lastShapeA(n), then shape B
};

// The additions a Split row makes before its subtractions, for the count n: int(floor(n / 2) + 1).
double splitAdditions(double n);
// A Shaped row with the count n draws shape A while it has made at most this many, n \ 2.
double lastShapeA(double n);

struct SubKind {
    const char* label;  // UTF-8, "◆　..." as the row's label shows it
    LoopShape shape;
    RuleId first;
    // The most the rule makes in every draw order: its distinct texts, less those the prefix
    // search can shut out on the clock page (a one-digit minute once a two-digit minute that
    // begins with it is listed).
    int firstCapacity;
    RuleId second;  // Split and Shaped only
    int secondCapacity;
    // Every text the rows above make is one of this rule's (the clock page's any-minute row):
    // in the worst order each question they make takes one from its capacity.
    bool sharesEarlierRows;
};

// The sub-kinds of a page in row order; empty for the about and help pages.
std::span<const SubKind> subKindsOf(Page page);
// Row `row` (1-based) of a worksheet page; a row outside the page stops the program.
const SubKind& subKind(Page page, int row);

// Questions on one sheet: 30, or 10 on the clock page; 0 for pages without a sheet.
int pageTotal(Page page);

}  // namespace ws
