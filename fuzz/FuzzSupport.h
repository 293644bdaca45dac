// Shared helpers of the fuzz targets: failing checks that abort with a
// readable message (libFuzzer then keeps the input), values built from raw
// bytes, and exact decimal helpers in long double.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <clocale>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

namespace fuzzsupport {

[[noreturn]] inline void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "PROPERTY FAILED: %s\n  %s\n", what, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(cond, detail)                  \
    do {                                          \
        if (!(cond))                              \
            ::fuzzsupport::fail(#cond, (detail)); \
    } while (0)

inline std::string show(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::hex);
    return s + " (0x" + std::string(buf, r.ptr) + ")";
}

inline std::string quoted(std::string_view s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out + "\"";
}

// The conversions must not depend on the process locale: run every target
// under a locale with a decimal comma when one is installed.
inline void useCommaLocale()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "nl_NL.UTF-8", "nl_NL.utf8"})
        if (std::setlocale(LC_ALL, name))
            return;
}

// strtod in the "C" locale whatever the process locale is.
inline double strtodC(const char* text, char** end)
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text, end, c);
}

// A double chosen by the fuzzer: raw bit patterns (NaN payloads, subnormals,
// infinities) and decimal-looking values that sit on or near rounding ties.
inline double consumeValue(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: {
        std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    case 1: {  // k / 10^m, e.g. 2.675, 0.125, -0.005
        auto k = in.ConsumeIntegralInRange<std::int64_t>(-99999999999, 99999999999);
        int m = in.ConsumeIntegralInRange<int>(0, 22);
        return static_cast<double>(k) / std::pow(10.0, m);
    }
    case 2: {  // k * 10^m
        auto k = in.ConsumeIntegralInRange<std::int64_t>(-999999, 999999);
        int m = in.ConsumeIntegralInRange<int>(-330, 310);
        return static_cast<double>(k) * std::pow(10.0, m);
    }
    default: {  // the neighbours of a decimal value
        auto k = in.ConsumeIntegralInRange<std::int64_t>(-9999999, 9999999);
        int m = in.ConsumeIntegralInRange<int>(-20, 20);
        double v = static_cast<double>(k) * std::pow(10.0, m);
        int steps = in.ConsumeIntegralInRange<int>(-3, 3);
        for (; steps > 0; --steps)
            v = std::nextafter(v, INFINITY);
        for (; steps < 0; ++steps)
            v = std::nextafter(v, -INFINITY);
        return v;
    }
    }
}

// 10^k in long double (exact for the small powers, correctly rounded by
// powl elsewhere; only used for bounds with slack).
inline long double pow10l(int k) { return std::pow(10.0L, static_cast<long double>(k)); }

// X with |v| = 0.d1d2... * 10^X, for a finite non-zero v.
inline int decimalExponent(double v)
{
    long double a = std::fabs(static_cast<long double>(v));
    int x = static_cast<int>(std::floor(std::log10(a))) + 1;
    while (pow10l(x - 1) > a)
        --x;
    while (pow10l(x) <= a)
        ++x;
    return x;
}

inline bool isSpecialText(const std::string& s) { return s == "INF" || s == "-INF" || s == "NAN"; }

inline std::string specialText(double v)
{
    if (std::isnan(v))
        return "NAN";
    return v > 0 ? "INF" : "-INF";
}

}  // namespace fuzzsupport
