// The worksheet pages and their sub-kinds: one count row per sub-kind, in the order the
// page's generator runs them. Labels are UTF-8 here; rt::gbk gives the program's text.
#pragma once

#include <span>

namespace ws {

inline constexpr int kPageCount = 6;  // 0..3 worksheets, 4 about, 5 help
inline constexpr int kClockPage = 3;

// The pages of the main window's tab control, by their index.
enum class Page : int {
    AddSub = 0,  // 加减
    MulDiv = 1,  // 乘除
    Column = 2,  // 竖式
    Clock = 3,   // 钟面
    About = 4,   // 关于
    Help = 5,    // 帮助
};

struct SubKind {
    int page;
    int row;                // 1-based, top to bottom
    const char* label;      // "◆　..." as the label shows it
    const char* countBox;   // object name of the count box, "编辑框1"...
    const char* labelUnit;  // object name of the sub-kind label
    const char* tiUnit;     // object name of the "题" label
    int labelWidth;
};

// The sub-kinds of a worksheet page (0..3); empty for the about and help pages.
std::span<const SubKind> subKindsOf(int page);

// Questions on one sheet: 30, or 10 on the clock page; 0 for pages without a sheet.
int pageTotal(int page);

}  // namespace ws
