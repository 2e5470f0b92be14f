#include "pictures.h"

namespace res {

const char* const kMainBackground = ":/pictures/main_background.gif";
const char* const kMainShape = ":/pictures/main_shape.gif";
const char* const kStatusStrip = ":/pictures/status_strip.gif";
const char* const kMinimiseNormal = ":/pictures/minimise_normal.gif";
const char* const kMinimiseHover = ":/pictures/minimise_hover.gif";
const char* const kCloseNormal = ":/pictures/close_normal.gif";
const char* const kCloseHover = ":/pictures/close_hover.gif";
const char* const kMenuPageNormal = ":/pictures/menu_page_normal.gif";
const char* const kMenuPageHover = ":/pictures/menu_page_hover.gif";
const char* const kMenuPagePressed = ":/pictures/menu_page_pressed.gif";
const char* const kMenuOutputNormal = ":/pictures/menu_output_normal.gif";
const char* const kMenuOutputHover = ":/pictures/menu_output_hover.gif";
const char* const kMenuOutputPressed = ":/pictures/menu_output_pressed.gif";
const char* const kMenuHelpNormal = ":/pictures/menu_help_normal.gif";
const char* const kMenuHelpHover = ":/pictures/menu_help_hover.gif";
const char* const kMenuHelpPressed = ":/pictures/menu_help_pressed.gif";
const char* const kQuickPrintNormal = ":/pictures/quick_print_normal.gif";
const char* const kQuickPrintHover = ":/pictures/quick_print_hover.gif";
const char* const kQuickPrintPressed = ":/pictures/quick_print_pressed.gif";
const char* const kIcon = ":/pictures/icon.png";

const char* const kLauncherBackground = ":/pictures/launcher_background.gif";
const char* const kOpAddNormal = ":/pictures/op_add_normal.gif";
const char* const kOpAddHover = ":/pictures/op_add_hover.gif";
const char* const kOpSubNormal = ":/pictures/op_sub_normal.gif";
const char* const kOpSubHover = ":/pictures/op_sub_hover.gif";
const char* const kOpMulNormal = ":/pictures/op_mul_normal.gif";
const char* const kOpMulHover = ":/pictures/op_mul_hover.gif";
const char* const kOpDivNormal = ":/pictures/op_div_normal.gif";
const char* const kOpDivHover = ":/pictures/op_div_hover.gif";
const char* const kQuizCloseNormal = ":/pictures/close_normal.bmp";
const char* const kQuizCloseHover = ":/pictures/close_hover.bmp";
const char* const kQuizClosePressed = ":/pictures/close_pressed.bmp";
const char* const kQuizBackground = ":/pictures/quiz_background.gif";
const char* const kSlide = ":/pictures/slide.gif";
const char* const kNextNormal = ":/pictures/next_normal.gif";
const char* const kNextPressed = ":/pictures/next_pressed.gif";
const char* const kBack = ":/pictures/back.bmp";

}  // namespace res
