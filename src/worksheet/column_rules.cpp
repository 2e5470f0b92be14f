// Page 2: column arithmetic laid out in byte columns (the sheet's fixed-pitch face makes a
// byte one column): two numbers over a rule, or a division under its bracket.
#include <cmath>

#include "runtime/number.h"
#include "worksheet/rules.h"

namespace ws {

namespace {

const rt::Text& crlf() {
    static const rt::Text t = "\r\n";
    return t;
}

const rt::Text& ruleLine() {
    static const rt::Text t = rt::gbk("───—");
    return t;
}

// Puts one space between the tens and the units digit.
rt::Text spreadDigits(const rt::Text& line) { return rt::left(line, 4) + " " + rt::right(line, 2); }

}  // namespace

rt::Text columnText(int a, int b, rt::Sign sign) {
    const rt::Text l1 = rt::right(rt::spaces(5) + rt::text(a) + " ", 6);
    const rt::Text l2 = rt::signText(sign) + " " + rt::right(rt::spaces(3) + rt::text(b) + " ", 3);
    return spreadDigits(l1) + crlf() + spreadDigits(l2) + crlf() + ruleLine();
}

rt::Text bracketText(int d, int p) {
    const rt::Text l = rt::text(d) + " ) " + rt::text(p) + " ";
    return "  ______" + crlf() + rt::left(l, 5) + " " + rt::right(l, 2);
}

rt::Text columnAdd(Draw& d) {
    const int a = d(11, 99);
    const int b = d(11, 99);
    return columnText(a, b, rt::Sign::Plus);
}

rt::Text columnSub(Draw& d) {
    const int a = d(11, 99);
    const int b = d(11, a);
    return columnText(a, b, rt::Sign::Minus);
}

rt::Text columnMul(Draw& d) {
    const int a = d(11, 99);
    const int b = d(2, 9);
    return columnText(a, b, rt::Sign::Times);
}

// The quotient starts at the smallest whole number above 10 / d, so the dividend has two digits.
rt::Text columnDiv(Draw& d) {
    const int dv = d(2, 9);
    const int q = d(rt::toInt(std::floor(10.0 / dv) + 1.0), 9);
    const int p = rt::toInt(static_cast<double>(dv) * q);
    return bracketText(dv, p);
}

}  // namespace ws
