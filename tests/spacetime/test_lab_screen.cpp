// The spacetime lab through its controls: each scenario opens with its note
// and shows its figures in the readouts; a body's rest frame gives it
// velocity 0.00 and keeps every interval; a dragged event agrees in every
// frame; bad typed values are refused and change nothing; undo and redo walk
// through a drag, a typed value and a frame change; the diagram draws the
// rods and the now line where the physics puts them.
#include "spacetime/LabDiagram.h"
#include "spacetime/SpacetimeLabScreen.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/SelectionPoint.h"
#include "text/NumberText.h"
#include "toolkit/TrackBar.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>
#include <tuple>

using namespace aurivel::spacetime;
using aurivel::toolkit::TrackBar;

namespace {

struct Screen {
    explicit Screen(QSize size = QSize(1280, 752))
    {
        frame = std::make_unique<SpacetimeLabScreen>(nullptr);
        frame->resize(size);
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get()))
            qWarning("frame not exposed");
    }

    template <class T>
    T* get(const char* name) const
    {
        T* child = frame->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }

    QString text(const char* name) const { return get<QLineEdit>(name)->text(); }

    // The scenario chosen with the keyboard, as a user steps through the list.
    void choose(int scenario) const
    {
        auto* combo = get<QComboBox>("scenarioChoice");
        combo->setFocus(Qt::TabFocusReason);
        while (combo->currentIndex() < scenario)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > scenario)
            QTest::keyClick(combo, Qt::Key_Up);
    }

    // Clicks the table's row of the object labelled `label` (Ctrl adds it
    // to the selection).
    void select(const QString& label, bool add = false) const
    {
        auto* table = get<QTableWidget>("objectsTable");
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == label) {
                table->scrollToItem(table->item(row, 0));
                const QRect cell = table->visualItemRect(table->item(row, 0));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
                                  cell.center());
                return;
            }
        qFatal("no object %s", qPrintable(label));
    }

    void setNow(double t) const { get<TrackBar>("timeSlider")->setValue(t); }

    // Waits until a change of frame has run its course.
    bool settled() const
    {
        return QTest::qWaitFor([this] { return !frame->animating(); }, 5000);
    }

    void viewFrom(const char* radio, int object = -1) const
    {
        if (object >= 0) {
            auto* combo = get<QComboBox>(std::string(radio) == "viewFromRod" ? "rodChoice" : "bodyChoice");
            combo->setCurrentIndex(object);
        }
        // On the round indicator, which a click always hits.
        auto* button = get<QRadioButton>(radio);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(7, button->height() / 2));
        QVERIFY(settled());
    }

    // Types `text` into a readout and presses Enter.
    void type(const char* field, const QString& text) const
    {
        auto* edit = get<QLineEdit>(field);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_Return);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void drag(aurivel::toolkit::SelectionPoint* handle, QPointF to) const
    {
        LabDiagram* d = frame->diagram();
        const QPointF from = handle->position();
        send(d, QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(d, QEvent::MouseMove, to, Qt::LeftButton);
        send(d, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    static void send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }

    std::unique_ptr<SpacetimeLabScreen> frame;
};

}  // namespace

class LabScreenTest : public QObject {
    Q_OBJECT

private slots:
    void scenarioShowsItsFigures_data();
    void scenarioShowsItsFigures();
    void bodyRestFrameStopsTheBodyAndKeepsIntervals_data();
    void bodyRestFrameStopsTheBodyAndKeepsIntervals();
    void draggedEventAgreesInEveryFrame();
    void arrowKeysMoveTheSelectedEvent();
    void badTypedValueIsRefusedAndChangesNothing_data();
    void badTypedValueIsRefusedAndChangesNothing();
    void farEventsShowAnInfiniteIntervalOfTheirKind();
    void undoAndRedoWalkThroughDragTypedValueAndFrameChange();
    void diagramDrawsRodLengthAndNowLine_data();
    void diagramDrawsRodLengthAndNowLine();
    void stripShowsTheWorldNow_data();
    void stripShowsTheWorldNow();
    void playingAdvancesAtTheChosenSpeed();
    void noTimerRunsWhilePausedOrHidden();
    void tabReachesEveryControlAndHandle();
};

void LabScreenTest::scenarioShowsItsFigures_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QString>("frame");  // "S", "rod", "body:<index>" or "beta:<value>"
    QTest::addColumn<QStringList>("select");
    QTest::addColumn<double>("now");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("values");

    const QStringList body = {QStringLiteral("velocityValue"), QStringLiteral("properTimeValue"),
                              QStringLiteral("bodyXValue")};
    const QStringList pair = {QStringLiteral("deltaCtValue"), QStringLiteral("deltaXValue"),
                              QStringLiteral("intervalValue")};
    QTest::newRow("twins: Ben back after 6 y") << 0 << "S" << QStringList{"Ben"} << 10.0 << body
                                               << QStringList{"-0.80", "6.00", "0.00"};
    QTest::newRow("twins: Ada after 10 y") << 0 << "S" << QStringList{"Ada"} << 10.0 << body
                                           << QStringList{"0.00", "10.00", "0.00"};
    QTest::newRow("1 g twins: the far point") << 1 << "S" << QStringList{"Ben"} << 2.0 * std::sinh(2.06) / 1.03
                                              << body << QStringList{"0.00", "4.00", "5.80"};
    QTest::newRow("1 g twins: Ben back after 8 y") << 1 << "S" << QStringList{"Ben"} << 4.0 * std::sinh(2.06) / 1.03
                                                   << body << QStringList{"0.00", "8.00", "0.00"};
    QTest::newRow("1 g twins: Ada after 14.99 y") << 1 << "S" << QStringList{"Ada"} << 4.0 * std::sinh(2.06) / 1.03
                                                  << body << QStringList{"0.00", "14.99", "0.00"};
    QTest::newRow("1 g twins: top speed") << 1 << "S" << QStringList{"Ben"} << std::sinh(2.06) / 1.03
                                          << QStringList{"velocityValue"} << QStringList{"0.97"};
    QTest::newRow("pole and barn: doors at once in the barn")
        << 2 << "S" << QStringList{"entrance shuts", "exit opens"} << 0.0 << pair
        << QStringList{"0.00", "10.00", "100.00"};
    QTest::newRow("pole and barn: exit opens 17.3 earlier for the pole")
        << 2 << "rod" << QStringList{"entrance shuts", "exit opens"} << 0.0 << pair
        << QStringList{"-17.32", "20.00", "100.00"};
    QTest::newRow("train: front strike 6 earlier on the train")
        << 4 << "rod" << QStringList{"rear strike", "front strike"} << 0.0 << pair
        << QStringList{"-6.00", "10.00", "64.00"};
    QTest::newRow("train observer: front flash at t 2.5, tau 2")
        << 4 << "S" << QStringList{"train observer"} << 2.5 << body << QStringList{"0.60", "2.00", "1.50"};
    QTest::newRow("muon: 5.02 us at the ground") << 5 << "S" << QStringList{"muon"} << 50.0 / 0.995 << body
                                                 << QStringList{"-0.99", "5.02", "0.00"};
    QTest::newRow("rocket B at 0.882 in S") << 6 << "S" << QStringList{"rocket B"} << 5.0
                                            << QStringList{"velocityValue"} << QStringList{"0.88"};
    QTest::newRow("rocket B at 0.6 from A") << 6 << "body:1" << QStringList{"rocket B"} << 3.0
                                            << QStringList{"velocityValue"} << QStringList{"0.60"};
    QTest::newRow("Earth at -0.6 from A") << 6 << "body:1" << QStringList{"Earth"} << 3.0
                                          << QStringList{"velocityValue"} << QStringList{"-0.60"};
    QTest::newRow("radar: Bob's tau 2 at t 2.5") << 7 << "S" << QStringList{"Bob"} << 2.5 << body
                                                 << QStringList{"0.60", "2.00", "1.50"};
    QTest::newRow("causality: B before O from 0.34")
        << 8 << "beta:0.34" << QStringList{"O", "B"} << 0.0 << QStringList{"deltaCtValue"} << QStringList{"-0.02"};
    QTest::newRow("causality: B after O at 0.33")
        << 8 << "beta:0.33" << QStringList{"O", "B"} << 0.0 << QStringList{"deltaCtValue"} << QStringList{"0.01"};
    QTest::newRow("causality: A after O at 0.99")
        << 8 << "beta:0.99" << QStringList{"O", "A"} << 0.0 << QStringList{"intervalValue"} << QStringList{"-8.00"};
    QTest::newRow("horizon: the first signal at tau 2 + ln 2")
        << 9 << "S" << QStringList{"rocket"} << 0.75 << body << QStringList{"0.60", "2.69", "1.25"};
}

void LabScreenTest::scenarioShowsItsFigures()
{
    QFETCH(int, scenario);
    QFETCH(QString, frame);
    QFETCH(QStringList, select);
    QFETCH(double, now);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, values);

    Screen s;
    s.choose(scenario);
    QCOMPARE(s.frame->scenario(), scenario);
    QVERIFY(s.get<QTextBrowser>("scenarioNote")->toPlainText().size() > 80);
    s.setNow(now);  // in S, before the frame changes
    if (frame == QLatin1String("rod"))
        s.viewFrom("viewFromRod", 0);
    else if (frame.startsWith(QLatin1String("body:")))
        s.viewFrom("viewFromBody", frame.mid(5).toInt());
    else if (frame.startsWith(QLatin1String("beta:")))
        s.type("viewBetaValue", frame.mid(5));
    QVERIFY(s.settled());
    for (int i = 0; i < select.size(); ++i)
        s.select(select[i], i > 0);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(s.text(qPrintable(fields[i])), values[i]);
}

void LabScreenTest::bodyRestFrameStopsTheBodyAndKeepsIntervals_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<int>("body");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("Ben outbound") << 0 << 1 << QStringList{};
    QTest::newRow("the 1 g twin, accelerating") << 1 << 1 << QStringList{};
    QTest::newRow("the train observer, the strikes") << 4 << 1 << QStringList{"rear strike", "front strike"};
    QTest::newRow("Bob, the mirror") << 7 << 1 << QStringList{};
    QTest::newRow("the rocket, beyond its horizon") << 9 << 1 << QStringList{};
}

void LabScreenTest::bodyRestFrameStopsTheBodyAndKeepsIntervals()
{
    QFETCH(int, scenario);
    QFETCH(int, body);
    QFETCH(QStringList, events);
    Screen s;
    s.choose(scenario);
    for (int i = 0; i < events.size(); ++i)
        s.select(events[i], i > 0);
    s.select(s.frame->scene().Bodies[std::size_t(body)].Label.c_str(), !events.isEmpty());
    QVERIFY(s.text("velocityValue") != QStringLiteral("0.00"));
    const QString interval = s.text("intervalValue");
    const QString tau = s.text("properTimeValue");
    s.viewFrom("viewFromBody", body);
    QCOMPARE(s.text("velocityValue"), QStringLiteral("0.00"));
    QCOMPARE(s.text("gammaValue"), QStringLiteral("1.000"));
    QCOMPARE(s.text("properTimeValue"), tau);
    QCOMPARE(s.text("intervalValue"), interval);
    QCOMPARE(s.frame->now(), 0.0);
}

void LabScreenTest::draggedEventAgreesInEveryFrame()
{
    Screen s;
    s.choose(8);  // causality: O, A, B, C
    s.type("viewBetaValue", QStringLiteral("0.5"));
    QVERIFY(s.settled());
    LabDiagram* d = s.frame->diagram();
    aurivel::toolkit::SelectionPoint* b = d->eventHandle(2);
    // Dragged in S' to (ct', x') = (0.5, 2.0).
    s.drag(b, d->toPixel({0.5, 2.0}));
    const SpacetimeEvent inS = s.frame->description().Events[2].At;
    // The inverse boost, written out: ct = γ(ct' + βx'), x = γ(x' + βct').
    const double gamma = 1.0 / std::sqrt(1.0 - 0.25);
    QVERIFY(std::abs(inS.Ct - gamma * (0.5 + 0.5 * 2.0)) < 1e-12);
    QVERIFY(std::abs(inS.X - gamma * (2.0 + 0.5 * 0.5)) < 1e-12);
    s.select(QStringLiteral("B"));
    QCOMPARE(s.text("objectCtValue"), QStringLiteral("1.7321"));
    QCOMPARE(s.text("objectXValue"), QStringLiteral("2.5981"));
    QVERIFY(QLineF(b->position(), d->toPixel({0.5, 2.0})).length() < 0.6);
    // In S, the handle stands at its S coordinates.
    s.viewFrom("viewFromS");
    QVERIFY(QLineF(b->position(), d->toPixel(inS)).length() < 0.6);
    QVERIFY(b->accessibleName().contains(QStringLiteral("ct 1.73, x 2.60")));
}

void LabScreenTest::arrowKeysMoveTheSelectedEvent()
{
    Screen s;
    s.choose(8);
    aurivel::toolkit::SelectionPoint* a = s.frame->diagram()->eventHandle(1);  // A (3, 1)
    a->setFocus(Qt::TabFocusReason);
    QTest::keyClick(a, Qt::Key_Right);
    QTest::keyClick(a, Qt::Key_Up, Qt::ShiftModifier);
    const SpacetimeEvent at = s.frame->description().Events[1].At;
    QCOMPARE(at.Ct, 3.1);
    QCOMPARE(at.X, 1.01);
    QVERIFY(s.frame->diagram()->accessibleName().contains(QStringLiteral("selected event A at ct 3.10, x 1.01")));
}

void LabScreenTest::badTypedValueIsRefusedAndChangesNothing_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("β of 1") << "Ben" << "objectBetaValue" << "1"
                            << "The speed must be below the speed of light: |β| < 1.";
    QTest::newRow("β beyond the rapidity limit") << "Ada" << "objectBetaValue" << "0.999999999999"
                                                 << "The rapidity would exceed 10 (β within 4e-9 of 1).";
    QTest::newRow("not a number") << "Ben" << "objectCtValue" << "abc" << "'abc' is not a number";
    QTest::newRow("nothing typed") << "Ada" << "objectXValue" << "" << "Type a number first";
    QTest::newRow("an infinite time") << "Ben" << "objectCtValue" << "INF" << "The value must be a finite number.";
    QTest::newRow("S' at the speed of light") << "Ben" << "viewBetaValue" << "1" << "β lies between -0.99 and 0.99";
}

void LabScreenTest::badTypedValueIsRefusedAndChangesNothing()
{
    QFETCH(QString, object);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Screen s;
    s.select(object);
    const SceneDescription before = s.frame->description();
    const double rapidity = s.frame->viewRapidity();
    const int steps = s.frame->history()->stack()->count();
    s.type(qPrintable(field), text);
    QCOMPARE(s.get<QLabel>("typedValueMessage")->text(), message);
    QVERIFY(s.frame->description() == before);
    QCOMPARE(s.frame->viewRapidity(), rapidity);
    QCOMPARE(s.frame->history()->stack()->count(), steps);
}

// Events typed far out: the interval's square overflows and is shown as
// such, and its kind still follows the events.
void LabScreenTest::farEventsShowAnInfiniteIntervalOfTheirKind()
{
    Screen s;
    s.choose(8);  // causality: O, A, B, C
    s.select(QStringLiteral("A"));
    s.type("objectCtValue", QStringLiteral("1e300"));
    s.select(QStringLiteral("B"));
    s.type("objectXValue", QStringLiteral("-1e300"));
    const std::tuple<const char*, const char*, const char*> pairs[] = {
        {"O", "A", "Time-like"}, {"O", "B", "Space-like"}};
    for (const auto& [first, second, kind] : pairs) {
        s.select(QLatin1String(first));
        s.select(QLatin1String(second), true);
        QCOMPARE(s.text("intervalValue"), std::string(kind) == "Time-like" ? QStringLiteral("-INF") : QStringLiteral("INF"));
        QCOMPARE(s.get<QLabel>("intervalKindLabel")->text(), QLatin1String(kind));
    }
}

void LabScreenTest::undoAndRedoWalkThroughDragTypedValueAndFrameChange()
{
    Screen s;
    s.choose(8);
    LabDiagram* d = s.frame->diagram();
    const SpacetimeEvent start = s.frame->description().Events[3].At;  // C (2, 2)
    s.drag(d->eventHandle(3), d->toPixel({1.0, 0.5}));
    const SpacetimeEvent dragged = s.frame->description().Events[3].At;
    QCOMPARE(dragged.Ct, 1.0);
    QCOMPARE(dragged.X, 0.5);
    s.select(QStringLiteral("C"));
    s.type("objectCtValue", QStringLiteral("-1.5"));
    QCOMPARE(s.frame->description().Events[3].At.Ct, -1.5);
    s.type("viewBetaValue", QStringLiteral("0.6"));
    QVERIFY(s.settled());
    QVERIFY(std::abs(s.frame->viewRapidity() - std::atanh(0.6)) < 1e-12);

    auto* undo = s.get<QToolButton>("undoButton");
    auto* redo = s.get<QToolButton>("redoButton");
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(s.frame->viewRapidity(), 0.0);
    QCOMPARE(s.frame->description().Events[3].At.Ct, -1.5);
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(s.frame->description().Events[3].At.Ct, 1.0);
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(s.frame->description().Events[3].At.Ct, start.Ct);
    QCOMPARE(s.frame->description().Events[3].At.X, start.X);
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(s.frame->description().Events[3].At.X, 0.5);
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(s.frame->description().Events[3].At.Ct, -1.5);
    QTest::mouseClick(redo, Qt::LeftButton);
    QVERIFY(std::abs(s.frame->viewRapidity() - std::atanh(0.6)) < 1e-12);
    QCOMPARE(s.text("viewBetaValue"), QStringLiteral("0.60"));
}

void LabScreenTest::diagramDrawsRodLengthAndNowLine_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<bool>("rodFrame");
    QTest::addColumn<double>("length");  // of the rod on the now line, by γ
    QTest::newRow("the pole in the barn's frame: 9") << 2 << false << 18.0 / 2.0;
    QTest::newRow("the pole in its own frame: 18") << 2 << true << 18.0;
    QTest::newRow("the train on the platform: 8") << 4 << false << 10.0 * 0.8;
}

void LabScreenTest::diagramDrawsRodLengthAndNowLine()
{
    QFETCH(int, scenario);
    QFETCH(bool, rodFrame);
    QFETCH(double, length);
    Screen s;
    s.choose(scenario);
    if (rodFrame)
        s.viewFrom("viewFromRod", 0);
    LabDiagram* d = s.frame->diagram();
    s.setNow(0.0);
    const QImage image = d->grab().toImage();
    // A row 30 pixels below the now line (clear of labels): the rod's
    // shading over the span's pale blue, from its -x end to its +x end.
    const Rod& rod = s.frame->scene().Rods.front();
    const SpacetimeEvent startInView = ToFrame(s.frame->frame(), rod.Start);
    const double beta = std::tanh(rod.Rapidity - s.frame->frame().Rapidity);
    const double yLogical = d->toPixel({0.0, 0.0}).y() + 30.0;
    const double tSample = d->fromPixel(QPointF(0.0, yLogical)).Ct;
    const double minusX = startInView.X + beta * (tSample - startInView.Ct);
    const double ratio = image.devicePixelRatio();
    const int y = int(std::lround(yLogical * ratio));
    const QColor shading(218, 210, 201);
    const auto shaded = [&](double x) {
        const QColor c = image.pixelColor(int(std::lround(x)), y);
        return std::abs(c.red() - shading.red()) < 10 && std::abs(c.green() - shading.green()) < 10
               && std::abs(c.blue() - shading.blue()) < 10;
    };
    const double scale = d->pixelsPerUnit() * ratio;
    const double from = d->toPixel({tSample, minusX}).x() * ratio;
    const double to = from + length * scale;
    // Inside the rod's ends (lines crossing it aside) shaded, beside them not.
    int inside = 0, count = 0;
    for (double x = from + 3.0; x <= to - 3.0; x += 1.0, ++count)
        inside += shaded(x) ? 1 : 0;
    QVERIFY2(inside >= count * 7 / 10, qPrintable(QStringLiteral("%1 of %2 shaded").arg(inside).arg(count)));
    for (const double outside : {from - 8.0, from - 5.0, to + 5.0, to + 8.0})
        QVERIFY2(!shaded(outside), qPrintable(QStringLiteral("shaded at %1, the rod from %2 to %3").arg(outside).arg(from).arg(to)));
}

void LabScreenTest::stripShowsTheWorldNow_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<bool>("rodFrame");
    QTest::addColumn<double>("now");
    QTest::newRow("twins at t 2") << 0 << false << 2.0;
    QTest::newRow("twins at t 8") << 0 << false << 8.0;
    QTest::newRow("train from the platform") << 4 << false << 3.0;
    QTest::newRow("train in its own frame") << 4 << true << 1.0;
    QTest::newRow("pole in its own frame") << 2 << true << -5.0;
}

void LabScreenTest::stripShowsTheWorldNow()
{
    QFETCH(int, scenario);
    QFETCH(bool, rodFrame);
    QFETCH(double, now);
    Screen s;
    s.choose(scenario);
    if (rodFrame)
        s.viewFrom("viewFromRod", 0);
    s.setNow(now);
    auto* strip = s.get<LabSpaceStrip>("spaceStrip");
    strip->repaint();
    const Frame view = s.frame->frame();
    LabDiagram* d = s.frame->diagram();
    int bodies = 0;
    for (const LabSpaceStrip::Mark& mark : strip->marks()) {
        for (const Body& body : s.frame->scene().Bodies)
            if (QString::fromStdString(body.Label) == mark.what) {
                const std::optional<BodyNow> at = BodyAt(body, view, now);
                QVERIFY(at.has_value());
                QVERIFY(std::abs(mark.x - d->toPixel({now, at->At.X}).x()) < 0.5);
                QCOMPARE(mark.text, QString::fromStdString(aurivel::FormatFixed(at->ProperTime, 6, 2)));
                ++bodies;
            }
        for (const Rod& rod : s.frame->scene().Rods)
            if (QString::fromStdString(rod.Label) == mark.what) {
                // Its length in the viewing frame: the proper length over γ.
                const double length = rod.ProperLength / std::cosh(rod.Rapidity - view.Rapidity);
                QVERIFY(std::abs(mark.width - length * d->pixelsPerUnit()) < 0.5);
            }
    }
    int existing = 0;
    for (const Body& body : s.frame->scene().Bodies)
        existing += BodyAt(body, view, now) ? 1 : 0;
    QCOMPARE(bodies, existing);
    QVERIFY(strip->caption().endsWith(rodFrame ? QStringLiteral(" of ") + QString::fromStdString(s.frame->scene().Rods[0].Label)
                                               : QStringLiteral(" of S")));
}

void LabScreenTest::playingAdvancesAtTheChosenSpeed()
{
    Screen s;
    s.setNow(0.0);
    s.get<TrackBar>("speedSlider")->setValue(0.5);
    const double start = s.frame->now();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(s.get<QToolButton>("playButton"), Qt::LeftButton);
    QVERIFY(s.frame->playing());
    QVERIFY(QTest::qWaitFor([&] { return s.frame->now() >= start + 0.3; }, 10000));
    QTest::mouseClick(s.get<QToolButton>("playButton"), Qt::LeftButton);
    const double seconds = clock.elapsed() / 1000.0;
    const double advance = s.frame->now() - start;
    // Never faster than half of real time; the readouts follow.
    QVERIFY2(advance <= 0.5 * seconds + 0.02, qPrintable(QStringLiteral("%1 in %2 s").arg(advance).arg(seconds)));
    QCOMPARE(s.text("bodyCtValue"), QString::fromStdString(aurivel::FormatFixed(s.frame->now(), 6, 2)));
    const double paused = s.frame->now();
    QTest::qWait(100);
    QCOMPARE(s.frame->now(), paused);
}

void LabScreenTest::noTimerRunsWhilePausedOrHidden()
{
    Screen s;
    s.setNow(0.0);
    QVERIFY(!s.frame->timerRunning());
    s.frame->diagram()->setFocus();
    QTest::keyClick(s.frame->diagram(), Qt::Key_Space);
    QVERIFY(s.frame->playing());
    QVERIFY(s.frame->timerRunning());
    s.frame->hide();
    QVERIFY(!s.frame->timerRunning());
    s.frame->show();
    QVERIFY(s.frame->timerRunning());
    QTest::keyClick(s.frame->diagram(), Qt::Key_Space);
    QVERIFY(!s.frame->playing());
    QVERIFY(!s.frame->timerRunning());
    // End and Home: the ends of the span.
    QTest::keyClick(s.frame->diagram(), Qt::Key_End);
    QCOMPARE(s.frame->now(), 10.5);
    QTest::keyClick(s.frame->diagram(), Qt::Key_Home);
    QCOMPARE(s.frame->now(), 0.0);
}

void LabScreenTest::tabReachesEveryControlAndHandle()
{
    Screen s;
    s.choose(8);  // causality: four handles, made anew for the scenario
    QStringList reached;
    QWidget* focus = s.get<QComboBox>("scenarioChoice");
    focus->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 80 && focus; ++i) {
        reached << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    for (const char* name : {"scenarioNote", "objectsTable", "addBodyButton", "deleteObjectButton", "objectCtValue",
                             "objectBetaValue", "viewFromS", "viewBetaSlider", "viewBetaValue", "seesToggle",
                             "labDiagram", "eventHandle0", "eventHandle1", "eventHandle2", "eventHandle3",
                             "undoButton", "copyValuesButton", "playButton", "timeSlider", "speedSlider"})
        QVERIFY2(reached.contains(QLatin1String(name)), name);
}

QTEST_MAIN(LabScreenTest)
#include "test_lab_screen.moc"
