// The scale the layout is shown at: the factor chosen for a screen, the
// --scale value, and the scaled view that shows the window below a factor
// of 1 (where Qt's own scaling cannot draw widgets), drawing it whole and
// passing the pointer through.
#include "app/DisplayScale.h"
#include "app/Unit1.h"

#include <QtTest>

class DisplayScaleTest : public QObject {
    Q_OBJECT

private slots:
    void chosenForTheScreen_data()
    {
        QTest::addColumn<QSizeF>("available");
        QTest::addColumn<double>("factor");
        QTest::newRow("1366 x 768 laptop") << QSizeF(1366, 768) << 0.90;
        QTest::newRow("1366 x 768 with a 40 px panel") << QSizeF(1366, 728) << 0.85;
        QTest::newRow("1280 x 800") << QSizeF(1280, 800) << 0.95;
        QTest::newRow("1920 x 1080 projector") << QSizeF(1920, 1080) << 1.30;
        QTest::newRow("1920 x 1200") << QSizeF(1920, 1200) << 1.45;
        QTest::newRow("narrow and tall: the width decides") << QSizeF(1024, 1400) << 0.80;
        QTest::newRow("2560 x 1440") << QSizeF(2560, 1440) << 1.75;
        QTest::newRow("tiny: no smaller than 0.5") << QSizeF(320, 240) << 0.50;
        QTest::newRow("huge: no larger than 4") << QSizeF(20000, 20000) << 4.00;
    }
    void chosenForTheScreen()
    {
        QFETCH(QSizeF, available);
        QFETCH(double, factor);
        QCOMPARE(aurivel::ChooseScale(available), factor);
        // The designed window with its title bar fits at that factor.
        if (factor > 0.5 && factor < 4.0) {
            QVERIFY(1280 * factor <= available.width());
            QVERIFY(800 * factor + 32 <= available.height());
        }
    }

    void scaleOption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor");  // 0: refused
        QTest::addColumn<QString>("error");
        QTest::newRow("1.25") << "1.25" << 1.25 << QString();
        QTest::newRow("0.5") << "0.5" << 0.5 << QString();
        QTest::newRow("4") << "4" << 4.0 << QString();
        QTest::newRow("below 0.5") << "0.4" << 0.0 << "the scale lies between 0.5 and 4, not 0.4";
        QTest::newRow("above 4") << "5" << 0.0 << "the scale lies between 0.5 and 4, not 5";
        QTest::newRow("letters") << "big" << 0.0 << "'big' is not a number";
        QTest::newRow("comma") << "1,25" << 0.0 << "'1,25' is not a number";
        QTest::newRow("empty") << "" << 0.0 << "'' is not a number";
        QTest::newRow("infinite") << "inf" << 0.0 << "'inf' is not a number";
        QTest::newRow("not a number") << "nan" << 0.0 << "'nan' is not a number";
    }
    void scaleOption()
    {
        QFETCH(QString, text);
        QFETCH(double, factor);
        QFETCH(QString, error);
        QString reason;
        const std::optional<double> parsed = aurivel::ParseScale(text, &reason);
        QCOMPARE(parsed.has_value(), factor != 0.0);
        if (parsed)
            QCOMPARE(*parsed, factor);
        QCOMPARE(reason, error);
    }

    // Below 1 the window is drawn whole, smaller, and the pointer reaches
    // the controls where they are shown.
    void scaledViewShowsAndPassesThePointer()
    {
        TForm1 form;
        aurivel::ScaledWindow view(&form, 0.9);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.size(), QSize(1152, 720));
        QCOMPARE(view.minimumSize(), QSize(1152, 720));
        QCOMPARE(form.size(), QSize(1280, 800));
        QCOMPARE(view.windowTitle(), form.windowTitle());

        // The menu's crimson rows show at 0.9 of their place.
        const QImage shown = view.grab().toImage();
        int crimson = 0;
        for (int y = int(129 * 0.9); y < int(167 * 0.9); ++y)
            for (int x = int(325 * 0.9); x < int(925 * 0.9); ++x)
                crimson += shown.pixelColor(x, y).red() > 180 && shown.pixelColor(x, y).blue() < 110
                           && shown.pixelColor(x, y).green() < 90;
        QVERIFY2(crimson > 200, qPrintable(QString::number(crimson)));

        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(int(425 * 0.9), int(138 * 0.9)));
        QVERIFY(form.activeSimulation());
        QCOMPARE(form.activeSimulation()->objectName(), QStringLiteral("TFrameLorentztransformations"));

        // A larger view gives the window inside more room, at the same factor.
        view.resize(1260, 720);
        QCOMPARE(form.size(), QSize(1400, 800));
    }
};

QTEST_MAIN(DisplayScaleTest)
#include "test_display_scale.moc"
