// The main window's pictures, as the program reads them from its embedded resources.
// The files are drawn by tools/make_assets.cpp (see make-assets.sh) and checked in.
//
// Colour rules the window relies on: main_shape.gif is exactly #00FF00 where the window is
// cut away; the minimise and close pictures are exactly #FFFFFF around their round button.
#pragma once

namespace res {

inline constexpr const char* kMainBackground = ":/pictures/main_background.gif";  // 373 x 404
inline constexpr const char* kMainShape =
    ":/pictures/main_shape.gif";  // 373 x 404, #00FF00 outside the window
inline constexpr const char* kStatusStrip = ":/pictures/status_strip.gif";  // 306 x 15
inline constexpr const char* kMinimiseNormal =
    ":/pictures/minimise_normal.gif";  // 21 x 21, #FFFFFF around the button
inline constexpr const char* kMinimiseHover = ":/pictures/minimise_hover.gif";
inline constexpr const char* kCloseNormal = ":/pictures/close_normal.gif";
inline constexpr const char* kCloseHover = ":/pictures/close_hover.gif";
inline constexpr const char* kMenuPageNormal =
    ":/pictures/menu_page_normal.gif";  // 74 x 22 "题型选择"
inline constexpr const char* kMenuPageHover = ":/pictures/menu_page_hover.gif";
inline constexpr const char* kMenuPagePressed = ":/pictures/menu_page_pressed.gif";
inline constexpr const char* kMenuOutputNormal =
    ":/pictures/menu_output_normal.gif";  // 74 x 22 "生成算式"
inline constexpr const char* kMenuOutputHover = ":/pictures/menu_output_hover.gif";
inline constexpr const char* kMenuOutputPressed = ":/pictures/menu_output_pressed.gif";
inline constexpr const char* kMenuHelpNormal =
    ":/pictures/menu_help_normal.gif";  // 74 x 22 "使用帮助"
inline constexpr const char* kMenuHelpHover = ":/pictures/menu_help_hover.gif";
inline constexpr const char* kMenuHelpPressed = ":/pictures/menu_help_pressed.gif";
inline constexpr const char* kQuickPrintNormal =
    ":/pictures/quick_print_normal.gif";  // 22 x 22 printer
inline constexpr const char* kQuickPrintHover = ":/pictures/quick_print_hover.gif";
inline constexpr const char* kQuickPrintPressed = ":/pictures/quick_print_pressed.gif";
inline constexpr const char* kIcon = ":/pictures/icon.png";  // 32 x 32 PNG, 16 colours

}  // namespace res
