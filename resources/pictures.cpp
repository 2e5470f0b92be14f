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

}  // namespace res
