// The Lorentz screen's teaching tools through their controls: the invariant
// hyperbolae and the S′ projection lines, typed values good and bad, the
// arrow keys on P and Q, undo, redo and reset, the diagram's image saved and
// copied, and the screen's values copied.
#include "lorentz/uSRLorentztransformations.h"
#include "text/NumberText.h"
#include "toolkit/Colours.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/PlotLabel.h"
#include "toolkit/PlotLine.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/TrackBar.h"
#include "toolkit/ViewExport.h"
#include "tests/support/ShownPixels.h"
#include "tests/support/UndoModel.h"
#include "tests/support/SavedImage.h"
#include "tests/support/ScreenFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QToolButton>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using aurivel::toolkit::PlotGrid;
using aurivel::toolkit::SelectionPoint;
using aurivel::toolkit::TrackBar;

namespace {

// The screen at its designed size, active, so that keys and shortcuts reach
// it: the plot is 740 x 740 with O at (370, 370), 100 pixels to the unit.
struct Screen : ScreenFixture<TFrameLorentztransformations> {
    Screen() : ScreenFixture(QSize(), ScreenShown::Active) {}

    PlotGrid* plot() const { return get<PlotGrid>("PlotGrid1"); }
    QPointF origin() const { return get<SelectionPoint>("SelectionPointOx")->position(); }
    // Diagram units of a plot pixel.
    QPointF units(QPointF pixel) const { return QPointF(pixel.x() - origin().x(), origin().y() - pixel.y()) / 100.0; }
    QPointF pixel(double x, double ct) const { return origin() + QPointF(x, -ct) * 100.0; }

    void click(const char* name) const { QTest::mouseClick(get(name), Qt::LeftButton); }
    // A drag in three moves.
    void drag(const char* handle, QPoint to) const
    {
        const QPoint from = get<SelectionPoint>(handle)->position().toPoint();
        QTest::mousePress(plot(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(plot(), (from + to) / 2);
        QTest::mouseMove(plot(), to + QPoint(1, 1));
        QTest::mouseMove(plot(), to);
        QTest::mouseRelease(plot(), Qt::LeftButton, Qt::NoModifier, to);
    }
    // A click on the slider's track, `x` pixels from its left end.
    void slide(int x) const
    {
        auto* slider = get<TrackBar>("TrackBar3");
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, slider->height() / 2));
    }
    // Types `typed` into a readout, started the way `start` says, and presses Enter.
    void type(const char* name, const QString& typed, const QString& start = QStringLiteral("double-click")) const
    {
        auto* field = get<QLineEdit>(name);
        field->setFocus();
        if (start == QLatin1String("double-click")) {
            QTest::mouseDClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (start == QLatin1String("enter")) {
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (typed.isEmpty()) {  // typing starts the edit: nothing to type then
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        const bool plainKeys = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= ' ' && c < QChar(0x7F); });
        if (!plainKeys) {  // pasted: a line break would end the typing, wide digits have no keys
            QGuiApplication::clipboard()->setText(typed);
            QTest::keySequence(field, QKeySequence::Paste);
        } else {
            QTest::keyClicks(field, typed);
        }
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The typed values' messages shown, "name=text".
    QStringList shownMessages() const
    {
        QStringList shown;
        for (const QLabel* label : frame->findChildren<QLabel*>())
            if (label->objectName().endsWith(QLatin1String("Message")) && label->isVisible())
                shown << label->objectName() + QLatin1Char('=') + label->text();
        return shown;
    }
    // Every readout's text, by name.
    QStringList readouts() const
    {
        QStringList texts;
        for (const char* name : {"Edit4", "Edit21", "Edit34", "Edit5", "Edit6", "Edit35", "Edit36", "Edit1", "Edit2",
                                 "Edit39", "Edit40", "Edit30", "Edit31", "Edit47", "Edit48", "Edit43", "Edit44",
                                 "Label113", "Label114", "Label17"})
            texts << QStringLiteral("%1=%2").arg(QLatin1String(name), text(name));
        return texts;
    }
};

double Shown(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return aurivel::ParseNumber(std::string_view(bytes.constData(), size_t(bytes.size()))).value();
}

// How far the point `v` lies off the line through 0 along `direction`, in pixels.
double Across(QPointF v, QPointF direction)
{
    return std::fabs(v.x() * direction.y() - v.y() * direction.x()) / std::hypot(direction.x(), direction.y());
}

// Distance from a point to a polyline.
double DistanceTo(QPointF p, const QPolygonF& line)
{
    double best = 1e300;
    for (int i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1];
        const QPointF d = line[i] - a;
        const double length2 = QPointF::dotProduct(d, d);
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
        const QPointF foot = a + t * d;
        best = std::min(best, std::hypot(p.x() - foot.x(), p.y() - foot.y()));
    }
    return best;
}

}  // namespace

class LorentzToolsTest : public QObject {
    Q_OBJECT

private slots:
    void hyperbolaThroughEachEvent_data();
    void hyperbolaThroughEachEvent();
    void projectionLinesEndOnTheMovingAxes_data();
    void projectionLinesEndOnTheMovingAxes();
    void typedValues_data();
    void typedValues();
    void badTypedValues_data();
    void badTypedValues();
    void arrowKeys_data();
    void arrowKeys();
    void tabOrderAndFocusRing();
    void undoRedoAndReset_data();
    void undoRedoAndReset();
    void savedImage_data();
    void savedImage();
    void exportedLabelsWhole_data();
    void exportedLabelsWhole();
    void unwritableFolder_data();
    void unwritableFolder();
    void copiedImageAndValues();
    void diagramContextMenu();
    void closedWhileTyping();
    void resetTurnsTheGuidesOff();
    void stepsLeaveNothingStale_data();
    void stepsLeaveNothingStale();
    void guidesLaidAsStroked_data();
    void guidesLaidAsStroked();
    void lightLinesLaidAsStroked_data();
    void lightLinesLaidAsStroked();
};

// P starts at (ct 1, x -2), s² = 3; Q at (ct 2, x -1), s² = -3.
void LorentzToolsTest::hyperbolaThroughEachEvent_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QPoint>("to");  // a drag of the handle first, or none
    QTest::addColumn<QString>("kind");
    QTest::newRow("P space-like, 0.2") << 0.2 << "SP1" << QPoint() << "Space-like";
    QTest::newRow("Q time-like, -0.6") << -0.6 << "SP3" << QPoint() << "Time-like";
    QTest::newRow("P space-like, 0.9") << 0.9 << "SP1" << QPoint() << "Space-like";
    QTest::newRow("Q dragged, 0.5") << 0.5 << "SP3" << QPoint(420, 300) << "Time-like";
    QTest::newRow("P dragged near O, -0.3") << -0.3 << "SP1" << QPoint(400, 355) << "Space-like";
    QTest::newRow("P on the light line") << 0.2 << "SP1" << QPoint(470, 270) << "Light-like";
}

void LorentzToolsTest::hyperbolaThroughEachEvent()
{
    QFETCH(double, beta);
    QFETCH(QString, handle);
    QFETCH(QPoint, to);
    QFETCH(QString, kind);
    Screen screen;
    const int event = handle == "SP1" ? 0 : 1;
    QVERIFY(screen.frame->hyperbola(event).isEmpty());  // hidden at start
    screen.click("hyperbolaeToggle");
    if (!to.isNull())
        screen.drag(handle.toLatin1().constData(), to);
    screen.get<TrackBar>("TrackBar3")->setValue(beta);  // the slider moves neither event nor hyperbola
    QCOMPARE(screen.text(event == 0 ? "Label113" : "Label114"), kind);

    const QList<QPolygonF> curves = screen.frame->hyperbola(event);
    QCOMPARE(curves.size(), 2);
    const double s2 = Shown(screen.text(event == 0 ? "Edit30" : "Edit47"));
    for (const QPolygonF& curve : curves) {
        QVERIFY(curve.size() >= 2);
        for (const QPointF& p : curve) {
            const QPointF u = screen.units(p);
            // Distance to x² − (ct)² = s², in pixels: the residual over the gradient.
            const double residual = u.x() * u.x() - u.y() * u.y() - s2;
            const double distance = kind == "Light-like" ? std::fabs(std::fabs(u.x()) - std::fabs(u.y())) * 100.0
                                                         : std::fabs(residual) / (2.0 * std::hypot(u.x(), u.y())) * 100.0;
            QVERIFY2(distance < 1.0, qPrintable(QStringLiteral("%1 px off").arg(distance)));
        }
    }
    // The event lies on its hyperbola.
    const QPointF at = screen.get<SelectionPoint>(handle.toLatin1().constData())->position();
    QVERIFY(std::min(DistanceTo(at, curves[0]), DistanceTo(at, curves[1])) < 1.0);

    screen.click("hyperbolaeToggle");
    QVERIFY(screen.frame->hyperbola(event).isEmpty());
}

void LorentzToolsTest::projectionLinesEndOnTheMovingAxes_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<int>("event");
    for (double beta : {0.2, -0.5, 0.6, 0.0})
        for (int event : {0, 1})
            QTest::addRow("%s, beta %.1f", event == 0 ? "P" : "Q", beta) << beta << event;
}

// Each line runs from the event, parallel to one S′ axis, to the other axis,
// at the S′ coordinate the screen shows.
void LorentzToolsTest::projectionLinesEndOnTheMovingAxes()
{
    QFETCH(double, beta);
    QFETCH(int, event);
    Screen screen;
    QVERIFY(screen.frame->projectionLine(event, 0).isNull());  // hidden at start
    screen.click("projectionLinesToggle");
    screen.get<TrackBar>("TrackBar3")->setValue(beta);

    const auto& B = screen.frame->state().Backward.M;
    const double ctPrime = Shown(screen.text(event == 0 ? "Edit2" : "Edit40"));
    const double xPrime = Shown(screen.text(event == 0 ? "Edit1" : "Edit39"));
    const QPointF o = screen.origin();
    const QPointF ctAxis = screen.get<SelectionPoint>("SPX1Eq0")->position() - o;
    const QPointF xAxis = screen.get<SelectionPoint>("SPT1Eq0")->position() - o;
    const QPointF at = screen.get<SelectionPoint>(event == 0 ? "SP1" : "SP3")->position();
    const QLineF toCtAxis = screen.frame->projectionLine(event, 0);
    const QLineF toXAxis = screen.frame->projectionLine(event, 1);
    const auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1.0; };

    QVERIFY(near(toCtAxis.p1(), at) && near(toXAxis.p1(), at));
    QVERIFY(near(toCtAxis.p2(), screen.pixel(B[0][1] * ctPrime, B[1][1] * ctPrime)));
    QVERIFY(near(toXAxis.p2(), screen.pixel(B[0][0] * xPrime, B[1][0] * xPrime)));
    QVERIFY(Across(toCtAxis.p2() - o, ctAxis) < 0.01);
    QVERIFY(Across(toXAxis.p2() - o, xAxis) < 0.01);
    QVERIFY(Across(toCtAxis.p2() - toCtAxis.p1(), xAxis) < 0.01);
    QVERIFY(Across(toXAxis.p2() - toXAxis.p1(), ctAxis) < 0.01);

    // A drag step moves the lines with the event.
    screen.drag(event == 0 ? "SP1" : "SP3", QPoint(300, 330));
    QVERIFY(near(screen.frame->projectionLine(event, 0).p1(), QPointF(300, 330)));
}

// Typed values are taken as typed: the snapping onto axes and light lines
// belongs to the pointer.
void LorentzToolsTest::typedValues_data()
{
    QTest::addColumn<QStringList>("first");  // "field=text" typed before
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("start");  // how the edit begins
    QTest::addColumn<QStringList>("shown");  // name=text after Enter
    QTest::newRow("velocity") << QStringList() << "Edit4" << "0.5" << "double-click"
                              << QStringList{"Edit4= v = 0.50 c", QStringLiteral("Edit34=β = v/c =  0.50")};
    QTest::newRow("velocity, typed at once") << QStringList() << "Edit4" << "0.99" << "type"
                                             << QStringList{"Edit4= v = 0.99 c"};
    QTest::newRow("velocity below 0.06, not snapped to 0") << QStringList() << "Edit4" << "0.01" << "enter"
                                                           << QStringList{"Edit4= v = 0.01 c"};
    QTest::newRow("P at x 1.5") << QStringList() << "Edit5" << "1.5" << "double-click"
                                << QStringList{"Edit5=1.50", "Edit6=1.00", "Label113=Space-like"};
    QTest::newRow("P at ct 3") << QStringList() << "Edit6" << "3" << "type" << QStringList{"Edit6=3.00", "Edit5=-2.00"};
    QTest::newRow("P ct 1.33 beside x -1.37, not onto the light line")
        << QStringList{"Edit5=-1.37"} << "Edit6" << "1.33" << "enter"
        << QStringList{"Edit6=1.33", "Edit5=-1.37", "Edit30=0.11", "Label113=Space-like"};
    QTest::newRow("Q ct 0.05, not onto the x axis") << QStringList() << "Edit36" << "0.05" << "double-click"
                                                    << QStringList{"Edit36=0.05", "Edit35=-1.00"};
    QTest::newRow("x 0.04, not onto the ct axis") << QStringList() << "Edit5" << "0.04" << "double-click"
                                                  << QStringList{"Edit5=0.04", "Edit6=1.00"};
    QTest::newRow("Q ct 1.03, not onto the light line") << QStringList() << "Edit36" << "1.03" << "type"
                                                        << QStringList{"Edit36=1.03", "Label114=Time-like"};
    QTest::newRow("exponent and spaces") << QStringList() << "Edit36" << " 2.5e-1 " << "double-click"
                                         << QStringList{"Edit36=0.25"};
    QTest::newRow("plot edge") << QStringList() << "Edit35" << "-3.7" << "enter" << QStringList{"Edit35=-3.70"};
    QTest::newRow("plot's right and bottom edges") << QStringList{"Edit5=3.7"} << "Edit6" << "-3.7" << "enter"
                                                   << QStringList{"Edit5=3.70", "Edit6=-3.70"};
}

void LorentzToolsTest::typedValues()
{
    QFETCH(QStringList, first);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, start);
    QFETCH(QStringList, shown);
    Screen screen;
    for (const QString& step : first)
        screen.type(step.section('=', 0, 0).toLatin1().constData(), step.section('=', 1));
    screen.type(field.toLatin1().constData(), typed, start);
    for (const QString& expected : shown) {
        const QString name = expected.section('=', 0, 0);
        QCOMPARE(screen.text(name.toLatin1().constData()), expected.section('=', 1));
    }
    QCOMPARE(screen.shownMessages(), QStringList());
    QVERIFY(screen.get<QLineEdit>(field.toLatin1().constData())->isReadOnly());
    // The handles stand where the fields say, as after a drag.
    const auto& st = screen.frame->state();
    QCOMPARE(screen.get<SelectionPoint>("SP1")->position(),
             QPointF(float(screen.origin().x() + st.P.X * 100), float(screen.origin().y() - st.P.Ct * 100)));
    QCOMPARE(screen.get<SelectionPoint>("SP3")->position(),
             QPointF(float(screen.origin().x() + st.Q.X * 100), float(screen.origin().y() - st.Q.Ct * 100)));
    // The events' names stay on the plot, even at its edges.
    const QRect plot(screen.plot()->mapTo(screen.frame.get(), QPoint(0, 0)), screen.plot()->size());
    for (const char* name : {"Label25", "Label90"})
        QVERIFY2(plot.contains(screen.get(name)->geometry()), name);
    // One typed value is one step.
    QCOMPARE(screen.frame->history()->stack()->count(), first.size() + 1);
}

// The typed-value table of refusals: each names its reason on one line.
void LorentzToolsTest::badTypedValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("leaveByTab");  // otherwise Esc
    QTest::newRow("letters") << "Edit4" << "abc" << "'abc' is not a number" << false;
    QTest::newRow("empty") << "Edit5" << "" << "Type a number first" << false;
    QTest::newRow("INF") << "Edit4" << "INF" << QStringLiteral("β lies between -0.99 and 0.99") << true;
    QTest::newRow("NAN") << "Edit6" << "NAN" << "'NAN' is not a number" << false;
    QTest::newRow("beyond the slider") << "Edit4" << "1.5" << QStringLiteral("β lies between -0.99 and 0.99") << false;
    QTest::newRow("beyond the plot") << "Edit5" << "4" << "x lies between -3.70 and 3.70" << true;
    QTest::newRow("-INF in time") << "Edit36" << "-INF" << "ct lies between -3.70 and 3.70" << false;
    QTest::newRow("decimal comma") << "Edit35" << "1,5" << "'1,5' is not a number" << false;
    QTest::newRow("1e400, a number out of range")
        << "Edit6" << "1e400" << "'1e400' is a number out of range: ct lies between -3.70 and 3.70" << true;
    QTest::newRow("-1e400 for β") << "Edit4" << "-1e400"
                                  << QStringLiteral("'-1e400' is a number out of range: β lies between -0.99 and 0.99")
                                  << false;
    QTest::newRow("long text shortened") << "Edit4" << "twelve letters and more" << QStringLiteral("'twelve lett…' is not a number")
                                         << false;
    QTest::newRow("β 0.001, finer than its step")
        << "Edit4" << "0.001" << QStringLiteral("β steps by 0.01: '0.001' has more decimals") << false;
    QTest::newRow("β -0.333, finer than its step")
        << "Edit4" << "-0.333" << QStringLiteral("β steps by 0.01: '-0.333' has more decimals") << true;
    QTest::newRow("ct 1.234, finer than its step")
        << "Edit36" << "1.234" << QStringLiteral("ct steps by 0.01: '1.234' has more decimals") << false;
    QTest::newRow("full-width digits echoed readably")
        << "Edit5" << QStringLiteral("\uFF11\uFF0E\uFF15") << QStringLiteral("'1.5' is typed in wide characters: type 0-9")
        << false;
    QTest::newRow("pasted newline, one line") << "Edit35" << "1\n2" << "'1 2' is not a number" << false;
}

// Nothing is lost: the reason shows beside the field, the typed text stays
// for correcting, every readout keeps its value, no box opens; Esc or
// leaving the field restores it.
void LorentzToolsTest::badTypedValues()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(bool, leaveByTab);
    Screen screen;
    const QStringList before = screen.readouts();
    const QByteArray name = field.toLatin1();
    auto* edit = screen.get<QLineEdit>(name.constData());
    const QString shown = edit->text();

    screen.type(name.constData(), typed);
    QCOMPARE(screen.shownMessages(), QStringList{field + QStringLiteral("Message=") + reason});
    QCOMPARE(edit->toolTip(), reason);
    QCOMPARE(edit->text(), typed);
    // Just below its field, whole inside the screen.
    const auto* message = screen.frame->findChild<QLabel*>(field + QStringLiteral("Message"));
    const QRect at(edit->mapTo(screen.frame.get(), QPoint(0, 0)), edit->size());
    QVERIFY2(message->y() >= at.bottom() && message->y() <= at.bottom() + 6,
             qPrintable(QStringLiteral("message at y %1, field ends at %2").arg(message->y()).arg(at.bottom())));
    QVERIFY(screen.frame->rect().contains(message->geometry()));
    QVERIFY(message->width() >= message->sizeHint().width());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(screen.frame->history()->stack()->count(), 0);

    if (leaveByTab)
        QTest::keyClick(edit, Qt::Key_Tab);
    else
        QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(edit->text(), shown);
    QVERIFY(edit->isReadOnly());
    QCOMPARE(screen.shownMessages(), QStringList());
    QCOMPARE(screen.readouts(), before);
}

void LorentzToolsTest::arrowKeys_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("ct");
    QTest::newRow("P right") << "SP1" << int(Qt::Key_Right) << false << "-1.99" << "1.00";
    QTest::newRow("P up, Shift") << "SP1" << int(Qt::Key_Up) << true << "-2.00" << "1.10";
    QTest::newRow("Q left") << "SP3" << int(Qt::Key_Left) << false << "-1.01" << "2.00";
    QTest::newRow("Q down, Shift") << "SP3" << int(Qt::Key_Down) << true << "-1.00" << "1.90";
    QTest::newRow("Q right, Shift") << "SP3" << int(Qt::Key_Right) << true << "-0.90" << "2.00";
}

void LorentzToolsTest::arrowKeys()
{
    QFETCH(QString, handle);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, x);
    QFETCH(QString, ct);
    Screen screen;
    const bool p = handle == "SP1";
    auto* point = screen.get<SelectionPoint>(handle.toLatin1().constData());
    point->setFocus(Qt::TabFocusReason);
    QTest::keyClick(point, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(screen.text(p ? "Edit5" : "Edit35"), x);
    QCOMPARE(screen.text(p ? "Edit6" : "Edit36"), ct);
    QCOMPARE(point->position(), screen.pixel(Shown(x), Shown(ct)));
    // Back with the opposite key.
    const int back = key == Qt::Key_Right ? Qt::Key_Left : key == Qt::Key_Left ? Qt::Key_Right
                   : key == Qt::Key_Up    ? Qt::Key_Down : Qt::Key_Up;
    QTest::keyClick(point, Qt::Key(back), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(screen.text(p ? "Edit5" : "Edit35"), p ? "-2.00" : "-1.00");
    QCOMPARE(screen.text(p ? "Edit6" : "Edit36"), p ? "1.00" : "2.00");
}

// Slider, P, Q, then the toggles; the focused handle wears a ring; a handle
// held by a snap leaves it with repeated presses of the same key.
void LorentzToolsTest::tabOrderAndFocusRing()
{
    Screen screen;
    screen.get("TrackBar3")->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{"TrackBar3", "SP1", "SP3", "SpeedButton5", "hyperbolaeToggle", "projectionLinesToggle"}));
    for (const char* name : {"SP1", "SP3", "hyperbolaeToggle", "projectionLinesToggle", "undoButton", "redoButton",
                             "resetButton"})
        QVERIFY2(!screen.get(name)->accessibleName().isEmpty(), name);

    // The ring: the handle's surroundings differ with and without focus.
    auto* p = screen.get<SelectionPoint>("SP1");
    const QImage plain = screen.plot()->grab().toImage();
    p->setFocus(Qt::TabFocusReason);
    const QImage focused = screen.plot()->grab().toImage();
    const double ratio = focused.devicePixelRatio();
    const int reach = int(std::ceil((p->gripSize() + 4) * ratio));
    const QPoint centre = (p->position() * ratio).toPoint();
    int changed = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            changed += plain.pixel(centre + QPoint(dx, dy)) != focused.pixel(centre + QPoint(dx, dy));
    QVERIFY(changed > 0);

    // Onto the ct axis by typing, then one step right: the snap holds x = 0.01,
    // so the key goes on to the first place off the axis.
    screen.type("Edit5", "0");
    p->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p, Qt::Key_Right);
    QCOMPARE(screen.text("Edit5"), "0.07");
}

void LorentzToolsTest::undoRedoAndReset_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("a slider click, undone and redone") << QStringList{"slide 250", "undo", "redo"};
    QTest::newRow("a drag of many moves is one step") << QStringList{"drag SP1 420 300", "undo", "redo", "undo"};
    QTest::newRow("typed, key, slider, all undone and redone")
        << QStringList{"type Edit5 1.5", "key SP3", "slide 40", "undo", "undo", "undo", "redo", "redo", "redo"};
    QTest::newRow("with the buttons") << QStringList{"drag SP3 300 200", "slide 200", "undoButton", "undoButton",
                                                     "redoButton"};
    QTest::newRow("reset is one undoable step")
        << QStringList{"slide 30", "drag SP3 300 200", "type Edit6 -1", "reset", "undo", "redo", "undo", "undo"};
    QTest::newRow("reset with the button") << QStringList{"drag SP1 600 100", "resetButton", "undoButton"};
    QTest::newRow("a new change drops the redo") << QStringList{"slide 250", "undo", "slide 100", "redo", "undo"};
    QTest::newRow("nothing to undo") << QStringList{"undo", "redo", "reset"};
}

// Every step is checked against a model of the history: each undo brings
// back every readout's text from before the step, each redo the one after.
void LorentzToolsTest::undoRedoAndReset()
{
    QFETCH(QStringList, steps);
    Screen screen;
    CheckHistory(screen, steps, [&](const QStringList& word) {
        if (word.at(0) == "slide")
            screen.slide(word.at(1).toInt());
        else if (word.at(0) == "drag")
            screen.drag(word.at(1).toLatin1().constData(), QPoint(word.at(2).toInt(), word.at(3).toInt()));
        else if (word.at(0) == "type")
            screen.type(word.at(1).toLatin1().constData(), word.at(2));
        else if (word.at(0) == "key") {
            screen.get(word.at(1).toLatin1().constData())->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ShiftModifier);
        }
    });
}

void LorentzToolsTest::savedImage_data() { AddSavedImageRows(QStringLiteral("diagram")); }

void LorentzToolsTest::savedImage()
{
    QFETCH(QString, file);
    QFETCH(int, scale);
    Screen screen;
    screen.click("hyperbolaeToggle");
    screen.click("projectionLinesToggle");
    // The plot and the labels beside and above it ("S", "S′", the regions).
    const QRect area = screen.frame->diagramPictureArea();
    QVERIFY(area.contains(QRect(QPoint(0, 0), screen.plot()->size())));
    QImage image;
    CheckSavedImage(*screen.frame->viewExport(), file, scale, area.size(),
                    {QStringLiteral("ct′"), QStringLiteral("x′=1"), QStringLiteral("P"), QStringLiteral("Q")}, image);
    if (image.isNull())
        return;
    // The hyperbola through P crosses the x axis at x = -√3.
    const QPoint crossing = ((screen.pixel(-std::sqrt(3.0), 0) - area.topLeft()) * scale).toPoint();
    QVERIFY(image.pixelColor(crossing) != QColor(Qt::white));
}

void LorentzToolsTest::exportedLabelsWhole_data()
{
    QTest::addColumn<double>("beta");
    QTest::newRow("0.2") << 0.2;
    QTest::newRow("-0.2, S′ left of the plot") << -0.2;
    QTest::newRow("-0.99") << -0.99;
}

// "S", "S′" and the region names reach past the plot's edges: the exported
// image holds each of them whole, drawn where the screen shows it.
void LorentzToolsTest::exportedLabelsWhole()
{
    QFETCH(double, beta);
    Screen screen;
    screen.get<TrackBar>("TrackBar3")->setValue(beta);
    const QImage image = aurivel::toolkit::RenderViewImage(screen.frame->diagramPicture());
    const QPoint offset = screen.plot()->mapTo(screen.frame.get(), QPoint(0, 0)) + screen.frame->diagramPictureArea().topLeft();
    const QRect plot = QRect(QPoint(0, 0), screen.plot()->size()).translated(-screen.frame->diagramPictureArea().topLeft());
    for (const char* name : {"Label34", "Label79", "Label31", "Label32", "Label33", "Label36"}) {
        const auto* label = screen.get<aurivel::toolkit::PlotLabel>(name);
        const QRect box = label->textBox().translated(-offset).toAlignedRect();
        QVERIFY2(image.rect().contains(box), name);
        // Its ink beyond the plot, where nothing else is drawn.
        int ink = 0;
        int beyond = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (!plot.contains(x, y)) {
                    ++beyond;
                    ink += image.pixelColor(x, y) != QColor(Qt::white);
                }
        if (beyond > 20)
            QVERIFY2(ink > 0, name);
    }
}

void LorentzToolsTest::unwritableFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("under a file, PNG") << "/dev/null/diagram.png";
    QTest::newRow("under a file, SVG") << "/dev/null/diagram.svg";
    QTest::newRow("missing folder") << "missing/diagram.svg";
}

void LorentzToolsTest::unwritableFolder()
{
    QFETCH(QString, path);
    Screen screen;
    QTemporaryDir folder;
    const QString target = QDir::isAbsolutePath(path) ? path : folder.filePath(path);
    const QString message = screen.frame->viewExport()->saveImage(target);
    QVERIFY(message.contains("cannot be written"));
    QVERIFY(message.contains(QDir::toNativeSeparators(target)));
    QVERIFY(!QFile::exists(target));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The shortcuts copy the diagram and every readout of the start state.
void LorentzToolsTest::copiedImageAndValues()
{
    Screen screen;
    QApplication::clipboard()->clear();
    screen.keys(QKeySequence(QStringLiteral("Ctrl+Shift+I")));
    QCOMPARE(QApplication::clipboard()->image().size(), screen.frame->diagramPictureArea().size());
    screen.keys(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    const QString expected = QStringLiteral(
        "Velocity β = v/c\t0.20\n"
        "Lorentz factor γ\t1.02\n"
        "P ct (S)\t1.00\n"
        "P x (S)\t-2.00\n"
        "Q ct (S)\t2.00\n"
        "Q x (S)\t-1.00\n"
        "P ct′ (S′)\t1.43\n"
        "P x′ (S′)\t-2.25\n"
        "Q ct′ (S′)\t2.25\n"
        "Q x′ (S′)\t-1.43\n"
        "Δs² P - O (S)\t3.00\n"
        "Δs′² P - O (S′)\t3.00\n"
        "Kind of P - O\tSpace-like\n"
        "Δs² Q - O (S)\t-3.00\n"
        "Δs′² Q - O (S′)\t-3.00\n"
        "Kind of Q - O\tTime-like\n"
        "Δs² P - Q (S)\t0.00\n"
        "Δs′² P - Q (S′)\t0.00\n"
        "Kind of P - Q\tLight-like\n"
        "Λ (S → S′) row 1\t1.02\t-0.20\n"
        "Λ (S → S′) row 2\t-0.20\t1.02\n"
        "Λ⁻¹ (S′ → S) row 1\t1.02\t0.20\n"
        "Λ⁻¹ (S′ → S) row 2\t0.20\t1.02\n");
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

void LorentzToolsTest::diagramContextMenu()
{
    Screen screen;
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            for (QAction* action : menu->actions())
                offered << action->text() + " " + action->shortcut().toString();
            menu->close();
        }
    });
    // The event the platform sends for a right click (the test's mouse events do not make one).
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(600, 600), screen.plot()->mapToGlobal(QPoint(600, 600)));
    QApplication::sendEvent(screen.plot(), &click);
    QCOMPARE(offered, (QStringList{"Copy image Ctrl+Shift+I", QStringLiteral("Export image… Ctrl+E"), " ",
                                   "Copy values Ctrl+Shift+C"}));
}

// A screen closed while a value is being typed goes without a trace.
void LorentzToolsTest::closedWhileTyping()
{
    Screen screen;
    auto* field = screen.get<QLineEdit>("Edit5");
    field->setFocus();
    QTest::keyClicks(field, "1.5");
    QVERIFY(!field->isReadOnly());
    screen.frame.reset();
    QVERIFY(!QApplication::focusWidget());
}

// A step repaints only what it changed (the S' axes and guides that moved,
// the handles and labels); what the plot shows after a series of steps is
// what a full repaint shows.
// Reset brings back the screen as it opened: the toolbar's toggles off,
// the guides gone from the diagram, the matrices shown.
void LorentzToolsTest::resetTurnsTheGuidesOff()
{
    Screen screen;
    screen.click("hyperbolaeToggle");
    screen.click("projectionLinesToggle");
    screen.click("SpeedButton5");  // the matrices hidden
    screen.slide(100);
    QVERIFY(!screen.frame->hyperbola(0).isEmpty());
    QVERIFY(!screen.get("GroupBox3")->isVisible());
    screen.keys(QKeySequence(QStringLiteral("Ctrl+R")));
    QVERIFY(screen.get("GroupBox3")->isVisible());
    QVERIFY(!screen.get<QToolButton>("hyperbolaeToggle")->isChecked());
    QVERIFY(!screen.get<QToolButton>("projectionLinesToggle")->isChecked());
    QVERIFY(screen.frame->hyperbola(0).isEmpty() && screen.frame->hyperbola(1).isEmpty());
    QVERIFY(screen.frame->projectionLine(0, 0).isNull());
    QCOMPARE(screen.text("Edit4"), QStringLiteral(" v = 0.20 c"));
}

void LorentzToolsTest::stepsLeaveNothingStale_data()
{
    QTest::addColumn<bool>("guides");
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QPoint>("step");  // pixels per pointer move, or a slider step
    QTest::addColumn<QString>("then");  // a change after the steps, or none
    QTest::newRow("P dragged") << false << "SP1" << QPoint(7, -5) << "";
    QTest::newRow("P dragged, guides shown") << true << "SP1" << QPoint(7, -5) << "";
    QTest::newRow("Q dragged across O, guides shown") << true << "SP3" << QPoint(9, 21) << "";
    QTest::newRow("P onto the light line, guides shown") << true << "SP1" << QPoint(9, -9) << "";
    QTest::newRow("slider") << false << "TrackBar3" << QPoint(9, 0) << "";
    QTest::newRow("slider, guides shown") << true << "TrackBar3" << QPoint(6, 0) << "";
    // A drag keeps the S' axes: the plot lays them with the grid from the
    // device's last pixels until they change.
    QTest::newRow("P dragged, then the slider") << true << "SP1" << QPoint(7, -5) << "slider";
    QTest::newRow("P dragged, then no projection lines") << true << "SP1" << QPoint(-6, 4) << "projection lines";
    QTest::newRow("Q dragged, then the projector profile") << false << "SP3" << QPoint(5, 5) << "projector";
}

void LorentzToolsTest::stepsLeaveNothingStale()
{
    QFETCH(bool, guides);
    QFETCH(QString, handle);
    QFETCH(QPoint, step);
    QFETCH(QString, then);
    Screen screen;
    screen.get<QToolButton>("hyperbolaeToggle")->setChecked(guides);
    screen.get<QToolButton>("projectionLinesToggle")->setChecked(guides);
    PlotGrid* plot = screen.plot();
    if (handle == "TrackBar3") {
        for (int i = 0; i < 12; ++i) {
            screen.slide(20 + i * step.x());
            QApplication::processEvents();
        }
    } else {
        auto* point = screen.get<SelectionPoint>(handle.toLatin1().constData());
        QPoint at = point->position().toPoint();
        QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, at);
        for (int i = 0; i < 12; ++i) {
            at += step;
            QTest::mouseMove(plot, at);
            QApplication::processEvents();
        }
        QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, at);
    }
    const auto profileOff = qScopeGuard([] { aurivel::toolkit::DisplayProfile::instance().setProjector(false); });
    if (then == "slider")
        screen.slide(90);
    else if (then == "projection lines")
        screen.get<QToolButton>("projectionLinesToggle")->setChecked(false);
    else if (then == "projector")
        aurivel::toolkit::DisplayProfile::instance().setProjector(true);
    const QImage shown = aurivel::testing::ShownPixels(plot, plot->rect());
    const QImage fresh = aurivel::testing::FreshPixels(plot, plot->rect());
    QCOMPARE(aurivel::testing::DifferentPixels(shown, fresh), 0);
}

void LorentzToolsTest::guidesLaidAsStroked_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPointF>("movedP");  // (ct, x) of P for the second drawing
    QTest::addColumn<bool>("antialiased");  // the second drawing
    QTest::addColumn<QRect>("part");  // the part of the plot repainted, or all
    QTest::newRow("P space-like, then time-like") << 1.0 << QPointF(1.5, 0.5) << true << QRect();
    QTest::newRow("P onto the light line") << 1.0 << QPointF(1.0, 1.0) << true << QRect();
    QTest::newRow("twice the pixel ratio") << 2.0 << QPointF(-0.5, 2.5) << true << QRect();
    QTest::newRow("1.5 times, a part repainted") << 1.5 << QPointF(-0.5, 2.5) << true << QRect(30, 100, 500, 333);
    QTest::newRow("then drawn without antialiasing") << 1.0 << QPointF(1.0, -2.0) << false << QRect();
    QTest::newRow("P close to O, a narrow curve") << 1.0 << QPointF(0.27, 0.05) << true << QRect();
    QTest::newRow("a part repainted") << 1.0 << QPointF(2.0, 0.5) << true << QRect(0, 0, 740, 371);
}

// The hyperbolae, stroked straight onto the canvas the first time they are
// painted and laid from their images the second time (or at once when only
// a part of the plot is repainted), draw the very pixels their strokes draw
// over the grid, and still do after P moves or the painter changes.
void LorentzToolsTest::guidesLaidAsStroked()
{
    QFETCH(double, ratio);
    QFETCH(QPointF, movedP);
    QFETCH(bool, antialiased);
    QFETCH(QRect, part);
    const QSize size(740, 740);
    PlotGrid plot;
    plot.resize(size);
    QImage grid(size * ratio, QImage::Format_ARGB32_Premultiplied);
    grid.setDevicePixelRatio(ratio);
    {
        QPainter painter(&grid);
        painter.drawPixmap(QRect(QPoint(0, 0), size), plot.gridImage());
    }
    aurivel::lorentz::LorentzState state = aurivel::lorentz::InitialLorentzState();
    aurivel::lorentz::LorentzGuides guides;
    const auto place = [&] {
        state.PPrime = aurivel::lorentz::ToMovingFrame(state.Forward, state.P);
        state.QPrime = aurivel::lorentz::ToMovingFrame(state.Forward, state.Q);
        guides.rebuild(state, true, true, QPointF(370.0, 370.0), 100.0, QSizeF(size));
    };
    bool smooth = true;
    const auto drawn = [&](bool laid) {
        QImage image = grid.copy();
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        if (!part.isNull())
            painter.setClipRect(part);
        if (laid)
            guides.draw(&painter);
        else
            guides.drawStrokes(&painter);
        return image;
    };
    place();
    const QImage first = drawn(false);
    QCOMPARE(aurivel::testing::DifferentPixels(drawn(true), first), 0);
    QCOMPARE(aurivel::testing::DifferentPixels(drawn(true), first), 0);  // painted again
    QVERIFY(aurivel::testing::DifferentPixels(first, grid) > 1000);  // the guides are there
    state.P = aurivel::lorentz::SpacetimeEvent{.Ct = movedP.x(), .X = movedP.y()};
    smooth = antialiased;
    place();
    const QImage moved = drawn(false);
    QCOMPARE(aurivel::testing::DifferentPixels(drawn(true), moved), 0);
    QCOMPARE(aurivel::testing::DifferentPixels(drawn(true), moved), 0);
}

void LorentzToolsTest::lightLinesLaidAsStroked_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("part");  // the part repainted, or all
    QTest::newRow("diagonal") << 1.0 << 0.0 << QSize(688, 688) << QRect();
    QTest::newRow("turned, twice the pixel ratio") << 2.0 << 90.0 << QSize(688, 688) << QRect();
    QTest::newRow("turned on a wide plot, past its edges") << 1.0 << 90.0 << QSize(740, 600) << QRect();
    QTest::newRow("a part repainted") << 1.0 << 0.0 << QSize(688, 688) << QRect(101, 203, 150, 37);
    QTest::newRow("a part at 1.5 times") << 1.5 << 90.0 << QSize(688, 688) << QRect(300, 20, 90, 334);
}

// The light lines laid from their images draw the very pixels their strokes
// draw over the grid, and still do after their pen changes.
void LorentzToolsTest::lightLinesLaidAsStroked()
{
    QFETCH(double, ratio);
    QFETCH(double, rotation);
    QFETCH(QSize, size);
    QFETCH(QRect, part);
    PlotGrid plot;
    plot.resize(size);
    aurivel::toolkit::PlotLine line(&plot);
    line.setRotationAngle(rotation);
    line.setColor(aurivel::colours::Navy);
    QImage grid(size * ratio, QImage::Format_ARGB32_Premultiplied);
    grid.setDevicePixelRatio(ratio);
    {
        QPainter painter(&grid);
        painter.drawPixmap(QRect(QPoint(0, 0), size), plot.gridImage());
    }
    const QRegion repainted = part.isNull() ? QRegion(QRect(QPoint(0, 0), size)) : QRegion(part);
    const auto laid = [&] {
        QImage image = grid.copy();
        line.render(&image, repainted.boundingRect().topLeft(), repainted, {});  // in place
        return image;
    };
    // The whole line stroked, shown where repainted: a thick line stroked
    // under a clip comes out a little otherwise along its edges.
    const auto stroked = [&] {
        QImage whole = grid.copy();
        {
            QPainter painter(&whole);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(
                QPen(line.color(), aurivel::toolkit::Stroke(line.thickness()), Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(line.startPoint(), line.endPoint());
        }
        QImage image = grid.copy();
        QPainter painter(&image);
        painter.setClipRegion(repainted);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(0.0, 0.0), whole);
        return image;
    };
    const QImage first = laid();
    QCOMPARE(aurivel::testing::DifferentPixels(first, stroked()), 0);
    QVERIFY(aurivel::testing::DifferentPixels(first, grid) > 30);  // the line is there
    line.setColor(aurivel::colours::Crimson);
    line.setThickness(2.5);
    QCOMPARE(aurivel::testing::DifferentPixels(laid(), stroked()), 0);
}

QTEST_MAIN(LorentzToolsTest)
#include "test_lorentz_tools.moc"
