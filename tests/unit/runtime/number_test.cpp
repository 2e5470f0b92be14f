/*
 * Checks the runtime's number conversions. rt::num reads the leading number of a string: it skips
 * ASCII and ideographic spaces, then accepts a sign, digits, a fraction and an exponent, in ASCII
 * or full-width form. Any other text gives 0, and the result is clamped to a finite value.
 * rt::text writes whole numbers plainly and doubles to 13 significant digits, and it round-trips
 * through num whatever the process locale. The arithmetic helpers truncate toward zero, saturate
 * on conversion to int and compare within a fixed tolerance.
 */
#include "runtime/number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct NumCase {
    std::string text;
    double value;
};

TEST(Num, ReadsTheLeadingNumber) {
    // The parse stops at the first character that cannot continue the number. An exponent with no
    // digits is dropped, so "1e+" reads 1. A sign must touch the digits, so "- 3" reads 0. inf,
    // nan and hex are not read, and an embedded NUL ends the number, so "5\0x" reads 5.
    const NumCase cases[] = {
        {"", 0},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.", 0},
        {"3-1", 3},
        {"007", 7},
        {"-3", -3},
        {"+5", 5},
        {"2.5", 2.5},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1,000", 1},
        {"1e2", 100},
        {"1E2", 100},
        {"1e+2", 100},
        {"1e-2", 0.01},
        {"2.5e1x", 25},
        {"1e", 1},
        {"1e+", 1},
        {"1ex", 1},
        {"e5", 0},
        {"  12abc", 12},
        {" \t\r\n-2.5", -2.5},
        {"- 3", 0},
        {"abc", 0},
        {"inf", 0},
        {"-inf", 0},
        {"Infinity", 0},
        {"nan", 0},
        {"0x1A", 0},
        {std::string("5\0x", 3), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::num(c.text), c.value);
    }
}

TEST(Num, ReadsFullWidthAndIdeographicSpace) {
    // Each full-width character is a two-byte GBK pair and reads as its ASCII form, and may be
    // mixed with ASCII digits. Any other double-byte character ends the number, and a lead byte
    // with no second byte ends it too.
    const NumCase cases[] = {
        {"\xA3\xB1\xA3\xB2", 12},           // １２
        {"\xA3\xB1\xA3\xAE\xA3\xB5", 1.5},  // １．５
        {"\xA3\xAD\xA3\xB3", -3},           // －３
        {"\xA3\xAB\xA3\xB3", 3},            // ＋３
        {"\xA1\xA1\x35", 5},                // ideographic space, 5
        {"\xA1\xA1\xA1\xA1\xA3\xB7", 7},
        {"\xA3\xB2\xA3\xC5\xA3\xB2", 200},  // ２Ｅ２
        {"\xA3\xB1\xA3\xB2xy", 12},
        {"1\xA3\xB2", 12},        // mixed widths
        {"\xA3\xB3\xD6\xD0", 3},  // ３中
        {"\xD6\xD0\x33", 0},      // 中3
        {"\xA3\xF8\xA3\xB1", 0},  // ｘ１
        {"5\xA3", 5},             // lead byte cut off at the end
        {"\xA3", 0},
        {"\xA1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::num(c.text), c.value);
    }
}

TEST(Num, StaysFiniteOutOfRange) {
    // Overflow clamps to ±DBL_MAX instead of infinity, and underflow gives 0. An exponent too long
    // to hold in any integer and a run of 400 nines clamp the same way.
    EXPECT_EQ(rt::num("1e999"), DBL_MAX);
    EXPECT_EQ(rt::num("-1e999"), -DBL_MAX);
    EXPECT_EQ(rt::num(std::string(400, '9')), DBL_MAX);
    EXPECT_EQ(rt::num("1e-999"), 0);
    EXPECT_EQ(rt::num("1e99999999999999999999999"), DBL_MAX);
    // Twenty digits, more than a long long holds, still read as the nearest double.
    EXPECT_EQ(rt::num("12345678901234567890"), 12345678901234567890.0);
}

TEST(Num, IgnoresTheProcessLocale) {
    // A GUI program runs in the user's locale, where the decimal point may be ','.
    const char* old = setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    // A failed setlocale leaves the locale unchanged, so the skip needs nothing restored. The
    // checks are EXPECTs, which do not return, so the restore below always runs once the switch
    // has succeeded.
    if (!setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE locale not installed";
    EXPECT_EQ(rt::num("2.5"), 2.5);
    EXPECT_EQ(rt::text(2.5), "2.5");
    setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Text, WholeNumbersPlainly) {
    EXPECT_EQ(rt::text(0LL), "0");
    EXPECT_EQ(rt::text(7LL), "7");
    EXPECT_EQ(rt::text(-42LL), "-42");
    EXPECT_EQ(rt::text(LLONG_MAX), "9223372036854775807");
    EXPECT_EQ(rt::text(LLONG_MIN), "-9223372036854775808");
}

// Exponent form appears once the decimal exponent reaches 13 or falls below -4: 1e13 gives "1e+13"
// and 0.00001 gives "1e-05". 0.1 + 0.2 is 0.30000000000000004, which rounds to "0.3" at 13 digits,
// and -0.0 prints as "0".
TEST(Text, DoublesWithThirteenSignificantDigits) {
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {30.0, "30"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.3333333333333"},
        {9999999999999.0, "9999999999999"},
        {1e13, "1e+13"},
        {123456789012345.0, "1.234567890123e+14"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {-1e-5, "-1e-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::text(c.v), c.text);
    }
}

TEST(Text, RoundTripsThroughNum) {
    // Each of these values is exact within 13 significant digits. 1.0 / 3 would print as
    // "0.3333333333333" and read back as a different double.
    for (double v : {0.0, 1.0, -17.0, 2.5, 0.125, 1234567.75, 1e-5, 3e20}) {
        EXPECT_EQ(rt::num(rt::text(v)), v) << v;
    }
}

TEST(Arithmetic, TruncatesTowardZero) {
    EXPECT_EQ(rt::intOf(2.9), 2);
    EXPECT_EQ(rt::intOf(-2.9), -2);
    EXPECT_EQ(rt::intOf(0.5), 0);
    EXPECT_EQ(rt::intOf(-0.5), 0);
    EXPECT_EQ(rt::intOf(7), 7);
    EXPECT_EQ(rt::intOf(-7), -7);

    // The quotient truncates and the remainder takes the dividend's sign, so a = q·b + r. For
    // example, -7 = -3·2 + (-1), and 7.5 = 3·2 + 1.5.
    const struct {
        double a, b, quotient, remainder;
    } cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1},  {7, -2, -3, 1},      {-7, -2, 3, -1},
        {7, 3, 2, 1}, {-7, 3, -2, -1},  {6, 3, 2, 0},        {1, 3, 0, 1},
        {0, 5, 0, 0}, {7.5, 2, 3, 1.5}, {-7.5, 2, -3, -1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " by " << c.b);
        EXPECT_EQ(rt::idiv(c.a, c.b), c.quotient);
        EXPECT_EQ(rt::mod(c.a, c.b), c.remainder);
    }
}

TEST(Arithmetic, ToIntTruncatesAndSaturates) {
    // Values past either end of the int range clamp to INT_MAX or INT_MIN, infinity gives INT_MAX,
    // and NaN gives 0.
    const struct {
        double x;
        int whole;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {2147483647.9, 2147483647},
        {2147483648.0, 2147483647},
        {1.1e25, 2147483647},
        {-2147483648.9, -2147483647 - 1},
        {-1e300, -2147483647 - 1},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::toInt(c.x), c.whole) << c.x;
}

TEST(Arithmetic, ComparesWithTolerance) {
    const struct {
        double x, y;
        bool gt, lt, ge, le, eq;
    } cases[] = {
        {30, 30, false, false, true, true, true},
        {29.99999995, 30, false, false, true, true, true},
        {30.00000005, 30, false, false, true, true, true},
        {30.0000002, 30, true, false, true, false, false},
        {29.9999998, 30, false, true, false, true, false},
        // A difference of exactly the tolerance still counts as equal.
        {1e-7, 0, false, false, true, true, true},
        {-1e-7, 0, false, false, true, true, true},
        {2e-7, 0, true, false, true, false, false},
        {2, 3, false, true, false, true, false},
        {3, 2, true, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " vs " << c.y);
        EXPECT_EQ(rt::gt(c.x, c.y), c.gt);
        EXPECT_EQ(rt::lt(c.x, c.y), c.lt);
        EXPECT_EQ(rt::ge(c.x, c.y), c.ge);
        EXPECT_EQ(rt::le(c.x, c.y), c.le);
        EXPECT_EQ(rt::eq(c.x, c.y), c.eq);
    }
}

}  // namespace
