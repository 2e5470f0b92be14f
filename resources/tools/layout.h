// Where the main window's units sit (x, y, width, height in window pixels), so that the
// pictures drawn here line up with them, and the window's rounded outline.
#pragma once

#include <QRect>

namespace assets {

inline constexpr int kWindowWidth = 373;
inline constexpr int kWindowHeight = 404;
inline constexpr int kCornerRadius = 12;

inline constexpr QRect kTitleLabel{120, 5, 136, 16};
inline constexpr QRect kMinimiseButton{281, 2, 21, 21};
inline constexpr QRect kCloseButton{305, 2, 21, 21};
inline constexpr QRect kPageMenuButton{17, 42, 74, 22};
inline constexpr QRect kOutputMenuButton{93, 42, 74, 22};
inline constexpr QRect kHelpMenuButton{169, 42, 74, 22};
inline constexpr QRect kQuickPrintButton{249, 43, 22, 22};
inline constexpr QRect kPageTitleLabel{43, 76, 286, 16};
inline constexpr QRect kTabControl{17, 103, 336, 272};
inline constexpr QRect kStatusStrip{37, 378, 306, 15};

// True where the window exists: a rounded rectangle over the whole picture. A pixel belongs
// to the window when its centre lies inside; no partial pixels, so the cut has no fringe.
bool insideWindow(int x, int y);

}  // namespace assets
