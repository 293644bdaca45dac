// The projector profile: its action under the information button and on
// Ctrl+Shift+P, remembered in the settings file (a damaged value is off);
// what every kind of view draws with it on (lines at least 2 pixels wide,
// grids opaque, handles and labels half as large again) measured from the
// paint calls themselves; the value boxes bold, and the designed look back
// once it is off.
#include "app/Unit1.h"
#include "app/WindowSettings.h"
#include "spacetime/SpacetimeLabScreen.h"
#include "tests/support/PaintRecorder.h"
#include "toolkit/Chart.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/PlotLabel.h"
#include "toolkit/SelectionPoint.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using aurivel::toolkit::DisplayProfile;

namespace {

// What one view draws, recorded.
struct Drawn {
    QList<RecordedStroke> strokes;
    QList<RecordedEllipse> ellipses;
    QList<double> textPixels;
};

void Keep(Drawn& drawn, PaintRecorder& device)
{
    drawn.strokes += device.recorded().strokes;
    drawn.ellipses += device.recorded().ellipses;
    drawn.textPixels += device.recorded().textPixels;
}

// Draws `view` as the screen shows it: a chart as its lines and texts, any
// other view with its children (handles, lines, labels on it); then the
// screen's labels that float over its diagram.
Drawn Draw(QWidget* screen, QWidget* view)
{
    Drawn drawn;
    const QList<aurivel::toolkit::Chart*> charts =
        qobject_cast<aurivel::toolkit::Chart*>(view) ? QList<aurivel::toolkit::Chart*>{static_cast<aurivel::toolkit::Chart*>(view)}
                                                     : view->findChildren<aurivel::toolkit::Chart*>();
    if (!charts.isEmpty()) {
        for (aurivel::toolkit::Chart* chart : charts) {
            PaintRecorder device(chart->size());
            chart->paintChart(&device);
            Keep(drawn, device);
        }
        return drawn;
    }
    {
        PaintRecorder device(view->size());
        QPainter painter(&device);
        view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        Keep(drawn, device);
    }
    for (aurivel::toolkit::PlotLabel* label : screen->findChildren<aurivel::toolkit::PlotLabel*>()) {
        if (!label->isVisibleTo(screen) || label->text().isEmpty() || view->isAncestorOf(label))
            continue;
        PaintRecorder device(label->size());
        QPainter painter(&device);
        label->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        Keep(drawn, device);
    }
    return drawn;
}

// The grid lines of the view: drawn in a grid's colour.
bool IsGrid(const RecordedStroke& stroke, const QList<QColor>& gridColours)
{
    return gridColours.contains(stroke.colour.rgb());
}

double Thinnest(const QList<RecordedStroke>& strokes, const QList<QColor>& gridColours)
{
    double thinnest = 1e9;
    for (const RecordedStroke& s : strokes)
        if (!IsGrid(s, gridColours))
            thinnest = std::min(thinnest, s.width);
    return thinnest;
}

double LeastGridOpacity(const QList<RecordedStroke>& strokes, const QList<QColor>& gridColours)
{
    double least = 1.0;
    for (const RecordedStroke& s : strokes)
        if (IsGrid(s, gridColours))
            least = std::min(least, s.opacity);
    return least;
}

double WidestEllipse(const QList<RecordedEllipse>& ellipses, const QColor& pen)
{
    double widest = 0.0;
    for (const RecordedEllipse& e : ellipses)
        if (e.colour.rgb() == pen.rgb())
            widest = std::max(widest, e.box.width());
    return widest;
}

}  // namespace

class ProjectorProfileTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    std::unique_ptr<TForm1> form;

    QString settingsFile() const { return config.path() + QStringLiteral("/aurivel/aurivel.conf"); }

    bool remembered() const
    {
        QString refusal;
        const std::unique_ptr<QSettings> settings = aurivel::OpenSettings(&refusal);
        return settings && aurivel::ReadRememberedWindow(*settings).projector;
    }

    QAction* action() const { return form->findChild<QAction*>(QStringLiteral("projectorProfileAction")); }

    QWidget* open(const QString& screen)
    {
        if (!form->OpenSimulationNamed(screen))
            return nullptr;
        return qobject_cast<QWidget*>(form->activeSimulation());
    }

private slots:
    void initTestCase()
    {
        // The test's own settings file: the user's stays as it is.
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }

    void init()
    {
        QFile::remove(settingsFile());
        DisplayProfile::instance().setProjector(false);
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        form.reset();
        DisplayProfile::instance().setProjector(false);
    }

    // Under the information button beside the lessons, on Ctrl+Shift+P on
    // every screen (where that button is hidden), saved at once.
    void actionTogglesAndIsRemembered()
    {
        QAction* toggle = action();
        QVERIFY(toggle);
        QVERIFY(toggle->isCheckable());
        QVERIFY(!toggle->isChecked());
        QCOMPARE(toggle->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        QVERIFY(form->SpeedButton1->actions().contains(toggle));
        QVERIFY(form->actions().contains(toggle));
        QCOMPARE(toggle->shortcutContext(), Qt::WindowShortcut);

        // Switched by the program (a test, a start from the settings) the
        // check mark follows, and nothing is written.
        DisplayProfile::instance().setProjector(true);
        QVERIFY(toggle->isChecked());
        QVERIFY(!QFile::exists(settingsFile()));
        DisplayProfile::instance().setProjector(false);
        QVERIFY(!toggle->isChecked());

        QVERIFY(open(QStringLiteral("momentum")));
        QVERIFY(form->SpeedButton1->isHidden());
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        QVERIFY(DisplayProfile::instance().projector());
        QVERIFY(toggle->isChecked());
        QVERIFY(remembered());

        // A restart: the program reads it back before the window is made.
        form.reset();
        DisplayProfile::instance().setProjector(false);
        QVERIFY(remembered());

        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        action()->trigger();  // on again, and off with the next one
        action()->trigger();
        QVERIFY(!DisplayProfile::instance().projector());
        QVERIFY(!remembered());
    }

    void damagedValueIsOff_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("number") << QByteArray("1") << false;
        QTest::newRow("word") << QByteArray("yes") << false;
        QTest::newRow("capitals") << QByteArray("TRUE") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("list") << QByteArray("true, true") << false;
        QTest::newRow("binary") << QByteArray("@ByteArray(\\0)") << false;
    }

    void damagedValueIsOff()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, on);
        QDir().mkpath(config.path() + QStringLiteral("/aurivel"));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[display]\nprojector=" + value + "\n[window]\nfullScreen=false\n");
        file.close();
        QCOMPARE(remembered(), on);
    }

    // Every kind of view: lines thin as designed become at least 2 pixels,
    // grid lines opaque, handles and labels half as large again; with the
    // profile off the view draws as designed again.
    void viewsDrawLarger_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QColor>("handlePen");  // invalid: no handle to measure
        QTest::addColumn<bool>("labels");
        const QColor selectionPoint(0x10, 0x72, 0xC5);
        QTest::newRow("Lorentz diagram") << "lorentz" << "PlotGrid1" << selectionPoint << true;
        QTest::newRow("momentum chart") << "momentum" << "" << QColor() << false;
        QTest::newRow("Doppler waves") << "doppler" << "wavesView" << QColor(0x00, 0x00, 0x80) << true;
        QTest::newRow("Doppler charts") << "doppler" << "chartsView" << QColor() << false;
        QTest::newRow("hyperbolic diagram") << "hyperbolic" << "boostDiagram" << selectionPoint << true;
        QTest::newRow("rotation diagram") << "hyperbolic" << "rotationDiagram" << QColor() << true;
        QTest::newRow("lab diagram") << "lab" << "labDiagram" << selectionPoint << true;
        QTest::newRow("lab space strip") << "lab" << "spaceStrip" << QColor() << false;
    }

    void viewsDrawLarger()
    {
        QFETCH(QString, screen);
        QFETCH(QString, view);
        QFETCH(QColor, handlePen);
        QFETCH(bool, labels);
        QWidget* frame = open(screen);
        QVERIFY(frame);
        if (screen == QLatin1String("lab") && handlePen.isValid()) {
            // The lab starts empty: a scenario with events brings handles.
            for (const QString& scenario : aurivel::spacetime::ScenarioFiles()) {
                QVERIFY(form->Lessons->openLesson(scenario));
                form->Lessons->closeLesson();
                frame = qobject_cast<QWidget*>(form->activeSimulation());
                if (!frame->findChildren<aurivel::toolkit::SelectionPoint*>().isEmpty())
                    break;
            }
        }
        QWidget* shown = view.isEmpty() ? frame : frame->findChild<QWidget*>(view);
        QVERIFY2(shown, qPrintable(view));
        QList<QColor> grids{QColor(0xE4, 0xE4, 0xE4)};
        for (auto* grid : frame->findChildren<aurivel::toolkit::PlotGrid*>())
            grids << grid->lineColor();

        const Drawn designed = Draw(frame, shown);
        QVERIFY(!designed.strokes.isEmpty());
        QVERIFY2(Thinnest(designed.strokes, grids) < 2.0, "no thin line to measure");
        action()->trigger();
        QVERIFY(DisplayProfile::instance().projector());
        const Drawn projected = Draw(frame, shown);
        QStringList thin;
        for (const RecordedStroke& s : projected.strokes)
            if (!IsGrid(s, grids) && s.width < 2.0)
                thin << QStringLiteral("%1 at %2 px").arg(s.colour.name()).arg(s.width);
        thin.removeDuplicates();
        QVERIFY2(thin.isEmpty(), qPrintable(QStringLiteral("thin lines: ") + thin.join(QStringLiteral(", "))));
        QCOMPARE(LeastGridOpacity(projected.strokes, grids), 1.0);
        if (handlePen.isValid()) {
            const double before = WidestEllipse(designed.ellipses, handlePen);
            QVERIFY(before > 0.0);
            QCOMPARE(WidestEllipse(projected.ellipses, handlePen), 1.5 * before);
        }
        if (labels) {
            const double before = *std::max_element(designed.textPixels.begin(), designed.textPixels.end());
            const double after = *std::max_element(projected.textPixels.begin(), projected.textPixels.end());
            QVERIFY2(std::abs(after - 1.5 * before) < 0.51,
                     qPrintable(QStringLiteral("largest label %1 px, then %2 px").arg(before).arg(after)));
        }

        action()->trigger();
        const Drawn again = Draw(frame, shown);
        QCOMPARE(Thinnest(again.strokes, grids), Thinnest(designed.strokes, grids));
        QCOMPARE(LeastGridOpacity(again.strokes, grids), LeastGridOpacity(designed.strokes, grids));
        QCOMPARE(again.ellipses.size(), designed.ellipses.size());
        if (handlePen.isValid())
            QCOMPARE(WidestEllipse(again.ellipses, handlePen), WidestEllipse(designed.ellipses, handlePen));
    }

    // The handles grab as far as they are drawn.
    void handlesGrabWhereDrawn()
    {
        QWidget* frame = open(QStringLiteral("lorentz"));
        QVERIFY(frame);
        auto* point = frame->findChild<aurivel::toolkit::SelectionPoint*>(QStringLiteral("SP1"));
        QVERIFY(point);
        const double designed = point->gripSize();
        const QPointF centre = point->position();
        const QPointF justOutside = centre + QPointF(designed + 1.0, -(designed + 1.0));
        QVERIFY(!point->grabs(justOutside));
        action()->trigger();
        QCOMPARE(point->shownGripSize(), 1.5 * designed);
        QCOMPARE(point->gripSize(), designed);
        QVERIFY(point->grabs(justOutside));
        QVERIFY(point->width() >= int(2 * 1.5 * designed));
    }

    // The value boxes of every screen are bold in the profile, and get the
    // fonts they had back when it is off; a screen opened while it is on
    // starts with them bold.
    void valueTextsBold_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char* name : {"lorentz", "momentum", "doppler", "hyperbolic", "lab"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void valueTextsBold()
    {
        QFETCH(QString, screen);
        QWidget* frame = open(screen);
        QVERIFY(frame);
        QMap<QLineEdit*, QFont> designed;
        for (QLineEdit* box : frame->findChildren<QLineEdit*>())
            designed.insert(box, box->font());
        QVERIFY(!designed.isEmpty());
        QVERIFY(std::any_of(designed.cbegin(), designed.cend(), [](const QFont& f) { return !f.bold(); }));
        action()->trigger();
        for (QLineEdit* box : designed.keys())
            QVERIFY2(box->font().bold(), qPrintable(box->objectName()));
        action()->trigger();
        for (auto it = designed.cbegin(); it != designed.cend(); ++it)
            QCOMPARE(it.key()->font(), it.value());

        action()->trigger();
        form->SpeedButton2Click();
        frame = open(screen);
        for (QLineEdit* box : frame->findChildren<QLineEdit*>())
            QVERIFY2(box->font().bold(), qPrintable(box->objectName()));
    }
};

QTEST_MAIN(ProjectorProfileTest)
#include "test_projector_profile.moc"
