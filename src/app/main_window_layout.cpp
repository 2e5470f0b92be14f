#include "app/main_window_layout.h"

#include "resources/pictures.h"

namespace app {

namespace {

using pf::UnitKind;
constexpr pf::FontSpec kSong9{"宋体", 12};
constexpr pf::FontSpec kSong10{"宋体", 14};
constexpr pf::FontSpec kSong14{"宋体", 19};
constexpr pf::FontSpec kSong15Bold{"宋体", 21, true};
constexpr pf::FontSpec kKai18Italic{"楷体_GB2312", 24, false, true};
constexpr int kPageGrey = 0xE6E6E6;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// clang-format off
constexpr pf::UnitSpec kUnits[] = {
    {.name = "图形按钮_最小化", .kind = UnitKind::ImageButton, .x = 281, .y = 2, .w = 21, .h = 21,
     .pictures = {res::kMinimiseNormal, res::kMinimiseHover}, .transparent = 0xFFFFFF},
    {.name = "图形按钮_关闭窗口", .kind = UnitKind::ImageButton, .x = 305, .y = 2, .w = 21, .h = 21,
     .pictures = {res::kCloseNormal, res::kCloseHover}, .transparent = 0xFFFFFF},
    {.name = "透明标签_窗口标题", .kind = UnitKind::TransparentLabel, .x = 120, .y = 5, .w = 136, .h = 16,
     .text = "童算星V3.0", .font = kSong14, .fg = 0x000000, .align = kLeft},
    {.name = "图形按钮_题型菜单", .kind = UnitKind::ImageButton, .x = 17, .y = 42, .w = 74, .h = 22,
     .pictures = {res::kMenuPageNormal, res::kMenuPageHover, res::kMenuPagePressed}},
    {.name = "图形按钮_生成菜单", .kind = UnitKind::ImageButton, .x = 93, .y = 42, .w = 74, .h = 22,
     .pictures = {res::kMenuOutputNormal, res::kMenuOutputHover, res::kMenuOutputPressed}},
    {.name = "图形按钮_帮助菜单", .kind = UnitKind::ImageButton, .x = 169, .y = 42, .w = 74, .h = 22,
     .pictures = {res::kMenuHelpNormal, res::kMenuHelpHover, res::kMenuHelpPressed}},
    {.name = "图形按钮_快捷打印", .kind = UnitKind::ImageButton, .x = 249, .y = 43, .w = 22, .h = 22,
     .pictures = {res::kQuickPrintNormal, res::kQuickPrintHover, res::kQuickPrintPressed}},
    {.name = "透明标签_题型说明", .kind = UnitKind::TransparentLabel, .x = 43, .y = 76, .w = 286, .h = 16,
     .text = "题型设置（总数：30题）", .font = kSong10, .fg = 0xFFFFFF, .align = kCentred},
    {.name = "选择夹1", .kind = UnitKind::TabControl, .x = 17, .y = 103, .w = 336, .h = 272},
    {.name = "画板_状态条", .kind = UnitKind::DrawPanel, .x = 37, .y = 378, .w = 306, .h = 15,
     .pictures = {res::kStatusStrip}},
    {.name = "透明标签_滚动条", .kind = UnitKind::TransparentLabel, .parent = "画板_状态条",
     .x = 0, .y = 0, .w = 306, .h = 16, .text = kCreditLine, .fg = 0x0000FF, .align = kCentred},
    {.name = "组合框1", .kind = UnitKind::ComboBox, .x = 32, .y = 199, .w = 152, .h = 20,
     .fg = 0x000000, .bg = 0xFFFFFF, .hidden = true},
    {.name = "画板_时钟", .kind = UnitKind::ClockPanel, .x = 133, .y = 152, .w = 128, .h = 128,
     .hidden = true},
    {.name = "通用提供者1", .kind = UnitKind::SheetProvider, .x = 280, .y = 166, .w = 32, .h = 24,
     .hidden = true},
    {.name = "数据源1", .kind = UnitKind::SheetSource, .x = 40, .y = 230, .w = 132, .h = 22,
     .hidden = true},
    {.name = "表格1", .kind = UnitKind::SheetGrid, .x = 272, .y = 214, .w = 40, .h = 32,
     .hidden = true},

    // The about page.
    {.name = "图片框1", .kind = UnitKind::PictureBox, .parent = "选择夹1", .page = 4,
     .x = 23, .y = 16, .w = 33, .h = 33, .pictures = {res::kIcon}},
    {.name = "标签23", .kind = UnitKind::Label, .parent = "选择夹1", .page = 4,
     .x = 103, .y = 4, .w = 176, .h = 32, .text = "星答乐园", .font = kSong15Bold, .fg = 0x0000FF,
     .bg = kPageGrey, .align = kLeft},
    {.name = "标签24", .kind = UnitKind::Label, .parent = "选择夹1", .page = 4,
     .x = 191, .y = 30, .w = 128, .h = 32, .text = "卷 作 坊", .font = kKai18Italic, .fg = 0x008000,
     .bg = kPageGrey, .align = Qt::AlignRight | Qt::AlignVCenter, .raised = true},
    {.name = "标签25", .kind = UnitKind::Label, .parent = "选择夹1", .page = 4,
     .x = 105, .y = 111, .w = 199, .h = 116, .text = kAboutText, .font = kSong10, .fg = 0x0000FF,
     .bg = kPageGrey, .align = Qt::AlignHCenter | Qt::AlignTop, .raised = true, .wrap = true},
    {.name = "标签22", .kind = UnitKind::Label, .parent = "选择夹1", .page = 4,
     .x = 83, .y = 5, .w = 5, .h = 246, .bg = kPageGrey},
    {.name = "标签21", .kind = UnitKind::Label, .parent = "选择夹1", .page = 4,
     .x = 1, .y = 66, .w = 365, .h = 5, .bg = kPageGrey},

    // The help page; its text is set from the help table.
    {.name = "编辑框_帮助", .kind = UnitKind::ReadOnlyText, .parent = "选择夹1", .page = 5,
     .x = 5, .y = 6, .w = 328, .h = 240, .font = kSong9, .fg = 0x000000, .bg = kPageGrey},
};
// clang-format on

constexpr PageLook kPageLooks[] = {
    {"题型设置 － 加减法计算（总数：30题）", true, true, true},
    {"题型设置 － 乘除法计算（总数：30题）", true, true, true},
    {"题型设置 － 简单竖式（总数：30题）", true, true, true},
    {"题型设置 － 看钟面识时间（总数：10题）", false, true, true},
    {"", false, false, false},
    {"使用帮助", false, false, false},
};
static_assert(std::size(kPageLooks) == ws::kPageCount);

}  // namespace

std::span<const pf::UnitSpec> mainWindowUnits() { return kUnits; }

const PageLook& pageLook(ws::Page page) { return kPageLooks[int(ws::pageAt(int(page)))]; }

}  // namespace app
