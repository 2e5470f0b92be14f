// Page 3: clock times, the hour and the minute joined by a comma ("3,5" is five past three).
#include "worksheet/rule_helpers.h"
#include "worksheet/rules.h"

namespace ws {

using detail::num;
using detail::whole;

rt::Text clockText(int hour, int minute) { return num(hour) + "," + num(minute); }

rt::Text ClockWholeHour(Draw& d) { return clockText(d(1, 12), 0); }

rt::Text ClockHalfHour(Draw& d) { return clockText(d(1, 12), 30); }

// k = 6 would be the half hour, which has a sub-kind of its own: draw again.
rt::Text ClockFiveMinutes(Draw& d) {
    const int h = d(1, 12);
    int k = d(1, 11);
    while (k == 6) k = d(1, 11);
    return clockText(h, whole(k * 5.0));
}

rt::Text ClockAnyMinute(Draw& d) {
    const int h = d(1, 12);
    const int m = whole(d(1, 60) - 1.0);
    return clockText(h, m);
}

}  // namespace ws
