// Typed values on every screen: one table of texts against one rule set
// (the rules of a velocity slider from -0.99 to 0.99 in steps of 0.01, and
// of a speed from 0 up to, not including, 1), and where the reason shows.
#include "toolkit/TypedEntry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using aurivel::toolkit::TypedRule;

namespace {

TypedRule Velocity()
{
    // Both ends are accepted (the "an end" row), and the step and its text appear in the reason
    // for too many decimals.
    TypedRule rule;
    rule.name = QStringLiteral("β");
    rule.low = -0.99;
    rule.high = 0.99;
    rule.lowText = QStringLiteral("-0.99");
    rule.highText = QStringLiteral("0.99");
    rule.step = 0.01;
    rule.stepText = QStringLiteral("0.01");
    return rule;
}

TypedRule Speed()
{
    // With no step set, any number of decimals below 1 is accepted; because highIncluded is false,
    // 1 itself is rejected while 0 is accepted.
    TypedRule rule;
    rule.name = QStringLiteral("β");
    rule.low = 0.0;
    rule.high = 1.0;
    rule.lowText = QStringLiteral("0");
    rule.highText = QStringLiteral("1");
    rule.highIncluded = false;
    return rule;
}

}  // namespace

class TypedEntryTest : public QObject {
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<bool>("speed");  // otherwise the velocity
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");  // when taken
        QTest::addColumn<QString>("reason");  // empty: taken
        QTest::newRow("a step") << false << "0.57" << 0.57 << "";
        QTest::newRow("an end") << false << "-0.99" << -0.99 << "";
        // Surrounding spaces are ignored and exponent notation is read.
        QTest::newRow("exponent, spaces") << false << " 5e-1 " << 0.5 << "";
        QTest::newRow("finer than the step") << false << "0.001" << 0.0
                                             << QStringLiteral("β steps by 0.01: '0.001' has more decimals");
        QTest::newRow("past an end") << false << "0.995" << 0.0 << QStringLiteral("β lies between -0.99 and 0.99");
        // Infinity is rejected with the range reason; a number too large for a double names the
        // text first, and NaN is "not a number".
        QTest::newRow("INF") << false << "-INF" << 0.0 << QStringLiteral("β lies between -0.99 and 0.99");
        QTest::newRow("too large for a number") << false << "1e400" << 0.0
                                                << QStringLiteral("'1e400' is a number out of range: β lies between -0.99 and 0.99");
        QTest::newRow("NAN") << false << "nan" << 0.0 << "'nan' is not a number";
        QTest::newRow("blank") << false << "   " << 0.0 << "Type a number first";
        // The reason quotes the wide digits in plain 0-9 form, as the expected text shows.
        QTest::newRow("wide digits") << false << QStringLiteral("\uFF10\uFF0E\uFF15") << 0.0
                                     << QStringLiteral("'0.5' is typed in wide characters: type 0-9");
        // Line breaks and tabs in the quote become spaces, so no reason spans lines; the slot
        // checks this for every row.
        QTest::newRow("a line break and a tab") << false << "0.\n5\t" << 0.0 << "'0. 5 ' is not a number";
        // A long text is quoted as its first 11 characters followed by an ellipsis.
        QTest::newRow("long, shortened") << false << "0.5 or maybe 0.6" << 0.0 << QStringLiteral("'0.5 or mayb…' is not a number");
        QTest::newRow("any decimals below the end") << true << "0.999999" << 0.999999 << "";
        QTest::newRow("from the lower end") << true << "0" << 0.0 << "";
        QTest::newRow("not the upper end") << true << "1" << 0.0 << QStringLiteral("β lies from 0 up to, not including, 1");
    }
    void rules()
    {
        QFETCH(bool, speed);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, reason);
        QString why;
        // The reason comes back through the out-parameter; the call returns a value exactly when
        // that reason is empty.
        const std::optional<double> taken = aurivel::toolkit::ReadTypedValue(typed, speed ? Speed() : Velocity(), why);
        QCOMPARE(why, reason);
        QCOMPARE(taken.has_value(), reason.isEmpty());
        if (taken)
            QCOMPARE(*taken, value);
        QVERIFY(!why.contains(QLatin1Char('\n')));
    }

    // The reason shows just below its field, or above it where the window
    // ends first, whole inside the window; it goes with the typing.
    void reasonBesideItsField_data()
    {
        QTest::addColumn<int>("fieldY");
        QTest::addColumn<bool>("below");
        QTest::newRow("room below") << 20 << true;
        // In a 200-pixel window, a 20-pixel field at y 175 ends at 194, leaving no room below, so
        // the message goes above.
        QTest::newRow("at the window's bottom") << 175 << false;
    }
    void reasonBesideItsField()
    {
        QFETCH(int, fieldY);
        QFETCH(bool, below);
        QWidget window;
        window.resize(300, 200);
        auto* field = new QLineEdit(&window);
        field->setObjectName(QStringLiteral("speedField"));
        field->setGeometry(250, fieldY, 40, 20);
        field->setReadOnly(true);
        field->setText(QStringLiteral("0.50 c"));
        // The first function supplies the text given for editing; the second accepts only "0.7"
        // and returns a reason for every other text.
        aurivel::toolkit::TypedEntry entry(field, [] { return QStringLiteral("0.50"); },
                                           [](const QString& text) { return text == QLatin1String("0.7") ? QString() : QStringLiteral("a reason of some length"); });
        window.show();
        // The window is made active so that focus and the simulated keys reach the field.
        QApplication::setActiveWindow(&window);
        field->setFocus();
        // Whatever this typing leaves in the field, it is not "0.7", so Return brings up the
        // reason.
        QTest::mouseDClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QStringLiteral("abc"));
        QTest::keyClick(field, Qt::Key_Return);
        QLabel* message = entry.message();
        QVERIFY(message && message->isVisible());
        // The message is named after its field, with "Message" appended.
        QCOMPARE(message->objectName(), QStringLiteral("speedFieldMessage"));
        QCOMPARE(message->text(), QStringLiteral("a reason of some length"));
        QVERIFY(window.rect().contains(message->geometry()));
        // The gap between field and message is at most 6 pixels, on whichever side it is shown.
        if (below)
            QVERIFY(message->y() > field->geometry().bottom() && message->y() <= field->geometry().bottom() + 6);
        else
            QVERIFY(message->geometry().bottom() < field->y() && message->geometry().bottom() >= field->y() - 6);
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!message->isVisible());
        // Escape hides the reason and puts back the field's shown text, unit included.
        QCOMPARE(field->text(), QStringLiteral("0.50 c"));
    }
};

QTEST_MAIN(TypedEntryTest)
#include "test_typed_entry.moc"
