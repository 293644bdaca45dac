// The number texts while Qt's default locale is German or Dutch (decimal
// comma): they still carry "." and ParseNumber still reads ".". No GUI, no
// application object: only Qt Core's QLocale.
#include "tests/support/FullStopTexts.h"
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

    ExpectTextsKeepTheFullStop();
    // A text going through QString and back is unchanged.
    const QString shown = QString::fromStdString(FormatFixed(0.95, 5, 2));
    EXPECT_EQ(ParseNumber(shown.toStdString()), 0.95);
}

INSTANTIATE_TEST_SUITE_P(GermanAndDutch, QtCommaLocale,
                         ::testing::Values(QLocale::German, QLocale::Dutch));

}  // namespace
