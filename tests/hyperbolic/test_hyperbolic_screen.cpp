// The hyperbolic rotation screen through its controls: the readouts of both
// rapidity sliders, the Galilean sum turning crimson, dragging E with the
// mouse onto axes, light lines and the origin, the active view's round trip,
// the keyboard, the layout and the explanation panel.
#include "hyperbolic/HyperbolicScreen.h"
#include "hyperbolic/Rapidity.h"
#include "text/NumberText.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/ExplanationPanel.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TrackBar.h"
#include "tests/support/ProjectorProfile.h"
#include "tests/support/ShownPixels.h"
#include "tests/support/ScreenFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <memory>

using aurivel::lorentz::SpacetimeEvent;
using aurivel::toolkit::PlotGrid;
using aurivel::toolkit::SelectionPoint;
using aurivel::toolkit::StringGrid;
using aurivel::toolkit::TrackBar;

namespace {

// A frame shown at a given size, as the main window would host it.
struct Screen : ScreenFixture<HyperbolicScreen> {
    explicit Screen(QSize size = QSize(1280, 752)) : ScreenFixture(size, ScreenShown::Exposed) {}

    PlotGrid* plot() const { return get<PlotGrid>("boostDiagram"); }
    SelectionPoint* handle() const { return get<SelectionPoint>("eventEHandle"); }
    TrackBar* slider(const char* name = "rapiditySlider") const { return get<TrackBar>(name); }

    // A press on E, one move to the diagram point (x, ct), a release: mouse
    // events at sub-pixel positions, so that the target is exact.
    void dragE(double x, double ct) const
    {
        const QPointF from = handle()->position();
        const QPointF to = frame->toPlot(x, ct);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) const
    {
        QMouseEvent event(type, at, plot()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(plot(), &event);
    }

    void press(QWidget* target, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        target->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < times; ++i)
            QTest::keyClick(target, key, modifiers);
    }
};

QString Fixed(double v, int digits = 2) { return QString::fromStdString(aurivel::FormatFixed(v, 5, digits)); }

// The handle's centre is kept in single precision.
bool Near(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-3; }

}  // namespace

class HyperbolicScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void rapidityReadouts_data();
    void rapidityReadouts();
    void secondBoost_data();
    void secondBoost();
    void compositionAgreesToEveryShownDigit();
    void dragE_data();
    void dragE();
    void activeViewReturnsEWhenTheSweepReturns_data();
    void activeViewReturnsEWhenTheSweepReturns();
    void carriedEToTheEdgeCanBeGrabbed();
    void sliderKeys_data();
    void sliderKeys();
    void eventKeys_data();
    void eventKeys();
    void controlsAreReachableAndNamed_data();
    void controlsAreReachableAndNamed();
    void everyTextFitsItsControl();
    void resizingGivesTheSquareDiagramsTheRoom_data();
    void resizingGivesTheSquareDiagramsTheRoom();
    void documentButtonTogglesTheExplanation();
    void stepsLeaveNothingStale_data();
    void stepsLeaveNothingStale();
    void unitHyperbolaeAsDrawn_data();
    void unitHyperbolaeAsDrawn();
    void diagramLabels_data();
    void diagramLabels();
};

void HyperbolicScreenTest::init()
{
    // Qt's own warnings (a recursive repaint, a bad geometry) fail a test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

void HyperbolicScreenTest::rapidityReadouts_data()
{
    QTest::addColumn<double>("phi");
    QTest::addColumn<QStringList>("readouts");  // phi, beta, gamma, beta gamma, axis angle
    QTest::addColumn<QStringList>("boost");     // first row of the numbers: cosh, -sinh
    QTest::addColumn<QStringList>("rotation");  // first column: cos, sin
    QTest::newRow("0") << 0.0 << QStringList{"0.00", "0.0000", "1.0000", "0.0000", "0.00°"}
                       << QStringList{"1.0000", "0.0000"} << QStringList{"1.0000", "0.0000"};
    QTest::newRow("0.5") << 0.5 << QStringList{"0.50", "0.4621", "1.1276", "0.5211", "24.80°"}
                         << QStringList{"1.1276", "-0.5211"} << QStringList{"0.8776", "0.4794"};
    QTest::newRow("-0.5") << -0.5 << QStringList{"-0.50", "-0.4621", "1.1276", "-0.5211", "-24.80°"}
                          << QStringList{"1.1276", "0.5211"} << QStringList{"0.8776", "-0.4794"};
    QTest::newRow("2.65") << 2.65 << QStringList{"2.65", "0.9901", "7.1123", "7.0417", "44.71°"}
                          << QStringList{"7.1123", "-7.0417"} << QStringList{"-0.8816", "0.4720"};
    QTest::newRow("-2.65") << -2.65 << QStringList{"-2.65", "-0.9901", "7.1123", "-7.0417", "-44.71°"}
                           << QStringList{"7.1123", "7.0417"} << QStringList{"-0.8816", "-0.4720"};
    QTest::newRow("beyond the end") << 3.5 << QStringList{"2.65", "0.9901", "7.1123", "7.0417", "44.71°"}
                                    << QStringList{"7.1123", "-7.0417"} << QStringList{"-0.8816", "0.4720"};
}

void HyperbolicScreenTest::rapidityReadouts()
{
    QFETCH(double, phi);
    QFETCH(QStringList, readouts);
    QFETCH(QStringList, boost);
    QFETCH(QStringList, rotation);
    Screen screen;
    const QString eventBefore = screen.text("eventCtS") + screen.text("eventXS");

    screen.slider()->setValue(phi);

    const char* names[] = {"rapidityValue", "betaValue", "gammaValue", "betaGammaValue", "axisAngleValue"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(screen.text(names[i]), readouts.at(i));
    auto* boostGrid = screen.get<StringGrid>("boostNumericMatrix");
    auto* rotationGrid = screen.get<StringGrid>("rotationNumericMatrix");
    QCOMPARE(boostGrid->displayedText(0, 0), boost.at(0));
    QCOMPARE(boostGrid->displayedText(1, 0), boost.at(1));
    QCOMPARE(boostGrid->displayedText(0, 1), boost.at(1));
    QCOMPARE(boostGrid->displayedText(1, 1), boost.at(0));
    QCOMPARE(rotationGrid->displayedText(0, 0), rotation.at(0));
    QCOMPARE(rotationGrid->displayedText(0, 1), rotation.at(1));
    QCOMPARE(rotationGrid->displayedText(1, 1), rotation.at(0));
    QCOMPARE(boostGrid->columnTitle(0), QStringLiteral("φ = ") + readouts.at(0));
    // Passive view: E stays in S.
    QCOMPARE(screen.text("eventCtS") + screen.text("eventXS"), eventBefore);
}

void HyperbolicScreenTest::secondBoost_data()
{
    QTest::addColumn<double>("phi1");
    QTest::addColumn<double>("phi2");
    QTest::addColumn<QStringList>("readouts");  // beta2, phi1 + phi2, beta, Galilean sum
    QTest::addColumn<bool>("crimson");
    QTest::newRow("at rest") << 0.5 << 0.0 << QStringList{"0.0000", "0.50", "0.462117", "0.4621"} << false;
    QTest::newRow("below one") << 0.54 << 0.54 << QStringList{"0.4930", "1.08", "0.793199", "0.9860"} << false;
    QTest::newRow("just past one") << 0.55 << 0.55 << QStringList{"0.5005", "1.10", "0.800499", "1.0010"} << true;
    // tanh 0.08 + tanh 1.59 = 0.999979: shown as one, which it reaches.
    QTest::newRow("reaching one") << 0.08 << 1.59 << QStringList{"0.9201", "1.67", "0.931552", "1.0000"} << true;
    QTest::newRow("reaching minus one") << -0.08 << -1.59 << QStringList{"-0.9201", "-1.67", "-0.931552", "-1.0000"}
                                        << true;
    QTest::newRow("both ends") << 2.65 << 2.65 << QStringList{"0.9901", "5.30", "0.999950", "1.9801"} << true;
    QTest::newRow("both ends backwards") << -2.65 << -2.65 << QStringList{"-0.9901", "-5.30", "-0.999950", "-1.9801"}
                                         << true;
    QTest::newRow("cancelling") << 2.65 << -2.65 << QStringList{"-0.9901", "0.00", "0.000000", "0.0000"} << false;
    QTest::newRow("mixed") << -0.3 << 1.2 << QStringList{"0.8337", "0.90", "0.716298", "0.5423"} << false;
}

void HyperbolicScreenTest::secondBoost()
{
    QFETCH(double, phi1);
    QFETCH(double, phi2);
    QFETCH(QStringList, readouts);
    QFETCH(bool, crimson);
    Screen screen;
    screen.slider()->setValue(phi1);
    screen.slider("secondRapiditySlider")->setValue(phi2);

    QCOMPARE(screen.text("secondBetaValue"), readouts.at(0));
    QCOMPARE(screen.text("rapiditySumValue"), readouts.at(1));
    QCOMPARE(screen.text("composedBetaValue"), readouts.at(2));
    QCOMPARE(screen.text("velocityAdditionValue"), readouts.at(2));
    QCOMPARE(screen.text("galileanSumValue"), readouts.at(3));
    auto* galilean = screen.get<QLineEdit>("galileanSumValue");
    const QColor shown = galilean->palette().color(QPalette::Text);
    QCOMPARE(shown == QColor(0xDC, 0x14, 0x3C), crimson);
    // And on screen: the digits drawn in crimson or not at all.
    const QImage drawn = galilean->grab().toImage();
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 110 && c.blue() < 130;
        }
    QCOMPARE(red > 5, crimson);
    // E in S'' is E boosted through the sum.
    const SpacetimeEvent inSecond =
        aurivel::hyperbolic::Boost(phi1 + phi2, SpacetimeEvent{screen.frame->eventE().y(), screen.frame->eventE().x()});
    QCOMPARE(screen.text("eventCtSDoublePrime"), Fixed(inSecond.Ct));
    QCOMPARE(screen.text("eventXSDoublePrime"), Fixed(inSecond.X));
}

void HyperbolicScreenTest::compositionAgreesToEveryShownDigit()
{
    Screen screen;
    for (int i = -265; i <= 265; i += 13)
        for (int j = -265; j <= 265; j += 17) {
            screen.slider()->setValue(i * 0.01);
            screen.slider("secondRapiditySlider")->setValue(j * 0.01);
            QCOMPARE(screen.text("composedBetaValue"), screen.text("velocityAdditionValue"));
        }
}

void HyperbolicScreenTest::dragE_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("ct");
    QTest::addColumn<QStringList>("inS");        // ct, x
    QTest::addColumn<QStringList>("inSPrime");   // ct', x' at phi 0.5
    QTest::addColumn<QStringList>("interval");   // s^2, kind, hyperbolic angle
    QTest::newRow("near the ct axis") << 0.04 << 1.5 << QStringList{"1.50", "0.00"} << QStringList{"1.69", "-0.78"}
                                      << QStringList{"-2.25", "Time-like", "0.0000"};
    QTest::newRow("near the x axis") << 2.0 << -0.05 << QStringList{"0.00", "2.00"} << QStringList{"-1.04", "2.26"}
                                     << QStringList{"4.00", "Space-like", "0.0000"};
    QTest::newRow("near a light line") << 1.5 << 1.53 << QStringList{"1.50", "1.50"} << QStringList{"0.91", "0.91"}
                                       << QStringList{"0.00", "Light-like", QStringLiteral("\u2014")};
    QTest::newRow("near the origin") << 0.03 << -0.02 << QStringList{"0.00", "0.00"} << QStringList{"0.00", "0.00"}
                                     << QStringList{"0.00", "Light-like", QStringLiteral("\u2014")};
    QTest::newRow("space-like, left") << -2.0 << 1.0 << QStringList{"1.00", "-2.00"} << QStringList{"2.17", "-2.78"}
                                      << QStringList{"3.00", "Space-like", "-0.5493"};
}

void HyperbolicScreenTest::dragE()
{
    QFETCH(double, x);
    QFETCH(double, ct);
    QFETCH(QStringList, inS);
    QFETCH(QStringList, inSPrime);
    QFETCH(QStringList, interval);
    Screen screen;
    screen.dragE(x, ct);

    QCOMPARE(screen.text("eventCtS"), inS.at(0));
    QCOMPARE(screen.text("eventXS"), inS.at(1));
    QCOMPARE(screen.text("eventCtSPrime"), inSPrime.at(0));
    QCOMPARE(screen.text("eventXSPrime"), inSPrime.at(1));
    QCOMPARE(screen.text("eventIntervalValue"), interval.at(0));
    QCOMPARE(screen.get<QLabel>("eventKindLabel")->text(), interval.at(1));
    QCOMPARE(screen.text("eventAngleValue"), interval.at(2));
    // The handle sits on the snapped position.
    const QPointF e = screen.frame->eventE();
    QVERIFY(Near(screen.handle()->position(), screen.frame->toPlot(e.x(), e.y())));

    // Boosts change E's S' coordinates but neither its place in S nor its
    // interval; at the origin it stays at the origin in every frame.
    screen.slider()->setValue(-1.7);
    screen.slider("secondRapiditySlider")->setValue(2.1);
    QCOMPARE(screen.text("eventCtS"), inS.at(0));
    QCOMPARE(screen.text("eventXS"), inS.at(1));
    QCOMPARE(screen.text("eventIntervalValue"), interval.at(0));
    if (e.isNull())
        for (const char* name : {"eventCtSPrime", "eventXSPrime", "eventCtSDoublePrime", "eventXSDoublePrime"})
            QCOMPARE(screen.text(name), QStringLiteral("0.00"));
}

void HyperbolicScreenTest::activeViewReturnsEWhenTheSweepReturns_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("ct");
    QTest::addColumn<int>("steps");          // arrow keys on the rapidity slider from 0.50, then back
    QTest::addColumn<QStringList>("carried");  // E in S after the sweep: ct, x
    QTest::addColumn<QStringList>("inSPrime"); // E in S' all along (empty where E stops at the edge)
    // E = Lambda(dphi)^-1 E0: x = x0 cosh dphi + ct0 sinh dphi, ct = x0 sinh dphi + ct0 cosh dphi.
    // From 0.5 to 1.0: x = 1.1276 + 1.0422, ct = 0.5211 + 2.2553; in S' (0.09, 1.73) throughout.
    QTest::newRow("time-like, forwards") << 1.0 << 2.0 << 50 << QStringList{"2.78", "2.17"}
                                         << QStringList{"1.73", "0.09"};
    // Back to phi 0: S' is S, and E stands where S' saw it.
    QTest::newRow("time-like, backwards") << 1.0 << 2.0 << -50 << QStringList{"1.73", "0.09"}
                                          << QStringList{"1.73", "0.09"};
    // On a light line the boost scales E by e^-1: 1.5 / e = 0.5518; in S' 1.5 e^0.5 = 2.4731.
    QTest::newRow("on a light line") << -1.5 << 1.5 << 100 << QStringList{"0.55", "-0.55"}
                                     << QStringList{"2.47", "-2.47"};
    // Carried past the diagram's top edge, E stops there on its hyperbola
    // x^2 - ct^2 = -3: x = sqrt(16 - 3) = 3.6056.
    QTest::newRow("time-like, to the top edge") << 1.0 << 2.0 << 150 << QStringList{"4.00", "3.61"} << QStringList{};
    // x^2 - ct^2 = 1.3125, stopped at x = -4: ct = sqrt(16 - 1.3125) = 3.8324.
    QTest::newRow("space-like, to the left edge") << -1.25 << 0.5 << -300 << QStringList{"3.83", "-4.00"}
                                                  << QStringList{};
    QTest::newRow("the origin") << 0.0 << 0.0 << 200 << QStringList{"0.00", "0.00"}
                                << QStringList{"0.00", "0.00"};
}

void HyperbolicScreenTest::activeViewReturnsEWhenTheSweepReturns()
{
    QFETCH(double, x);
    QFETCH(double, ct);
    QFETCH(int, steps);
    QFETCH(QStringList, carried);
    QFETCH(QStringList, inSPrime);
    Screen screen;
    screen.dragE(x, ct);
    const QPointF start = screen.frame->eventE();
    const QString interval = screen.text("eventIntervalValue");
    auto* toggle = screen.get<QCheckBox>("moveWithBoostToggle");
    QTest::mouseClick(toggle, Qt::LeftButton, Qt::NoModifier, QPoint(8, toggle->height() / 2));
    QVERIFY(toggle->isChecked());
    if (!inSPrime.isEmpty()) {
        QCOMPARE(screen.text("eventCtSPrime"), inSPrime.at(0));
        QCOMPARE(screen.text("eventXSPrime"), inSPrime.at(1));
    }

    const Qt::Key away = steps > 0 ? Qt::Key_Right : Qt::Key_Left;
    const Qt::Key back = steps > 0 ? Qt::Key_Left : Qt::Key_Right;
    const double phi0 = screen.frame->rapidity();
    screen.press(screen.slider(), away, std::abs(steps));
    QCOMPARE(screen.text("eventCtS"), carried.at(0));
    QCOMPARE(screen.text("eventXS"), carried.at(1));
    QCOMPARE(screen.text("eventIntervalValue"), interval);
    if (!inSPrime.isEmpty()) {
        QCOMPARE(screen.text("eventCtSPrime"), inSPrime.at(0));
        QCOMPARE(screen.text("eventXSPrime"), inSPrime.at(1));
    }
    // Drawn where it is, inside the plot, where it can be grabbed.
    const QPointF e = screen.frame->eventE();
    QVERIFY(Near(screen.handle()->position(), screen.frame->toPlot(e.x(), e.y())));
    QVERIFY(QRectF(screen.plot()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(screen.handle()->position()));

    screen.press(screen.slider(), back, std::abs(steps));
    QCOMPARE(screen.frame->rapidity(), phi0);
    QCOMPARE(screen.frame->eventE(), start);  // exactly: no drift
    QCOMPARE(screen.text("eventCtS"), Fixed(ct));
    QCOMPARE(screen.text("eventXS"), Fixed(x));
}

void HyperbolicScreenTest::carriedEToTheEdgeCanBeGrabbed()
{
    Screen screen;
    QTest::mouseClick(screen.get<QCheckBox>("moveWithBoostToggle"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    screen.slider()->setValue(2.65);
    QCOMPARE(screen.text("eventCtS"), QStringLiteral("4.00"));
    // Grabbed where it is drawn and dragged into the diagram.
    screen.dragE(0.5, 3.0);
    QCOMPARE(screen.frame->eventE(), QPointF(0.5, 3.0));
    QCOMPARE(screen.text("eventCtS"), QStringLiteral("3.00"));
    // Carrying goes on from there: phi down by 0.5 takes E to
    // x = 0.5 cosh 0.5 - 3 sinh 0.5 = -0.9995, ct = -0.5 sinh 0.5 + 3 cosh 0.5 = 3.1223.
    screen.slider()->setValue(2.15);
    QCOMPARE(screen.text("eventCtS"), QStringLiteral("3.12"));
    QCOMPARE(screen.text("eventXS"), QStringLiteral("-1.00"));
}

void HyperbolicScreenTest::sliderKeys_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::newRow("right") << "rapiditySlider" << int(Qt::Key_Right) << 0.5 << 0.51;
    QTest::newRow("left") << "rapiditySlider" << int(Qt::Key_Left) << 0.5 << 0.49;
    QTest::newRow("second, up") << "secondRapiditySlider" << int(Qt::Key_Up) << 0.0 << 0.01;
    QTest::newRow("second, down") << "secondRapiditySlider" << int(Qt::Key_Down) << 0.0 << -0.01;
}

void HyperbolicScreenTest::sliderKeys()
{
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(double, before);
    QFETCH(double, after);
    Screen screen;
    TrackBar* target = screen.slider(slider.toLatin1().constData());
    QCOMPARE(target->value(), before);
    screen.press(target, Qt::Key(key), 1);
    QCOMPARE(target->value(), after);
}

void HyperbolicScreenTest::eventKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPointF>("from");  // E (x, ct) before
    QTest::addColumn<QPointF>("to");    // and after
    QTest::newRow("right") << int(Qt::Key_Right) << false << QPointF(1.0, 2.0) << QPointF(1.01, 2.0);
    QTest::newRow("down") << int(Qt::Key_Down) << false << QPointF(1.0, 2.0) << QPointF(1.0, 1.99);
    QTest::newRow("Shift left") << int(Qt::Key_Left) << true << QPointF(1.0, 2.0) << QPointF(0.9, 2.0);
    QTest::newRow("Shift up") << int(Qt::Key_Up) << true << QPointF(1.0, 2.0) << QPointF(1.0, 2.1);
    // The snapping holds E on the axis for 0.01 steps: E leaves at the
    // first position beyond the axis's reach.
    QTest::newRow("off the ct axis") << int(Qt::Key_Right) << false << QPointF(0.0, 1.5) << QPointF(0.07, 1.5);
    // Along a light line the snapping carries E's time with it.
    QTest::newRow("along a light line") << int(Qt::Key_Right) << false << QPointF(1.0, 1.0) << QPointF(1.01, 1.01);
    QTest::newRow("at the edge") << int(Qt::Key_Up) << true << QPointF(1.0, 4.0) << QPointF(1.0, 4.0);
}

void HyperbolicScreenTest::eventKeys()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    Screen screen;
    screen.dragE(from.x(), from.y());
    QCOMPARE(screen.frame->eventE(), from);
    screen.press(screen.handle(), Qt::Key(key), 1, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(screen.handle()->hasFocus());
    QCOMPARE(screen.text("eventXS"), Fixed(to.x()));
    QCOMPARE(screen.text("eventCtS"), Fixed(to.y()));
    QVERIFY(Near(screen.handle()->position(), screen.frame->toPlot(to.x(), to.y())));
}

void HyperbolicScreenTest::controlsAreReachableAndNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("tabStop");
    QTest::newRow("rapidity") << "rapiditySlider" << QStringLiteral("Rapidity φ") << true;
    QTest::newRow("second rapidity") << "secondRapiditySlider" << QStringLiteral("Rapidity φ₂") << true;
    QTest::newRow("toggle") << "moveWithBoostToggle" << QStringLiteral("Move E with the boost") << true;
    QTest::newRow("E") << "eventEHandle" << QStringLiteral("Event E") << true;
    QTest::newRow("typed phi2") << "secondRapidityValue" << QStringLiteral("φ₂") << true;
    // Readouts: named for a screen reader, passed by Tab.
    QTest::newRow("beta") << "betaValue" << QStringLiteral("β = tanh φ") << false;
    QTest::newRow("Galilean sum") << "galileanSumValue" << QStringLiteral("Galilean sum β₁ + β₂") << false;
    QTest::newRow("angle of E") << "eventAngleValue" << QStringLiteral("Hyperbolic angle of E") << false;
}

void HyperbolicScreenTest::controlsAreReachableAndNamed()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(bool, tabStop);
    Screen screen;
    auto* control = screen.get<QWidget>(name.toLatin1().constData());
    const QString spoken = control->accessibleName().isEmpty() ? qobject_cast<QAbstractButton*>(control)->text()
                                                               : control->accessibleName();
    QCOMPARE(spoken, accessibleName);
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), tabStop);
    // Tab reaches it from the first control, or goes round without it.
    screen.slider()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached;
    for (int i = 0; i < 60 && !control->hasFocus() && !reached.contains(QApplication::focusWidget()); ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(control->hasFocus(), tabStop);
}

void HyperbolicScreenTest::everyTextFitsItsControl()
{
    // The program's face and size, with the widest numbers the screen shows.
    const QFont before = QApplication::font();
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(12);
    QApplication::setFont(face);
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    Screen screen;
    screen.slider()->setValue(-2.65);
    screen.slider("secondRapiditySlider")->setValue(-2.65);
    screen.dragE(-3.99, -3.99 + 0.5);
    const auto fits = [](const QWidget* widget, const QString& text, double room) {
        const double needed = QFontMetricsF(widget->font()).horizontalAdvance(text);
        if (needed + 4.0 > room)
            qWarning("'%s' needs %.1f of %.1f pixels in %s", qPrintable(text), needed, room,
                     qPrintable(widget->objectName()));
        return needed + 4.0 <= room;
    };
    for (const QLabel* label : screen.frame->findChildren<QLabel*>())
        if (label->isVisibleTo(screen.frame.get()))
            QVERIFY(fits(label, label->text(), label->width()));
    for (const QLineEdit* edit : screen.frame->findChildren<QLineEdit*>())
        if (edit->isReadOnly() && edit->objectName().size() > 0)
            QVERIFY(fits(edit, edit->text(), edit->width() - 6));
    for (const QGroupBox* box : screen.frame->findChildren<QGroupBox*>())
        QVERIFY(fits(box, box->title(), box->width() - 16));
    const auto* toggle = screen.get<QCheckBox>("moveWithBoostToggle");
    QVERIFY(fits(toggle, toggle->text(), toggle->width() - 24));
    // Every group lies inside the frame's designed height.
    for (const QGroupBox* box : screen.frame->findChildren<QGroupBox*>())
        QVERIFY(box->mapTo(screen.frame.get(), QPoint(0, box->height())).y() <= 752);
}

void HyperbolicScreenTest::resizingGivesTheSquareDiagramsTheRoom_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("designed") << QSize(1280, 752);
    QTest::newRow("full HD") << QSize(1920, 1032);
    QTest::newRow("tall") << QSize(1300, 1200);
    QTest::newRow("small") << QSize(1000, 600);
}

void HyperbolicScreenTest::resizingGivesTheSquareDiagramsTheRoom()
{
    QFETCH(QSize, size);
    Screen screen(size);
    auto* rotation = screen.get<QWidget>("rotationDiagram");
    PlotGrid* boost = screen.plot();
    QCOMPARE(rotation->width(), rotation->height());
    QCOMPARE(boost->width(), boost->height());
    QVERIFY(boost->width() > rotation->width());
    QVERIFY(rotation->x() >= 8 + 440);
    QVERIFY(rotation->geometry().right() < boost->x());
    QVERIFY(screen.frame->rect().contains(boost->geometry()));
    // The room is used: the boost diagram reaches the bottom or the right edge.
    QVERIFY(boost->geometry().bottom() >= size.height() - 16 || boost->geometry().right() >= size.width() - 16 ||
            rotation->width() * 4 == boost->width() * 3);
    // E keeps its place in the diagram.
    const QPointF e = screen.frame->eventE();
    QVERIFY(Near(screen.handle()->position(), screen.frame->toPlot(e.x(), e.y())));
}

void HyperbolicScreenTest::documentButtonTogglesTheExplanation()
{
    Screen screen;
    QAbstractButton* button = screen.frame->documentButton();
    QVERIFY(button);
    QVERIFY(!button->toolTip().contains(QStringLiteral("pdf")));
    auto* panel = screen.get<aurivel::toolkit::ExplanationPanel>("explanationPanel");
    QVERIFY(!panel->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QVERIFY(panel->plainText().contains(QStringLiteral("tanh")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
}

// A move of E repaints only its hyperbola and letter: after a series of
// steps both diagrams show what a full repaint shows.
void HyperbolicScreenTest::stepsLeaveNothingStale_data()
{
    QTest::addColumn<QPointF>("from");  // diagram units
    QTest::addColumn<QPointF>("step");
    QTest::addColumn<double>("rapidity");  // a slider move after the drag, or none (0)
    QTest::newRow("E along the time axis") << QPointF(0.3, 1.5) << QPointF(0.07, 0.05) << 0.0;
    QTest::newRow("E across the light line") << QPointF(1.2, 0.8) << QPointF(-0.02, 0.06) << 0.0;
    QTest::newRow("E through the origin") << QPointF(-0.5, -0.4) << QPointF(0.09, 0.07) << 0.0;
    QTest::newRow("E, then the rapidity") << QPointF(2.0, 0.5) << QPointF(-0.1, 0.02) << -1.3;
}

void HyperbolicScreenTest::stepsLeaveNothingStale()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, step);
    QFETCH(double, rapidity);
    Screen screen;
    screen.dragE(from.x(), from.y());
    QPointF at = screen.handle()->position();
    screen.send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    for (int i = 0; i < 12; ++i) {
        from += step;
        screen.send(QEvent::MouseMove, screen.frame->toPlot(from.x(), from.y()), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    screen.send(QEvent::MouseButtonRelease, screen.frame->toPlot(from.x(), from.y()), Qt::NoButton);
    if (rapidity != 0.0)
        screen.slider()->setValue(rapidity);
    for (QWidget* diagram : {static_cast<QWidget*>(screen.plot()), screen.get<QWidget>("rotationDiagram")}) {
        const QImage shown = aurivel::testing::ShownPixels(diagram, diagram->rect());
        const QImage fresh = aurivel::testing::FreshPixels(diagram, diagram->rect());
        QCOMPARE(aurivel::testing::DifferentPixels(shown, fresh), 0);
    }
}

void HyperbolicScreenTest::unitHyperbolaeAsDrawn_data()
{
    QTest::addColumn<QPointF>("at");  // (x, ct) on the hyperbola
    QTest::addColumn<int>("darkest"); // its stroke's grey at most
    // Beside the vertex (0, 1), either side of the ct axis and of the unit
    // mark of ct' there: ct = sqrt(1 + x^2).
    QTest::newRow("(0, 1), right") << QPointF(0.1, std::sqrt(1.01)) << 0x70;
    QTest::newRow("(0, 1), left") << QPointF(-0.1, std::sqrt(1.01)) << 0x70;
    QTest::newRow("future, (0.75, 1.25)") << QPointF(0.75, 1.25) << 0x70;
    QTest::newRow("past, (-0.75, -1.25)") << QPointF(-0.75, -1.25) << 0x70;
    QTest::newRow("right, (1.25, -0.75)") << QPointF(1.25, -0.75) << 0x70;
    QTest::newRow("left, (-1.25, 0.75)") << QPointF(-1.25, 0.75) << 0x70;
    QTest::newRow("s² = -4, (1.5, 2.5)") << QPointF(1.5, 2.5) << 0xB0;
    QTest::newRow("s² = 9, (3.75, -2.25)") << QPointF(3.75, -2.25) << 0xB0;
}

// The invariant hyperbolae as the grab shows them, at phi = 0 where no
// moving axis crosses them: a neutral grey stroke within a pixel of the
// point, the unit ones darker.
void HyperbolicScreenTest::unitHyperbolaeAsDrawn()
{
    QFETCH(QPointF, at);
    QFETCH(int, darkest);
    Screen screen;
    screen.slider()->setValue(0.0);
    const QImage image = screen.plot()->grab().toImage();
    const QPoint p = screen.frame->toPlot(at.x(), at.y()).toPoint();
    bool grey = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(p + QPoint(dx, dy));
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            grey = grey || (spread < 16 && c.red() <= darkest);
        }
    QVERIFY(grey);
}

void HyperbolicScreenTest::diagramLabels_data()
{
    QTest::addColumn<double>("phi");
    QTest::addColumn<double>("phi2");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("projector");
    const QStringList hyperbolae{"s²=1", "s²=4", "s²=9", "s²=−1", "s²=−4", "s²=−9"};
    // At start S'' lies on S': its letters would cover those of S'.
    QTest::newRow("start") << 0.5 << 0.0 << QStringList{"ct", "x", "ct′", "x′", "S", "S′", "φ/2"} + hyperbolae
                           << QStringList{"ct″", "x″", "S″"} << false;
    QTest::newRow("S″ apart") << 0.5 << 1.0 << QStringList{"ct′", "x′", "ct″", "x″", "S", "S′", "S″"}
                              << QStringList{} << false;
    QTest::newRow("S″ barely apart") << 0.5 << 0.02 << QStringList{"ct′", "x′", "S′"}
                                     << QStringList{"ct″", "x″", "S″"} << false;
    QTest::newRow("near the light line") << 2.65 << 0.0 << QStringList{"ct′", "x′", "S′"} << QStringList{"ct″"}
                                         << false;
    QTest::newRow("near the other light line") << -2.65 << 0.0 << QStringList{"ct′", "x′", "S′"}
                                               << QStringList{"ct″"} << false;
    QTest::newRow("both near the light line") << 2.0 << 0.65 << QStringList{"ct′", "x′"} << QStringList{} << false;
    // Half as large again, the labels still keep apart and inside the plot.
    QTest::newRow("start, projector") << 0.5 << 0.0 << QStringList{"ct", "x", "ct′", "x′", "S", "S′", "φ/2"}
                                      << QStringList{"ct″", "x″", "S″"} << true;
    QTest::newRow("near the light line, projector") << 2.65 << 0.0 << QStringList{"ct′", "x′", "S′"}
                                                    << QStringList{"ct″"} << true;
    QTest::newRow("near the other light line, projector") << -2.65 << 0.0 << QStringList{"ct′", "x′", "S′"}
                                                          << QStringList{"ct″"} << true;
}

// The labels of the boost diagram: S' keeps its own, S'' shows its only
// where its axes are apart from those of S', the hyperbolae carry their
// s^2 and the frames their names; none covers another or leaves the plot,
// and each is drawn, in its colour, where it is said to be.
void HyperbolicScreenTest::diagramLabels()
{
    QFETCH(double, phi);
    QFETCH(double, phi2);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(bool, projector);
    const auto designed = ProjectorProfileFor(projector);
    Screen screen;
    screen.slider()->setValue(phi);
    screen.slider("secondRapiditySlider")->setValue(phi2);
    const QList<HyperbolicScreen::DiagramLabel> labels = screen.frame->boostLabels();
    QStringList texts;
    for (const auto& label : labels)
        texts << label.text;
    for (const QString& text : shown)
        QVERIFY2(texts.contains(text), qPrintable(text));
    for (const QString& text : hidden)
        QVERIFY2(!texts.contains(text), qPrintable(text));
    QCOMPARE(texts.removeDuplicates(), 0);

    const QImage image = screen.plot()->grab().toImage();
    const QRectF plot = screen.plot()->rect();
    for (int i = 0; i < labels.size(); ++i) {
        const auto& label = labels.at(i);
        QVERIFY2(plot.contains(label.box), qPrintable(label.text));
        for (int k = i + 1; k < labels.size(); ++k)
            QVERIFY2(!label.box.intersects(labels.at(k).box),
                     qPrintable(label.text + QStringLiteral(" covers ") + labels.at(k).text));
        // Drawn there in its colour.
        int ink = 0;
        const QRect box = label.box.toAlignedRect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                ink += std::abs(c.red() - label.colour.red()) + std::abs(c.green() - label.colour.green()) +
                           std::abs(c.blue() - label.colour.blue()) <
                       90;
            }
        QVERIFY2(ink >= 3, qPrintable(label.text));
    }
    // The frames in colours told apart from E's hyperbola and from each other.
    QColor crimson, orange;
    for (const auto& label : labels) {
        if (label.text == QStringLiteral("S′"))
            crimson = label.colour;
        if (label.text == QStringLiteral("S″"))
            orange = label.colour;
    }
    if (orange.isValid()) {
        const QColor magenta(0x8B, 0x00, 0x8B);  // E and its hyperbola
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        QVERIFY(distance(orange, magenta) > 200);
        QVERIFY(distance(orange, crimson) > 120);
    }
}

QTEST_MAIN(HyperbolicScreenTest)
#include "test_hyperbolic_screen.moc"
