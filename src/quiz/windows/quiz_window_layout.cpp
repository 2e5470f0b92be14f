#include "quiz/windows/quiz_window_layout.h"

#include "resources/pictures.h"

namespace quiz {

namespace {

using pf::UnitKind;
constexpr pf::FontSpec kSong1575Bold{"宋体", 21, true};
constexpr pf::FontSpec kSong12Bold{"宋体", 16, true};
constexpr pf::FontSpec kSong12{"宋体", 16};
constexpr pf::FontSpec kSong3975{"宋体", 53};
constexpr pf::FontSpec kSong2175Bold{"宋体", 29, true};
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// clang-format off
constexpr pf::UnitSpec kUnits[] = {
    {.name = "画板1", .kind = UnitKind::FramedPanel, .x = 0, .y = 0, .w = 656, .h = 492,
     .pictures = {res::kQuizBackground}},
    // First on the panel, so every other unit lies above the sliding picture.
    {.name = "出题按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .x = 187, .y = 399, .w = 320, .h = 352,
     .pictures = {res::kSlide}, .transparent = 0xFF00FF},
    {.name = "透明标签1", .kind = UnitKind::TransparentLabel, .parent = "画板1", .x = 6, .y = 43, .w = 176, .h = 24,
     .text = "第 1 题", .font = kSong1575Bold, .fg = 0x000000, .align = kLeft},
    {.name = "正确标签", .kind = UnitKind::TransparentLabel, .parent = "画板1", .x = 30, .y = 100, .w = 160, .h = 15,
     .text = "正确：0 题", .font = kSong12Bold, .fg = 0x0000FF, .align = kLeft},
    {.name = "错误标签", .kind = UnitKind::TransparentLabel, .parent = "画板1", .x = 30, .y = 124, .w = 160, .h = 15,
     .text = "错误：0 题", .font = kSong12Bold, .fg = 0xFF0000, .align = kLeft},
    {.name = "跳过标签", .kind = UnitKind::TransparentLabel, .parent = "画板1", .x = 30, .y = 149, .w = 160, .h = 15,
     .text = "跳过：0 题", .font = kSong12Bold, .fg = 0x008080, .align = kLeft},
    {.name = "标签1", .kind = UnitKind::Label, .parent = "画板1", .x = 223, .y = 264, .w = 240, .h = 56,
     .font = kSong3975, .fg = 0x000000, .bg = 0xFFE7A7, .align = kCentred, .hidden = true},
    {.name = "分组框1", .kind = UnitKind::GroupBox, .parent = "画板1", .x = 503, .y = 95, .w = 131, .h = 192,
     .text = "请选择答案：", .fg = 0x000000, .bg = 0xFFFFFF},
    {.name = "A", .kind = UnitKind::ChoiceButton, .parent = "分组框1", .x = 16, .y = 26, .w = 96, .h = 24,
     .text = "A.", .font = kSong12, .fg = 0xFF0000, .align = kCentred},
    {.name = "B", .kind = UnitKind::ChoiceButton, .parent = "分组框1", .x = 16, .y = 66, .w = 96, .h = 24,
     .text = "B.", .font = kSong12, .fg = 0xFF0000, .align = kCentred},
    {.name = "C", .kind = UnitKind::ChoiceButton, .parent = "分组框1", .x = 16, .y = 106, .w = 96, .h = 24,
     .text = "C.", .font = kSong12, .fg = 0xFF0000, .align = kCentred},
    {.name = "D", .kind = UnitKind::ChoiceButton, .parent = "分组框1", .x = 16, .y = 146, .w = 96, .h = 24,
     .text = "D.", .font = kSong12, .fg = 0xFF0000, .align = kCentred},
    // Sized in points: the feedback mark grows by reading its size back.
    {.name = "答案动画标签", .kind = UnitKind::TransparentLabel, .parent = "画板1", .x = 511, .y = 311, .w = 112, .h = 48,
     .text = "错误", .font = kSong2175Bold, .fg = 0xFF0000, .align = kCentred, .hidden = true, .points = 21.75},
    {.name = "错误提示标签", .kind = UnitKind::TransparentLabel, .parent = "画板1", .x = 255, .y = 381, .w = 240, .h = 32,
     .text = "正确答案是：", .font = kSong1575Bold, .fg = 0x9000FF, .align = kCentred, .hidden = true},
    {.name = "下一题按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .x = 470, .y = 389, .w = 124, .h = 42,
     .pictures = {res::kNextNormal, nullptr, res::kNextPressed}},
    {.name = "图形按钮1", .kind = UnitKind::ImageButton, .parent = "画板1", .x = 73, .y = 415, .w = 56, .h = 56,
     .pictures = {res::kBack}},
    {.name = "关闭按钮", .kind = UnitKind::ImageButton, .x = 611, .y = 13, .w = 30, .h = 30,
     .pictures = {res::kQuizCloseNormal, res::kQuizCloseHover, res::kQuizClosePressed},
     .transparent = 0xFFFFFF},
};
// clang-format on

}  // namespace

std::span<const pf::UnitSpec> quizWindowUnits() { return kUnits; }

}  // namespace quiz
