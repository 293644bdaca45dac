// Fuzz target: ParseNumber on arbitrary bytes.
//
// A small model of the accepted grammar decides for every input whether it
// is a number and which one: leading and trailing blanks, an optional sign,
// digits with an optional point (at least one digit), an optional exponent
// (values above 1024 count as 1024), a result that does not overflow; or
// one of "INF", "+INF", "-INF", "NAN" in any letter case. ParseNumber must
// accept exactly these texts, read them within one unit in the last place of
// the correctly rounded value, and give the same answer every time.
#include "FuzzSupport.h"

#include "text/NumberText.h"

using namespace fuzzsupport;

namespace {

struct Expected {
    bool ambiguous = false;  // the rules leave this input open
    std::optional<double> value;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

std::optional<double> specialWord(std::string_view t)
{
    if (equalsIgnoringCase(t, "INF") || equalsIgnoringCase(t, "+INF"))
        return INFINITY;
    if (equalsIgnoringCase(t, "-INF"))
        return -INFINITY;
    if (equalsIgnoringCase(t, "NAN"))
        return NAN;
    return std::nullopt;
}

Expected model(std::string_view t)
{
    Expected out;
    for (char c : t)
        if (c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')
            out.ambiguous = true;  // blanks other than the space

    size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    size_t end = t.size();
    while (end > i && t[end - 1] == ' ')
        --end;
    const std::string_view core = t.substr(i, end - i);
    if (core.size() != t.size() && specialWord(core))
        out.ambiguous = true;  // blanks around INF or NAN

    std::string normal;
    size_t k = 0;
    if (k < core.size() && (core[k] == '+' || core[k] == '-'))
        normal += core[k++];
    int mantissaDigits = 0;
    while (k < core.size() && isDigit(core[k])) {
        normal += core[k++];
        ++mantissaDigits;
    }
    if (k < core.size() && core[k] == '.') {
        normal += core[k++];
        while (k < core.size() && isDigit(core[k])) {
            normal += core[k++];
            ++mantissaDigits;
        }
    }
    bool numeric = mantissaDigits > 0;
    long exponent = 0;
    if (numeric && k < core.size() && (core[k] == 'e' || core[k] == 'E')) {
        ++k;
        int sign = 1;
        if (k < core.size() && (core[k] == '+' || core[k] == '-'))
            sign = core[k++] == '-' ? -1 : 1;
        int expDigits = 0;
        while (k < core.size() && isDigit(core[k])) {
            exponent = std::min(exponent * 10 + (core[k++] - '0'), 100000L);
            ++expDigits;
        }
        numeric = expDigits > 0;
        exponent *= sign;
    }
    numeric = numeric && k == core.size();
    if (numeric) {
        if (mantissaDigits > 300 && (exponent > 1024 || exponent < -1024))
            out.ambiguous = true;  // whether the exponent limit applies to both signs
        normal += "e" + std::to_string(std::min(exponent, 1024L));
        double v = strtodC(normal.c_str(), nullptr);
        if (std::isfinite(v)) {
            out.value = v;
            return out;
        }
    }
    out.value = specialWord(t);
    return out;
}

bool withinOneUlp(double a, double b)
{
    if (a == b)
        return true;
    return std::nextafter(a, b) == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    useCommaLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> got = aurivel::ParseNumber(text);
    const std::optional<double> again = aurivel::ParseNumber(text);
    FUZZ_CHECK(got.has_value() == again.has_value() &&
                   (!got || (std::isnan(*got) ? std::isnan(*again) : *got == *again)),
               "two readings differ: " + quoted(text));

    const Expected want = model(text);
    if (want.ambiguous)
        return 0;
    const std::string ctx = "ParseNumber(" + quoted(text) + ") = " + (got ? show(*got) : "not a number") +
                            ", expected " + (want.value ? show(*want.value) : "not a number");
    FUZZ_CHECK(got.has_value() == want.value.has_value(), ctx);
    if (!got)
        return 0;
    if (std::isnan(*want.value)) {
        FUZZ_CHECK(std::isnan(*got), ctx);
        return 0;
    }
    FUZZ_CHECK(withinOneUlp(*got, *want.value), ctx);
    return 0;
}
