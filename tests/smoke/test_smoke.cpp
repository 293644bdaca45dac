/*
 * Builds and shows the main window once and checks that its title reads as designed.
 */
#include "app/Unit1.h"

#include <QtTest>

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowOpens()
    {
        TForm1 window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Aurivel - Special Relativity"));
    }
};

QTEST_MAIN(SmokeTest)
#include "test_smoke.moc"
