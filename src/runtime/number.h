// Number helpers shared by the question logic: the text/number conversions and the
// comparisons with the 1e-7 tolerance. All arithmetic of the question logic is double.
#pragma once

#include "text.h"

namespace rt {

inline constexpr double kTolerance = 1e-7;

// Text to number. Full-width ASCII (GBK A3 A1..A3 FE) and the ideographic space are first
// made ASCII; then leading white space, an optional sign, digits with an optional point and
// an optional exponent are read, stopping at the first character that does not fit. Text
// that does not begin with a number gives 0 ("inf", "nan" and hex included).
double num(std::string_view t);

// Number to text: whole numbers plainly, other doubles as "%.13g".
Text text(long long v);
inline Text text(int v) { return text(static_cast<long long>(v)); }
Text text(double v);

// int(x): truncation toward zero.
double intOf(double x);
// int(x) as a 32-bit whole number: beyond the int range it saturates, and not a number gives 0.
int toInt(double x);
// a \ b: the quotient truncated toward zero.
double idiv(double a, double b);
// a mod b = a - b * int(a / b), with the sign of a.
double mod(double a, double b);

// Comparisons with the tolerance.
inline bool gt(double x, double y) { return x - y > kTolerance; }
inline bool lt(double x, double y) { return x - y < -kTolerance; }
inline bool ge(double x, double y) { return x - y >= -kTolerance; }
inline bool le(double x, double y) { return x - y <= kTolerance; }
bool eq(double x, double y);

}  // namespace rt
