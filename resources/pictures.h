// The program's pictures, as it reads them from its embedded resources. The files are drawn by
// the tools in tools/ (see make-assets.sh) and checked in.
//
// Colour rules the windows rely on: main_shape.gif is exactly #00FF00 where the main window is
// cut away; the minimise and close pictures are exactly #FFFFFF around their round button; the
// quiz's operation buttons, close buttons and question card are exactly their cut colour
// (window_geometry.h) outside their shape, and none of them holds that colour inside it.
#pragma once

namespace res {

// The main window.
inline constexpr const char* kMainBackground = ":/pictures/main_background.gif";  // 373 x 404
inline constexpr const char* kMainShape = ":/pictures/main_shape.gif";            // 373 x 404
inline constexpr const char* kStatusStrip = ":/pictures/status_strip.gif";        // 306 x 15
inline constexpr const char* kMinimiseNormal = ":/pictures/minimise_normal.gif";  // 21 x 21
inline constexpr const char* kMinimiseHover = ":/pictures/minimise_hover.gif";
inline constexpr const char* kCloseNormal = ":/pictures/close_normal.gif";  // 21 x 21
inline constexpr const char* kCloseHover = ":/pictures/close_hover.gif";
// 74 x 22: "题型选择", "生成算式", "使用帮助".
inline constexpr const char* kMenuPageNormal = ":/pictures/menu_page_normal.gif";
inline constexpr const char* kMenuPageHover = ":/pictures/menu_page_hover.gif";
inline constexpr const char* kMenuPagePressed = ":/pictures/menu_page_pressed.gif";
inline constexpr const char* kMenuOutputNormal = ":/pictures/menu_output_normal.gif";
inline constexpr const char* kMenuOutputHover = ":/pictures/menu_output_hover.gif";
inline constexpr const char* kMenuOutputPressed = ":/pictures/menu_output_pressed.gif";
inline constexpr const char* kMenuHelpNormal = ":/pictures/menu_help_normal.gif";
inline constexpr const char* kMenuHelpHover = ":/pictures/menu_help_hover.gif";
inline constexpr const char* kMenuHelpPressed = ":/pictures/menu_help_pressed.gif";
// 22 x 22, a printer.
inline constexpr const char* kQuickPrintNormal = ":/pictures/quick_print_normal.gif";
inline constexpr const char* kQuickPrintHover = ":/pictures/quick_print_hover.gif";
inline constexpr const char* kQuickPrintPressed = ":/pictures/quick_print_pressed.gif";
inline constexpr const char* kIcon = ":/pictures/icon.png";  // 32 x 32 PNG, 16 colours
// The same icon as an ICO file: every window's icon.
inline constexpr const char* kWindowIcon = ":/pictures/icon.ico";

// The quiz launcher and the quiz window.
inline constexpr const char* kLauncherBackground =
    ":/pictures/launcher_background.gif";                                         // 656 x 492
inline constexpr const char* kQuizBackground = ":/pictures/quiz_background.gif";  // 656 x 492
// 180 x 165 each.
inline constexpr const char* kOpAddNormal = ":/pictures/op_add_normal.gif";
inline constexpr const char* kOpAddHover = ":/pictures/op_add_hover.gif";
inline constexpr const char* kOpSubNormal = ":/pictures/op_sub_normal.gif";
inline constexpr const char* kOpSubHover = ":/pictures/op_sub_hover.gif";
inline constexpr const char* kOpMulNormal = ":/pictures/op_mul_normal.gif";
inline constexpr const char* kOpMulHover = ":/pictures/op_mul_hover.gif";
inline constexpr const char* kOpDivNormal = ":/pictures/op_div_normal.gif";
inline constexpr const char* kOpDivHover = ":/pictures/op_div_hover.gif";
// 30 x 30 BMP, 24-bit: both quiz windows' close buttons.
inline constexpr const char* kQuizCloseNormal = ":/pictures/close_normal.bmp";
inline constexpr const char* kQuizCloseHover = ":/pictures/close_hover.bmp";
inline constexpr const char* kQuizClosePressed = ":/pictures/close_pressed.bmp";
inline constexpr const char* kSlide = ":/pictures/slide.gif";             // 306 x 325
inline constexpr const char* kNextNormal = ":/pictures/next_normal.gif";  // 124 x 42 "下一题"
inline constexpr const char* kNextPressed = ":/pictures/next_pressed.gif";
inline constexpr const char* kBack = ":/pictures/back.bmp";  // 56 x 56 BMP, 24-bit, home

}  // namespace res
