// What a locale with a decimal comma must leave alone: every number text
// keeps its ".", and ParseNumber reads "." but not ",". Checked under the C
// library's locale and under Qt's default locale.
#pragma once

#include "text/NumberText.h"

#include <gtest/gtest.h>

inline void ExpectTextsKeepTheFullStop()
{
    using namespace aurivel;
    EXPECT_EQ(FormatFixed(0.95, 5, 2), "0.95");
    EXPECT_EQ(FormatFixed(-12.34, 3, 2), "-12.30");
    EXPECT_EQ(FormatFixed(12345.0, 5, 2), "12345.00");
    EXPECT_EQ(FormatFixed(123456.0, 5, 2), "1.2346E05");
    EXPECT_EQ(FormatExponent(1234.5, 5, 2), "1.2345E+03");
    EXPECT_EQ(FormatGeneral(1234567.5), "1234567.5");
    EXPECT_EQ(FormatPattern(1234.5, "0.00"), "1234.50");
    EXPECT_EQ(FormatPattern(1234.5, "#.###E-0"), "1.235E3");
    EXPECT_EQ(RoundToDecimals(1.125, 2), 1.12);
    EXPECT_EQ(ParseNumber("0.95"), 0.95);
    EXPECT_EQ(ParseNumber("-1.2346E05"), -123460.0);
    EXPECT_FALSE(ParseNumber("0,95").has_value());
}
