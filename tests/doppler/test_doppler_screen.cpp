// The Doppler screen through its controls: the readouts and the table for
// light and sound against the physics, the undefined cases, the wave
// switch clamping beta, dragging the observer, the animation timer, the
// keyboard, texts that fit, the layout rule and the explanation panel.
#include "doppler/DopplerScreen.h"
#include "text/NumberText.h"
#include "toolkit/TrackBar.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>

using namespace aurivel::doppler;
using aurivel::toolkit::TrackBar;

namespace {

const QString Dash = QStringLiteral("\u2014");

// A screen shown at its designed size, as the main window hosts it.
struct Screen {
    explicit Screen(QSize size = QSize(1280, 752))
    {
        frame = std::make_unique<DopplerScreen>(nullptr);
        frame->resize(size);
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get()))
            qWarning("frame not exposed");
    }

    template <class T = QWidget>
    T* get(const char* name) const
    {
        T* child = frame->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }

    QString text(const char* name) const { return get<QLineEdit>(name)->text(); }
    TrackBar* slider(const char* name) const { return get<TrackBar>(name); }
    WavesView* view() const { return get<WavesView>("wavesView"); }
    QTimer* timer() const { return get<QTimer>("animationTimer"); }
    void click(const char* name) const
    {
        QWidget* w = get(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }

    // The wave by its radio button, then beta and theta on their sliders.
    void set(bool light, double beta, double theta) const
    {
        click(light ? "waveLightRadio" : "waveSoundRadio");
        slider("dopplerSpeedSlider")->setValue(beta);
        slider("observerAngleSlider")->setValue(theta);
    }

    std::unique_ptr<DopplerScreen> frame;
};

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString Hz(double f) { return qs(aurivel::FormatExponent(f, 5, 2)) + " Hz"; }
QString Length(bool light, double lambda)
{
    return light ? qs(aurivel::FormatFixed(lambda, 6, 1)) + " nm" : qs(aurivel::FormatFixed(lambda, 5, 3)) + " m";
}

// The emitted frequency at start-up: 550 nm for light, 440 Hz for sound.
double RestFrequency(bool light) { return light ? SpeedOfLight / (550.0 * 1e-9) : 440.0; }

// The observed frequency, wavelength and red shift texts the physics gives.
struct ExpectedReadouts {
    QString frequency, wavelength, redShift;
};

ExpectedReadouts Readouts(bool light, double beta, double theta)
{
    const WaveKind wave = light ? WaveKind::Light : WaveKind::Sound;
    const std::optional<double> ratio = ObservedRatio(wave, beta, theta);
    if (!ratio)
        return {Dash, Dash, Dash};
    const double f = RestFrequency(light) * *ratio;
    const double lambda = Wavelength(WaveSpeed(wave), f) * (light ? 1e9 : 1.0);
    return {Hz(f), Length(light, lambda), qs(aurivel::FormatFixed(RedShift(*ratio), 5, 3))};
}

}  // namespace

class DopplerScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startUp();
    void readouts_data();
    void readouts();
    void directionTable_data();
    void directionTable();
    void switchingTheWaveClampsBeta_data();
    void switchingTheWaveClampsBeta();
    void observerDrag_data();
    void observerDrag();
    void timerStops_data();
    void timerStops();
    void animationMovesTheSourceAndKeepsTheFrontsBounded();
    void sliderKeysMoveOneStep_data();
    void sliderKeysMoveOneStep();
    void controlsAreNamedAndReachable_data();
    void controlsAreNamedAndReachable();
    void textsFit_data();
    void textsFit();
    void resizeRule_data();
    void resizeRule();
    void explanationPanel();
    void handlersByName_data();
    void handlersByName();
};

void DopplerScreenTest::initTestCase()
{
    // The program's face and size; the screen itself names no family.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void DopplerScreenTest::startUp()
{
    Screen screen;
    QVERIFY(screen.get<QRadioButton>("waveLightRadio")->isChecked());
    QVERIFY(screen.get<QRadioButton>("wavesViewRadio")->isChecked());
    QCOMPARE(screen.text("speedEdit"), QStringLiteral("β = 0.50"));
    QCOMPARE(screen.text("gammaEdit"), QStringLiteral("γ = 1.155"));
    QCOMPARE(screen.text("emissionEdit"), QStringLiteral("λ₀ = 550 nm"));
    QCOMPARE(screen.text("observerAngleEdit"), QStringLiteral("θ = 0°"));
    QCOMPARE(screen.text("animationSpeedEdit"), QStringLiteral("× 1.0"));
    QCOMPARE(screen.get<QPushButton>("playPauseButton")->text(), QStringLiteral("Pause"));
    QCOMPARE(screen.slider("dopplerSpeedSlider")->minimum(), -0.99);
    QCOMPARE(screen.slider("dopplerSpeedSlider")->maximum(), 0.99);
    QCOMPARE(screen.slider("emissionSlider")->value(), 550.0);
    QVERIFY(screen.timer()->isActive());
}

// Rows: wave, beta, theta, and the ratio the table shows straight ahead.
void DopplerScreenTest::readouts_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("theta");
    QTest::newRow("light at rest, across") << true << 0.0 << 90.0;
    QTest::newRow("light 0.5 ahead") << true << 0.5 << 0.0;
    QTest::newRow("light 0.5 oblique") << true << 0.5 << 37.0;
    QTest::newRow("light 0.99 across") << true << 0.99 << 90.0;
    QTest::newRow("light 0.99 behind") << true << 0.99 << 180.0;
    QTest::newRow("light -0.99 ahead") << true << -0.99 << 0.0;
    QTest::newRow("sound 0.5 ahead") << false << 0.5 << 0.0;
    QTest::newRow("sound 1 ahead, undefined") << false << 1.0 << 0.0;
    QTest::newRow("sound 1 behind") << false << 1.0 << 180.0;
    QTest::newRow("sound 2 in the cone, undefined") << false << 2.0 << 45.0;
    QTest::newRow("sound 2 outside the cone") << false << 2.0 << 75.0;
    QTest::newRow("sound -2 behind, undefined") << false << -2.0 << 180.0;
}

void DopplerScreenTest::readouts()
{
    QFETCH(bool, light);
    QFETCH(double, beta);
    QFETCH(double, theta);
    Screen screen;
    screen.set(light, beta, theta);
    const ExpectedReadouts want = Readouts(light, beta, theta);
    QCOMPARE(screen.text("observedFrequencyEdit"), want.frequency);
    QCOMPARE(screen.text("observedWavelengthEdit"), want.wavelength);
    QCOMPARE(screen.text("redShiftEdit"), want.redShift);
    QCOMPARE(screen.text("speedEdit"), QStringLiteral("β = ") + qs(aurivel::FormatFixed(beta, 5, 2)));
    QCOMPARE(screen.text("observerAngleEdit"), QStringLiteral("θ = ") + qs(aurivel::FormatFixed(theta, 5, 0)) + "°");
    QCOMPARE(screen.get<QLineEdit>("gammaEdit")->isVisible(), light);
    QCOMPARE(screen.get<QLabel>("observedColourSwatch")->isVisible(), light);
}

// The table's ratios, straight ahead, across and straight behind.
void DopplerScreenTest::directionTable_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<double>("beta");
    QTest::addColumn<QStringList>("ratios");          // ahead, across, behind
    QTest::addColumn<QStringList>("sourceMoving");    // the classic block, light only
    QTest::addColumn<QStringList>("observerMoving");
    QTest::addColumn<QString>("aheadRow");
    QTest::newRow("light at rest") << true << 0.0 << QStringList{"1.0000", "1.0000", "1.0000"}
                                   << QStringList{"1.0000", "1.0000", "1.0000"}
                                   << QStringList{"1.0000", "1.0000", "1.0000"} << "ahead (0°)";
    QTest::newRow("light 0.5") << true << 0.5 << QStringList{"1.7321", "0.8660", "0.5774"}
                               << QStringList{"2.0000", "1.0000", "0.6667"}
                               << QStringList{"1.5000", "1.0000", "0.5000"} << "ahead (0°)";
    QTest::newRow("light 0.99") << true << 0.99 << QStringList{"14.1067", "0.1411", "0.0709"}
                                << QStringList{"100.0000", "1.0000", "0.5025"}
                                << QStringList{"1.9900", "1.0000", "0.0100"} << "ahead (0°)";
    QTest::newRow("light -0.99, theta 0 behind") << true << -0.99 << QStringList{"0.0709", "0.1411", "14.1067"}
                                                 << QStringList{"0.5025", "1.0000", "100.0000"}
                                                 << QStringList{"0.0100", "1.0000", "1.9900"} << "behind (0°)";
    QTest::newRow("sound 0.5") << false << 0.5 << QStringList{"2.0000", "1.0000", "0.6667"} << QStringList{}
                               << QStringList{} << "ahead (0°)";
    QTest::newRow("sound 1") << false << 1.0 << QStringList{Dash, "1.0000", "0.5000"} << QStringList{} << QStringList{}
                             << "ahead (0°)";
    QTest::newRow("sound 2") << false << 2.0 << QStringList{Dash, "1.0000", "0.3333"} << QStringList{} << QStringList{}
                             << "ahead (0°)";
}

void DopplerScreenTest::directionTable()
{
    QFETCH(bool, light);
    QFETCH(double, beta);
    QFETCH(QStringList, ratios);
    QFETCH(QStringList, sourceMoving);
    QFETCH(QStringList, observerMoving);
    QFETCH(QString, aheadRow);
    Screen screen;
    screen.set(light, beta, 0.0);
    const char* rows[3] = {"ahead", "across", "behind"};
    const double thetas[3] = {0.0, 90.0, 180.0};
    for (int i = 0; i < 3; ++i) {
        const QByteArray row(rows[i]);
        QCOMPARE(screen.text(row + "RatioEdit"), ratios[i]);
        // f and lambda in each row follow the readouts at that angle.
        const ExpectedReadouts want = Readouts(light, beta, thetas[i]);
        QCOMPARE(screen.text(row + "FrequencyEdit"), want.frequency);
        QCOMPARE(screen.text(row + "WavelengthEdit"), want.wavelength);
        if (light) {
            QCOMPARE(screen.text(row + "SourceMovingEdit"), sourceMoving[i]);
            QCOMPARE(screen.text(row + "ObserverMovingEdit"), observerMoving[i]);
        }
    }
    QCOMPARE(screen.get<QLabel>("aheadRowLabel")->text(), aheadRow);
    QCOMPARE(screen.get("classicPredictions")->isVisible(), light);
}

void DopplerScreenTest::switchingTheWaveClampsBeta_data()
{
    QTest::addColumn<bool>("fromLight");
    QTest::addColumn<double>("beta");
    QTest::addColumn<QString>("after");
    QTest::addColumn<double>("minimum");
    QTest::newRow("sound 2 to light") << false << 2.0 << "β = 0.99" << -0.99;
    QTest::newRow("sound -1.5 to light") << false << -1.5 << "β = -0.99" << -0.99;
    QTest::newRow("sound 0.3 to light") << false << 0.3 << "β = 0.30" << -0.99;
    QTest::newRow("light 0.99 to sound") << true << 0.99 << "β = 0.99" << -2.0;
    QTest::newRow("light -0.42 to sound") << true << -0.42 << "β = -0.42" << -2.0;
}

void DopplerScreenTest::switchingTheWaveClampsBeta()
{
    QFETCH(bool, fromLight);
    QFETCH(double, beta);
    QFETCH(QString, after);
    QFETCH(double, minimum);
    Screen screen;
    screen.set(fromLight, beta, 0.0);
    screen.click(fromLight ? "waveSoundRadio" : "waveLightRadio");
    QCOMPARE(screen.text("speedEdit"), after);
    TrackBar* speed = screen.slider("dopplerSpeedSlider");
    QCOMPARE(speed->minimum(), minimum);
    QCOMPARE(speed->maximum(), -minimum);
    QCOMPARE(screen.frame->beta(), aurivel::RoundToDecimals(speed->value(), 2));
    // Everything is rewritten for the new wave.
    const ExpectedReadouts want = Readouts(!fromLight, screen.frame->beta(), 0.0);
    QCOMPARE(screen.text("observedFrequencyEdit"), want.frequency);
    QCOMPARE(screen.text("emissionEdit"), fromLight ? QStringLiteral("f₀ = 440 Hz") : QStringLiteral("λ₀ = 550 nm"));
}

// The observer is dragged from its place to a pointer at `angle` degrees
// from the source, above (+1) or below (-1) the line of motion.
void DopplerScreenTest::observerDrag_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("theta");
    QTest::newRow("straight up") << 90.0 << 1 << 90.0;
    QTest::newRow("oblique ahead") << 44.6 << 1 << 45.0;
    QTest::newRow("behind, below the line") << 135.2 << -1 << 135.0;
    QTest::newRow("straight behind") << 180.0 << 1 << 180.0;
    QTest::newRow("ahead, just below") << 3.0 << -1 << 3.0;
}

void DopplerScreenTest::observerDrag()
{
    QFETCH(double, angle);
    QFETCH(int, side);
    QFETCH(double, theta);
    Screen screen;
    screen.click("playPauseButton");  // the source stays where it is
    WavesView* view = screen.view();
    const QPointF source = view->sourceCentre();
    const QPoint from = view->observerCentre().toPoint();
    const double r = view->observerRadius() * 0.8;
    const double a = angle * std::numbers::pi / 180.0;
    const QPoint to = (source + QPointF(r * std::cos(a), -side * r * std::sin(a))).toPoint();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    QCOMPARE(screen.frame->theta(), theta);
    QCOMPARE(screen.slider("observerAngleSlider")->value(), theta);
    QCOMPARE(screen.text("observerAngleEdit"), QStringLiteral("θ = ") + qs(aurivel::FormatFixed(theta, 5, 0)) + "°");
    QCOMPARE(screen.text("observedFrequencyEdit"), Readouts(true, 0.5, theta).frequency);
    // The observer now stands above the line at that angle.
    const QPointF placed = view->observerCentre() - source;
    QVERIFY(placed.y() <= 0.0);
    QCOMPARE(std::round(std::atan2(-placed.y(), placed.x()) * 180.0 / std::numbers::pi), theta);
}

// Each way of stopping the animation, and the way back.
void DopplerScreenTest::timerStops_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("resume");
    QTest::newRow("pause button") << "pause" << "play";
    QTest::newRow("chart view") << "charts" << "waves";
    QTest::newRow("screen hidden") << "hide" << "show";
    QTest::newRow("window closed") << "close" << "show";
    QTest::newRow("screen destroyed") << "destroy" << "";
}

void DopplerScreenTest::timerStops()
{
    QFETCH(QString, stop);
    QFETCH(QString, resume);
    Screen screen;
    QPointer<QTimer> timer = screen.timer();
    QVERIFY(timer->isActive());
    QVERIFY(screen.frame->animating());
    const auto act = [&](const QString& action) {
        if (action == "pause" || action == "play")
            screen.click("playPauseButton");
        else if (action == "charts")
            screen.click("chartsViewRadio");
        else if (action == "waves")
            screen.click("wavesViewRadio");
        else if (action == "hide")
            screen.frame->hide();
        else if (action == "close")
            screen.frame->close();
        else if (action == "show")
            screen.frame->show();
        else if (action == "destroy")
            screen.frame.reset();
    };
    act(stop);
    if (!screen.frame) {
        QVERIFY(timer.isNull());
        return;
    }
    for (QTimer* t : screen.frame->findChildren<QTimer*>())
        QVERIFY2(!t->isActive(), qPrintable(t->objectName()));
    QVERIFY(!screen.frame->animating());
    // Nothing moves while stopped: the view's source stays put.
    const QPointF source = screen.view()->sourceCentre();
    QCoreApplication::processEvents();
    QCOMPARE(screen.view()->sourceCentre(), source);
    act(resume);
    QVERIFY(timer->isActive());
}

void DopplerScreenTest::animationMovesTheSourceAndKeepsTheFrontsBounded()
{
    Screen screen;
    screen.click("playPauseButton");
    const double before = screen.view()->sourceCentre().x();
    // Half a second at speed 1: 0.75 rest periods at beta 0.5, 45 pixels a period.
    screen.frame->advanceAnimation(0.5);
    QCOMPARE(screen.view()->sourceCentre().x(), before + 0.5 * 45.0 * 0.75);
    for (int i = 0; i < 2000; ++i)
        screen.frame->advanceAnimation(0.05);
    QVERIFY(screen.view()->sourceCentre().x() >= 0.0);
    QVERIFY(screen.view()->sourceCentre().x() < screen.view()->width());
}

void DopplerScreenTest::sliderKeysMoveOneStep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::newRow("speed right") << "dopplerSpeedSlider" << int(Qt::Key_Right) << "speedEdit" << "β = 0.51";
    QTest::newRow("speed left") << "dopplerSpeedSlider" << int(Qt::Key_Left) << "speedEdit" << "β = 0.49";
    QTest::newRow("speed home") << "dopplerSpeedSlider" << int(Qt::Key_Home) << "speedEdit" << "β = -0.99";
    QTest::newRow("wavelength up") << "emissionSlider" << int(Qt::Key_Up) << "emissionEdit" << "λ₀ = 551 nm";
    QTest::newRow("angle right") << "observerAngleSlider" << int(Qt::Key_Right) << "observerAngleEdit" << "θ = 1°";
    QTest::newRow("angle end") << "observerAngleSlider" << int(Qt::Key_End) << "observerAngleEdit" << "θ = 180°";
    QTest::newRow("animation speed down") << "animationSpeedSlider" << int(Qt::Key_Down) << "animationSpeedEdit"
                                          << "× 0.9";
}

void DopplerScreenTest::sliderKeysMoveOneStep()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    Screen screen;
    TrackBar* bar = screen.slider(qPrintable(name));
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(screen.text(qPrintable(edit)), text);
}

// Each control a student works, with what is read beside it, reached from
// the first one by Tab (or, between the two wave buttons, by an arrow key).
void DopplerScreenTest::controlsAreNamedAndReachable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessible");
    QTest::addColumn<int>("key");
    QTest::newRow("light") << "waveLightRadio" << "Light (relativistic)" << int(Qt::Key_Tab);
    QTest::newRow("sound") << "waveSoundRadio" << "Sound in still air (classic)" << int(Qt::Key_Down);
    QTest::newRow("speed") << "dopplerSpeedSlider" << "speed of the source β" << int(Qt::Key_Tab);
    QTest::newRow("emission") << "emissionSlider" << "emitted wavelength λ₀" << int(Qt::Key_Tab);
    QTest::newRow("angle") << "observerAngleSlider" << "angle of the observer θ" << int(Qt::Key_Tab);
    QTest::newRow("waves") << "wavesViewRadio" << "Waves" << int(Qt::Key_Tab);
    QTest::newRow("play") << "playPauseButton" << "Play or pause the animation" << int(Qt::Key_Tab);
    QTest::newRow("animation speed") << "animationSpeedSlider" << "Animation speed" << int(Qt::Key_Tab);
}

void DopplerScreenTest::controlsAreNamedAndReachable()
{
    QFETCH(QString, name);
    QFETCH(QString, accessible);
    QFETCH(int, key);
    Screen screen;
    QWidget* control = screen.get(qPrintable(name));
    const QString read = control->accessibleName().isEmpty() ? control->property("text").toString()
                                                             : control->accessibleName();
    QCOMPARE(read, accessible);
    screen.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.frame.get()));
    QWidget* first = screen.get("waveLightRadio");
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20 && QApplication::focusWidget() != control; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), control);
}

// Every text of the column and the view bar fits its control with room to
// spare, for the widest values of each wave.
void DopplerScreenTest::textsFit_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("theta");
    QTest::newRow("light -0.99") << true << -0.99 << 0.0;
    QTest::newRow("light 0.99") << true << 0.99 << 90.0;
    QTest::newRow("sound -2") << false << -2.0 << 180.0;
    QTest::newRow("sound 1") << false << 1.0 << 0.0;
}

void DopplerScreenTest::textsFit()
{
    QFETCH(bool, light);
    QFETCH(double, beta);
    QFETCH(double, theta);
    Screen screen;
    screen.set(light, beta, theta);
    constexpr double Room = 6.0;
    for (QWidget* w : screen.frame->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QString text;
        double extra = Room;
        if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text(), extra += 8;
        else if (auto* r = qobject_cast<QRadioButton*>(w))
            text = r->text(), extra += 24;
        else if (auto* b = qobject_cast<QPushButton*>(w))
            text = b->text(), extra += 12;
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = g->title(), extra += 12;
        if (text.isEmpty() || w->objectName().startsWith("explanation"))
            continue;
        const double needed = QFontMetricsF(w->font()).horizontalAdvance(text) + extra;
        QVERIFY2(needed <= w->width(), qPrintable(QString("%1 \"%2\" needs %3, has %4")
                                                      .arg(w->objectName(), text).arg(needed).arg(w->width())));
        QVERIFY2(QFontMetricsF(w->font()).height() + 4 <= w->height(), qPrintable(w->objectName()));
    }
}

// The left column keeps its width and the full height; the view takes the rest.
void DopplerScreenTest::resizeRule_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("designed") << QSize(1280, 752);
    QTest::newRow("larger") << QSize(1600, 950);
    QTest::newRow("smaller") << QSize(1100, 700);
}

void DopplerScreenTest::resizeRule()
{
    QFETCH(QSize, size);
    Screen screen(size);
    QCOMPARE(screen.get("dopplerControls")->geometry(), QRect(0, 0, 440, size.height()));
    QCOMPARE(screen.get("dopplerViewArea")->geometry(), QRect(440, 0, size.width() - 440, size.height()));
    QCOMPARE(screen.view()->size(), QSize(size.width() - 440, size.height() - 40));
    QCOMPARE(screen.get("chartsView")->size(), screen.view()->size());
    // The source stays on the centre line, inside the view.
    QCOMPARE(screen.view()->sourceCentre().y(), (size.height() - 40) / 2.0);
    QCOMPARE(screen.frame->documentButton()->geometry(), QRect(size.width() - 53, -45, 48, 48));
}

void DopplerScreenTest::explanationPanel()
{
    Screen screen;
    auto* button = qobject_cast<QAbstractButton*>(screen.frame->documentButton());
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QStringLiteral("Explanation of how this simulation works"));
    QWidget* panel = screen.get("explanationPanel");
    QVERIFY(!panel->isVisible());
    button->click();
    QVERIFY(panel->isVisible());
    const QString text = panel->property("html").toString();
    for (const char* formula : {"1 − β cos θ", "γ = 1/√(1 − β²)", "arcsin(1/β)", "λ/λ₀ − 1", "√((1 + β)/(1 − β))"})
        QVERIFY2(text.contains(QString::fromUtf8(formula)), formula);
    button->click();
    QVERIFY(!panel->isVisible());
    button->click();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : panel, Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
}

void DopplerScreenTest::handlersByName_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::newRow("sound") << "selectSound" << "emissionEdit" << "f₀ = 440 Hz";
    QTest::newRow("light") << "selectLight" << "emissionEdit" << "λ₀ = 550 nm";
    QTest::newRow("pause") << "pause" << "" << "";
    QTest::newRow("charts") << "showCharts" << "" << "";
    QTest::newRow("explanation") << "toggleExplanation" << "" << "";
}

void DopplerScreenTest::handlersByName()
{
    QFETCH(QString, slot);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    Screen screen;
    QVERIFY(QMetaObject::invokeMethod(screen.frame.get(), qPrintable(slot)));
    if (!edit.isEmpty())
        QCOMPARE(screen.text(qPrintable(edit)), text);
}

QTEST_MAIN(DopplerScreenTest)
#include "test_doppler_screen.moc"
