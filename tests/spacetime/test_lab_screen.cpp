// The spacetime lab through its controls: each scenario opens with its note
// and shows its figures in the readouts; a body's rest frame gives it
// velocity 0.00 and keeps every interval; a dragged event agrees in every
// frame; bad typed values are refused and change nothing; undo and redo walk
// through a drag, a typed value and a frame change; the diagram draws the
// rods and the now line where the physics puts them, the lattice of clocks
// at rest in S or in the viewing frame; playing leaves no trace of earlier
// moments on the diagram; no timer runs paused, hidden or minimised.
#include "spacetime/LabDiagram.h"
#include "spacetime/SpacetimeLabScreen.h"
#include "toolkit/DisplayProfile.h"
#include "tests/support/ProjectorProfile.h"
#include "tests/support/ScaledView.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/SelectionPoint.h"
#include "text/NumberText.h"
#include "toolkit/TrackBar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

using namespace aurivel::spacetime;
using aurivel::toolkit::TrackBar;

namespace {

// Owns one shown lab screen. Showing it and waiting for exposure come first, since grabs, clicks
// and focus need a mapped window; a window that is not exposed only warns, and the checks after it
// fail on their own.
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
        // A missing control aborts the whole run with qFatal rather than handing a null pointer to
        // the test, so a renamed control fails loudly.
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
        // Each key press moves one item, so every scenario between the old index and the new one
        // is chosen on the way, as it would be for a user. `scenario` must be an index of the
        // list.
        while (combo->currentIndex() < scenario)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > scenario)
            QTest::keyClick(combo, Qt::Key_Up);
    }

    // Clicks the table's row of the object labelled `label` (Ctrl adds it
    // to the selection).
    void select(const QString& label, bool add = false) const
    {
        // The first row whose first column holds the label is scrolled into view before the click,
        // because a row out of sight has no visible rectangle to hit.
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
        // Waits at most 5 seconds and returns false on timeout, which callers turn into a failure.
        return QTest::qWaitFor([this] { return !frame->animating(); }, 5000);
    }

    void viewFrom(const char* radio, int object = -1) const
    {
        // The combo is set before the radio is clicked so that the frame change takes the chosen
        // rod or body. The QVERIFY below only returns from this helper; a timeout is still
        // recorded as a failure.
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
        // The field's old text is selected and erased before typing, so the typed text replaces it
        // rather than joining it. The final Return commits the value.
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
        // Events go straight to the diagram with no real cursor: a press on the handle's centre,
        // one move to the target and a release carrying no held buttons, which is the mouse state
        // once the button is up.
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
    void eventLabelsClearTheirHandles_data();
    void eventLabelsClearTheirHandles();
    void badTypedValueIsRefusedAndChangesNothing_data();
    void badTypedValueIsRefusedAndChangesNothing();
    void farEventsShowAnInfiniteIntervalOfTheirKind();
    void lessonNamesItsScenarioOrNone();
    void undoAndRedoWalkThroughDragTypedValueAndFrameChange();
    void diagramDrawsRodLengthAndNowLine_data();
    void diagramDrawsRodLengthAndNowLine();
    void stripShowsTheWorldNow_data();
    void stripShowsTheWorldNow();
    void latticeRestsInTheChosenFrame_data();
    void latticeRestsInTheChosenFrame();
    void latticeFrameIsUndoneAndKeptInLessons();
    void playingLeavesNoTraceOnTheDiagram();
    void playingAdvancesAtTheChosenSpeed();
    void noTimerRunsWhilePausedOrHidden_data();
    void noTimerRunsWhilePausedOrHidden();
    void tabReachesEveryControlAndHandle();
};

// Each row opens a scenario by its index in the list, chooses the viewing frame, selects objects
// (the second and later added to the selection), sets the now and reads readouts, whose texts are
// compared exactly at their shown precision.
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
    // Half-way through Ben's 1 g trip, 2 sinh(2.06) / 1.03 in S, he stands at the far point:
    // velocity 0, tau 4 and x 2 (cosh 2.06 - 1) / 1.03 ≈ 5.80.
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
    // In the pole's frame Dt' = -10 sqrt 3 ≈ -17.32 and Dx' = gamma·10 = 20, and 400 - 300 keeps
    // the interval at 100.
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
    // With B at Dt/Dx = 1/3, beta 0.34 gives gamma(1 - 3·0.34) ≈ -0.02 for a Dx of 3, while 0.33
    // gives about +0.01: the order flips between these two rows.
    QTest::newRow("causality: B before O from 0.34")
        << 8 << "beta:0.34" << QStringList{"O", "B"} << 0.0 << QStringList{"deltaCtValue"} << QStringList{"-0.02"};
    QTest::newRow("causality: B after O at 0.33")
        << 8 << "beta:0.33" << QStringList{"O", "B"} << 0.0 << QStringList{"deltaCtValue"} << QStringList{"0.01"};
    QTest::newRow("causality: A after O at 0.99")
        << 8 << "beta:0.99" << QStringList{"O", "A"} << 0.0 << QStringList{"intervalValue"} << QStringList{"-8.00"};
    // At t = 0.75 the rocket's velocity is tanh(ln 2) = 3/5 = 0.60 and its tau is 2 + ln 2 ≈ 2.69.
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

// Each row names a scenario, the index of a body in the scene and optional events whose interval
// is selected along with the body.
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

// The readouts are taken in S, then the body's rest frame is chosen. Velocity and gamma become 0
// and 1, while proper time and the interval, both invariant, must keep their exact text. The now
// is expected back at 0 after the change.
void LabScreenTest::bodyRestFrameStopsTheBodyAndKeepsIntervals()
{
    QFETCH(int, scenario);
    QFETCH(int, body);
    QFETCH(QStringList, events);
    Screen s;
    s.choose(scenario);
    for (int i = 0; i < events.size(); ++i)
        s.select(events[i], i > 0);
    // Added to the selection only when events were selected first, so those events stay selected
    // with the body.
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

// At beta 0.5 gamma is 2 / sqrt 3 ≈ 1.1547, so the point dragged to (0.5, 2.0) in S' lies in S at
// ct = 1.1547·1.5 ≈ 1.7321 and x = 1.1547·2.25 ≈ 2.5981, the texts the readouts must show.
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
    // The handle must stay within 0.6 pixels of where it was dropped, and after the change of
    // frame lie within 0.6 pixels of its S coordinates.
    QVERIFY(QLineF(b->position(), d->toPixel({0.5, 2.0})).length() < 0.6);
    // In S, the handle stands at its S coordinates.
    s.viewFrom("viewFromS");
    QVERIFY(QLineF(b->position(), d->toPixel(inS)).length() < 0.6);
    QVERIFY(b->accessibleName().contains(QStringLiteral("ct 1.73, x 2.60")));
}

void LabScreenTest::eventLabelsClearTheirHandles_data()
{
    QTest::addColumn<bool>("projector");
    QTest::newRow("designed") << false;
    QTest::newRow("projector") << true;
}

// An event's name stands clear of its handle, also where the projector
// profile draws both half as large again.
void LabScreenTest::eventLabelsClearTheirHandles()
{
    QFETCH(bool, projector);
    // Held for the test's whole body, so both the designed and the projector rows draw under the
    // profile they name.
    const auto designed = ProjectorProfileFor(projector);
    Screen s;
    auto* combo = s.get<QComboBox>("scenarioChoice");
    int train = -1;
    // The scenario is found by its title, so the test does not rest on the list's order.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).contains(QStringLiteral("Lightning")))
            train = i;
    QVERIFY(train >= 0);
    s.choose(train);
    LabDiagram* d = s.frame->diagram();
    const QImage image = d->grab().toImage();
    const auto nameInk = [](QColor c) {  // the names' dark magenta, not blended away
        return c.red() > 100 && c.blue() > 100 && c.green() < 60 && std::abs(c.red() - c.blue()) < 40;
    };
    int inked = 0;
    for (int i = 0; i < 2; ++i) {
        const aurivel::toolkit::SelectionPoint* handle = d->eventHandle(i);
        const QPointF at = handle->position();
        // The designed look leaves 5 pixels between a name and its handle.
        const double reach = handle->shownGripSize() + 4.0;
        // A box from 30 pixels above to 30 below each handle and from 10 left to 80 right is
        // scanned; any pixel of the names' colour must lie farther from the handle's centre than
        // its grip plus 4 pixels.
        for (int y = int(at.y() - 30.0); y <= int(at.y() + 30.0); ++y)
            for (int x = int(at.x() - 10.0); x <= int(at.x() + 80.0); ++x) {
                if (!image.rect().contains(x, y) || !nameInk(image.pixelColor(x, y)))
                    continue;
                ++inked;
                QVERIFY2(QLineF(at, QPointF(x, y)).length() > reach,
                         qPrintable(QStringLiteral("name of event %1 on its handle at %2, %3").arg(i).arg(x).arg(y)));
            }
    }
    // Without this count a box with no names drawn in it would pass unchecked.
    QVERIFY(inked > 20);  // the names are drawn there
}

void LabScreenTest::arrowKeysMoveTheSelectedEvent()
{
    Screen s;
    s.choose(8);
    aurivel::toolkit::SelectionPoint* a = s.frame->diagram()->eventHandle(1);  // A (3, 1)
    a->setFocus(Qt::TabFocusReason);
    // Receiving focus by Tab must select the handle, since the arrow keys act on the selected
    // event.
    QVERIFY(a->isHot());  // reached, it is selected
    QTest::keyClick(a, Qt::Key_Right);
    QTest::keyClick(a, Qt::Key_Up, Qt::ShiftModifier);
    const SpacetimeEvent at = s.frame->description().Events[1].At;
    // From A at (3, 1), Right gives x 1.01 and Shift+Up gives ct 3.1: the step in x is 0.01 and
    // the shifted step in ct 0.1. Exact comparison asks the moved values to equal these decimals.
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
    // Each row: the object to select, the readout to type into, the text typed and the message
    // expected under the readouts.
    QTest::newRow("β of 1") << "Ben" << "objectBetaValue" << "1"
                            << "The speed must be below the speed of light: |β| < 1.";
    // Twelve nines put beta 1e-12 from 1; tanh 10 lies about 4e-9 below 1, so this beta needs a
    // rapidity beyond 10.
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
    // Scene, view rapidity and the number of undo steps are kept beforehand, and all three must be
    // unchanged after a refusal, so a refused value leaves no undo step behind.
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
    // A at ct 1e300 and B at x -1e300 make squares that overflow to infinity. The readout shows
    // -INF for the time-like pair and INF for the space-like one, and the kind label must still
    // name each.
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

// A lesson's scene names the scenario it is, with that scenario's note, or
// none; undo comes back to the lesson's scene, then to what was before it.
void LabScreenTest::lessonNamesItsScenarioOrNone()
{
    // A second screen provides two lessons: the unchanged train scenario, and the same with the
    // rear strike moved to ct 1, which no longer matches any scenario.
    Screen source;
    source.choose(4);  // lightning and the train
    const QJsonObject train = source.frame->lessonState();
    const QString trainNote = source.get<QTextBrowser>("scenarioNote")->toPlainText();
    source.select(QStringLiteral("rear strike"));
    source.type("objectCtValue", QStringLiteral("1"));
    const QJsonObject changed = source.frame->lessonState();

    Screen s;  // the twins
    auto* combo = s.get<QComboBox>("scenarioChoice");
    auto* note = s.get<QTextBrowser>("scenarioNote");
    // Applying each lesson is one undo step. The matching lesson names its scenario and brings its
    // note, the changed one empties the choice and shows the placeholder and the lesson note.
    s.frame->applyLessonState(train);
    QCOMPARE(combo->currentText(), QStringLiteral("Lightning and the train"));
    QCOMPARE(note->toPlainText(), trainNote);
    s.frame->applyLessonState(changed);
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->placeholderText(), QStringLiteral("Scene of the lesson"));
    QCOMPARE(note->toPlainText(), QStringLiteral("A scene from a lesson."));
    QCOMPARE(s.frame->description().Events[0].At.Ct, 1.0);

    s.select(QStringLiteral("front strike"));
    s.type("objectCtValue", QStringLiteral("2"));
    auto* undo = s.get<QToolButton>("undoButton");
    // The first undo takes back only the typed front strike; the second takes back the changed
    // lesson and returns to the unchanged one, rear strike at 0 and the train's note again.
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(s.frame->description().Events[1].At.Ct, 0.0);
    QCOMPARE(s.frame->description().Events[0].At.Ct, 1.0);
    QCOMPARE(combo->currentIndex(), -1);
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(combo->currentText(), QStringLiteral("Lightning and the train"));
    QCOMPARE(s.frame->description().Events[0].At.Ct, 0.0);
    QCOMPARE(note->toPlainText(), trainNote);
}

void LabScreenTest::undoAndRedoWalkThroughDragTypedValueAndFrameChange()
{
    Screen s;
    s.choose(8);
    LabDiagram* d = s.frame->diagram();
    // C starts at (2, 2). Three steps follow: a drag to (1, 0.5), a typed ct of -1.5 and a change
    // of frame to beta 0.6.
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
    // Undo walks back in reverse order: the frame first (rapidity 0, C still at -1.5), then the
    // typed value (ct 1.0 from the drag), then the drag (C at its start). Redo replays the three
    // in their first order, and the beta readout follows the restored frame.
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

// The rod's length on the now line: its proper length over gamma in the viewing frame, 18 / 2 = 9
// in the barn, 18 in the pole's own frame, and 10 / 1.25 = 8 for the train at 0.6.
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
    // The grab is in device pixels, so logical positions from the diagram are scaled by the
    // image's pixel ratio before pixels are read.
    const QImage image = d->grab().toImage();
    // A row 30 pixels below the now line (clear of labels): the rod's
    // shading over the span's pale blue, from its -x end to its +x end.
    const Rod& rod = s.frame->scene().Rods.front();
    const SpacetimeEvent startInView = ToFrame(s.frame->frame(), rod.Start);
    const double beta = std::tanh(rod.Rapidity - s.frame->frame().Rapidity);
    const double yLogical = d->toPixel({0.0, 0.0}).y() + 30.0;
    const double tSample = d->fromPixel(QPointF(0.0, yLogical)).Ct;
    // The rod's -x end moves with the rod's speed relative to the view, beta = tanh of the
    // rapidity difference, so at the sampled time it stands at start.X + beta (t - start.Ct).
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
    // Three pixels are left out at each end for the end lines themselves; inside, 70 percent
    // shaded is enough, because lines crossing the rod break the shading.
    for (double x = from + 3.0; x <= to - 3.0; x += 1.0, ++count)
        inside += shaded(x) ? 1 : 0;
    QVERIFY2(inside >= count * 7 / 10, qPrintable(QStringLiteral("%1 of %2 shaded").arg(inside).arg(count)));
    // Five and eight pixels beyond either end the row must not be shaded, so a rod drawn too long
    // fails as well as one drawn too short.
    for (const double outside : {from - 8.0, from - 5.0, to + 5.0, to + 8.0})
        QVERIFY2(!shaded(outside), qPrintable(QStringLiteral("shaded at %1, the rod from %2 to %3").arg(outside).arg(from).arg(to)));
}

// Rows cover both twins' legs, the train seen from the platform and from its own frame, and the
// pole in its own frame at an earlier moment.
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
    // The strip is made to paint at once, before its marks are read for the now just set.
    strip->repaint();
    const Frame view = s.frame->frame();
    LabDiagram* d = s.frame->diagram();
    int bodies = 0;
    // A mark belongs to a body or a rod when its text equals the label. A body's mark must stand
    // within half a pixel of the body's diagram position now and show its proper time at two
    // decimals; a rod's width must be its proper length over gamma.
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
    // Every body that exists at this moment has one mark and no other body has any, so a body
    // before its start or after its end is not drawn.
    QCOMPARE(bodies, existing);
    // The caption names the viewing frame: the rod's label when viewing from the rod, S otherwise.
    QVERIFY(strip->caption().endsWith(rodFrame ? QStringLiteral(" of ") + QString::fromStdString(s.frame->scene().Rods[0].Label)
                                               : QStringLiteral(" of S")));
}

// The lattice of clocks on the strip and on the diagram, from the Lorentz
// transformation written out: a clock at rest in S at x = k, seen from S'
// (beta, the same origin) at its time T, stands at x' = k / gamma - beta T
// and reads T / gamma + beta k, so neighbours one unit apart stand 1 / gamma
// apart and differ by beta; clocks at rest in the viewing frame stand at
// x' = k and all read T.
void LabScreenTest::latticeRestsInTheChosenFrame_data()
{
    QTest::addColumn<bool>("inView");
    QTest::addColumn<double>("beta");
    QTest::newRow("in S, seen from S") << false << 0.0;
    QTest::newRow("in S, seen from S' at 0.6") << false << 0.6;
    QTest::newRow("in S, seen from S' at -0.5") << false << -0.5;
    QTest::newRow("in the viewing frame, S' at 0.6") << true << 0.6;
    QTest::newRow("in the viewing frame, S' at -0.8") << true << -0.8;
}

// The twins' screen, with now set to 4 in S before any frame change; T is read back afterwards
// because the change of frame may move the now.
void LabScreenTest::latticeRestsInTheChosenFrame()
{
    QFETCH(bool, inView);
    QFETCH(double, beta);
    Screen s;  // the twins
    s.setNow(4.0);
    if (beta != 0.0) {
        s.type("viewBetaValue", QString::fromStdString(aurivel::FormatFixed(beta, 6, 2)));
        QVERIFY(s.settled());
    }
    QTest::mouseClick(s.get<QCheckBox>("latticeToggle"), Qt::LeftButton, Qt::NoModifier, QPoint(7, 10));
    auto* choice = s.get<QComboBox>("latticeFrameChoice");
    QCOMPARE(choice->currentText(), QStringLiteral("in S"));
    if (inView) {
        choice->setFocus(Qt::TabFocusReason);
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(choice->currentText(), QStringLiteral("in the viewing frame"));
    }
    const double T = s.frame->now();
    const double gamma = 1.0 / std::sqrt(1.0 - beta * beta);
    // Near enough for every clock to show its reading.
    LabDiagram* d = s.frame->diagram();
    d->setFocus();
    // Zoomed in until neighbouring clocks stand at least 40 pixels apart: S's clocks at 1 / gamma
    // units, the view's at 1 unit.
    while (d->pixelsPerUnit() / (inView ? 1.0 : gamma) < 40.0)
        QTest::keyClick(d, Qt::Key_Plus);
    // With beta 0.6, gamma is 1.25, so S's clock k stands at 0.8k - 0.6T and reads 0.8T + 0.6k.
    // Clocks at rest in the view stand at k and all read T.
    const auto place = [&](int k) { return inView ? double(k) : k / gamma - beta * T; };
    const auto reading = [&](int k) { return inView ? T : T / gamma + beta * k; };

    auto* strip = s.get<LabSpaceStrip>("spaceStrip");
    strip->repaint();
    std::map<int, LabSpaceStrip::Mark> clocks;
    for (const LabSpaceStrip::Mark& mark : strip->marks())
        if (mark.what.startsWith(QLatin1String("clock ")))
            clocks[mark.what.mid(6).toInt()] = mark;
    QVERIFY2(clocks.size() >= 5, qPrintable(QString::number(clocks.size())));
    for (const auto& [k, mark] : clocks) {
        QVERIFY2(std::abs(mark.x - d->toPixel({T, place(k)}).x()) < 0.5, qPrintable(mark.what));
        QCOMPARE(mark.text, QString::fromStdString(aurivel::FormatFixed(reading(k), 6, 2)));
        // Its neighbour one unit further on: 1 / gamma (or 1) further, beta (or 0) later.
        const auto next = clocks.find(k + 1);
        if (next == clocks.end())
            continue;
        const double spacing = (next->second.x - mark.x) / d->pixelsPerUnit();
        QVERIFY2(std::abs(spacing - (inView ? 1.0 : 1.0 / gamma)) < 0.01, qPrintable(QString::number(spacing)));
        const double lag = next->second.text.toDouble() - mark.text.toDouble();
        // Both readings are rounded to two decimals, so their difference may be off by up to 0.01;
        // hence 0.0101 rather than 0.01.
        QVERIFY2(std::abs(lag - (inView ? 0.0 : beta)) < 0.0101, qPrintable(QString::number(lag)));
    }

    // On the diagram: a clock's square on the now line where the strip has
    // it, none where the lattice of the other frame would stand.
    const QImage image = d->grab().toImage();
    const double ratio = image.devicePixelRatio();
    // Looks for the lattice's square colour, within 40 of 0x5F, 0x9E, 0xA0 in each channel,
    // anywhere in a 9 by 9 pixel box around the point on the now line.
    const auto squareAt = [&](double x) {
        const QPointF centre = d->toPixel({T, x});
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const QColor c = image.pixelColor(int(std::lround((centre.x() + dx) * ratio)),
                                                  int(std::lround((centre.y() + dy) * ratio)));
                if (std::abs(c.red() - 0x5F) < 40 && std::abs(c.green() - 0x9E) < 40 && std::abs(c.blue() - 0xA0) < 40)
                    return true;
            }
        return false;
    };
    // Only where nothing else of that colour or on top stands: S's tilted
    // axes (crossing the now line at x' = -beta T and -T / beta), the
    // bodies' markers.
    std::vector<double> busy;
    if (beta != 0.0)
        busy = {-beta * T, -T / beta};
    for (const Body& body : s.frame->scene().Bodies)
        if (const std::optional<BodyNow> now = BodyAt(body, s.frame->frame(), T))
            busy.push_back(now->At.X);
    // A point is checked only where it lies 10 pixels inside the diagram and at least 14 pixels
    // from an axis or a body, which could cover or imitate a square.
    const auto clear = [&](double x) {
        const double px = d->toPixel({T, x}).x();
        if (px < 10.0 || px > d->width() - 10.0)
            return false;
        return std::none_of(busy.begin(), busy.end(),
                            [&](double b) { return std::abs(d->toPixel({T, b}).x() - px) < 14.0; });
    };
    int seen = 0;
    for (const auto& [k, mark] : clocks) {
        if (clear(place(k))) {
            QVERIFY2(squareAt(place(k)), qPrintable(QStringLiteral("no square of clock %1").arg(k)));
            ++seen;
        }
        // Where clock k of the other frame's lattice would stand, none.
        const double other = inView ? k / gamma - beta * T : double(k);
        const double otherPx = d->toPixel({T, other}).x();
        if (beta != 0.0 && clear(other)
            && std::none_of(clocks.begin(), clocks.end(),
                            [&](const auto& c) { return std::abs(c.second.x - otherPx) < 12.0; }))
            QVERIFY2(!squareAt(other), qPrintable(QStringLiteral("a square where the other clock %1 stands").arg(k)));
    }
    // At least three clocks in clear places must show squares, so the test cannot pass by finding
    // none to check.
    QVERIFY(seen >= 3);
}

void LabScreenTest::latticeFrameIsUndoneAndKeptInLessons()
{
    Screen s;
    auto* choice = s.get<QComboBox>("latticeFrameChoice");
    // The lattice frame is saved in a lesson as "S" or "view"; choosing it is an undo step that
    // undo and redo restore.
    QCOMPARE(s.frame->lessonState().value(QStringLiteral("lattice_frame")).toString(), QStringLiteral("S"));
    choice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(choice, Qt::Key_Down);
    QJsonObject saved = s.frame->lessonState();
    QCOMPARE(saved.value(QStringLiteral("lattice_frame")).toString(), QStringLiteral("view"));
    QTest::mouseClick(s.get<QToolButton>("undoButton"), Qt::LeftButton);
    QCOMPARE(choice->currentIndex(), 0);
    QTest::mouseClick(s.get<QToolButton>("redoButton"), Qt::LeftButton);
    QCOMPARE(choice->currentIndex(), 1);
    // A lesson written before the lattice could rest in the viewing frame.
    saved.remove(QStringLiteral("lattice_frame"));
    // A lesson without the key is accepted and puts the lattice at rest in S; an unknown value is
    // reported as a problem by the check alone, without applying anything.
    QCOMPARE(s.frame->lessonStateProblem(saved), QString());
    s.frame->applyLessonState(saved);
    QCOMPARE(choice->currentIndex(), 0);
    // A bad value is refused before anything changes.
    saved.insert(QStringLiteral("lattice_frame"), QStringLiteral("rod"));
    QVERIFY(!s.frame->lessonStateProblem(saved).isEmpty());
}

// On a large diagram (as on a 4K screen) a step of play repaints only where
// something moved: what the window shows after many steps is what a whole
// repaint of the diagram draws.
void LabScreenTest::playingLeavesNoTraceOnTheDiagram()
{
    // A large window, with the lattice and the seen clocks drawn, exercises partial repaints over
    // a big area.
    Screen s(QSize(2400, 1640));  // the twins, with Ben's line of simultaneity
    for (const char* name : {"latticeToggle", "seesToggle"})
        QTest::mouseClick(s.get<QCheckBox>(name), Qt::LeftButton, Qt::NoModifier, QPoint(7, 10));
    LabDiagram* d = s.frame->diagram();
    for (const double t : {1.0, 2.5, 3.2, 4.0, 5.7, 7.1, 8.9, 6.3}) {
        s.setNow(t);
        // Two rounds of events after each step let the repaints be delivered before the next
        // change.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    const QPoint at = d->mapTo(s.frame.get(), QPoint(0, 0));
    // The grab from the screen is what the window shows after the partial repaints; the diagram's
    // own grab draws everything afresh. Both are converted to one format so that their pixels
    // compare.
    const QImage shown = s.frame->screen()->grabWindow(s.frame->winId(), at.x(), at.y(), d->width(), d->height()).toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = d->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = fresh.pixel(x, y);
            // A pixel counts as different only when the channel differences add up to more than
            // 24, which allows for small differences in blending.
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24)
                ++differing;
        }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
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
    // Waits until the now has moved 0.3 at speed 0.5, giving up after 10 seconds.
    QVERIFY(QTest::qWaitFor([&] { return s.frame->now() >= start + 0.3; }, 10000));
    QTest::mouseClick(s.get<QToolButton>("playButton"), Qt::LeftButton);
    const double seconds = clock.elapsed() / 1000.0;
    const double advance = s.frame->now() - start;
    // Never faster than half of real time; the readouts follow.
    QVERIFY2(advance <= 0.5 * seconds + 0.02, qPrintable(QStringLiteral("%1 in %2 s").arg(advance).arg(seconds)));
    QCOMPARE(s.text("bodyCtValue"), QString::fromStdString(aurivel::FormatFixed(s.frame->now(), 6, 2)));
    const double paused = s.frame->now();
    // Once paused, the now must stay the same over 100 ms.
    QTest::qWait(100);
    QCOMPARE(s.frame->now(), paused);
}

// Each way of taking the lab from sight, and the way back, as the Doppler
// screen's timer is tested; a scaled window is a view showing the window.
void LabScreenTest::noTimerRunsWhilePausedOrHidden_data()
{
    QTest::addColumn<QString>("away");
    QTest::newRow("hidden") << "hide";
    QTest::newRow("minimised") << "minimise";
    QTest::newRow("minimised in a scaled view") << "minimise view";
}

void LabScreenTest::noTimerRunsWhilePausedOrHidden()
{
    QFETCH(QString, away);
    Screen s;
    // In the scaled case a view shows the window, and it is that view which is minimised and
    // restored.
    std::optional<ScaledView> scaled;
    if (away == QLatin1String("minimise view")) {
        scaled.emplace(s.frame.get());
        QVERIFY(scaled->exposed());
        QVERIFY(s.frame->isVisible());
    }
    s.setNow(0.0);
    QVERIFY(!s.frame->timerRunning());
    s.frame->diagram()->setFocus();
    QTest::keyClick(s.frame->diagram(), Qt::Key_Space);
    QVERIFY(s.frame->playing());
    QVERIFY(s.frame->timerRunning());
    if (away == QLatin1String("hide"))
        s.frame->hide();
    else if (away == QLatin1String("minimise"))
        s.frame->showMinimized();
    else
        scaled->view().showMinimized();
    // Out of sight the timer stops while the screen stays in play, so it can resume on return; the
    // unchanged now over 50 ms shows that nothing advanced meanwhile.
    QVERIFY(!s.frame->timerRunning());
    QVERIFY(s.frame->playing());
    // Nothing moves while out of sight.
    const double now = s.frame->now();
    QTest::qWait(50);
    QCOMPARE(s.frame->now(), now);
    if (away == QLatin1String("hide"))
        s.frame->show();
    else if (away == QLatin1String("minimise"))
        s.frame->showNormal();
    else
        scaled->view().showNormal();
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
    // The causality scenario gives four event handles, which Tab must reach as eventHandle0 to
    // eventHandle3.
    s.choose(8);  // causality: four handles, made anew for the scenario
    QStringList reached;
    QWidget* focus = s.get<QComboBox>("scenarioChoice");
    focus->setFocus(Qt::TabFocusReason);
    // At most 80 presses, stopping if focus leaves every widget; the names of all reached widgets
    // are gathered for the check below.
    for (int i = 0; i < 80 && focus; ++i) {
        reached << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    for (const char* name : {"scenarioNote", "objectsTable", "addBodyButton", "deleteObjectButton", "objectCtValue",
                             "objectBetaValue", "viewFromS", "viewBetaSlider", "viewBetaValue", "latticeToggle",
                             "latticeFrameChoice", "seesToggle",
                             "labDiagram", "eventHandle0", "eventHandle1", "eventHandle2", "eventHandle3",
                             "undoButton", "copyValuesButton", "playButton", "timeSlider", "speedSlider"})
        QVERIFY2(reached.contains(QLatin1String(name)), name);
}

// Creates the application and runs every private slot of LabScreenTest, each data-driven slot once
// for each of its rows.
QTEST_MAIN(LabScreenTest)
#include "test_lab_screen.moc"
