// What the clock drawing needs of a draw panel: clear it, set the pen, draw lines and
// ellipses, write and measure text, and hand over its picture. The main window's hidden
// panel 画板_时钟 provides it on an off-screen image; tests provide a recording one.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/text.h"

namespace ws {

class ClockCanvas {
public:
    // The whole panel becomes its background colour.
    virtual void clear() = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setPenColour(std::uint32_t rgb) = 0;  // 0xRRGGBB
    // A straight line between two pixel positions, with the current pen.
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // The ellipse inscribed in the box, outlined with the pen and filled with the brush.
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    // Writes t (GBK) with the top-left corner of its text box at (x, y).
    virtual void writeText(int x, int y, const rt::Text& t) = 0;
    virtual int textWidth(const rt::Text& t) = 0;
    virtual int textHeight(const rt::Text& t) = 0;
    // The panel's picture: a 24-bit bottom-up BMP file of its image; empty when it has none.
    virtual std::string picture() = 0;

protected:
    ~ClockCanvas() = default;
};

}  // namespace ws
