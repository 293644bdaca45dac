// Fuzz target: FormatExponent, FormatFixed, FormatGeneral and
// RoundToDecimals on arbitrary doubles and arguments.
//
// Properties checked for every finite value:
//  - the text has the exact shape of its form (sign, digits, point,
//    exponent, padding), never a "-" on a value shown as zero;
//  - the number the text stands for lies within half a unit of its last
//    rounded digit of the value (plus the expansion's last-digit slack);
//  - ParseNumber reads the text back to a value that formats to the same
//    text;
//  - infinities and NaN are written "INF", "-INF" and "NAN".
// RoundToDecimals equals the multiply-round-multiply rule, never moves a
// value by more than half a unit of its last decimal plus rounding and
// never changes its sign.
#include "FuzzSupport.h"

#include "text/NumberText.h"

#include <limits>

using namespace fuzzsupport;
using aurivel::FormatExponent;
using aurivel::FormatFixed;
using aurivel::FormatGeneral;
using aurivel::ParseNumber;
using aurivel::RoundToDecimals;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The exact decimal value of a text in long double (64-bit mantissa).
long double exactValue(const std::string& text)
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(text.c_str(), nullptr, c);
}

std::string context(const char* fn, double v, int a, int b, const std::string& text)
{
    return std::string(fn) + "(" + show(v) + ", " + std::to_string(a) + ", " + std::to_string(b) +
           ") = " + quoted(text);
}

// Count of significant digits in a plain decimal digit string (from the
// first non-zero to the last non-zero digit).
int significantDigits(const std::string& text)
{
    std::string digits;
    for (char c : text) {
        if (c == 'E' || c == 'e')
            break;
        if (isDigit(c))
            digits += c;
    }
    auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    auto last = digits.find_last_not_of('0');
    return static_cast<int>(last - first + 1);
}

// The half-unit bound with slack for the expansion's inexact last digits.
void checkClose(const char* what, double v, long double shown, long double unit, const std::string& ctx)
{
    long double diff = std::fabs(static_cast<long double>(v) - shown);
    long double bound = unit / 2 * (1 + 1e-12L) + std::fabs(static_cast<long double>(v)) * 4e-16L +
                        1e-320L;
    FUZZ_CHECK(diff <= bound, std::string(what) + ": " + ctx + " is off by " + show(double(diff)) +
                                  ", allowed " + show(double(bound)));
}

// A text of up to 15 significant digits always reads back to a double that
// rounds to the same digits; with 16 or 17 digits, or in the subnormal range
// where doubles lie further apart than the digits, that need not hold.
bool readsBackExactly(double v, int significant)
{
    return significant <= 15 && (v == 0 || std::isnormal(v));
}

void checkReadBack(double v, const std::string& text, const std::string& ctx,
                   std::string (*again)(double, int, int), int a, int b)
{
    std::optional<double> back = ParseNumber(text);
    if (std::fabs(exactValue(text)) > std::numeric_limits<double>::max()) {
        // Rounded up past the largest double: such a text overflows and
        // therefore is not a number.
        FUZZ_CHECK(!back.has_value(), "ParseNumber reads an overflowing text: " + ctx);
        return;
    }
    FUZZ_CHECK(back.has_value(), "ParseNumber rejects " + ctx);
    FUZZ_CHECK(std::isfinite(*back), "ParseNumber reads a finite text as " + show(*back) + ": " + ctx);
    std::string second = again(*back, a, b);
    FUZZ_CHECK(second == text, "read back as " + show(*back) + ", which formats to " + quoted(second) +
                                   ": " + ctx);
    (void)v;
}

void checkExponent(double v, int precision, int digits)
{
    const std::string text = FormatExponent(v, precision, digits);
    const std::string ctx = context("FormatExponent", v, precision, digits, text);
    if (!std::isfinite(v)) {
        FUZZ_CHECK(text == specialText(v), ctx);
        return;
    }
    const int p = std::clamp(precision, 2, 17);
    const int pad = digits <= 4 ? std::max(digits, 0) : 0;

    // Shape: [-]d.ddddE(+|-)n...
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    FUZZ_CHECK(text.size() >= i + p + 3, "too short: " + ctx);
    for (int k = 0; k < p + 1; ++k) {
        char c = text[i + k];
        FUZZ_CHECK(k == 1 ? c == '.' : isDigit(c), "mantissa shape: " + ctx);
    }
    i += p + 1;
    FUZZ_CHECK(text[i] == 'E', "no E: " + ctx);
    const char sign = text[i + 1];
    FUZZ_CHECK(sign == '+' || sign == '-', "exponent sign: " + ctx);
    const std::string expDigits = text.substr(i + 2);
    FUZZ_CHECK(!expDigits.empty() && expDigits.size() <= 4, "exponent digits: " + ctx);
    for (char c : expDigits)
        FUZZ_CHECK(isDigit(c), "exponent digits: " + ctx);
    FUZZ_CHECK(static_cast<int>(expDigits.size()) >= pad, "exponent padding: " + ctx);
    FUZZ_CHECK(static_cast<int>(expDigits.size()) <= std::max(pad, 1) || expDigits[0] != '0',
               "exponent padded beyond its minimum: " + ctx);

    const std::string mantissa = text.substr(negative ? 1 : 0, p + 1);
    if (v == 0) {
        std::string zero = "0." + std::string(p - 1, '0') + "E+" + std::string(std::max(pad, 1), '0');
        FUZZ_CHECK(text == zero, "zero (either sign): " + ctx);
        return;
    }
    FUZZ_CHECK(negative == (v < 0), "sign: " + ctx);
    FUZZ_CHECK(mantissa[0] != '0', "leading zero digit: " + ctx);
    const int e = std::stoi(expDigits) * (sign == '-' ? -1 : 1);
    FUZZ_CHECK(!(e == 0 && sign == '-'), "exponent -0: " + ctx);
    checkClose("FormatExponent", v, exactValue(text), pow10l(e - p + 1), ctx);
    if (readsBackExactly(v, p))
        checkReadBack(v, text, ctx, &FormatExponent, precision, digits);
}

void checkFixed(double v, int precision, int digits)
{
    const std::string text = FormatFixed(v, precision, digits);
    const std::string ctx = context("FormatFixed", v, precision, digits, text);
    if (!std::isfinite(v)) {
        FUZZ_CHECK(text == specialText(v), ctx);
        return;
    }
    const int p = std::clamp(precision, 2, 17);
    const bool negative = !text.empty() && text[0] == '-';
    const std::string body = text.substr(negative ? 1 : 0);
    FUZZ_CHECK(!body.empty(), "empty: " + ctx);
    const long double shown = exactValue(text);
    FUZZ_CHECK(significantDigits(text) <= p, "more significant digits than the precision: " + ctx);

    const auto e = body.find('E');
    if (e != std::string::npos) {
        // General form fall-back: d[.ddd]E[-]n, exponent padded to `digits`.
        FUZZ_CHECK(isDigit(body[0]) && body[0] != '0', "fall-back mantissa: " + ctx);
        if (e > 1) {
            FUZZ_CHECK(body[1] == '.' && e > 2 && body[e - 1] != '0', "fall-back fraction: " + ctx);
            for (size_t k = 2; k < e; ++k)
                FUZZ_CHECK(isDigit(body[k]), "fall-back fraction: " + ctx);
        }
        std::string exp = body.substr(e + 1);
        FUZZ_CHECK(!exp.empty() && exp[0] != '+' && exp[0] != '-', "fall-back exponent sign: " + ctx);
        for (char c : exp)
            FUZZ_CHECK(isDigit(c), "fall-back exponent: " + ctx);
        const int pad = digits <= 4 ? std::max(digits, 0) : 0;
        FUZZ_CHECK(static_cast<int>(exp.size()) >= pad, "fall-back exponent padding: " + ctx);
        FUZZ_CHECK(std::fabs(shown) >= pow10l(p), "fall-back below 10^precision: " + ctx);
        int x = std::stoi(exp) + 1;
        checkClose("FormatFixed", v, shown, pow10l(x - p), ctx);
    } else {
        // [-](0|[1-9]d*)[.d{min(digits,17)}]
        const auto point = body.find('.');
        const std::string integer = body.substr(0, point);
        FUZZ_CHECK(!integer.empty() && (integer == "0" || integer[0] != '0'), "integer part: " + ctx);
        for (char c : integer)
            FUZZ_CHECK(isDigit(c), "integer part: " + ctx);
        if (digits > 0) {
            FUZZ_CHECK(point != std::string::npos, "no decimal point: " + ctx);
            std::string fraction = body.substr(point + 1);
            FUZZ_CHECK(static_cast<int>(fraction.size()) == std::min(digits, 17), "decimals: " + ctx);
            for (char c : fraction)
                FUZZ_CHECK(isDigit(c), "decimals: " + ctx);
        } else {
            FUZZ_CHECK(point == std::string::npos, "decimal point without decimals: " + ctx);
        }
        // Beyond 17 decimals the text is cut after the rounding: a tiny
        // negative value may then show as "-0.000...".
        const bool cut = digits > 17;
        FUZZ_CHECK(cut || !(negative && shown == 0), "minus sign on zero: " + ctx);
        FUZZ_CHECK(shown == 0 || negative == (v < 0), "sign: " + ctx);
        FUZZ_CHECK(std::fabs(shown) < pow10l(p), "fixed form at or above 10^precision: " + ctx);
        long double unit = pow10l(-digits);
        if (v != 0)
            unit = std::max(unit, pow10l(decimalExponent(v) - p));
        long double truncated = digits > 17 ? pow10l(-17) : 0.0L;
        checkClose("FormatFixed", v, shown, unit + 2 * truncated, ctx);
    }
    // Fixed texts never show a subnormal value's digits; "-0.000..." reads
    // back as zero, which has no sign.
    if (p <= 15 && !(negative && shown == 0))
        checkReadBack(v, text, ctx, &FormatFixed, precision, digits);
}

std::string general(double v, int, int) { return FormatGeneral(v); }

void checkGeneral(double v)
{
    const std::string text = FormatGeneral(v);
    const std::string ctx = context("FormatGeneral", v, 15, 0, text);
    if (!std::isfinite(v)) {
        FUZZ_CHECK(text == specialText(v), ctx);
        return;
    }
    if (v == 0) {
        FUZZ_CHECK(text == "0", "zero (either sign): " + ctx);
        return;
    }
    const bool negative = text[0] == '-';
    FUZZ_CHECK(negative == (v < 0), "sign: " + ctx);
    const std::string body = text.substr(negative ? 1 : 0);
    const auto e = body.find('E');
    const std::string mantissa = body.substr(0, e);
    const auto point = mantissa.find('.');
    FUZZ_CHECK(!mantissa.empty() && isDigit(mantissa[0]), "mantissa: " + ctx);
    for (size_t k = 0; k < mantissa.size(); ++k)
        FUZZ_CHECK(isDigit(mantissa[k]) || k == point, "mantissa: " + ctx);
    if (point != std::string::npos)
        FUZZ_CHECK(point + 1 < mantissa.size() && mantissa.back() != '0', "trailing zero or point: " + ctx);
    FUZZ_CHECK(significantDigits(text) <= 15, "more than 15 significant digits: " + ctx);
    const long double shown = exactValue(text);
    const long double a = std::fabs(shown);
    if (e != std::string::npos) {
        FUZZ_CHECK(mantissa[0] != '0' && (point == std::string::npos || point == 1), "scientific mantissa: " + ctx);
        std::string exp = body.substr(e + 1);
        if (!exp.empty() && exp[0] == '-')
            exp.erase(0, 1);
        FUZZ_CHECK(!exp.empty() && exp[0] != '0', "scientific exponent: " + ctx);
        for (char c : exp)
            FUZZ_CHECK(isDigit(c), "scientific exponent: " + ctx);
        FUZZ_CHECK(a >= 1e15L || a < 1e-4L, "scientific form inside the fixed range: " + ctx);
    } else {
        FUZZ_CHECK(mantissa[0] != '0' || point == 1, "leading zero: " + ctx);
        FUZZ_CHECK(a < 1e15L && a >= 1e-4L, "fixed form outside its range: " + ctx);
    }
    checkClose("FormatGeneral", v, shown, pow10l(decimalExponent(v) - 15), ctx);
    if (readsBackExactly(v, 15))
        checkReadBack(v, text, ctx, &general, 0, 0);
}

double nearestPowerOfTen(int n)
{
    std::string s = "1e" + std::to_string(n);
    return strtodC(s.c_str(), nullptr);
}

void checkRound(double v, int n)
{
    const double r = RoundToDecimals(v, n);
    const std::string ctx = "RoundToDecimals(" + show(v) + ", " + std::to_string(n) + ") = " + show(r);
    if (std::isnan(v)) {
        FUZZ_CHECK(std::isnan(r), ctx);
        return;
    }
    if (std::isinf(v)) {
        FUZZ_CHECK(r == v, ctx);
        return;
    }
    const double product = v * nearestPowerOfTen(n);
    if (!std::isfinite(product)) {
        // Multiplying by 10^n overflows: the value cannot have more decimals
        // than it shows; it either passes through or (taken literally) turns
        // into an infinity of its sign.
        FUZZ_CHECK(r == v || (std::isinf(r) && (r > 0) == (v > 0)), ctx);
        return;
    }
    const double rounded = std::fabs(product) < 4503599627370496.0 ? std::nearbyint(product) : product;
    const double expected = rounded * nearestPowerOfTen(-n);
    FUZZ_CHECK(r == expected || (r == 0 && expected == 0),
               "multiply, round half to even, multiply gives " + show(expected) + ": " + ctx);
    FUZZ_CHECK(r == 0 || (r > 0) == (v > 0), "sign changed: " + ctx);
    const long double diff = std::fabs(static_cast<long double>(r) - v);
    const long double bound = pow10l(-n) / 2 * (1 + 1e-15L) +
                              std::fabs(static_cast<long double>(v)) * 4.5e-16L + 1e-320L;
    FUZZ_CHECK(diff <= bound, "moved by " + show(double(diff)) + ": " + ctx);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    useCommaLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const double v = consumeValue(in);
    const int precision = in.ConsumeIntegralInRange<int>(-3, 24);
    const int digits = in.ConsumeIntegralInRange<int>(-6, 24);
    const int n = in.ConsumeIntegralInRange<int>(-20, 20);
    checkExponent(v, precision, digits);
    checkExponent(v, 5, 2);  // the program's only use
    checkFixed(v, precision, digits);
    checkFixed(v, 5, 2);
    checkFixed(v, 3, 2);
    checkGeneral(v);
    checkRound(v, n);
    checkRound(v, 2);
    // Out-of-range arguments must not crash.
    (void)RoundToDecimals(v, in.ConsumeIntegralInRange<int>(-1000, 1000));
    (void)FormatExponent(v, in.ConsumeIntegralInRange<int>(-1000, 1000), in.ConsumeIntegralInRange<int>(-1000, 1000));
    (void)FormatFixed(v, in.ConsumeIntegralInRange<int>(-1000, 1000), in.ConsumeIntegralInRange<int>(-1000, 1000));
    return 0;
}
