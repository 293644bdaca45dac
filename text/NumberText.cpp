// Conversions between numbers and the texts the screens show.
//
// Only the layout rules are written by hand: the 18 significant digits of
// every expansion come from std::to_chars (correctly rounded) and the number
// a text stands for from std::from_chars, after the grammar has been checked
// here. Both are independent of the process locale and of the C++ global
// locale, and nothing in this file reads either.
//
// Choices worth knowing (see also the header):
// - Argument clamps: precision to 2..17; FormatFixed's digits below 0 mean
//   no decimals (above 17 they still set the rounding place, but only 17
//   decimals are written, so such a text is cut, and a tiny negative value
//   keeps its minus sign on "-0.00000000000000000"); FormatExponent's digits
//   below 0 mean no padding like 0; RoundToDecimals' n to -20..20.
// - An expansion that rounds to no digit at all is zero: positive sign and
//   X = 0 (only the picture format's exponent can see X then).
// - FormatPattern: every "E+"/"E-"/"e+"/"e-" of the section writes the
//   exponent; "." and "," of the section are never copied (the point is
//   written by the placement rule, grouping is not supported); quoted text
//   is copied without its quotes, an unterminated quote runs to the end of
//   the pattern; a section without placeholders writes no digits.
// - ParseNumber: only the space character counts as a space; exponents above
//   +1024 are read as 1024, negative exponents are kept as
//   written; a number that underflows gives zero with the text's sign; a
//   number that overflows is NOT a number (after an overflow
//   only the exact texts "INF", "+INF", "-INF", "NAN" in any letter case, no
//   spaces around them, give a result), so "1e400", "-1e400" and "1e1025" all
//   give an empty result.
#include "text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace aurivel {
namespace {

constexpr int kUnlimitedDecimals = 1 << 20;

// Digit expansion: sign, X and the digits d1 d2 ... (no trailing zeros) so that
// |value| = 0.d1d2... x 10^X; or infinity / NaN.
struct Expansion {
    enum Kind : unsigned char { Finite, Infinite, NotANumber };
    Kind kind = Finite;
    bool negative = false;
    int exponent = 0;  // X
    int count = 0;     // number of digits; 0 for zero
    char digits[20];

    char DigitAt(long long k) const  // '0' outside the digit string
    {
        return (k >= 0 && k < count) ? digits[k] : '0';
    }
};

// precision: P >= 0; decimals: D (kUnlimitedDecimals for no limit).
Expansion Expand(double value, int precision, int decimals)
{
    Expansion e;
    if (std::isnan(value)) {
        e.kind = Expansion::NotANumber;
        return e;
    }
    if (std::isinf(value)) {
        e.kind = Expansion::Infinite;
        e.negative = value < 0;
        return e;
    }
    if (value == 0)
        return e;  // zero of either sign: X = 0, no digits, positive

    // 18 significant digits, correctly rounded: "d.ddddddddddddddddde-XXX".
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, 17);
    const char* end = res.ptr;
    char d[18];
    d[0] = buf[0];
    std::memcpy(d + 1, buf + 2, 17);
    int exp10 = 0;
    for (const char* p = buf + 21; p < end; ++p)
        exp10 = exp10 * 10 + (*p - '0');
    if (buf[20] == '-')
        exp10 = -exp10;

    int x = exp10 + 1;
    long long r = static_cast<long long>(x) + decimals;
    if (r < 0)
        return e;  // rounds to zero
    if (r > precision)
        r = precision;
    int count;
    if (r < 18 && d[r] >= '5') {
        int i = static_cast<int>(r) - 1;
        while (i >= 0 && d[i] == '9')
            --i;
        if (i < 0) {
            d[0] = '1';
            count = 1;
            ++x;
        } else {
            ++d[i];
            count = i + 1;  // the nines after it became trailing zeros
        }
    } else {
        count = static_cast<int>(r < 18 ? r : 18);
        while (count > 0 && d[count - 1] == '0')
            --count;
    }
    if (count == 0)
        return e;  // nothing kept: zero, positive sign
    e.negative = value < 0;
    e.exponent = x;
    e.count = count;
    std::memcpy(e.digits, d, static_cast<size_t>(count));
    return e;
}

std::string SpecialText(const Expansion& e)
{
    if (e.kind == Expansion::NotANumber)
        return "NAN";
    return e.negative ? "-INF" : "INF";
}

// Writes n (>= 0) left-padded with zeros to at least minDigits characters.
char* WriteUnsigned(char* out, unsigned n, int minDigits)
{
    char tmp[16];
    int len = 0;
    do {
        tmp[len++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    for (int i = len; i < minDigits; ++i)
        *out++ = '0';
    while (len > 0)
        *out++ = tmp[--len];
    return out;
}

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Scientific part of the general form (FormatGeneral step 3, also the
// fallback of FormatFixed): first digit, "." and the rest, "E", exponent.
char* WriteGeneralScientific(char* out, const Expansion& e, int minExpDigits)
{
    *out++ = e.digits[0];
    if (e.count > 1) {
        *out++ = '.';
        std::memcpy(out, e.digits + 1, static_cast<size_t>(e.count - 1));
        out += e.count - 1;
    }
    *out++ = 'E';
    const int x = e.exponent;
    if (x <= 0) {
        *out++ = '-';
        out = WriteUnsigned(out, static_cast<unsigned>(1 - x), minExpDigits);
    } else {
        out = WriteUnsigned(out, static_cast<unsigned>(x - 1), minExpDigits);
    }
    return out;
}

}  // namespace

std::string FormatExponent(double value, int precision, int digits)
{
    precision = ClampInt(precision, 2, 17);
    const int minExp = (digits > 4 || digits < 0) ? 0 : digits;
    const Expansion e = Expand(value, precision, kUnlimitedDecimals);
    if (e.kind != Expansion::Finite)
        return SpecialText(e);

    char buf[48];
    char* out = buf;
    if (e.negative)
        *out++ = '-';
    *out++ = e.count > 0 ? e.digits[0] : '0';
    *out++ = '.';
    for (int i = 1; i < precision; ++i)
        *out++ = e.DigitAt(i);
    *out++ = 'E';
    if (e.count == 0) {
        *out++ = '+';
        out = WriteUnsigned(out, 0, minExp);
    } else if (e.exponent <= 0) {
        *out++ = '-';
        out = WriteUnsigned(out, static_cast<unsigned>(1 - e.exponent), minExp);
    } else {
        *out++ = '+';
        out = WriteUnsigned(out, static_cast<unsigned>(e.exponent - 1), minExp);
    }
    return std::string(buf, out);
}

std::string FormatFixed(double value, int precision, int digits)
{
    precision = ClampInt(precision, 2, 17);
    // Rounding happens at the digits-th decimal, but at most 17 decimals
    // are written: beyond that the text is cut, not rounded again.
    digits = ClampInt(digits, 0, kUnlimitedDecimals);
    const Expansion e = Expand(value, precision, digits);
    if (e.kind != Expansion::Finite)
        return SpecialText(e);

    char buf[64];
    char* out = buf;
    if (e.negative)
        *out++ = '-';
    if (e.exponent > precision) {
        out = WriteGeneralScientific(out, e, digits > 4 ? 0 : digits);
        return std::string(buf, out);
    }
    const int x = e.exponent;
    if (x <= 0) {
        *out++ = '0';
    } else {
        for (int k = 0; k < x; ++k)
            *out++ = e.DigitAt(k);
    }
    if (digits > 0) {
        *out++ = '.';
        for (int j = 0; j < std::min(digits, 17); ++j)
            *out++ = e.DigitAt(static_cast<long long>(x) + j);
    }
    return std::string(buf, out);
}

std::string FormatGeneral(double value)
{
    const Expansion e = Expand(value, 15, kUnlimitedDecimals);
    if (e.kind != Expansion::Finite)
        return SpecialText(e);
    if (e.count == 0)
        return "0";

    char buf[48];
    char* out = buf;
    if (e.negative)
        *out++ = '-';
    const int x = e.exponent;
    if (x > 15 || x < -3) {
        out = WriteGeneralScientific(out, e, 0);
    } else if (x <= 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -x; ++i)
            *out++ = '0';
        std::memcpy(out, e.digits, static_cast<size_t>(e.count));
        out += e.count;
    } else {
        for (int k = 0; k < x; ++k)
            *out++ = e.DigitAt(k);
        if (e.count > x) {
            *out++ = '.';
            std::memcpy(out, e.digits + x, static_cast<size_t>(e.count - x));
            out += e.count - x;
        }
    }
    return std::string(buf, out);
}

namespace {

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Index just after the quoted text that starts at i (a quote character); an
// unterminated quote runs to the end.
size_t SkipQuoted(std::string_view s, size_t i)
{
    const char q = s[i];
    size_t j = i + 1;
    while (j < s.size() && s[j] != q)
        ++j;
    return j < s.size() ? j + 1 : j;
}

struct SectionInfo {
    long long placeholders = 0;       // N
    long long pointPosition = -1;     // P0 (-1 while no "." was seen)
    long long firstZero = -1;         // index of the first "0" placeholder
    long long afterLastZero = 0;      // index just after the last one
    bool scientific = false;
};

SectionInfo ScanSection(std::string_view s)
{
    SectionInfo info;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (IsQuote(c)) {
            i = SkipQuoted(s, i);
            continue;
        }
        if (c == '0') {
            if (info.firstZero < 0)
                info.firstZero = info.placeholders;
            ++info.placeholders;
            info.afterLastZero = info.placeholders;
        } else if (c == '#') {
            ++info.placeholders;
        } else if (c == '.') {
            if (info.pointPosition < 0)
                info.pointPosition = info.placeholders;
        } else if ((c == 'E' || c == 'e') && i + 1 < s.size() &&
                   (s[i + 1] == '+' || s[i + 1] == '-')) {
            info.scientific = true;
            i += 2;
            while (i < s.size() && s[i] == '0')
                ++i;
            continue;
        }
        ++i;
    }
    if (info.pointPosition < 0)
        info.pointPosition = info.placeholders;
    if (info.firstZero < 0)
        info.firstZero = info.placeholders;
    return info;
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern)
{
    if (pattern.empty() || pattern[0] == ';' || !std::isfinite(value))
        return FormatGeneral(value);

    // Up to three sections separated by ";" outside quotes.
    std::string_view sections[3];
    int sectionCount = 0;
    {
        size_t start = 0, i = 0;
        while (i < pattern.size() && sectionCount < 2) {
            if (IsQuote(pattern[i])) {
                i = SkipQuoted(pattern, i);
            } else if (pattern[i] == ';') {
                sections[sectionCount++] = pattern.substr(start, i - start);
                start = ++i;
            } else {
                ++i;
            }
        }
        // The last section runs to the next ";" outside quotes or the end.
        i = start;
        while (i < pattern.size() && pattern[i] != ';')
            i = IsQuote(pattern[i]) ? SkipQuoted(pattern, i) : i + 1;
        sections[sectionCount++] = pattern.substr(start, i - start);
    }
    const int wanted = value > 0 ? 0 : (value < 0 ? 1 : 2);
    const bool ownSection = wanted < sectionCount && !sections[wanted].empty();
    const std::string_view section = ownSection ? sections[wanted] : sections[0];
    const bool firstSectionInUse = !ownSection || wanted == 0;

    const SectionInfo info = ScanSection(section);
    const long long n = info.placeholders;
    const long long p0 = info.pointPosition;

    Expansion e;
    if (info.scientific) {
        e = Expand(value, static_cast<int>(n < 64 ? n : 64), kUnlimitedDecimals);
    } else {
        const long long d = n - p0;
        e = Expand(value, 17, static_cast<int>(d < 4096 ? d : 4096));
        if (e.exponent >= 18)
            return FormatGeneral(value);
    }
    const long long x = e.exponent;
    const long long sciExponent = x - p0;

    std::string out;
    out.reserve(section.size() + 32);
    if (e.negative && firstSectionInUse)
        out.push_back('-');

    bool pointWritten = false;
    long long index = 0;  // placeholder index
    size_t i = 0;
    while (i < section.size()) {
        const char c = section[i];
        if (IsQuote(c)) {
            const size_t j = SkipQuoted(section, i);
            const size_t contentEnd = (j > i + 1 && section[j - 1] == c) ? j - 1 : j;
            out.append(section.substr(i + 1, contentEnd - (i + 1)));
            i = j;
            continue;
        }
        if (c == '0' || c == '#') {
            if (index == 0 && !info.scientific) {
                // Integer digits beyond the integer placeholders.
                for (long long k = 0; k < x - p0; ++k)
                    out.push_back(e.DigitAt(k));
            }
            if (index < p0) {
                if (info.scientific) {
                    out.push_back(e.DigitAt(index));
                } else {
                    const long long k = x - p0 + index;  // digit index of the place
                    if (k >= 0)
                        out.push_back(e.DigitAt(k));
                    else if (index >= info.firstZero)
                        out.push_back('0');
                }
            } else {
                const long long j = index - p0;
                const long long k = info.scientific ? p0 + j : x + j;
                if (index < info.afterLastZero || k < e.count) {
                    if (!pointWritten) {
                        out.push_back('.');
                        pointWritten = true;
                    }
                    out.push_back(e.DigitAt(k));
                }
            }
            ++index;
            ++i;
            continue;
        }
        if (c == '.' || c == ',') {
            ++i;
            continue;
        }
        if ((c == 'E' || c == 'e') && i + 1 < section.size() &&
            (section[i + 1] == '+' || section[i + 1] == '-')) {
            const bool plus = section[i + 1] == '+';
            i += 2;
            int minDigits = 0;
            while (i < section.size() && section[i] == '0') {
                if (minDigits < 4)
                    ++minDigits;
                ++i;
            }
            out.push_back(c);
            if (sciExponent < 0)
                out.push_back('-');
            else if (plus)
                out.push_back('+');
            char buf[24];
            const long long mag = sciExponent < 0 ? -sciExponent : sciExponent;
            char* end = buf;
            end = WriteUnsigned(end, static_cast<unsigned>(mag), minDigits);
            out.append(buf, end);
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

double RoundToDecimals(double value, int n)
{
    // Exact powers of ten for n >= 0 (10^22 is the last exact one); the
    // doubles nearest to the negative powers.
    static constexpr double kPow10[41] = {
        1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
        1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,
        1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,
        1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,
        1e20};
    n = ClampInt(n, -20, 20);
    double product = value * kPow10[20 + n];
    if (std::fabs(product) < 4503599627370496.0) {  // 2^52; false for NaN
        // Nearest integer, ties to even, whatever the rounding mode.
        const double lower = std::floor(product);
        const double fraction = product - lower;  // exact below 2^52
        double rounded = lower;
        if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
            rounded = lower + 1.0;
        product = std::copysign(rounded, product);  // -0.3 gives -0, as nearbyint
    }
    return product * kPow10[20 - n];
}

namespace {

bool EqualsNoCase(std::string_view text, const char* upper)
{
    const size_t len = std::strlen(upper);
    if (text.size() != len)
        return false;
    for (size_t i = 0; i < len; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i])
            return false;
    }
    return true;
}

std::optional<double> ParseSpecialText(std::string_view text)
{
    if (EqualsNoCase(text, "INF") || EqualsNoCase(text, "+INF"))
        return std::numeric_limits<double>::infinity();
    if (EqualsNoCase(text, "-INF"))
        return -std::numeric_limits<double>::infinity();
    if (EqualsNoCase(text, "NAN"))
        return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ParseNumber(std::string_view text)
{
    // The grammar.
    const size_t size = text.size();
    size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t intBegin = i;
    while (i < size && IsDigit(text[i]))
        ++i;
    const size_t intEnd = i;
    size_t fracBegin = i, fracEnd = i;
    if (i < size && text[i] == '.') {
        fracBegin = ++i;
        while (i < size && IsDigit(text[i]))
            ++i;
        fracEnd = i;
    }
    bool grammarOk = (intEnd - intBegin) + (fracEnd - fracBegin) > 0;
    long long exponent = 0;  // saturated, far beyond any meaningful value
    if (grammarOk && i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        const size_t expBegin = i;
        while (i < size && IsDigit(text[i])) {
            if (exponent < 1000000000LL)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == expBegin)
            grammarOk = false;
        if (expNegative)
            exponent = -exponent;
        else if (exponent > 1024)
            exponent = 1024;  // "exponents above 1024 are treated as 1024"
    }
    while (grammarOk && i < size && text[i] == ' ')
        ++i;
    if (!grammarOk || i != size)
        return ParseSpecialText(text);

    // Significant digits: find the first non-zero digit and its place value.
    const long long intLen = static_cast<long long>(intEnd - intBegin);
    long long firstPlace = 0;  // decimal exponent of the first significant digit
    size_t firstPos = std::string_view::npos;
    for (size_t k = intBegin; k < intEnd; ++k) {
        if (text[k] != '0') {
            firstPos = k;
            firstPlace = intLen - 1 - static_cast<long long>(k - intBegin);
            break;
        }
    }
    if (firstPos == std::string_view::npos) {
        for (size_t k = fracBegin; k < fracEnd; ++k) {
            if (text[k] != '0') {
                firstPos = k;
                firstPlace = -1 - static_cast<long long>(k - fracBegin);
                break;
            }
        }
    }
    const double zero = negative ? -0.0 : 0.0;
    if (firstPos == std::string_view::npos)
        return zero;  // all digits are zero

    const long long e1 = firstPlace + exponent;
    if (e1 > 400)
        return ParseSpecialText(text);  // overflows: not a number
    if (e1 < -400)
        return zero;  // underflows

    // Normalised copy "d.ddd...e<e1>" of at most kKeep significant digits and
    // a sticky "1" when non-zero digits follow: 768 significant digits decide
    // every correctly rounded double, so the result is unchanged.
    constexpr int kKeep = 780;
    char buf[kKeep + 16];
    char* out = buf;
    int kept = 0;
    bool sticky = false;
    auto take = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k) {
            if (kept < kKeep) {
                if (kept == 1)
                    *out++ = '.';
                *out++ = text[k];
                ++kept;
            } else if (text[k] != '0') {
                sticky = true;
                return;
            }
        }
    };
    if (firstPos < intEnd) {
        take(firstPos, intEnd);
        take(fracBegin, fracEnd);
    } else {
        take(firstPos, fracEnd);
    }
    if (sticky)
        *out++ = '1';
    *out++ = 'e';
    const auto expRes = std::to_chars(out, buf + sizeof buf, e1);
    out = expRes.ptr;

    double result = 0;
    const auto res = std::from_chars(buf, out, result, std::chars_format::scientific);
    if (res.ec == std::errc::result_out_of_range) {
        if (e1 > 0)
            return ParseSpecialText(text);  // overflows: not a number
        return zero;                        // underflows
    }
    if (res.ec != std::errc() || res.ptr != out)
        return std::nullopt;  // cannot happen: the copy is well formed
    return negative ? -result : result;
}

}  // namespace aurivel
