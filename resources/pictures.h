// The program's pictures, as it reads them from its embedded resources.
// The files are drawn by tools/make_assets.cpp (see make-assets.sh) and checked in.
//
// Colour rules the window relies on: main_shape.gif is exactly #00FF00 where the window is
// cut away; the minimise and close pictures are exactly #FFFFFF around their round button.
#pragma once

namespace res {

extern const char* const kMainBackground;  // 373 x 404
extern const char* const kMainShape;       // 373 x 404, #00FF00 outside the window
extern const char* const kStatusStrip;     // 306 x 15
extern const char* const kMinimiseNormal;  // 21 x 21, #FFFFFF around the button
extern const char* const kMinimiseHover;
extern const char* const kCloseNormal;
extern const char* const kCloseHover;
extern const char* const kMenuPageNormal;  // 74 x 22 "题型选择"
extern const char* const kMenuPageHover;
extern const char* const kMenuPagePressed;
extern const char* const kMenuOutputNormal;  // 74 x 22 "生成算式"
extern const char* const kMenuOutputHover;
extern const char* const kMenuOutputPressed;
extern const char* const kMenuHelpNormal;  // 74 x 22 "使用帮助"
extern const char* const kMenuHelpHover;
extern const char* const kMenuHelpPressed;
extern const char* const kQuickPrintNormal;  // 22 x 22 printer
extern const char* const kQuickPrintHover;
extern const char* const kQuickPrintPressed;
extern const char* const kIcon;  // 32 x 32 PNG, 16 colours

// The quiz launcher's and the quiz window's pictures. The operation buttons are exactly
// #00FFFF outside their shape, the close buttons #FFFFFF, the question card #FF00FF; none of
// them holds that colour inside its shape.
extern const char* const kLauncherBackground;  // 656 x 492
extern const char* const kOpAddNormal;         // 180 x 165, #00FFFF outside the button
extern const char* const kOpAddHover;
extern const char* const kOpSubNormal;
extern const char* const kOpSubHover;
extern const char* const kOpMulNormal;
extern const char* const kOpMulHover;
extern const char* const kOpDivNormal;
extern const char* const kOpDivHover;
extern const char* const kQuizCloseNormal;  // 30 x 30 BMP, 24-bit, #FFFFFF around the button
extern const char* const kQuizCloseHover;
extern const char* const kQuizClosePressed;
extern const char* const kQuizBackground;  // 656 x 492
extern const char* const kSlide;           // 306 x 325, #FF00FF outside the card
extern const char* const kNextNormal;      // 124 x 42 "下一题"
extern const char* const kNextPressed;
extern const char* const kBack;  // 56 x 56 BMP, 24-bit, home

}  // namespace res
