// Conversions between numbers and the texts the screens show.
//
// All of them write "." as the decimal separator and never group digits,
// whatever the process locale, and write infinities and NaN as "INF",
// "-INF" and "NAN".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace aurivel {

// Scientific form: one digit, ".", precision-1 digits, "E", sign, exponent
// padded to at least `digits` characters (no padding above 4).
std::string FormatExponent(double value, int precision, int digits);

// Fixed form with `digits` decimals, rounded at whichever comes first: the
// precision-th significant digit or the digits-th decimal. At most 17
// decimals are written; further ones are cut off after the rounding.
std::string FormatFixed(double value, int precision, int digits);

// Shortest form with 15 significant digits.
std::string FormatGeneral(double value);

// Picture format ("0.00", "#0.00", "0", "00e-0", "#.###E-0", ...).
std::string FormatPattern(double value, std::string_view pattern);

// value rounded to n decimals, ties to even (n from -20 to 20).
double RoundToDecimals(double value, int n);

// The number a text stands for; empty when the text is not a number.
// Grammar: spaces, optional sign, digits with an optional "." (at least one
// digit), optional exponent, spaces; exponents above 1024 are read as 1024.
// A number that overflows is not a number ("1e400" and "-1e400" give an
// empty result); one that underflows is zero with the text's sign. Besides
// numbers only the exact texts "INF", "+INF", "-INF" and "NAN" in any letter
// case are accepted.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace aurivel
