// The clock face: pixel positions of ticks, hands and numerals, and the order and pen widths
// of the drawing calls, against positions worked out by hand.
#include "worksheet/clock_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_canvas.h"

namespace {

using ws::Pixel;
using ws::Segment;
using wstest::RecordingCanvas;

constexpr Pixel kCentre{64, 64};

// The angle constants are a hair short of 6 pi and pi, so a tick that exact pi would put on
// x = 64 or y = 64 lands one pixel to the left or above.
TEST(ClockFace, TicksEndOnTheTruncatedPixels) {
    const struct {
        int mark;
        Segment tick;
    } cases[] = {
        {60, {{63, 4}, {63, 11}}},     // twelve o'clock, long
        {15, {{124, 63}, {117, 63}}},  // three o'clock
        {30, {{64, 124}, {64, 117}}},  // six o'clock
        {45, {{4, 64}, {11, 64}}},     // nine o'clock
        {5, {{93, 12}, {90, 18}}},     // one o'clock
        {1, {{70, 4}, {69, 8}}},       // first short tick: radius 56 inside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        const Segment tick = ws::tickSegment(c.mark, kCentre);
        EXPECT_EQ(tick.from, c.tick.from);
        EXPECT_EQ(tick.to, c.tick.to);
    }
}

TEST(ClockFace, HandsEndWhereTheTimeSays) {
    const struct {
        int hour, minute;
        Pixel minuteEnd, hourEnd;
    } cases[] = {
        {3, 0, {64, 19}, {92, 63}},
        {12, 0, {64, 19}, {63, 36}},
        {6, 30, {64, 109}, {56, 91}},
        {9, 45, {19, 64}, {38, 53}},
        {3, 5, {86, 25}, {91, 65}},   // the hour hand moves on half a
                                      // degree a minute
        {15, 0, {64, 19}, {92, 63}},  // past twelve hours the angle just goes round
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        EXPECT_EQ(ws::minuteHandEnd(c.minute, kCentre), c.minuteEnd);
        EXPECT_EQ(ws::hourHandEnd(c.hour, c.minute, kCentre), c.hourEnd);
    }
}

TEST(ClockFace, NumeralsStandOnTheCentreSideOfTheirPoints) {
    // Digits 6 pixels wide and 12 high: "10" to "12" are 12 wide.
    const Pixel expected[] = {{85, 16}, {103, 33}, {110, 57}, {103, 81}, {86, 99}, {61, 104},
                              {38, 99}, {18, 82},  {12, 58},  {18, 34},  {37, 16}, {57, 12}};
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ws::numeralPosition(n, n < 10 ? 6 : 12, 12, kCentre), expected[n - 1]);
    }
    // Whatever the font, 12 stands centred on x = 63, its top at y = 12.
    for (int w = 1; w <= 40; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(ws::numeralPosition(12, w, 9 + w % 7, kCentre), (Pixel{63 - w / 2, 12}));
    }
}

TEST(ClockFace, DrawsTheFaceInItsOrder) {
    RecordingCanvas panel(6, 12);
    ws::DrawClockFace(panel);
    const std::vector<std::string>& ops = panel.ops;
    EXPECT_EQ(ws::clockCentreX, 64);
    EXPECT_EQ(ws::clockCentreY, 64);

    const std::vector<std::string> start = {
        "clear",   "colour 000000",  "width 2", "ellipse 0 0 128 128",
        "width 1", "line 70 4 69 8",  // mark 1
    };
    ASSERT_GE(ops.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 6), start);
    const std::vector<std::string> end = {
        "width 2", "line 63 4 63 11",     "text 57 12 12",  // mark 60 and its numeral
        "width 2", "ellipse 61 61 67 67",                   // the centre dot
    };
    EXPECT_EQ(std::vector<std::string>(ops.end() - 5, ops.end()), end);

    // Each of the sixty ticks sets its pen first; every fifth is 2 wide and followed by its
    // numeral, the others are 1 wide.
    std::vector<std::string> numerals;
    int ticks = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (!ops[i].starts_with("line ")) continue;
        ++ticks;
        SCOPED_TRACE(ticks);
        ASSERT_GT(i, 0u);
        EXPECT_EQ(ops[i - 1], ticks % 5 == 0 ? "width 2" : "width 1");
        if (ticks % 5 == 0) {
            ASSERT_LT(i + 1, ops.size());
            ASSERT_TRUE(ops[i + 1].starts_with("text "));
            numerals.push_back(ops[i + 1].substr(ops[i + 1].rfind(' ') + 1));
        }
    }
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(numerals, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                  "11", "12"}));
}

TEST(ClockFace, MeasuresTheNumeralsInThePanelsFont) {
    RecordingCanvas wide(8, 16);  // "12" is 16 pixels wide
    ws::DrawClockFace(wide);
    EXPECT_NE(std::find(wide.ops.begin(), wide.ops.end(), "text 55 12 12"), wide.ops.end());
    EXPECT_NE(std::find(wide.ops.begin(), wide.ops.end(), "text 60 100 6"), wide.ops.end());
}

TEST(ClockFace, DrawsTheMinuteHandThinThenTheHourHandThick) {
    RecordingCanvas panel;
    ws::DrawClockFace(panel);
    panel.ops.clear();
    ws::DrawClockHands(panel, 6, 30);
    EXPECT_EQ(panel.ops, (std::vector<std::string>{"width 1", "line 64 64 64 109", "width 2",
                                                   "line 64 64 56 91"}));
}

}  // namespace
