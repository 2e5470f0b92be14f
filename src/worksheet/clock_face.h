// The clock face of the clock-reading sheet: a circle with sixty minute ticks, a longer tick
// and a numeral at every fifth, a centre dot, and the two hands of a given time, drawn on the
// main window's hidden 128 x 128 draw panel.
//
// The point arithmetic is kept apart as pure functions so that the pixel positions can be
// checked on their own. Angles use 18.849555921 (6 pi cut to nine decimals) and 3.1415926535,
// both a hair short of the true values, so a point that exact pi would put on a whole pixel
// can land one pixel lower. The face is defined by these constants, not by exact pi: every
// pixel of every clock follows from them, and the tests pin those pixels.
// A coordinate becomes a pixel by truncation toward zero, never by rounding.
#pragma once

#include "worksheet/clock_canvas.h"

namespace ws {

// Centre of the clock on the draw panel: 0 until the first face is drawn, then 64.
extern int clockCentreX;
extern int clockCentreY;

struct Pixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

struct Segment {
    Pixel from;
    Pixel to;
    friend bool operator==(const Segment&, const Segment&) = default;
};

// The tick of minute mark i (1..60): from radius 60 in to radius 53 on every fifth mark (the
// long ticks), to radius 56 on the others.
Segment tickSegment(int mark, Pixel centre);
bool isLongTick(int mark);

// Where the hands end, for the time hour:minute; both start at the centre.
Pixel minuteHandEnd(int minute, Pixel centre);
Pixel hourHandEnd(int hour, int minute, Pixel centre);

// The top-left corner of numeral n's text box (1..12, written at mark 5n) when the text is
// w x h pixels: the box stands on the centre side of the numeral's point at radius 52.
Pixel numeralPosition(int numeral, int w, int h, Pixel centre);

// Clears the panel and draws the face: outer circle, ticks with numerals, centre dot. Sets
// clockCentreX and clockCentreY. Leaves the pen 2 pixels wide.
void DrawClockFace(ClockCanvas& panel);

// Draws the minute hand (1 pixel) and then the hour hand (2 pixels) over the face on the
// panel. Any hour and minute draw: the angle just goes round past a full turn.
void DrawClockHands(ClockCanvas& panel, int hour, int minute);

}  // namespace ws
