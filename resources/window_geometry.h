// Where the units of the program's windows sit, in pixels of their parent's client area, and
// the colours the pictures must meet: the main window's page colour and cut colours, the quiz
// windows' unit backgrounds and the colours cut out of their image buttons. Read by the windows'
// layout tables and by the tools that draw the pictures, so that the pictures line up with the
// units and match them. Colours are 0xRRGGBB. No Qt.
#pragma once

namespace geom {

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

// The main window.
inline constexpr int kMainWidth = 373;
inline constexpr int kMainHeight = 404;
inline constexpr Box kMinimiseButton{281, 2, 21, 21};
inline constexpr Box kCloseButton{305, 2, 21, 21};
inline constexpr Box kWindowTitle{120, 5, 136, 16};
inline constexpr Box kPageMenuButton{17, 42, 74, 22};
inline constexpr Box kOutputMenuButton{93, 42, 74, 22};
inline constexpr Box kHelpMenuButton{169, 42, 74, 22};
inline constexpr Box kQuickPrintButton{249, 43, 22, 22};
inline constexpr Box kPageTitle{43, 76, 286, 16};
inline constexpr Box kTabControl{17, 103, 336, 272};
inline constexpr Box kStatusStrip{37, 378, 306, 15};
// The background of the tab control's pages and of the labels on them (#E6E6E6).
inline constexpr int kPageGrey = 0xE6E6E6;
// The colour the window's shape picture marks outside the window, and the colour the
// minimise and close buttons cut from their pictures.
inline constexpr int kMainShapeCut = 0x00FF00;
inline constexpr int kRoundButtonCut = 0xFFFFFF;

// The quiz launcher and the quiz window: each is one panel of this size.
inline constexpr int kQuizWidth = 656;
inline constexpr int kQuizHeight = 492;
// The launcher.
inline constexpr Box kAddButton{217, 49, 184, 168};
inline constexpr Box kSubtractButton{418, 49, 184, 168};
inline constexpr Box kMultiplyButton{217, 243, 184, 168};
inline constexpr Box kDivideButton{418, 243, 184, 168};
inline constexpr Box kBeginnerRadio{26, 442, 64, 24};
inline constexpr Box kAdvancedRadio{94, 442, 68, 24};
inline constexpr Box kLauncherClose{603, 21, 30, 30};
// The backgrounds of the two level radio buttons.
inline constexpr int kBeginnerRadioColour = 0xBAE4F7;
inline constexpr int kAdvancedRadioColour = 0xD4F0FF;
// The colour the operation buttons cut from their pictures, and the close buttons of both
// windows from theirs.
inline constexpr int kOperationButtonCut = 0x00FFFF;
inline constexpr int kQuizCloseCut = 0xFFFFFF;
// The quiz window.
inline constexpr Box kSlideCard{187, 399, 320, 352};
// The slide moves the card up from this top in steps of so many pixels, to come to rest at 29.
inline constexpr int kSlideStartTop = 407;
inline constexpr int kSlideSteps = 18;
inline constexpr int kSlideStepPixels = 21;
inline constexpr int kSlideRestTop = kSlideStartTop - kSlideSteps * kSlideStepPixels;
inline constexpr Box kNumberLabel{6, 43, 176, 24};
inline constexpr Box kRightLabel{30, 100, 160, 15};
inline constexpr Box kWrongLabel{30, 124, 160, 15};
inline constexpr Box kSkipLabel{30, 149, 160, 15};
inline constexpr Box kQuestionLabel{223, 264, 240, 56};
inline constexpr Box kAnswerGroup{503, 95, 131, 192};
inline constexpr Box kMarkLabel{511, 311, 112, 48};
inline constexpr Box kHintLabel{255, 381, 240, 32};
inline constexpr Box kNextButton{470, 389, 124, 42};
inline constexpr Box kBackButton{73, 415, 56, 56};
inline constexpr Box kQuizClose{611, 13, 30, 30};
// The question label's background, and the colour the question card cuts from its picture.
inline constexpr int kQuestionLabelColour = 0xFFE7A7;
inline constexpr int kSlideCut = 0xFF00FF;

}  // namespace geom
