// Page 0: addition and subtraction. Every text ends with " ＝"; the pupil writes the answer.
#include <cmath>

#include "runtime/number.h"
#include "worksheet/rules.h"
#include "worksheet/signs.h"

namespace ws {

namespace {

using rt::Sign;

rt::Text sum2(int a, Sign op, int b) {
    return rt::text(a) + spacedSign(op) + rt::text(b) + spacedSign(Sign::Equals);
}

rt::Text sum3(int a, Sign op1, int b, Sign op2, int c) {
    return rt::text(a) + spacedSign(op1) + rt::text(b) + spacedSign(op2) + rt::text(c) +
           spacedSign(Sign::Equals);
}

}  // namespace

rt::Text addWithin10(Draw& d) {
    const int a = d(1, 9);
    const int b = d(1, rt::toInt(10.0 - a));
    return sum2(a, Sign::Plus, b);
}

rt::Text subWithin10(Draw& d) {
    const int a = d(4, 9);
    const int b = d(1, a);
    return sum2(a, Sign::Minus, b);
}

// For a = 10 the bounds (1, 0) make b 0 or 1, as R orders them.
rt::Text chainAddWithin20(Draw& d) {
    const int a = d(3, 10);
    const int b = d(1, rt::toInt(10.0 - a));
    const int c = d(5, 10);
    return sum3(a, Sign::Plus, b, Sign::Plus, c);
}

// Past 10, at most the excess over 10 is taken away.
rt::Text mixedAddFirst(Draw& d) {
    const int a = d(4, 10);
    const int b = d(4, 10);
    const double ab = static_cast<double>(a) + b;
    const int c = rt::gt(ab, 10.0) ? d(1, rt::toInt(ab - 10.0)) : d(1, rt::toInt(ab));
    return sum3(a, Sign::Plus, b, Sign::Minus, c);
}

// a - b stays at 10 or more when a is above 10, and a - b + c never passes 20.
rt::Text mixedSubFirst(Draw& d) {
    const int a = d(8, 19);
    const int b = a > 10 ? d(1, rt::toInt(a - 10.0)) : d(1, rt::toInt(a - 1.0));
    const double x = 20.0 - a + b;
    const int c = d(1, rt::toInt(rt::gt(x, 10.0) ? 10.0 : x));
    return sum3(a, Sign::Minus, b, Sign::Plus, c);
}

rt::Text addPast10(Draw& d) {
    const int a = d(2, 10);
    const int b = d(rt::toInt(11.0 - a), 10);
    return sum2(a, Sign::Plus, b);
}

rt::Text addWholeTens(Draw& d) {
    const int a = d(11, 89);
    const int k = d(1, static_cast<int>(std::floor((100.0 - a) / 10.0)));
    const int b = rt::toInt(k * 10.0);
    return sum2(a, Sign::Plus, b);
}

// The sum reaches or passes the next ten; draws below 3 (units 8 and 9) become 3.
rt::Text addOneDigit(Draw& d) {
    const int a = d(11, 89);
    const double r = rt::mod(a, 10.0);
    int b = 0;
    if (rt::eq(r, 0.0)) {
        b = d(3, 9);
    } else {
        b = d(rt::toInt(10.0 - r), 9);
        if (b <= 2) b = 3;
    }
    return sum2(a, Sign::Plus, b);
}

rt::Text subBorrowWithin20(Draw& d) {
    const int a = d(11, 18);
    const int b = d(rt::toInt(a - 10.0 + 1.0), 9);
    return sum2(a, Sign::Minus, b);
}

rt::Text addTwoDigit(Draw& d) {
    const int a = d(11, 80);
    const int b = d(11, rt::toInt(100.0 - a));
    return sum2(a, Sign::Plus, b);
}

// Tens and units are drawn apart and written side by side.
rt::Text subTwoDigitNoBorrow(Draw& d) {
    const int t1 = d(2, 9);
    const int u1 = d(5, 9);
    const int t2 = d(1, rt::toInt(t1 - 1.0));
    const int u2 = d(1, rt::toInt(u1 - 1.0));
    return rt::text(t1) + rt::text(u1) + spacedSign(Sign::Minus) + rt::text(t2) + rt::text(u2) +
           spacedSign(Sign::Equals);
}

rt::Text subTwoDigitBorrow(Draw& d) {
    const int t1 = d(2, 9);
    const int u1 = d(1, 8);
    const int t2 = d(1, rt::toInt(t1 - 1.0));
    const int u2 = d(rt::toInt(u1 + 1.0), 9);
    return rt::text(t1) + rt::text(u1) + spacedSign(Sign::Minus) + rt::text(t2) + rt::text(u2) +
           spacedSign(Sign::Equals);
}

}  // namespace ws
