// Page 1: multiplication and division. One line each, ending with " ＝".
#include "runtime/number.h"
#include "worksheet/rules.h"
#include "worksheet/signs.h"

namespace ws {

using rt::Sign;

rt::Text timesTable(Draw& d) {
    const int a = d(1, 9);
    const int b = d(1, 9);
    return rt::text(a) + spacedSign(Sign::Times) + rt::text(b) + spacedSign(Sign::Equals);
}

// The branch draw c picks the form: odd adds, even takes away at most the product.
rt::Text timesTablePlusMinus(Draw& d) {
    const int a = d(2, 9);
    const int b = d(2, 9);
    const int c = d(1, 8);
    const rt::Text head = rt::text(a) + spacedSign(Sign::Times) + rt::text(b);
    if (!rt::eq(rt::mod(c, 2.0), 0.0)) {
        const int plus = d(3, 9);
        return head + spacedSign(Sign::Plus) + rt::text(plus) + spacedSign(Sign::Equals);
    }
    const double product = static_cast<double>(a) * b;
    const int e = d(3, rt::gt(product, 9.0) ? 9 : rt::toInt(product));
    return head + spacedSign(Sign::Minus) + rt::text(e) + spacedSign(Sign::Equals);
}

rt::Text tableDivision(Draw& d) {
    const int a = d(2, 9);
    const int b = d(2, 9);
    return rt::text(rt::toInt(static_cast<double>(a) * b)) + spacedSign(Sign::Divide) +
           rt::text(a) + spacedSign(Sign::Equals);
}

// Odd c adds 5 to 20; even c takes away at most the quotient b.
rt::Text tableDivisionPlusMinus(Draw& d) {
    const int a = d(2, 9);
    const int b = d(2, 9);
    const int c = d(1, 9);
    const rt::Text head =
        rt::text(rt::toInt(static_cast<double>(a) * b)) + spacedSign(Sign::Divide) + rt::text(a);
    if (rt::eq(rt::mod(c, 2.0), 1.0)) {
        const int plus = d(5, 20);
        return head + spacedSign(Sign::Plus) + rt::text(plus) + spacedSign(Sign::Equals);
    }
    const int e = d(2, b);
    return head + spacedSign(Sign::Minus) + rt::text(e) + spacedSign(Sign::Equals);
}

rt::Text tableRemainder(Draw& d) {
    const int a = d(2, 9);
    const int b = d(2, 9);
    const int r = d(1, rt::toInt(a - 1.0));
    const int x = rt::toInt(static_cast<double>(a) * b + r);
    return rt::text(x) + spacedSign(Sign::Divide) + rt::text(a) + spacedSign(Sign::Equals);
}

// A multiple of the divisor is pushed up by a remainder, so the division never comes out even.
rt::Text twoDigitRemainder(Draw& d) {
    int x = d(10, 91);
    const int dv = d(2, 9);
    if (rt::eq(rt::mod(x, dv), 0.0)) {
        const int r = d(1, rt::toInt(dv - 1.0));
        x = rt::toInt(static_cast<double>(x) + r);
    }
    return rt::text(x) + spacedSign(Sign::Divide) + rt::text(dv) + spacedSign(Sign::Equals);
}

}  // namespace ws
