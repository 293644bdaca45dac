// The screen kit's rule for writing a readout: a changed text is written and
// shown from its start; an unchanged one is left alone (no layout, no
// repaint, no change signal).

#include "toolkit/ScreenLook.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class ScreenLookTest : public QObject {
    Q_OBJECT

private slots:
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
        QLineEdit box;
        box.setReadOnly(true);
        box.resize(60, 22);
        box.setText(before);
        box.setCursorPosition(before.size());
        QSignalSpy spy(&box, &QLineEdit::textChanged);
        aurivel::toolkit::WriteReadout(&box, written);
        QCOMPARE(box.text(), written);
        QCOMPARE(spy.count(), changes);
        QCOMPARE(box.cursorPosition(), changes ? 0 : int(before.size()));
    }
};

QTEST_MAIN(ScreenLookTest)
#include "test_screen_look.moc"
