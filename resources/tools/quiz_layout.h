// Where the quiz windows' units sit (x, y, width, height in the drawing panel's pixels), so
// that the pictures drawn here leave room for them and line up with them.
#pragma once

#include <QRect>

namespace assets {

inline constexpr int kQuizWidth = 656;
inline constexpr int kQuizHeight = 492;

// The launcher.
inline constexpr QRect kAddButton{217, 49, 184, 168};
inline constexpr QRect kSubtractButton{418, 49, 184, 168};
inline constexpr QRect kMultiplyButton{217, 243, 184, 168};
inline constexpr QRect kDivideButton{418, 243, 184, 168};
inline constexpr QRect kBeginnerRadio{26, 442, 64, 24};  // #BAE4F7 behind "初级"
inline constexpr QRect kAdvancedRadio{94, 442, 68, 24};  // #D4F0FF behind "高级"
inline constexpr QRect kLauncherClose{603, 21, 30, 30};

// The quiz window.
inline constexpr QRect kNumberLabel{6, 43, 176, 24};
inline constexpr QRect kRightLabel{30, 100, 160, 15};
inline constexpr QRect kWrongLabel{30, 124, 160, 15};
inline constexpr QRect kSkipLabel{30, 149, 160, 15};
inline constexpr QRect kQuestionLabel{223, 264, 240, 56};  // #FFE7A7 behind the question
inline constexpr QRect kAnswerGroup{503, 95, 131, 192};
inline constexpr QRect kMarkLabel{511, 311, 112, 48};
inline constexpr QRect kHintLabel{255, 381, 240, 32};
inline constexpr QRect kNextButton{470, 389, 124, 42};
inline constexpr QRect kBackButton{73, 415, 56, 56};
inline constexpr QRect kQuizClose{611, 13, 30, 30};
// The question card, where it comes to rest (its left stays 187; it slides up from 407).
inline constexpr QRect kSlideAtRest{187, 29, 306, 325};

}  // namespace assets
