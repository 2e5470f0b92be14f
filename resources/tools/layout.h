// The windows' geometry (resources/window_geometry.h) as the drawing reads it: its boxes as
// rectangles, its colours as pixels; and the main window's rounded outline.
#pragma once

#include <QColor>
#include <QRect>

#include "resources/window_geometry.h"

namespace assets {

inline constexpr QRect rect(const geom::Box& b) { return {b.x, b.y, b.w, b.h}; }

// A colour of the geometry, 0xRRGGBB, as an opaque pixel.
inline constexpr QRgb opaque(int rgb) { return 0xFF000000u | static_cast<QRgb>(rgb); }

inline constexpr int kCornerRadius = 12;

// True where the window exists: a rounded rectangle over the whole picture. A pixel belongs
// to the window when its centre lies inside; no partial pixels, so the cut has no fringe.
bool insideWindow(int x, int y);

}  // namespace assets
