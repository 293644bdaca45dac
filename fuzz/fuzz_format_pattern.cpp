// Fuzz target: FormatPattern on an arbitrary pattern and value.
//
// Any pattern: no crash, the same text every time, a text whose length is
// bounded by the pattern's. The program's own patterns, for every value:
//  - "0.00" and "#0.00" equal FormatFixed(value, 17, 2), "0" equals
//    FormatFixed(value, 17, 0), below 10^17; FormatGeneral above and for
//    infinities and NaN;
//  - "00e-0" and "#.###E-0" carry the digits and exponent of
//    FormatExponent(value, 2 or 4, 0);
//  - a negative section without a sign, an empty one falls back to the
//    first, and quoted text is copied as it stands.
#include "FuzzSupport.h"

#include "text/NumberText.h"

using namespace fuzzsupport;
using aurivel::FormatExponent;
using aurivel::FormatFixed;
using aurivel::FormatGeneral;
using aurivel::FormatPattern;

namespace {

std::string ctxOf(double v, std::string_view pattern, const std::string& text)
{
    return "FormatPattern(" + show(v) + ", " + quoted(pattern) + ") = " + quoted(text);
}

void expectText(double v, std::string_view pattern, const std::string& want)
{
    const std::string got = FormatPattern(v, pattern);
    FUZZ_CHECK(got == want, ctxOf(v, pattern, got) + ", expected " + quoted(want));
}

// Mantissa digits and exponent X - 1 of FormatExponent(v, precision, 0).
struct Scientific {
    bool negative;
    std::string digits;  // all `precision` mantissa digits
    int exponent;
};

Scientific scientific(double v, int precision)
{
    const std::string t = FormatExponent(v, precision, 0);
    Scientific s{};
    size_t i = 0;
    s.negative = t[0] == '-';
    if (s.negative)
        ++i;
    const auto e = t.find('E');
    for (size_t k = i; k < e; ++k)
        if (t[k] != '.')
            s.digits += t[k];
    s.exponent = std::stoi(t.substr(e + 2)) * (t[e + 1] == '-' ? -1 : 1);
    return s;
}

std::string signedExponent(int e) { return (e < 0 ? "-" : "") + std::to_string(e < 0 ? -e : e); }

void checkProgramPatterns(double v)
{
    const bool plain = std::isfinite(v) && std::fabs(v) < 1e17;
    const std::string general = FormatGeneral(v);
    const std::string twoDecimals = plain ? FormatFixed(v, 17, 2) : general;
    expectText(v, "0.00", twoDecimals);
    expectText(v, "#0.00", twoDecimals);
    expectText(v, "0", plain ? FormatFixed(v, 17, 0) : general);

    if (!std::isfinite(v)) {
        expectText(v, "00e-0", general);
        expectText(v, "#.###E-0", general);
        return;
    }
    if (v == 0) {
        expectText(v, "00e-0", "00e-2");
        expectText(v, "#.###E-0", "0E-1");
    } else {
        const Scientific two = scientific(v, 2);
        expectText(v, "00e-0", (two.negative ? "-" : "") + two.digits + "e" + signedExponent(two.exponent - 1));
        const Scientific four = scientific(v, 4);
        std::string rest = four.digits.substr(1);
        while (!rest.empty() && rest.back() == '0')
            rest.pop_back();
        expectText(v, "#.###E-0", (four.negative ? "-" : "") + four.digits.substr(0, 1) +
                                      (rest.empty() ? "" : "." + rest) + "E" + signedExponent(four.exponent));
    }

    if (plain) {
        // An empty second section falls back to the first.
        expectText(v, "0.00;", twoDecimals);
        // A negative value in its own section is written without a sign.
        if (v < 0)
            expectText(v, "0.00;0.00", FormatFixed(-v, 17, 2));
    }
}

void checkQuoted(double v, const std::string& literal, char quote)
{
    if (!std::isfinite(v) || std::fabs(v) >= 1e17)
        return;
    const std::string pattern = quote + literal + quote + "0.00";
    const std::string base = FormatPattern(v, "0.00");
    const bool negative = !base.empty() && base[0] == '-';
    expectText(v, pattern, negative ? "-" + literal + base.substr(1) : literal + base);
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
    std::string literal = in.ConsumeRandomLengthString(16);
    const char quote = in.ConsumeBool() ? '\'' : '"';
    literal.erase(std::remove_if(literal.begin(), literal.end(),
                                 [](char c) { return c == '\'' || c == '"' || c == '\0'; }),
                  literal.end());
    const std::string pattern = in.ConsumeRemainingBytesAsString();

    const std::string text = FormatPattern(v, pattern);
    FUZZ_CHECK(FormatPattern(v, pattern) == text, "two calls differ: " + ctxOf(v, pattern, text));
    FUZZ_CHECK(text.size() <= 2 * pattern.size() + 64, "text too long: " + ctxOf(v, pattern, text));

    checkProgramPatterns(v);
    checkQuoted(v, literal, quote);
    return 0;
}
