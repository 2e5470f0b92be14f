// Page 3: clock times, the hour and the minute joined by a comma ("3,5" is five past three).
#include "runtime/number.h"
#include "worksheet/rules.h"

namespace ws {

rt::Text clockText(int hour, int minute) { return rt::text(hour) + "," + rt::text(minute); }

rt::Text clockWholeHour(Draw& d) { return clockText(d(1, 12), 0); }

rt::Text clockHalfHour(Draw& d) { return clockText(d(1, 12), 30); }

// k = 6 would be the half hour, which has a sub-kind of its own: draw again.
rt::Text clockFiveMinutes(Draw& d) {
    const int h = d(1, 12);
    int k = d(1, 11);
    while (k == 6) k = d(1, 11);
    return clockText(h, rt::toInt(k * 5.0));
}

rt::Text clockAnyMinute(Draw& d) {
    const int h = d(1, 12);
    const int m = rt::toInt(d(1, 60) - 1.0);
    return clockText(h, m);
}

}  // namespace ws
