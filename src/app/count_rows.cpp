/*
 * Maps each page to its table of rows, each naming an edit box, two labels and a number, and gives
 * where a row's pieces sit on its page. countRowsOf and rowPlaces are independent: one picks the
 * table, the other computes places from the row number alone.
 */
#include "app/count_rows.h"

namespace app {
namespace {

constexpr CountRow kAddSub[] = {
    {"编辑框1", "标签1", "标签2", 152},   {"编辑框2", "标签4", "标签3", 200},
    {"编辑框3", "标签6", "标签5", 211},   {"编辑框4", "标签8", "标签7", 152},
    {"编辑框5", "标签9", "标签10", 152},  {"编辑框6", "标签11", "标签12", 152},
    {"编辑框7", "标签13", "标签14", 152}, {"编辑框8", "标签15", "标签16", 152},
    {"编辑框9", "标签17", "标签18", 152}, {"编辑框10", "标签19", "标签20", 152},
};

constexpr CountRow kMulDiv[] = {
    {"编辑框21", "标签38", "标签43", 152}, {"编辑框22", "标签44", "标签42", 152},
    {"编辑框23", "标签41", "标签40", 167}, {"编辑框24", "标签39", "标签37", 167},
    {"编辑框25", "标签26", "标签27", 218}, {"编辑框26", "标签28", "标签45", 213},
};

constexpr CountRow kColumn[] = {
    {"编辑框31", "标签56", "标签55", 152},
    {"编辑框32", "标签54", "标签53", 200},
    {"编辑框33", "标签52", "标签51", 211},
    {"编辑框34", "标签50", "标签49", 152},
};

constexpr CountRow kClock[] = {
    {"编辑框41", "标签36", "标签35", 152},
    {"编辑框42", "标签34", "标签33", 200},
    {"编辑框43", "标签32", "标签31", 211},
    {"编辑框44", "标签30", "标签29", 152},
};

}  // namespace

std::span<const CountRow> countRowsOf(ws::Page page) {
    switch (page) {
        case ws::Page::AddSub:
            return kAddSub;
        case ws::Page::MulDiv:
            return kMulDiv;
        case ws::Page::Column:
            return kColumn;
        case ws::Page::Clock:
            return kClock;
        case ws::Page::About:
        case ws::Page::Help:
            // About and Help have no rows; the return after the switch also gives an empty span
            // for a value outside the listed pages.
            return {};
    }
    return {};
}

RowPlaces rowPlaces(ws::Page page, int row) {
    // Rows count from 1 and sit 24 pixels apart, so row 3 gives step 48.
    const int step = 24 * (row - 1);
    if (page == ws::Page::AddSub) {
        // The stored rows of this page drift one pixel right after rows 4 and 9.
        const int shift = row <= 4 ? 0 : (row <= 9 ? 1 : 2);
        return {24 + shift, 9 + step, 244 + shift, 8 + step, 291 + shift, 9 + step};
    }
    // All other pages use the same places, with no drift.
    return {26, 12 + step, 246, 12 + step, 293, 13 + step};
}

}  // namespace app
