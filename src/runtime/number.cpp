#include "number.h"

#include <locale.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rt {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text with full-width ASCII (A3 A1..A3 FE) and the ideographic space (A1 A1) made
// ASCII. It ends at the first other non-ASCII byte: that would end the number anyway, and
// stopping there keeps a trail byte from being read as ASCII.
std::string asciiPrefix(std::string_view t) {
    std::string s;
    s.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto b = static_cast<unsigned char>(t[i]);
        if (b < 0x80) {
            s += static_cast<char>(b);
            continue;
        }
        if (i + 1 >= t.size()) break;
        const auto c = static_cast<unsigned char>(t[i + 1]);
        if (b == 0xA3 && c >= 0xA1 && c <= 0xFE) {
            s += static_cast<char>(c - 0x80);
        } else if (b == 0xA1 && c == 0xA1) {
            s += ' ';
        } else {
            break;
        }
        ++i;
    }
    return s;
}

// `n` holds only what the scanner accepted, so strtod sees no "inf", "nan" or hex. The C
// locale keeps '.' the decimal point whatever locale the GUI set. Results stay finite: an
// overflow saturates, an underflow gives 0.
double toDouble(const std::string& n) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const double v = strtod_l(n.c_str(), nullptr, cLocale);
    if (std::isinf(v)) return std::copysign(DBL_MAX, v);
    return v;
}

}  // namespace

double num(std::string_view t) {
    const std::string s = asciiPrefix(t);
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && isSpace(s[i])) ++i;
    const std::size_t start = i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < n && isDigit(s[i]); ++i) ++digits;
    if (i < n && s[i] == '.') {
        for (++i; i < n && isDigit(s[i]); ++i) ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < n && isDigit(s[j])) {
            while (j < n && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return toDouble(s.substr(start, i - start));
}

Text text(long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return Text(buf, r.ptr);
}

Text text(double v) {
    if (v == 0) v = 0;  // -0 prints as "0"
    // to_chars with a precision is "%.13g" without the locale's decimal point.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 13);
    return Text(buf, r.ptr);
}

double intOf(double x) { return std::trunc(x); }

int toInt(double x) {
    if (std::isnan(x)) return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(x), lo, hi));
}

double idiv(double a, double b) { return std::trunc(a / b); }

double mod(double a, double b) { return a - b * std::trunc(a / b); }

bool eq(double x, double y) { return std::fabs(x - y) <= kTolerance; }

}  // namespace rt
