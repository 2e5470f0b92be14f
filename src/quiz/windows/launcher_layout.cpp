/*
 * Declares the launcher's units as one constant table, which launcherUnits hands out as a span.
 * The window builds its widgets from that table and then finds its buttons and radio buttons by
 * these names. 画板1 covers the whole window and is the parent of the four operation buttons and
 * both radio buttons, while 图形按钮5 has no parent entry. Only 单选框1 starts checked, which is why a
 * new launcher opens at 初级.
 */
#include "quiz/windows/launcher_layout.h"

#include "resources/pictures.h"

namespace quiz {

namespace {

using pf::UnitKind;
// The font that both radio buttons share: bold, at size 20.
constexpr pf::FontSpec kSong20pxBold{"宋体", 20, true};

// clang-format off
constexpr pf::UnitSpec kUnits[] = {
    {.name = "画板1", .kind = UnitKind::FramedPanel, .box = {0, 0, geom::kQuizWidth, geom::kQuizHeight},
     .pictures = {res::kLauncherBackground}},
    {.name = "加按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .box = geom::kAddButton,
     .pictures = {res::kOpAddNormal, res::kOpAddHover}, .transparent = geom::kOperationButtonCut},
    {.name = "减按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .box = geom::kSubtractButton,
     .pictures = {res::kOpSubNormal, res::kOpSubHover}, .transparent = geom::kOperationButtonCut},
    {.name = "乘按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .box = geom::kMultiplyButton,
     .pictures = {res::kOpMulNormal, res::kOpMulHover}, .transparent = geom::kOperationButtonCut},
    {.name = "除按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .box = geom::kDivideButton,
     .pictures = {res::kOpDivNormal, res::kOpDivHover}, .transparent = geom::kOperationButtonCut},
    {.name = "单选框1", .kind = UnitKind::RadioButton, .parent = "画板1", .box = geom::kBeginnerRadio,
     .text = "初级", .font = kSong20pxBold, .fg = 0x0000FF, .bg = geom::kBeginnerRadioColour, .checked = true},
    {.name = "单选框2", .kind = UnitKind::RadioButton, .parent = "画板1", .box = geom::kAdvancedRadio,
     .text = "高级", .font = kSong20pxBold, .fg = 0x0000FF, .bg = geom::kAdvancedRadioColour},
    {.name = "图形按钮5", .kind = UnitKind::ImageButton, .box = geom::kLauncherClose,
     .pictures = {res::kQuizCloseNormal, res::kQuizCloseHover, res::kQuizClosePressed},
     .transparent = geom::kQuizCloseCut},
};
// clang-format on

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const pf::UnitSpec> launcherUnits() { return kUnits; }

}  // namespace quiz
