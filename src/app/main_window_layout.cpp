/*
 * Holds the main window's layout as constant tables. The unit specs cover the window chrome, the
 * hidden data units and the about and help pages, and there is one PageLook row per tab page.
 * mainWindowUnits hands the unit table to pf::buildUnits, and pageLook picks the row that
 * RefreshPageTitle applies. Compile-time checks tie the page-look rows to the ws::Page order, so
 * the rows must change whenever the pages do.
 */
#include "app/main_window_layout.h"

#include "platform/sheet/clock_panel.h"
#include "platform/sheet/sheet_grid.h"
#include "platform/sheet/sheet_provider.h"
#include "platform/sheet/sheet_source.h"
#include "resources/pictures.h"
#include "resources/window_geometry.h"
#include "runtime/enum_rows.h"

namespace app {

namespace {

using pf::UnitKind;
// Font specs give the family and the pixel size, then optional bold and italic flags; kSong12px
// for the count rows and the help text is in the header.
constexpr pf::FontSpec kSong14px{"宋体", 14};
constexpr pf::FontSpec kSong19px{"宋体", 19};
constexpr pf::FontSpec kSong21pxBold{"宋体", 21, true};
constexpr pf::FontSpec kKai24pxItalic{"楷体_GB2312", 24, false, true};
using geom::kPageGrey;
// The page enum values serve as the 选择夹1 page indices for the units placed on the about and help
// pages.
constexpr int kAboutPage = int(ws::Page::About);
constexpr int kHelpPage = int(ws::Page::Help);
// Both alignments keep text vertically centred. 标签25 uses top alignment instead, because its text
// wraps.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// clang-format off
constexpr pf::UnitSpec kUnits[] = {
    {.name = "图形按钮_最小化", .kind = UnitKind::ImageButton, .box = geom::kMinimiseButton,
     .pictures = {res::kMinimiseNormal, res::kMinimiseHover}, .transparent = geom::kRoundButtonCut},
    {.name = "图形按钮_关闭窗口", .kind = UnitKind::ImageButton, .box = geom::kCloseButton,
     .pictures = {res::kCloseNormal, res::kCloseHover}, .transparent = geom::kRoundButtonCut},
    {.name = "透明标签_窗口标题", .kind = UnitKind::TransparentLabel, .box = geom::kWindowTitle,
     .text = "童算星V3.0", .font = kSong19px, .fg = 0x000000, .align = kLeft},
    {.name = "图形按钮_题型菜单", .kind = UnitKind::ImageButton, .box = geom::kPageMenuButton,
     .pictures = {res::kMenuPageNormal, res::kMenuPageHover, res::kMenuPagePressed}},
    {.name = "图形按钮_生成菜单", .kind = UnitKind::ImageButton, .box = geom::kOutputMenuButton,
     .pictures = {res::kMenuOutputNormal, res::kMenuOutputHover, res::kMenuOutputPressed}},
    {.name = "图形按钮_帮助菜单", .kind = UnitKind::ImageButton, .box = geom::kHelpMenuButton,
     .pictures = {res::kMenuHelpNormal, res::kMenuHelpHover, res::kMenuHelpPressed}},
    {.name = "图形按钮_快捷打印", .kind = UnitKind::ImageButton, .box = geom::kQuickPrintButton,
     .pictures = {res::kQuickPrintNormal, res::kQuickPrintHover, res::kQuickPrintPressed}},
    {.name = "透明标签_题型说明", .kind = UnitKind::TransparentLabel, .box = geom::kPageTitle,
     .text = "题型设置（总数：30题）", .font = kSong14px, .fg = 0xFFFFFF, .align = kCentred},
    {.name = "选择夹1", .kind = UnitKind::TabControl, .box = geom::kTabControl},
    {.name = "画板_状态条", .kind = UnitKind::DrawPanel, .box = geom::kStatusStrip,
     .pictures = {res::kStatusStrip}},
    {.name = "透明标签_滚动条", .kind = UnitKind::TransparentLabel, .parent = "画板_状态条",
     .box = {0, 0, 306, 16}, .text = kCreditLine, .fg = 0x0000FF, .align = kCentred},
    {.name = "组合框1", .kind = UnitKind::ComboBox, .box = {32, 199, 152, 20},
     .fg = 0x000000, .bg = 0xFFFFFF, .hidden = true},
    {.name = "画板_时钟", .kind = UnitKind::Made, .box = {133, 152, 128, 128},
     .hidden = true, .make = pf::makeUnit<pf::ClockPanel>},
    {.name = "通用提供者1", .kind = UnitKind::Made, .box = {280, 166, 32, 24},
     .hidden = true, .make = pf::makeUnit<pf::SheetProvider>},
    {.name = "数据源1", .kind = UnitKind::Made, .box = {40, 230, 132, 22},
     .hidden = true, .make = pf::makeUnit<pf::SheetSource>},
    {.name = "表格1", .kind = UnitKind::Made, .box = {272, 214, 40, 32},
     .hidden = true, .make = pf::makeUnit<pf::SheetGrid>},

    // The about page.
    {.name = "图片框1", .kind = UnitKind::PictureBox, .parent = "选择夹1", .page = kAboutPage,
     .box = {23, 16, 33, 33}, .pictures = {res::kIcon}},
    {.name = "标签23", .kind = UnitKind::Label, .parent = "选择夹1", .page = kAboutPage,
     .box = {103, 4, 176, 32}, .text = "星答乐园", .font = kSong21pxBold, .fg = 0x0000FF,
     .bg = kPageGrey, .align = kLeft},
    {.name = "标签24", .kind = UnitKind::Label, .parent = "选择夹1", .page = kAboutPage,
     .box = {191, 30, 128, 32}, .text = "卷 作 坊", .font = kKai24pxItalic, .fg = 0x008000,
     .bg = kPageGrey, .align = Qt::AlignRight | Qt::AlignVCenter, .raised = true},
    {.name = "标签25", .kind = UnitKind::Label, .parent = "选择夹1", .page = kAboutPage,
     .box = {105, 111, 199, 116}, .text = kAboutText, .font = kSong14px, .fg = 0x0000FF,
     .bg = kPageGrey, .align = Qt::AlignHCenter | Qt::AlignTop, .raised = true, .wrap = true},
    {.name = "标签22", .kind = UnitKind::Label, .parent = "选择夹1", .page = kAboutPage,
     .box = {83, 5, 5, 246}, .bg = kPageGrey},
    {.name = "标签21", .kind = UnitKind::Label, .parent = "选择夹1", .page = kAboutPage,
     .box = {1, 66, 365, 5}, .bg = kPageGrey},

    // The help page; its text is set from the help table.
    {.name = "编辑框_帮助", .kind = UnitKind::ReadOnlyText, .parent = "选择夹1", .page = kHelpPage,
     .box = {5, 6, 328, 240}, .font = kSong12px, .fg = 0x000000, .bg = kPageGrey},
};
// clang-format on

constexpr PageLook kPageLooks[] = {
    {ws::Page::AddSub, "加减", "题型设置 － 加减法计算（总数：30题）", true, true, true},
    {ws::Page::MulDiv, "乘除", "题型设置 － 乘除法计算（总数：30题）", true, true, true},
    {ws::Page::Column, "竖式", "题型设置 － 简单竖式（总数：30题）", true, true, true},
    {ws::Page::Clock, "钟面", "题型设置 － 看钟面识时间（总数：10题）", false, true, true},
    {ws::Page::About, "关于", "", false, false, false},
    {ws::Page::Help, "帮助", "使用帮助", false, false, false},
};
// Checks, by each row's page field, that the rows follow the ws::Page order up to Help.
static_assert(rt::rowsFollowEnum(kPageLooks, &PageLook::page, ws::Page::Help));
// Together with the order check, this means each of the kPageCount pages the constructor loops
// over has exactly one row.
static_assert(std::size(kPageLooks) == ws::kPageCount);

}  // namespace

// The table order is the build order, parents before children: 画板_状态条 precedes 透明标签_滚动条, and 选择夹1
// precedes its page units.
std::span<const pf::UnitSpec> mainWindowUnits() { return kUnits; }

// For example, pageLook(ws::Page::Clock) gives the 钟面 row: save disabled, with print and quick
// print enabled.
const PageLook& pageLook(ws::Page page) { return rt::rowOf(kPageLooks, ws::pageAt(int(page))); }

}  // namespace app
