// Where the main window's units sit, as rectangles for drawing, so that the pictures drawn
// here line up with them, and the window's rounded outline.
#pragma once

#include <QColor>
#include <QRect>

#include "resources/window_geometry.h"

namespace assets {

inline constexpr QRect rect(const geom::Box& b) { return {b.x, b.y, b.w, b.h}; }

inline constexpr int kWindowWidth = geom::kMainWidth;
inline constexpr int kWindowHeight = geom::kMainHeight;
inline constexpr int kCornerRadius = 12;
inline const QColor kPageGrey = QColor::fromRgb(QRgb(geom::kPageGrey));

inline constexpr QRect kTitleLabel = rect(geom::kWindowTitle);
inline constexpr QRect kMinimiseButton = rect(geom::kMinimiseButton);
inline constexpr QRect kCloseButton = rect(geom::kCloseButton);
inline constexpr QRect kPageMenuButton = rect(geom::kPageMenuButton);
inline constexpr QRect kOutputMenuButton = rect(geom::kOutputMenuButton);
inline constexpr QRect kHelpMenuButton = rect(geom::kHelpMenuButton);
inline constexpr QRect kQuickPrintButton = rect(geom::kQuickPrintButton);
inline constexpr QRect kPageTitleLabel = rect(geom::kPageTitle);
inline constexpr QRect kTabControl = rect(geom::kTabControl);
inline constexpr QRect kStatusStrip = rect(geom::kStatusStrip);

// True where the window exists: a rounded rectangle over the whole picture. A pixel belongs
// to the window when its centre lies inside; no partial pixels, so the cut has no fringe.
bool insideWindow(int x, int y);

}  // namespace assets
