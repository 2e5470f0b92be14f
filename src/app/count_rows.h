// The main window's side of the count rows on the four worksheet pages: for each sub-kind, the
// units of its row (sub-kind label, count box, "题" label), the label's width, and where the
// row stands on its page. The sub-kinds themselves (label texts, rules) are worksheet/pages.h.
#pragma once

#include <span>

#include "worksheet/pages.h"

namespace app {

struct CountRow {
    const char* countBox;    // 编辑框1 ...
    const char* labelUnit;   // the sub-kind label
    const char* suffixUnit;  // the "题" label after the count box
    int labelWidth;
};

// The rows of a worksheet page in row order (as many as the page has sub-kinds); empty for the
// about and help pages.
std::span<const CountRow> countRowsOf(ws::Page page);

// The sizes of a row's units; the sub-kind label is as wide as its row's labelWidth.
inline constexpr int kSubKindLabelHeight = 18;
inline constexpr int kCountBoxWidth = 40;
inline constexpr int kCountBoxHeight = 18;
inline constexpr int kSuffixLabelWidth = 17;
inline constexpr int kSuffixLabelHeight = 16;

// Positions on the tab page (left, top) of a row's three units; row is 1-based.
struct RowPlaces {
    int labelX, labelY;
    int boxX, boxY;
    int suffixX, suffixY;
};
RowPlaces rowPlaces(ws::Page page, int row);

}  // namespace app
