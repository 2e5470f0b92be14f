// Where the quiz windows' units sit, as rectangles for drawing, so that the pictures drawn
// here leave room for them and line up with them.
#pragma once

#include "layout.h"

namespace assets {

inline constexpr int kQuizWidth = geom::kQuizWidth;
inline constexpr int kQuizHeight = geom::kQuizHeight;

// The launcher.
inline constexpr QRect kAddButton = rect(geom::kAddButton);
inline constexpr QRect kSubtractButton = rect(geom::kSubtractButton);
inline constexpr QRect kMultiplyButton = rect(geom::kMultiplyButton);
inline constexpr QRect kDivideButton = rect(geom::kDivideButton);
inline constexpr QRect kBeginnerRadio = rect(geom::kBeginnerRadio);  // #BAE4F7 behind "初级"
inline constexpr QRect kAdvancedRadio = rect(geom::kAdvancedRadio);  // #D4F0FF behind "高级"
inline constexpr QRect kLauncherClose = rect(geom::kLauncherClose);

// The quiz window.
inline constexpr QRect kNumberLabel = rect(geom::kNumberLabel);
inline constexpr QRect kRightLabel = rect(geom::kRightLabel);
inline constexpr QRect kWrongLabel = rect(geom::kWrongLabel);
inline constexpr QRect kSkipLabel = rect(geom::kSkipLabel);
inline constexpr QRect kQuestionLabel = rect(geom::kQuestionLabel);  // #FFE7A7 behind it
inline constexpr QRect kAnswerGroup = rect(geom::kAnswerGroup);
inline constexpr QRect kMarkLabel = rect(geom::kMarkLabel);
inline constexpr QRect kHintLabel = rect(geom::kHintLabel);
inline constexpr QRect kNextButton = rect(geom::kNextButton);
inline constexpr QRect kBackButton = rect(geom::kBackButton);
inline constexpr QRect kQuizClose = rect(geom::kQuizClose);
// The question card's picture (306 x 325) where the slide brings it to rest.
inline constexpr QRect kSlideAtRest{geom::kSlideCard.x, geom::kSlideRestTop, 306, 325};

}  // namespace assets
