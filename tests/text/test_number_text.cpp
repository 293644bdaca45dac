// Tests of the number texts.
//
// Every expected text below was worked out from the algorithm and the exact
// value of the double concerned (written in the comments where it matters),
// not taken from the implementation.
#include "tests/support/FullStopTexts.h"
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

namespace {

using aurivel::FormatExponent;
using aurivel::FormatFixed;
using aurivel::FormatGeneral;
using aurivel::FormatPattern;
using aurivel::ParseNumber;
using aurivel::RoundToDecimals;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// prefix + count copies of c + suffix.
std::string Text(const char* prefix, size_t count, char c, const char* suffix = "")
{
    std::string s(prefix);
    s.append(count, c);
    s.append(suffix);
    return s;
}

// Same double, bit for bit (tells -0 from +0, any NaN equals any NaN).
bool SameDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// --------------------------------------------------------------------------
// FormatExponent

struct ExponentCase {
    double value;
    int precision;
    int digits;
    const char* expected;
};

TEST(FormatExponent, Table)
{
    const ExponentCase cases[] = {
        // Zero of either sign: zero mantissa, "+", two-digit zero exponent.
        {0.0, 5, 2, "0.0000E+00"},
        {-0.0, 5, 2, "0.0000E+00"},
        {1.0, 5, 2, "1.0000E+00"},
        {-1.0, 5, 2, "-1.0000E+00"},
        {0.5, 5, 2, "5.0000E-01"},  // X = 0: sign "-", |X - 1| = 1
        {12345.6, 5, 2, "1.2346E+04"},
        {-0.000123456, 5, 2, "-1.2346E-04"},
        {1e-5, 5, 2, "1.0000E-05"},  // 1.00000000000000008e-5
        // A five-digit rounding that reaches ten moves to the next exponent.
        {9.99995, 5, 2, "1.0000E+01"},  // 9.99995000000000001165...
        {99999.5, 5, 2, "1.0000E+05"},  // exact half, away from zero
        {9.99994, 5, 2, "9.9999E+00"},
        // Exact halves are rounded away from zero for either sign.
        {1.03125, 5, 2, "1.0313E+00"},
        {-1.03125, 5, 2, "-1.0313E+00"},
        // Three-digit exponents are written in full.
        {1e100, 5, 2, "1.0000E+100"},
        {1e-100, 5, 2, "1.0000E-100"},
        {-1e-300, 5, 2, "-1.0000E-300"},
        {DBL_MAX, 5, 2, "1.7977E+308"},      // 1.79769313486231571e308
        {5e-324, 5, 2, "4.9407E-324"},       // 4.94065645841246544e-324
        {DBL_MIN, 5, 2, "2.2251E-308"},      // 2.22507385850720138e-308
        // Exponent padding: minimum `digits`, none above 4 or below 0.
        {123.0, 5, 0, "1.2300E+2"},
        {123.0, 5, 1, "1.2300E+2"},
        {123.0, 5, 3, "1.2300E+002"},
        {123.0, 5, 4, "1.2300E+0002"},
        {123.0, 5, 5, "1.2300E+2"},
        {123.0, 5, -7, "1.2300E+2"},
        {123.0, 5, INT_MIN, "1.2300E+2"},
        {123.0, 5, INT_MAX, "1.2300E+2"},
        {1e-5, 5, 1, "1.0000E-5"},
        {0.0, 5, 4, "0.0000E+0000"},
        // Precision clamped to 2..17.
        {123.456, 2, 2, "1.2E+02"},
        {123.456, 1, 2, "1.2E+02"},
        {123.456, INT_MIN, 2, "1.2E+02"},
        {0.15, 2, 2, "1.5E-01"},  // 0.149999999999999994448...
        {0.15, 17, 2, "1.4999999999999999E-01"},
        {0.15, 100, 2, "1.4999999999999999E-01"},
        {0.15, INT_MAX, 2, "1.4999999999999999E-01"},
        {0.1, 17, 2, "1.0000000000000001E-01"},  // 0.1000000000000000055511...
        // Judged on the first dropped digit of the 18-digit expansion:
        // 8.626903632435094948505... has the 18 digits 862690363243509495,
        // so 17 digits round up (a correctly rounded 17-digit text would end
        // in ...949), and the carry leaves a trailing zero that is filled in.
        {8.626903632435095, 17, 2, "8.6269036324350950E+00"},
        // Special kinds.
        {kInf, 5, 2, "INF"},
        {-kInf, 5, 2, "-INF"},
        {kNaN, 5, 2, "NAN"},
        {std::copysign(kNaN, -1.0), 5, 2, "NAN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatExponent(c.value, c.precision, c.digits), c.expected)
            << "value " << c.value << " precision " << c.precision << " digits " << c.digits;
    }
}

TEST(FormatExponent, DivisionByZeroShowsInfinityAndNaN)
{
    volatile double zero = 0.0;
    EXPECT_EQ(FormatExponent(1.0 / zero, 5, 2), "INF");
    EXPECT_EQ(FormatExponent(-1.0 / zero, 5, 2), "-INF");
    EXPECT_EQ(FormatExponent(zero / zero, 5, 2), "NAN");
}

// --------------------------------------------------------------------------
// FormatFixed

struct FixedCase {
    double value;
    int precision;
    int digits;
    const char* expected;
};

TEST(FormatFixed, Table)
{
    const FixedCase cases[] = {
        {0.0, 5, 2, "0.00"},
        {-0.0, 5, 2, "0.00"},
        {1.0, 5, 2, "1.00"},
        {-1.0, 5, 2, "-1.00"},
        // Exact halves away from zero at the last decimal.
        {1.125, 5, 2, "1.13"},
        {-1.125, 5, 2, "-1.13"},
        {0.125, 5, 2, "0.13"},
        {12.345, 5, 2, "12.35"},  // 12.3450000000000006394...
        // Decimal halves that lie below the half in binary.
        {1.005, 5, 2, "1.00"},  // 1.00499999999999989341...
        {2.675, 5, 2, "2.67"},  // 2.67499999999999982236...
        // Small negatives that round to zero lose the sign; others keep it.
        {-0.004, 5, 2, "0.00"},
        {-0.0049, 5, 2, "0.00"},
        {-1e-10, 5, 2, "0.00"},
        {-0.005, 5, 2, "-0.01"},  // -0.005000000000000000104...
        {-0.006, 5, 2, "-0.01"},
        // Precision 5 before the decimals are filled.
        {123.456, 5, 2, "123.46"},
        {1234.567, 5, 2, "1234.60"},
        {12345.678, 5, 2, "12346.00"},  // 12345.677999999999883...
        {99999.4, 5, 2, "99999.00"},
        {-99999.4, 5, 2, "-99999.00"},
        // Six or more integer digits after rounding: exponent form, no "+",
        // the exponent padded to `digits`.
        {99999.5, 5, 2, "1E05"},
        {100000.0, 5, 2, "1E05"},
        {123456.0, 5, 2, "1.2346E05"},
        {-123456.0, 5, 2, "-1.2346E05"},
        {1e20, 5, 2, "1E20"},
        {1e100, 5, 2, "1E100"},
        {DBL_MAX, 5, 2, "1.7977E308"},
        {123456.0, 5, 0, "1.2346E5"},
        {123456.0, 5, 4, "1.2346E0005"},
        {123456.0, 5, 5, "1.2346E5"},
        // Precision 3, two decimals (speed readouts).
        {12.345, 3, 2, "12.30"},
        {-12.34, 3, 2, "-12.30"},
        {0.5, 3, 2, "0.50"},
        {-0.5, 3, 2, "-0.50"},
        {123.456, 3, 2, "123.00"},
        {0.987654, 3, 2, "0.99"},
        {0.995, 3, 2, "0.99"},  // 0.99499999999999999555...
        {0.9951, 3, 2, "1.00"},
        {1234.0, 3, 2, "1.23E03"},
        {999.5, 3, 2, "1E03"},
        // Precision 6, no decimals (photon frequency).
        {1234.5, 6, 0, "1235"},
        {749.9, 6, 0, "750"},
        {3000.0, 6, 0, "3000"},
        {123456.4, 6, 0, "123456"},
        {0.4, 6, 0, "0"},
        {-0.4, 6, 0, "0"},
        {999999.5, 6, 0, "1E6"},
        // Values below 0.1: zeros after the point before the digits.
        {0.0123, 5, 2, "0.01"},
        {0.0123, 5, 4, "0.0123"},
        {0.000123, 5, 3, "0.000"},
        {0.0005, 5, 3, "0.001"},   // 0.00050000000000000001...
        {0.00015, 5, 4, "0.0001"}, // 0.000149999999999999986...
        {0.00015, 5, 6, "0.000150"},
        {1.23456789, 5, 8, "1.23460000"},
        {0.1, 17, 17, "0.10000000000000001"},
        // Argument clamps: precision 2..17, digits below 0 as 0; digits
        // above 17 set the rounding place but only 17 decimals are written.
        {1.5, 5, 30, "1.50000000000000000"},
        {1.5, 5, INT_MAX, "1.50000000000000000"},
        {1.5, 5, 17, "1.50000000000000000"},
        {6e-18, 5, 17, "0.00000000000000001"},
        {6e-18, 5, 20, "0.00000000000000000"},
        {5e-18, 5, 18, "0.00000000000000000"},
        {-1e-19, 5, 20, "-0.00000000000000000"},
        {-1e-19, 5, 17, "0.00000000000000000"},
        {1.5, 5, -3, "2"},
        {1.5, 5, INT_MIN, "2"},
        {2.5, 5, 0, "3"},
        {123.456, INT_MIN, 2, "1.2E02"},
        {123.456, INT_MAX, 2, "123.46"},
        {kInf, 5, 2, "INF"},
        {-kInf, 5, 2, "-INF"},
        {kNaN, 5, 2, "NAN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits), c.expected)
            << "value " << c.value << " precision " << c.precision << " digits " << c.digits;
    }
}

TEST(FormatFixed, HalfAwayFromZeroWhileRoundToDecimalsTiesToEven)
{
    // 1.125 and 12.345 * 100 = 1234.5 are exact ties in double precision.
    EXPECT_EQ(FormatFixed(1.125, 5, 2), "1.13");
    EXPECT_EQ(RoundToDecimals(1.125, 2), 1.12);
    EXPECT_EQ(FormatFixed(12.345, 5, 2), "12.35");
    EXPECT_EQ(RoundToDecimals(12.345, 2), 12.34);
}

TEST(FormatFixed, DivisionByZeroShowsInfinityAndNaN)
{
    volatile double zero = 0.0;
    EXPECT_EQ(FormatFixed(1.0 / zero, 5, 2), "INF");
    EXPECT_EQ(FormatFixed(-1.0 / zero, 3, 2), "-INF");
    EXPECT_EQ(FormatFixed(zero / zero, 6, 0), "NAN");
}

// --------------------------------------------------------------------------
// FormatGeneral

struct GeneralCase {
    double value;
    const char* expected;
};

TEST(FormatGeneral, Table)
{
    const GeneralCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1e15, "1E15"},
        {-1e15, "-1E15"},
        {1e14, "100000000000000"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"},  // 999999999999999.875 rounds up to 16 digits
        {1e16, "1E16"},
        {1234567890123456.0, "1.23456789012346E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {100.0, "100"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},  // 0.30000000000000004: 15 digits
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123.456, "123.456"},
        {0.0001, "0.0001"},
        {-0.0001, "-0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-5"},
        {-0.00001, "-1E-5"},
        {1e-300, "1E-300"},
        {1.5e300, "1.5E300"},
        {5e-324, "4.94065645841247E-324"},
        {DBL_MAX, "1.79769313486232E308"},
        {kInf, "INF"},
        {-kInf, "-INF"},
        {kNaN, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value), c.expected) << "value " << c.value;
}

// --------------------------------------------------------------------------
// FormatPattern

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatPattern, PatternsInUse)
{
    const PatternCase cases[] = {
        {1.125, "0.00", "1.13"},
        {-1.125, "0.00", "-1.13"},
        {0.0, "0.00", "0.00"},
        {-0.0, "0.00", "0.00"},
        {-0.001, "0.00", "0.00"},
        {2.675, "0.00", "2.67"},
        {0.5, "0.00", "0.50"},
        {1234.5, "0.00", "1234.50"},
        {12345678.9, "0.00", "12345678.90"},
        {99999999999999984.0, "0.00", "99999999999999984.00"},
        {1e17, "0.00", "1E17"},
        {-1e17, "0.00", "-1E17"},
        {0.0, "#0.00", "0.00"},
        {0.25, "#0.00", "0.25"},
        {5.0, "#0.00", "5.00"},
        {-5.0, "#0.00", "-5.00"},
        {123.456, "#0.00", "123.46"},
        {0.0, "0", "0"},
        {0.4, "0", "0"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},
        {1234.6, "0", "1235"},
        {1e16, "0", "10000000000000000"},
        // "00e-0": exponent X - 2, so zero is "00e-2".
        {0.0, "00e-0", "00e-2"},
        {1.0, "00e-0", "10e-1"},
        {12345.0, "00e-0", "12e3"},
        {-12345.0, "00e-0", "-12e3"},
        {0.000123, "00e-0", "12e-5"},
        {1.25, "00e-0", "13e-1"},
        {9.96, "00e-0", "10e0"},
        {1e-30, "00e-0", "10e-31"},
        {6.02214076e23, "00e-0", "60e22"},
        // "#.###E-0": zero is "0E-1".
        {0.0, "#.###E-0", "0E-1"},
        {1.0, "#.###E-0", "1E0"},
        {1.0001, "#.###E-0", "1E0"},
        {-2.5, "#.###E-0", "-2.5E0"},
        {1234.5, "#.###E-0", "1.235E3"},
        {9.9999, "#.###E-0", "1E1"},
        {0.00015, "#.###E-0", "1.5E-4"},  // 1.49999999999999987e-4
        {1.5e-10, "#.###E-0", "1.5E-10"},
        {6.02214076e23, "#.###E-0", "6.022E23"},
        {9.1093837015e-31, "#.###E-0", "9.109E-31"},
        {kInf, "0.00", "INF"},
        {-kInf, "#.###E-0", "-INF"},
        {kNaN, "00e-0", "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.expected)
            << "value " << c.value << " pattern " << c.pattern;
}

TEST(FormatPattern, OtherForms)
{
    const PatternCase cases[] = {
        {1234.0, "0.00E+00", "1.23E+03"},
        {0.001234, "0.00E+00", "1.23E-03"},
        {0.0, "0.00E+00", "0.00E-01"},
        {1.5, "0.00E+0000000", "1.50E+0000"},  // at most 4 exponent digits
        {5.0, "0E+", "5E+0"},
        {50.0, "0E+", "5E+1"},
        {5.0, "0E-", "5E0"},
        {1.5, "0.###", "1.5"},
        {1.0, "0.###", "1"},
        {0.0005, "0.###", "0.001"},
        {0.0004, "0.###", "0"},
        {1.23, "00.0", "01.2"},
        {0.5, "#.00", ".50"},
        {12345.0, "0", "12345"},
        {1234567.0, "#,##0", "1234567"},  // no grouping
        {0.0, "#", ""},
        // Sections.
        {2.0, "0.00;(0.00);zero", "2.00"},
        {-1.5, "0.00;(0.00);zero", "(1.50)"},
        {0.0, "0.00;(0.00);zero", "zero"},
        {-0.001, "0.00;(0.00)", "(0.00)"},
        {0.0, "0.00;(0.00)", "0.00"},
        {0.0, "0.00;(0.00);", "0.00"},
        {-1.5, "0.00;", "-1.50"},
        {-1.5, "0.00;;zero", "-1.50"},
        // Quotes.
        {1.25, "0.0' m'", "1.3 m"},
        {3.0, "\"x\"0", "x3"},
        {2.0, "0 'abc", "2 abc"},
        {2.0, "0';'0", "0;2"},
        {2.0, "'0.00'0", "0.002"},
        // Empty pattern or one beginning with ";" falls back to FormatGeneral.
        {1.5, "", "1.5"},
        {1.5, ";0", "1.5"},
        {1e15, "", "1E15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.expected)
            << "value " << c.value << " pattern " << c.pattern;
}

TEST(FormatPattern, HundredsOfPlaceholders)
{
    EXPECT_EQ(FormatPattern(1.5, Text("0.", 300, '0')), Text("1.5", 299, '0'));
    EXPECT_EQ(FormatPattern(1.5, std::string(300, '0')), Text("", 299, '0', "2"));
    EXPECT_EQ(FormatPattern(1.5, std::string(300, '#')), "2");
    EXPECT_EQ(FormatPattern(1.5, Text("0.", 300, '0', "E+0")),
              Text("1.5", 299, '0', "E+0"));
    EXPECT_EQ(FormatPattern(-1.5, Text("0.", 300, '#')), "-1.5");
}

// --------------------------------------------------------------------------
// RoundToDecimals

struct RoundCase {
    double value;
    int n;
    double expected;
};

TEST(RoundToDecimals, Table)
{
    const RoundCase cases[] = {
        {1.125, 2, 1.12},    // 112.5: tie to even
        {-1.125, 2, -1.12},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {12.345, 2, 12.34},  // 1234.5: tie to even
        // The product, not the decimal text, decides.
        {2.675, 2, 2.68},   // 2.67499999999999982 * 100 = 267.5 exactly: tie to 268
        {0.285, 2, 0.28},   // 28.499999999999996
        {1.005, 2, 1.0},    // 100.49999999999999
        // Step 3 multiplies by 0.01: 114 * 0.01 and 35 * 0.01 are the doubles
        // just above 1.14 and 0.35.
        {1.135, 2, 1.1400000000000001},  // 1.13500000000000000888 * 100 = 113.5
        {0.35, 2, 0.35000000000000003},
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {-2.5, 0, -2.0},
        {25.0, -1, 20.0},  // 25 * 0.1 = 2.5: tie to 2
        {35.0, -1, 40.0},
        {0.0, 2, 0.0},
        {-0.0, 2, -0.0},
        {-0.001, 2, -0.0},  // -0.1 rounds to -0
        // Products of 2^52 or more pass through unchanged.
        {4503599627370495.5, 0, 4503599627370496.0},  // below 2^52: tie to even
        {4503599627370494.5, 0, 4503599627370494.0},
        {4503599627370496.0, 0, 4503599627370496.0},
        {1e300, 2, 1e300},
        {DBL_MAX, 2, kInf},  // DBL_MAX * 100 overflows; the infinity passes
        // n clamped to -20..20.
        {1.5, 100, 1.5},          // 1.5e20 >= 2^52 passes; * 1e-20 = 1.5
        {12345.0, INT_MIN, 0.0},  // 1.2345e-16 rounds to 0
        {0.5, -20, 0.0},
        {kInf, 2, kInf},
        {-kInf, 2, -kInf},
        {kNaN, 2, kNaN},
    };
    for (const auto& c : cases) {
        const double got = RoundToDecimals(c.value, c.n);
        EXPECT_TRUE(SameDouble(got, c.expected))
            << "value " << c.value << " n " << c.n << " got " << got << " expected " << c.expected;
    }
    EXPECT_NE(RoundToDecimals(1.135, 2), 1.14);
    EXPECT_NE(RoundToDecimals(0.35, 2), 0.35);
}

TEST(RoundToDecimals, SliderValues)
{
    // Slider positions -99..99 hundredths: k * 0.01 comes back unchanged.
    for (int k = -99; k <= 99; ++k) {
        const double v = k * 0.01;
        EXPECT_TRUE(SameDouble(RoundToDecimals(v, 2), k == 0 ? 0.0 : v)) << k;
    }
}

// --------------------------------------------------------------------------
// ParseNumber

struct ParseCase {
    std::string text;
    double expected;
};

TEST(ParseNumber, Accepts)
{
    const ParseCase cases[] = {
        {"0", 0.0},
        {"1", 1.0},
        {"-0", -0.0},
        {"+0.0", 0.0},
        {"0.95", 0.95},
        {"-0.95", -0.95},
        {"+2", 2.0},
        {"  1.5  ", 1.5},
        {"   -2.5", -2.5},
        {"3   ", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.5", -0.5},
        {"1e3", 1000.0},
        {"1E+3", 1000.0},
        {"1e-3", 0.001},
        {"1.5E03", 1500.0},
        {"2.5e0", 2.5},
        {"1e0001", 10.0},
        {"12345.00", 12345.0},
        {"1.2346E05", 123460.0},
        {"1E308", 1e308},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1.7976931348623157e308", DBL_MAX},
        {"4.9e-324", 5e-324},
        {"2.2250738585072014E-308", DBL_MIN},
        {"9007199254740993", 9007199254740992.0},  // exact tie: to even
        // Underflow gives zero with the text's sign.
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"2e-324", 0.0},
        {"1e-99999999999999999999", 0.0},
        {"-1e-99999999999999999999", -0.0},
        {"0e99999999999999999999", 0.0},
        {"0.000e1025", 0.0},
        // Infinity and NaN texts in any letter case.
        {"INF", kInf},
        {"inf", kInf},
        {"+Inf", kInf},
        {"-INF", -kInf},
        {"-inf", -kInf},
        {"NAN", kNaN},
        {"nan", kNaN},
        {"NaN", kNaN},
    };
    for (const auto& c : cases) {
        const auto got = ParseNumber(c.text);
        ASSERT_TRUE(got.has_value()) << "'" << c.text << "'";
        EXPECT_TRUE(SameDouble(*got, c.expected))
            << "'" << c.text << "' got " << *got << " expected " << c.expected;
    }
}

TEST(ParseNumber, Rejects)
{
    const std::string cases[] = {
        "",
        " ",
        "   ",
        "abc",
        "1,5",    // a comma is never a decimal separator
        "0,95",
        "1.5.2",
        "1..2",
        ".",
        "+",
        "-",
        "+-1",
        "--1",
        "- 1",
        "1 2",
        "1e",
        "1e+",
        "1E-",
        "e5",
        ".e5",
        "1e5.0",
        "0x10",
        "1_000",
        "\t1",    // only the space character is skipped
        "1\t",
        "1\n",
        "Infinity",
        "INFINITY",
        "INF ",   // the INF/NAN texts must be exact
        " INF",
        "-NAN",
        "+NAN",
        "IN",
        "NA",
        std::string("1\0", 2),
        std::string("\0", 1),
        std::string("1\0" "2", 3),
        "\xd9\xa1",  // ARABIC-INDIC DIGIT ONE
        // Overflow: not a number, whatever the sign.
        "1e400",
        "-1e400",
        "1e309",
        "1.7977e308",
        "1e1024",
        "1e1025",   // read as 1e1024
        "0.0001e1025",  // read as 0.0001e1024 = 1e1020
        "1e99999999999999999999",
        "-1e99999999999999999999",
    };
    for (const auto& text : cases)
        EXPECT_FALSE(ParseNumber(text).has_value()) << "'" << text << "'";
}

TEST(ParseNumber, ExponentClampIsLiteral)
{
    // "exponents above 1024 are treated as 1024": 0.(1100 zeros)1e1050 is
    // read as 1e(1024 - 1101) = 1e-77, not as the exact 1e-51.
    const std::string text = Text("0.", 1100, '0', "1e1050");
    const auto got = ParseNumber(text);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, 1e-77);
    // Negative exponents are kept as written.
    const auto exact = ParseNumber(Text("1", 1100, '0', "e-1050"));
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(*exact, 1e50);
}

TEST(ParseNumber, LongInputs)
{
    // 10 kB of digits.
    EXPECT_FALSE(ParseNumber(std::string(10000, '1')).has_value());  // 1.1e9999 overflows
    const auto a = ParseNumber(Text("0.", 10000, '1'));
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(*a, 1.0 / 9.0);  // 0.111... correctly rounded is the double nearest 1/9
    const auto b = ParseNumber(Text("1", 10000, '0', "e-10000"));
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(*b, 1.0);
    const auto c = ParseNumber(Text("0.", 1000, '0', "5e1001"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(*c, 5.0);
    const auto d = ParseNumber(Text(Text("", 5000, ' ', "7").c_str(), 5000, ' '));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, 7.0);
    // 2^53 + 1 is an exact tie (to even, 2^53); a non-zero digit 1000 places
    // further down lifts it above the tie (to 2^53 + 2).
    const auto e = ParseNumber(Text("9007199254740993.", 1000, '0', "1"));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(*e, 9007199254740994.0);
    const auto f = ParseNumber(Text("9007199254740993", 1000, '0', "e-1000"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(*f, 9007199254740992.0);
    EXPECT_FALSE(ParseNumber(Text("", 10000, '1', "x")).has_value());
}

TEST(ParseNumber, ReadsWhatTheFormatsWrite)
{
    const double values[] = {0.0, 1.0, -1.0, 0.95, -12.34, 123.46, 99999.0, 1e-10, 6.62607015e-34,
                             1.98847e30, 299792458.0, -1.2346e5, 1e300, 5e-324};
    for (double v : values) {
        for (const std::string& text :
             {FormatExponent(v, 5, 2), FormatFixed(v, 5, 2), FormatFixed(v, 3, 2),
              FormatGeneral(v), FormatPattern(v, "0.00"), FormatPattern(v, "#.###E-0")}) {
            EXPECT_TRUE(ParseNumber(text).has_value()) << text;
        }
        const auto general = ParseNumber(FormatGeneral(v));
        ASSERT_TRUE(general.has_value());
        EXPECT_NEAR(*general, v, std::fabs(v) * 1e-14) << v;
    }
    EXPECT_EQ(ParseNumber(FormatFixed(-0.004, 5, 2)), 0.0);
    EXPECT_TRUE(std::isinf(*ParseNumber(FormatFixed(-kInf, 5, 2))));
    EXPECT_TRUE(std::isnan(*ParseNumber(FormatGeneral(kNaN))));
}

// --------------------------------------------------------------------------
// Robustness: every function returns for any input.

TEST(Robustness, ParseNumberRandomBytes)
{
    std::mt19937 rng(12345);
    const std::string alphabet = std::string(" +-.eE0123456789InNaAfF\t,x", 26) + std::string(1, '\0');
    std::uniform_int_distribution<int> len(0, 40);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    int numbers = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string s;
        const int n = len(rng);
        const bool anyByte = (i % 4) == 0;
        for (int k = 0; k < n; ++k)
            s.push_back(anyByte ? static_cast<char>(byte(rng)) : alphabet[pick(rng)]);
        const auto r = ParseNumber(s);
        if (r && !std::isnan(*r))
            ++numbers;
    }
    EXPECT_GT(numbers, 0);
}

TEST(Robustness, FormatPatternRandomPatterns)
{
    std::mt19937 rng(54321);
    const std::string alphabet = "00##..,;;eE+-'\"x %";
    std::uniform_int_distribution<int> len(0, 60);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1.125, 9.99995, 1e-34, -1e-34,
                             6.62607015e-34, 1e17, 1e40, -1e40, 1e300, 5e-324, DBL_MAX,
                             kInf, -kInf, kNaN};
    size_t total = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string p;
        const int n = len(rng);
        for (int k = 0; k < n; ++k)
            p.push_back(alphabet[pick(rng)]);
        for (double v : values)
            total += FormatPattern(v, p).size();
    }
    EXPECT_GT(total, 0u);
    // Special patterns.
    for (const char* p : {"'", "\"", ";", ";;", ";;;;", "E+", "E-", "e+00000000", "0E+", "0E",
                          "'unterminated", "0;'", ".", ",", "#.#;#.#;#.#;#.#"}) {
        for (double v : values)
            (void)FormatPattern(v, p);
    }
    const std::string embedded("0\0.00", 5);
    EXPECT_EQ(FormatPattern(1.5, embedded), std::string("1\0.50", 5));
}

TEST(Robustness, ExtremeArguments)
{
    const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, 1e-34, -1e-34, 1e40, -1e40, 1e300,
                             -1e-300, 5e-324, DBL_MAX, -DBL_MAX, kInf, -kInf, kNaN};
    const int args[] = {INT_MIN, -1000, -1, 0, 1, 2, 4, 5, 17, 18, 100, INT_MAX};
    for (double v : values) {
        (void)FormatGeneral(v);
        for (int a : args) {
            for (int b : args) {
                EXPECT_LE(FormatExponent(v, a, b).size(), 25u);
                EXPECT_LE(FormatFixed(v, a, b).size(), 40u);
            }
            (void)RoundToDecimals(v, a);
        }
    }
}

TEST(Robustness, RandomDoubles)
{
    // Any bit pattern: the texts stay short and never contain a comma.
    std::mt19937_64 rng(777);
    for (int i = 0; i < 100000; ++i) {
        const uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        for (const std::string& t : {FormatExponent(v, 5, 2), FormatFixed(v, 5, 2),
                                     FormatFixed(v, 3, 2), FormatGeneral(v),
                                     FormatPattern(v, "#.###E-0")}) {
            ASSERT_EQ(t.find(','), std::string::npos) << t;
            ASSERT_LE(t.size(), 25u) << t;
        }
        (void)RoundToDecimals(v, 2);
    }
}

// --------------------------------------------------------------------------
// Locale independence (Edge cases: a locale with a decimal comma).

class CommaLocale : public ::testing::TestWithParam<const char*> {};

TEST_P(CommaLocale, TextsKeepTheFullStop)
{
    const std::string base = GetParam();
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    const std::locale savedGlobal;
    std::string chosen;
    for (const std::string& name : {base + ".UTF-8", base + ".utf8", base}) {
        if (std::setlocale(LC_ALL, name.c_str()) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen.empty()) {
        std::setlocale(LC_ALL, savedC.c_str());
        GTEST_SKIP() << "locale " << base << ".UTF-8 is not available (locale-gen it to run this test)";
    }
    try {
        std::locale::global(std::locale(chosen));
    } catch (const std::exception&) {
        std::setlocale(LC_ALL, savedC.c_str());
        GTEST_SKIP() << "C++ locale " << chosen << " is not available";
    }
    // The locale really has a decimal comma.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");

    ExpectTextsKeepTheFullStop();

    std::locale::global(savedGlobal);
    std::setlocale(LC_ALL, savedC.c_str());
}

INSTANTIATE_TEST_SUITE_P(GermanAndDutch, CommaLocale, ::testing::Values("de_DE", "nl_NL"));

}  // namespace
