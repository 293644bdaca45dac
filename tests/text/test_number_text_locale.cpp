// The number texts while Qt's default locale is German or Dutch (decimal
// comma): they still carry "." and ParseNumber still reads ".". No GUI, no
// application object: only Qt Core's QLocale.
#include "text/NumberText.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

namespace {

using namespace aurivel;

class QtCommaLocale : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(QtCommaLocale, TextsKeepTheFullStop)
{
    // Qt itself now writes a decimal comma.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    ASSERT_EQ(QLocale().toString(0.95, 'f', 2), QStringLiteral("0,95"));

    EXPECT_EQ(FormatFixed(0.95, 5, 2), "0.95");
    EXPECT_EQ(FormatFixed(-12.34, 3, 2), "-12.30");
    EXPECT_EQ(FormatFixed(12345.0, 5, 2), "12345.00");
    EXPECT_EQ(FormatFixed(123456.0, 5, 2), "1.2346E05");
    EXPECT_EQ(FormatExponent(1234.5, 5, 2), "1.2345E+03");
    EXPECT_EQ(FormatGeneral(1234567.5), "1234567.5");
    EXPECT_EQ(FormatPattern(1234.5, "0.00"), "1234.50");
    EXPECT_EQ(FormatPattern(1234.5, "#.###E-0"), "1.235E3");
    EXPECT_EQ(ParseNumber("0.95"), 0.95);
    EXPECT_EQ(ParseNumber("-1.2346E05"), -123460.0);
    EXPECT_FALSE(ParseNumber("0,95").has_value());
    // A text going through QString and back is unchanged.
    const QString shown = QString::fromStdString(FormatFixed(0.95, 5, 2));
    EXPECT_EQ(ParseNumber(shown.toStdString()), 0.95);
}

INSTANTIATE_TEST_SUITE_P(GermanAndDutch, QtCommaLocale,
                         ::testing::Values(QLocale::German, QLocale::Dutch));

}  // namespace
