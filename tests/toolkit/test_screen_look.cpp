// The screen kit's rule for writing a readout: a changed text is written and
// shown from its start; an unchanged one is left alone (no layout, no
// repaint, no change signal). The kit's value boxes, readouts and matrices:
// a readout is read-only, named for a screen reader, taken by a click but
// passed by Tab, and looks as its screen's design says in every state.

#include "toolkit/ScreenLook.h"

#include "lorentz/LorentzKinematics.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// Each slot pair below is a Qt data-driven test: the _data slot fills named columns row by row,
// and the slot of the same name reads one row at a time through QFETCH.
class ScreenLookTest : public QObject {
    Q_OBJECT

private slots:
    // Only the row that writes the same text expects no textChanged signal; the others check that
    // a new, overlong or empty text is written.
    void writeReadout_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("changes");  // textChanged signals
        QTest::newRow("a new text") << "β = 0.20" << "β = 0.30" << 1;
        QTest::newRow("the same text") << "β = 0.20" << "β = 0.20" << 0;
        QTest::newRow("longer than the box") << "0" << "1.2345678901234567890123456789e+300 kg*m/s" << 1;
        QTest::newRow("emptied") << "γ = 1.02" << "" << 1;
    }
    void writeReadout()
    {
        QFETCH(QString, before);
        QFETCH(QString, written);
        QFETCH(int, changes);
        // A 60-pixel read-only box is too narrow for the longest row, so showing it from its start
        // is visible as the cursor position.
        QLineEdit box;
        box.setReadOnly(true);
        box.resize(60, 22);
        box.setText(before);
        // With the cursor at the end of the old text, a write that leaves the box alone is told
        // apart from one that moves the cursor back to 0.
        box.setCursorPosition(before.size());
        // The spy is made after setText(before), so it counts only what WriteReadout emits.
        QSignalSpy spy(&box, &QLineEdit::textChanged);
        aurivel::toolkit::WriteReadout(&box, written);
        QCOMPARE(box.text(), written);
        QCOMPARE(spy.count(), changes);
        // Example: "β = 0.20" written over itself gives no signal, and the cursor stays at 8; any
        // changed text puts it at 0.
        QCOMPARE(box.cursorPosition(), changes ? 0 : int(before.size()));
    }

    void valueBoxLook_data()
    {
        // An invalid QColor in the base column stands for the style's own base colour.
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("base");
        QTest::addColumn<bool>("fillsRect");
        // Lorentz and hyperbolic: the style's base; Doppler: grey, filling its
        // rectangle; momentum: disabled on grey.
        QTest::newRow("style's base") << true << QColor() << false;
        QTest::newRow("grey, filled") << true << QColor(0xFA, 0xFA, 0xFA) << true;
        QTest::newRow("disabled on grey") << false << QColor(0xFA, 0xFA, 0xFA) << false;
    }
    void valueBoxLook()
    {
        QFETCH(bool, enabled);
        QFETCH(QColor, base);
        QFETCH(bool, fillsRect);
        QWidget parent;
        // Read from a bare parent before any box exists, this is the style's Active base to
        // compare against at the end.
        const QColor styleBase = parent.palette().color(QPalette::Active, QPalette::Base);
        // The checks below show that darkGreen becomes the box's disabled text colour and 11 its
        // pixel font size.
        const aurivel::toolkit::BoxLook look({false, Qt::darkGreen, false, false, 11}, enabled, base, fillsRect);
        QLineEdit* box = aurivel::toolkit::MakeValueBox(&parent, QStringLiteral("box"), QRect(4, 5, 60, 20), look,
                                                        QStringLiteral("γ"));
        QCOMPARE(box->objectName(), QStringLiteral("box"));
        QCOMPARE(box->geometry(), QRect(4, 5, 60, 20));
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->alignment(), Qt::AlignCenter);
        QCOMPARE(box->accessibleName(), QStringLiteral("γ"));
        QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(box->isEnabled(), enabled);
        QCOMPARE(box->autoFillBackground(), fillsRect);
        QCOMPARE(box->font().pixelSize(), 11);
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::darkGreen));
        // The base is checked in the colour group the box is drawn in, Disabled when it is not
        // enabled.
        const QPalette::ColorGroup shown = enabled ? QPalette::Active : QPalette::Disabled;
        // Where no base is given, the box has to match its parent's base in that same group.
        QCOMPARE(box->palette().color(shown, QPalette::Base),
                 base.isValid() ? base : parent.palette().color(shown, QPalette::Base));
        // A disabled box enabled later for typing shows the style's base.
        if (!enabled)
            QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), styleBase);
    }

    void readoutIsCaptionAndBox_data()
    {
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("spoken");
        // An empty accessible name makes the box spoken as the caption text, without the " :" the
        // caption adds.
        QTest::newRow("named by its caption") << QString() << QStringLiteral("Galilean sum β₁ + β₂");
        QTest::newRow("named apart") << QStringLiteral("sum of the velocities")
                                     << QStringLiteral("sum of the velocities");
    }
    void readoutIsCaptionAndBox()
    {
        QFETCH(QString, accessibleName);
        QFETCH(QString, spoken);
        QWidget parent;
        QLineEdit* box = aurivel::toolkit::MakeReadout(&parent, QStringLiteral("galileanSumValue"),
                                                       QStringLiteral("Galilean sum β₁ + β₂"), QRect(8, 124, 214, 20),
                                                       90, accessibleName);
        // The caption is found by the box's object name with "Caption" appended.
        auto* caption = parent.findChild<QLabel*>(QStringLiteral("galileanSumValueCaption"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Galilean sum β₁ + β₂ :"));
        QCOMPARE(caption->geometry(), QRect(8, 124, 214, 20));
        QCOMPARE(caption->buddy(), box);
        // The box sits 4 pixels right of the caption's right edge, at the same y and height: x = 8
        // + 214 + 4 = 226, with width 90.
        QCOMPARE(box->geometry(), QRect(8 + 214 + 4, 124, 90, 20));
        QCOMPARE(box->accessibleName(), spoken);
        // A focus policy without the TabFocus bit keeps the box out of the Tab chain; ClickFocus
        // still lets a click take it.
        QVERIFY(!(box->focusPolicy() & Qt::TabFocus));
    }

    void matrixInReadingOrder()
    {
        QWidget parent;
        aurivel::toolkit::StringGrid* grid = aurivel::toolkit::MakeMatrixGrid(&parent, "matrix", 0, 0, 2);
        // The four texts are given row by row: a and b form the first row, c and d the second.
        aurivel::toolkit::ShowMatrix(
            grid, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
            QStringLiteral("Λ"));
        // The title given to ShowMatrix is placed over column 0.
        QCOMPARE(grid->columnTitle(0), QStringLiteral("Λ"));
        // Columns first: (column, row).
        QCOMPARE(grid->cells(0, 0), QStringLiteral("a"));
        QCOMPARE(grid->cells(1, 0), QStringLiteral("b"));
        QCOMPARE(grid->cells(0, 1), QStringLiteral("c"));
        QCOMPARE(grid->cells(1, 1), QStringLiteral("d"));
    }

    void intervalKindInWords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("words");
        // The kind is stored as an int and cast back to IntervalKind in the slot below.
        QTest::newRow("time") << int(aurivel::lorentz::IntervalKind::TimeLike) << "Time-like";
        QTest::newRow("space") << int(aurivel::lorentz::IntervalKind::SpaceLike) << "Space-like";
        QTest::newRow("light") << int(aurivel::lorentz::IntervalKind::LightLike) << "Light-like";
    }
    void intervalKindInWords()
    {
        QFETCH(int, kind);
        QFETCH(QString, words);
        QLabel label;
        aurivel::toolkit::ShowIntervalKind(&label, aurivel::lorentz::IntervalKind(kind));
        QCOMPARE(label.text(), words);
    }
};

QTEST_MAIN(ScreenLookTest)
#include "test_screen_look.moc"
