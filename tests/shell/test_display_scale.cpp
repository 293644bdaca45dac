// The scale the layout is shown at: the factor chosen for a screen, the
// --scale value and QT_SCALE_FACTOR, a remembered factor and place fitted to
// the screen, and the scaled view that shows the window below a factor of 1
// (where Qt's own scaling cannot draw widgets), drawing it whole, passing
// the pointer through and opening menus and dialogs as windows of their own.
#include "app/DisplayScale.h"
#include "app/Unit1.h"
#include "toolkit/Chart.h"

#include <QAction>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMenu>
#include <QScreen>
#include <QtTest>

#include <climits>
#include <functional>

namespace {

// Runs `open` (which returns once what it opened is closed) while polling,
// for up to 10 s, for the window `find` returns; hands it to `check` and then
// closes it with Esc. Returns what `check` found wrong, or why nothing opened.
QString CheckOpenedWindow(const std::function<void()>& open, const std::function<QWidget*()>& find,
                          const std::function<QString(QWidget*)>& check)
{
    QString problem = QStringLiteral("nothing opened");
    QPointer<QWidget> opened;
    QElapsedTimer waited;
    waited.start();
    // Esc again every half second while the window stays: on a slow run
    // the first may come while the window is still being placed.
    QElapsedTimer sinceEsc;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!opened) {
            opened = find();
            if (opened && opened->isVisible()) {
                problem = check(opened);
                QTest::keyClick(opened, Qt::Key_Escape);
                sinceEsc.start();
                waited.restart();
            } else {
                opened = nullptr;
            }
        } else if (!opened->isVisible()) {
            poll.stop();
            return;
        } else if (sinceEsc.hasExpired(500)) {
            QTest::keyClick(opened, Qt::Key_Escape);
            sinceEsc.restart();
        }
        if (waited.hasExpired(10000)) {
            poll.stop();
            if (problem.isEmpty())
                problem = QStringLiteral("Esc did not close it");
            // Whatever did open is closed, so that `open` returns.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && (qobject_cast<QMenu*>(window) || qobject_cast<QDialog*>(window)))
                    window->close();
            }
        }
    });
    poll.start();
    open();
    return problem;
}

QString Describe(const QRect& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The opened window: a window of its own, not an item of the view's scene,
// on top of the view (its transient parent) and inside the screen.
QString CheckWindowOfItsOwn(QWidget* opened, const aurivel::ScaledWindow& view)
{
    if (!opened->isWindow() || opened->graphicsProxyWidget())
        return QStringLiteral("shown inside the scaled view");
    if (view.scene()->items().size() != 1)
        return QStringLiteral("the scene holds %1 items").arg(view.scene()->items().size());
    if (!opened->windowHandle() || opened->windowHandle()->transientParent() != view.windowHandle())
        return QStringLiteral("not on top of the view");
    const QRect screen = view.screen()->availableGeometry();
    if (!screen.contains(opened->frameGeometry()))
        return QStringLiteral("%1 runs past the screen's free area %2")
            .arg(Describe(opened->frameGeometry()), Describe(screen));
    return QString();
}

}  // namespace

class DisplayScaleTest : public QObject {
    Q_OBJECT

    // The file dialog opens in the home folder: an empty one of the test's.
    QTemporaryDir home;

private slots:
    void initTestCase() { qputenv("HOME", home.path().toLocal8Bit()); }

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

    // QT_SCALE_FACTOR is taken out of the environment (Qt would apply it
    // unchecked) and used only when --scale would take it.
    void environmentScale_data()
    {
        QTest::addColumn<QByteArray>("value");  // null: not set
        QTest::addColumn<double>("factor");     // 0: none
        QTest::addColumn<QString>("refusal");
        QTest::newRow("not set") << QByteArray() << 0.0 << QString();
        QTest::newRow("empty") << QByteArray("") << 0.0 << QString();
        QTest::newRow("1.5") << QByteArray("1.5") << 1.5 << QString();
        QTest::newRow("0.75") << QByteArray("0.75") << 0.75 << QString();
        QTest::newRow("100") << QByteArray("100") << 0.0
                             << "aurivel: QT_SCALE_FACTOR is refused (the scale lies between 0.5 and 4, not 100); "
                                "the scale is chosen for the screen";
        QTest::newRow("1e308") << QByteArray("1e308") << 0.0
                               << "aurivel: QT_SCALE_FACTOR is refused (the scale lies between 0.5 and 4, not "
                                  "1e308); the scale is chosen for the screen";
        QTest::newRow("0.1") << QByteArray("0.1") << 0.0
                             << "aurivel: QT_SCALE_FACTOR is refused (the scale lies between 0.5 and 4, not 0.1); "
                                "the scale is chosen for the screen";
        QTest::newRow("inf") << QByteArray("inf") << 0.0
                             << "aurivel: QT_SCALE_FACTOR is refused ('inf' is not a number); the scale is chosen "
                                "for the screen";
        QTest::newRow("nan") << QByteArray("nan") << 0.0
                             << "aurivel: QT_SCALE_FACTOR is refused ('nan' is not a number); the scale is chosen "
                                "for the screen";
    }
    void environmentScale()
    {
        QFETCH(QByteArray, value);
        QFETCH(double, factor);
        QFETCH(QString, refusal);
        if (value.isNull())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", value);
        QString said;
        const std::optional<double> taken = aurivel::TakeEnvironmentScale(&said);
        QCOMPARE(taken.value_or(0.0), factor);
        QCOMPARE(said, refusal);
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    }

    // The factor a run starts at on a screen: the user's choice of this run
    // as it is, a remembered one only where the designed window fits.
    void startScale_data()
    {
        QTest::addColumn<double>("requested");   // 0: none
        QTest::addColumn<double>("remembered");  // 0: none
        QTest::addColumn<QSizeF>("available");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("note");
        const QSizeF laptop(1366, 768);
        QTest::newRow("nothing: chosen for the screen") << 0.0 << 0.0 << laptop << 0.90 << QString();
        QTest::newRow("requested, even too large") << 2.0 << 0.0 << laptop << 2.0 << QString();
        QTest::newRow("requested beats remembered") << 0.6 << 0.75 << laptop << 0.6 << QString();
        QTest::newRow("remembered and fitting") << 0.0 << 0.75 << laptop << 0.75 << QString();
        QTest::newRow("remembered, just fitting") << 0.0 << 0.9 << laptop << 0.9 << QString();
        QTest::newRow("remembered 1 from a larger screen")
            << 0.0 << 1.0 << laptop << 0.90 << "aurivel: the remembered scale 1 is too large for this screen; 0.9 is used";
        QTest::newRow("remembered 4") << 0.0 << 4.0 << QSizeF(1920, 1080) << 1.30
                                      << "aurivel: the remembered scale 4 is too large for this screen; 1.3 is used";
        QTest::newRow("remembered 1 on the larger screen") << 0.0 << 1.0 << QSizeF(1600, 1000) << 1.0 << QString();
        QTest::newRow("remembered 0.5 on a tiny screen") << 0.0 << 0.5 << QSizeF(320, 240) << 0.5 << QString();
    }
    void startScale()
    {
        QFETCH(double, requested);
        QFETCH(double, remembered);
        QFETCH(QSizeF, available);
        QFETCH(double, factor);
        QFETCH(QString, note);
        const auto given = [](double v) { return v > 0 ? std::optional<double>(v) : std::nullopt; };
        const aurivel::StartScale start = aurivel::DecideStartScale(given(requested), given(remembered), available);
        QCOMPARE(start.factor, factor);
        QCOMPARE(start.note, note);
    }

    // A remembered place, damaged or from another screen, fitted into the
    // free area of a 1366 x 768 laptop at scale 0.9 (the designed window is
    // 1152 x 720 there), with 32 pixels for a title bar.
    void rememberedPlaceFitted_data()
    {
        QTest::addColumn<QRect>("remembered");  // null: none
        QTest::addColumn<QSize>("least");
        QTest::addColumn<QRect>("place");       // null: none
        const QSize designed(1152, 720);
        QTest::newRow("none stays none") << QRect() << designed << QRect();
        QTest::newRow("fitting: kept") << QRect(100, 40, 1200, 720) << designed << QRect(100, 40, 1200, 720);
        QTest::newRow("from a 1600 x 1000 screen at scale 1")
            << QRect(0, 20, 1280, 800) << designed << QRect(0, 32, 1152, 720);
        QTest::newRow("99999 x 99999") << QRect(0, 0, 99999, 99999) << designed << QRect(0, 32, 1152, 720);
        QTest::newRow("inverted") << QRect(QPoint(500, 400), QPoint(100, 100)) << designed
                                  << QRect(214, 48, 1152, 720);
        QTest::newRow("no width") << QRect(300, 300, 0, 10) << designed << QRect(214, 48, 1152, 720);
        QTest::newRow("mostly off the right and bottom")
            << QRect(1300, 700, 1200, 720) << designed << QRect(166, 48, 1200, 720);
        QTest::newRow("far off the left and top") << QRect(-5000, -5000, 1200, 720) << designed
                                                  << QRect(0, 32, 1200, 720);
        QTest::newRow("title bar above the screen") << QRect(50, 0, 1152, 720) << designed << QRect(50, 32, 1152, 720);
        QTest::newRow("smaller than designed: grown") << QRect(10, 40, 600, 400) << designed
                                                      << QRect(10, 40, 1152, 720);
        QTest::newRow("corners at the ends of int")
            << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX - 1, INT_MAX - 1)) << designed << QRect(0, 32, 1152, 720);
        QTest::newRow("near the largest int") << QRect(QPoint(2147483000, -2147483000), QPoint(2147483600, -2147482600))
                                              << designed << QRect(214, 32, 1152, 720);
        QTest::newRow("a chosen factor larger than the screen")
            << QRect(300, 300, 800, 600) << QSize(2560, 1600) << QRect(0, 32, 2560, 1600);
    }
    void rememberedPlaceFitted()
    {
        QFETCH(QRect, remembered);
        QFETCH(QSize, least);
        QFETCH(QRect, place);
        const std::optional<QRect> given = remembered == QRect() ? std::nullopt : std::optional<QRect>(remembered);
        const std::optional<QRect> fitted = aurivel::FitWindowPlace(given, QRect(0, 0, 1366, 768), least);
        QCOMPARE(fitted.has_value(), !place.isNull());
        if (fitted)
            QVERIFY2(*fitted == place, qPrintable(Describe(*fitted)));
    }

    // The screen a remembered window opens on: the one holding most of it.
    void screenOfTheRememberedPlace_data()
    {
        QTest::addColumn<QRect>("remembered");
        QTest::addColumn<int>("area");
        QTest::newRow("on the second screen") << QRect(1500, 100, 1280, 800) << 1;
        QTest::newRow("across both, mostly the first") << QRect(300, 100, 1280, 600) << 0;
        QTest::newRow("across both, mostly the second") << QRect(1000, 100, 1280, 600) << 1;
        QTest::newRow("on no screen: the primary") << QRect(-9000, -9000, 1280, 800) << 0;
        QTest::newRow("inverted: the primary") << QRect(QPoint(2000, 500), QPoint(1500, 100)) << 0;
        QTest::newRow("whole int range") << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX - 1, INT_MAX - 1)) << 1;
    }
    void screenOfTheRememberedPlace()
    {
        QFETCH(QRect, remembered);
        QFETCH(int, area);
        const QList<QRect> areas = {QRect(0, 0, 1366, 768), QRect(1366, 0, 1920, 1080)};
        QCOMPARE(aurivel::AreaFor(remembered, areas), qsizetype(area));
    }

    // Below 1, what a screen opens is a window of its own over the view:
    // the diagram's and the chart's menu and the About box; Esc closes each
    // and the program goes on.
    void openedWindowsStayOutOfTheView_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("what");
        for (double factor : {0.5, 0.9}) {
            // The Save image dialog is left to the end-to-end run: its file
            // list, filled in the background, can hold the test's timers off
            // for long on the offscreen platform.
            for (const char* what : {"diagram menu", "chart menu", "about box"})
                QTest::addRow("%s at %.1f", what, factor) << factor << QString::fromLatin1(what);
        }
    }
    void openedWindowsStayOutOfTheView()
    {
        QFETCH(double, factor);
        QFETCH(QString, what);
        TForm1 form;
        aurivel::ScaledWindow view(&form, factor);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto check = [&view](QWidget* opened) { return CheckWindowOfItsOwn(opened, view); };
        const bool chart = what == QLatin1String("chart menu");
        QVERIFY(form.OpenSimulationNamed(chart ? QStringLiteral("momentum") : QStringLiteral("lorentz")));
        QObject* screen = form.activeSimulation();
        QString problem;
        if (what.endsWith(QLatin1String("menu"))) {
            // A right click where the view shows the diagram (or chart): the
            // view, not yet active, passes it to the control under it.
            QWidget* target = form.findChild<QWidget*>(QStringLiteral("PlotGrid1"));
            if (chart) {
                for (auto* shown : form.findChildren<aurivel::toolkit::Chart*>())
                    target = shown->isVisible() ? shown : target;
            }
            QVERIFY(target && target->isVisible());
            // Left and low in it, where the test's screen shows the view.
            const QPoint inside = target->mapTo(&form, QPoint(target->width() / 4, target->height() * 3 / 4));
            const QPoint onView = view.mapFromScene(QPointF(inside));
            problem = CheckOpenedWindow(
                [&] {
                    // The chart opens its menu on the right button's release,
                    // or at once from the keyboard.
                    QContextMenuEvent click(chart ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, onView,
                                            view.viewport()->mapToGlobal(onView));
                    QCoreApplication::sendEvent(view.viewport(), &click);
                },
                []() -> QWidget* {
                    for (QWidget* window : QApplication::topLevelWidgets()) {
                        if (window->isVisible() && qobject_cast<QMenu*>(window))
                            return window;
                    }
                    return nullptr;
                },
                [&](QWidget* menu) {
                    const QString wrong = check(menu);
                    if (!wrong.isEmpty())
                        return wrong;
                    // At the pointer: a corner of the menu within a few
                    // pixels of it (the screen decides which corner).
                    const QPoint at = view.viewport()->mapToGlobal(onView);
                    return menu->geometry().adjusted(-3, -3, 3, 3).contains(at)
                               ? QString()
                               : QStringLiteral("the menu %1 is not at the pointer (%2, %3)")
                                     .arg(Describe(menu->geometry())).arg(at.x()).arg(at.y());
                });
        } else {
            problem = CheckOpenedWindow([&] { form.ShowAbout(); },
                                        [] { return QApplication::activeModalWidget(); }, check);
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(view.isVisible());
        QCOMPARE(form.activeSimulation(), screen);
        QTRY_VERIFY(!QApplication::activeModalWidget() && !QApplication::activePopupWidget());
    }
};

QTEST_MAIN(DisplayScaleTest)
#include "test_display_scale.moc"
