#include "worksheet/clock_face.h"

#include <cmath>

#include "runtime/number.h"

namespace ws {

int clockCentreX = 0;
int clockCentreY = 0;

namespace {

constexpr double kSixPi = 18.849555921;  // angle of one minute mark: i * kSixPi / 180
constexpr double kPi = 3.1415926535;
constexpr double kDegreesInHalfTurn = 180;

constexpr double kTickOuter = 60;
constexpr double kShortTickInner = 56;
constexpr double kLongTickInner = 53;
constexpr double kNumeralRadius = 52;
constexpr double kMinuteHand = 45;
constexpr double kHourHand = 28;

constexpr int kPanelSize = 128;
constexpr int kCentre = 64;
constexpr std::uint32_t kBlack = 0x000000;

struct Point {
    double x;
    double y;
};

double markAngle(double mark) { return (mark * kSixPi) / kDegreesInHalfTurn; }

// Angle 0 points to twelve o'clock and grows clockwise; y grows downward.
Point onFace(double angle, double radius, Pixel centre) {
    return {centre.x + std::sin(angle) * radius, centre.y - std::cos(angle) * radius};
}

Pixel toPixel(Point p) { return {int(rt::intOf(p.x)), int(rt::intOf(p.y))}; }

// How far the numeral's text box moves left (dx) and up (dy) from its point, in doubles and
// in the order written, so w / 3 * 2 divides first. 1 and 5 stand two thirds across their
// box while 7 and 11 stand on its left edge.
Point numeralOffset(int numeral, double w, double h) {
    switch (numeral) {
        case 1:
            return {w / 3 * 2, h / 6};
        case 2:
            return {w, h / 3};
        case 3:
            return {w, h / 2};
        case 4:
            return {w, h / 3 * 2};
        case 5:
            return {w / 3 * 2, h / 6 * 5};
        case 6:
            return {w / 2, h};
        case 7:
            return {0, h / 6 * 5};
        case 8:
            return {0, h / 3 * 2};
        case 9:
            return {0, h / 2};
        case 10:
            return {0, h / 3};
        case 11:
            return {0, h / 6};
        default:
            return {w / 2, 0};  // 12
    }
}

void writeNumeral(ClockCanvas& panel, int mark, Pixel centre) {
    const int numeral = mark / 5;
    const rt::Text t = rt::text(numeral);
    const int w = panel.textWidth(t);
    const int h = panel.textHeight(t);
    const Pixel at = numeralPosition(numeral, w, h, centre);
    panel.writeText(at.x, at.y, t);
}

}  // namespace

bool isLongTick(int mark) { return rt::eq(rt::mod(mark, 5), 0); }

Segment tickSegment(int mark, Pixel centre) {
    const double angle = markAngle(mark);
    const double inner = isLongTick(mark) ? kLongTickInner : kShortTickInner;
    return {toPixel(onFace(angle, kTickOuter, centre)), toPixel(onFace(angle, inner, centre))};
}

Pixel minuteHandEnd(int minute, Pixel centre) {
    return toPixel(onFace(markAngle(minute), kMinuteHand, centre));
}

Pixel hourHandEnd(int hour, int minute, Pixel centre) {
    // 30 degrees an hour and half a degree a minute; the minute is halved as a real number.
    const double degrees = (hour * 30.0) + (minute / 2.0);
    return toPixel(onFace(degrees * kPi / kDegreesInHalfTurn, kHourHand, centre));
}

Pixel numeralPosition(int numeral, int w, int h, Pixel centre) {
    const Point base = onFace(markAngle(numeral * 5), kNumeralRadius, centre);
    const Point offset = numeralOffset(numeral, w, h);
    return toPixel({base.x - offset.x, base.y - offset.y});
}

void DrawClockFace(ClockCanvas& panel) {
    panel.clear();
    panel.setPenColour(kBlack);
    panel.setPenWidth(2);
    panel.ellipse(0, 0, kPanelSize, kPanelSize);
    clockCentreX = kCentre;
    clockCentreY = kCentre;
    const Pixel centre{clockCentreX, clockCentreY};
    for (int mark = 1; mark <= 60; ++mark) {
        const bool isLong = isLongTick(mark);
        panel.setPenWidth(isLong ? 2 : 1);
        const Segment tick = tickSegment(mark, centre);
        panel.line(tick.from.x, tick.from.y, tick.to.x, tick.to.y);
        if (isLong) writeNumeral(panel, mark, centre);
    }
    panel.setPenWidth(2);
    panel.ellipse(61, 61, 67, 67);
}

void DrawClockHands(ClockCanvas& panel, int hour, int minute) {
    const Pixel centre{clockCentreX, clockCentreY};
    panel.setPenWidth(1);
    const Pixel minuteEnd = minuteHandEnd(minute, centre);
    panel.line(centre.x, centre.y, minuteEnd.x, minuteEnd.y);
    panel.setPenWidth(2);
    const Pixel hourEnd = hourHandEnd(hour, minute, centre);
    panel.line(centre.x, centre.y, hourEnd.x, hourEnd.y);
}

}  // namespace ws
