#include "quiz/windows/launcher_layout.h"

#include "resources/pictures.h"

namespace quiz {

namespace {

using pf::UnitKind;
constexpr pf::FontSpec kSong15Bold{"宋体", 20, true};
constexpr int kCyan = 0x00FFFF;
constexpr int kWhite = 0xFFFFFF;

// clang-format off
constexpr pf::UnitSpec kUnits[] = {
    {.name = "画板1", .kind = UnitKind::FramedPanel, .x = 0, .y = 0, .w = 656, .h = 492,
     .pictures = {res::kLauncherBackground}},
    {.name = "加按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .x = 217, .y = 49, .w = 184, .h = 168,
     .pictures = {res::kOpAddNormal, res::kOpAddHover}, .transparent = kCyan},
    {.name = "减按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .x = 418, .y = 49, .w = 184, .h = 168,
     .pictures = {res::kOpSubNormal, res::kOpSubHover}, .transparent = kCyan},
    {.name = "乘按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .x = 217, .y = 243, .w = 184, .h = 168,
     .pictures = {res::kOpMulNormal, res::kOpMulHover}, .transparent = kCyan},
    {.name = "除按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .x = 418, .y = 243, .w = 184, .h = 168,
     .pictures = {res::kOpDivNormal, res::kOpDivHover}, .transparent = kCyan},
    {.name = "单选框1", .kind = UnitKind::RadioButton, .parent = "画板1", .x = 26, .y = 442, .w = 64, .h = 24,
     .text = "初级", .font = kSong15Bold, .fg = 0x0000FF, .bg = 0xBAE4F7, .checked = true},
    {.name = "单选框2", .kind = UnitKind::RadioButton, .parent = "画板1", .x = 94, .y = 442, .w = 68, .h = 24,
     .text = "高级", .font = kSong15Bold, .fg = 0x0000FF, .bg = 0xD4F0FF},
    {.name = "图形按钮5", .kind = UnitKind::ImageButton, .x = 603, .y = 21, .w = 30, .h = 30,
     .pictures = {res::kQuizCloseNormal, res::kQuizCloseHover, res::kQuizClosePressed},
     .transparent = kWhite},
};
// clang-format on

}  // namespace

std::span<const pf::UnitSpec> launcherUnits() { return kUnits; }

}  // namespace quiz
