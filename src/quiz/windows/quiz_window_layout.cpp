/*
 * Holds the quiz window's units as one constant table, read through quizWindowUnits. A framed
 * panel the size of the quiz window is the parent of most units. The four choice buttons name the
 * answer group as their parent instead, at one x and 40-pixel steps down it (26, 66, 106, 146).
 * The panel and the close button name no parent. The question, mark and hint labels start hidden.
 */
#include "quiz/windows/quiz_window_layout.h"

#include "resources/pictures.h"

namespace quiz {

namespace {

using pf::UnitKind;
// Fonts are given by family, pixel size and, for the bold ones, a third field set to true. The 21
// px bold face serves both the question number and the hint, and the 16 px bold one serves the
// three counters. The mark label's 21.75 points equals 29 × 72 / 96, the 29 px of its font at 96
// dots per inch.
constexpr pf::FontSpec kSong21pxBold{"宋体", 21, true};
constexpr pf::FontSpec kSong16pxBold{"宋体", 16, true};
constexpr pf::FontSpec kSong16px{"宋体", 16};
constexpr pf::FontSpec kSong53px{"宋体", 53};
constexpr pf::FontSpec kSong29pxBold{"宋体", 29, true};
// The question number and the counters are left-aligned. The question, the choices, the mark and
// the hint are centred. Both alignments centre vertically.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// clang-format off
constexpr pf::UnitSpec kUnits[] = {
    {.name = "画板1", .kind = UnitKind::FramedPanel, .box = {0, 0, geom::kQuizWidth, geom::kQuizHeight},
     .pictures = {res::kQuizBackground}},
    // First on the panel, so every other unit lies above the sliding picture.
    {.name = "出题按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .box = geom::kSlideCard,
     .pictures = {res::kSlide}, .transparent = geom::kSlideCut},
    {.name = "透明标签1", .kind = UnitKind::TransparentLabel, .parent = "画板1", .box = geom::kNumberLabel,
     .text = "第 1 题", .font = kSong21pxBold, .fg = 0x000000, .align = kLeft},
    {.name = "正确标签", .kind = UnitKind::TransparentLabel, .parent = "画板1", .box = geom::kRightLabel,
     .text = "正确：0 题", .font = kSong16pxBold, .fg = 0x0000FF, .align = kLeft},
    {.name = "错误标签", .kind = UnitKind::TransparentLabel, .parent = "画板1", .box = geom::kWrongLabel,
     .text = "错误：0 题", .font = kSong16pxBold, .fg = 0xFF0000, .align = kLeft},
    {.name = "跳过标签", .kind = UnitKind::TransparentLabel, .parent = "画板1", .box = geom::kSkipLabel,
     .text = "跳过：0 题", .font = kSong16pxBold, .fg = 0x008080, .align = kLeft},
    {.name = "标签1", .kind = UnitKind::Label, .parent = "画板1", .box = geom::kQuestionLabel,
     .font = kSong53px, .fg = 0x000000, .bg = geom::kQuestionLabelColour, .align = kCentred, .hidden = true},
    {.name = "分组框1", .kind = UnitKind::GroupBox, .parent = "画板1", .box = geom::kAnswerGroup,
     .text = "请选择答案：", .fg = 0x000000, .bg = 0xFFFFFF},
    {.name = "A", .kind = UnitKind::ChoiceButton, .parent = "分组框1", .box = {16, 26, 96, 24},
     .text = "A.", .font = kSong16px, .fg = 0xFF0000, .align = kCentred},
    {.name = "B", .kind = UnitKind::ChoiceButton, .parent = "分组框1", .box = {16, 66, 96, 24},
     .text = "B.", .font = kSong16px, .fg = 0xFF0000, .align = kCentred},
    {.name = "C", .kind = UnitKind::ChoiceButton, .parent = "分组框1", .box = {16, 106, 96, 24},
     .text = "C.", .font = kSong16px, .fg = 0xFF0000, .align = kCentred},
    {.name = "D", .kind = UnitKind::ChoiceButton, .parent = "分组框1", .box = {16, 146, 96, 24},
     .text = "D.", .font = kSong16px, .fg = 0xFF0000, .align = kCentred},
    // Sized in points: the feedback mark grows by reading its size back.
    {.name = "答案动画标签", .kind = UnitKind::TransparentLabel, .parent = "画板1", .box = geom::kMarkLabel,
     .text = "错误", .font = kSong29pxBold, .fg = 0xFF0000, .align = kCentred, .hidden = true, .points = 21.75},
    {.name = "错误提示标签", .kind = UnitKind::TransparentLabel, .parent = "画板1", .box = geom::kHintLabel,
     .text = "正确答案是：", .font = kSong21pxBold, .fg = 0x9000FF, .align = kCentred, .hidden = true},
    {.name = "下一题按钮", .kind = UnitKind::ImageButton, .parent = "画板1", .box = geom::kNextButton,
     .pictures = {res::kNextNormal, nullptr, res::kNextPressed}},
    {.name = "图形按钮1", .kind = UnitKind::ImageButton, .parent = "画板1", .box = geom::kBackButton,
     .pictures = {res::kBack}},
    {.name = "关闭按钮", .kind = UnitKind::ImageButton, .box = geom::kQuizClose,
     .pictures = {res::kQuizCloseNormal, res::kQuizCloseHover, res::kQuizClosePressed},
     .transparent = geom::kQuizCloseCut},
};
// clang-format on

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run and always
// covers its 17 rows.
std::span<const pf::UnitSpec> quizWindowUnits() { return kUnits; }

}  // namespace quiz
