// The Doppler screen through its controls: the readouts and the table for
// light and sound against literal values, the undefined cases, the wave
// switch clamping beta, the observer standing still and dragged anywhere,
// what the waves view and the charts draw, the animation timer, the
// keyboard, texts that fit, the layout rule, the explanation panel and the
// toolbar's undo, redo, reset, typed values and take-away.
#include "doppler/DopplerScreen.h"
#include "text/NumberText.h"
#include "toolkit/Chart.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/TrackBar.h"
#include "toolkit/ViewExport.h"
#include "tests/support/ScaledView.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ShownPixels.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QAction>
#include <QClipboard>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

using namespace aurivel::doppler;
using aurivel::toolkit::TrackBar;

namespace {

const QString Dash = QStringLiteral("\u2014");

// A screen shown at its designed size, as the main window hosts it.
struct Screen : ScreenFixture<DopplerScreen> {
    explicit Screen(QSize size = QSize(1280, 752)) : ScreenFixture(size, ScreenShown::Exposed) {}

    TrackBar* slider(const char* name) const { return get<TrackBar>(name); }
    WavesView* view() const { return get<WavesView>("wavesView"); }
    QTimer* timer() const { return get<QTimer>("animationTimer"); }
    void click(const char* name) const
    {
        QWidget* w = get(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }

    // The animation paused, the wave by its radio button, then beta and
    // theta on their sliders.
    void set(bool light, double beta, double theta) const
    {
        frame->pause();
        click(light ? "waveLightRadio" : "waveSoundRadio");
        slider("dopplerSpeedSlider")->setValue(beta);
        // The slider shows the angle the observer's wave has now: moved off
        // it first, it places the observer anew in any case.
        slider("observerAngleSlider")->setValue(theta == 0.0 ? 1.0 : 0.0);
        slider("observerAngleSlider")->setValue(theta);
    }

    // The observer moved to `offset` pixels from the source (y down), as a drag leaves it.
    void moveObserverBy(QPointF offset) const
    {
        QVERIFY(QMetaObject::invokeMethod(frame.get(), "moveObserver", Q_ARG(QPointF, view()->sourceCentre() + offset)));
    }

    // The waves view as drawn, in its own pixels.
    QImage drawn() const { return view()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The centres of the runs of pixels of `colour` along row `y`, left to right.
QList<double> Crossings(const QImage& image, int y, QRgb colour)
{
    QList<double> centres;
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool on = x < image.width() && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        if (on && start < 0)
            start = x;
        if (!on && start >= 0) {
            centres.append((start + x - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// The Mach cone's colour, dark magenta, also where antialiasing lightens it.
bool IsCone(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return r > 100 && g < 90 && std::abs(r - b) < 25;
}

const QRgb FrontColour = QColor(0x1E, 0x6F, 0xC8).rgb();

// How the fronts of one picture lie against those of another, drawn by
// other means: along every fifth row, each run of front pixels of `a` is
// paired with the run of `b` it overlaps, and their edges compared.
struct RingAgreement {
    int runs = 0;        // runs of `a` on the rows looked at
    int unpaired = 0;    // runs of either with no run of the other over them
    int farEdges = 0;    // paired edges more than one pixel apart
    double meanShift = 0.0;  // of the runs' centres, `b` against `a`, in pixels
    double meanWiden = 0.0;  // of the runs' widths
};

RingAgreement CompareRings(const QImage& a, const QImage& b, QRect area)
{
    const auto runs = [](const QImage& image, int y, int from, int to) {
        QList<std::pair<int, int>> found;
        int start = -1;
        for (int x = from; x <= to; ++x) {
            const bool on = x < to && (image.pixel(x, y) & 0xFFFFFF) == (FrontColour & 0xFFFFFF);
            if (on && start < 0)
                start = x;
            if (!on && start >= 0) {
                found.append({start, x});
                start = -1;
            }
        }
        return found;
    };
    RingAgreement agreement;
    double shift = 0.0, widen = 0.0;
    int paired = 0;
    for (int y = area.top(); y <= area.bottom(); y += 5) {
        const auto ra = runs(a, y, area.left(), area.right() + 1);
        const auto rb = runs(b, y, area.left(), area.right() + 1);
        agreement.runs += int(ra.size());
        const auto overlaps = [](std::pair<int, int> u, std::pair<int, int> v) {
            return u.first < v.second && v.first < u.second;
        };
        for (const auto& u : ra) {
            const auto v = std::find_if(rb.begin(), rb.end(), [&](auto w) { return overlaps(u, w); });
            if (v == rb.end()) {
                ++agreement.unpaired;
                continue;
            }
            ++paired;
            agreement.farEdges += int(std::abs(v->first - u.first) > 1) + int(std::abs(v->second - u.second) > 1);
            shift += (v->first + v->second - u.first - u.second) / 2.0;
            widen += (v->second - v->first) - (u.second - u.first);
        }
        for (const auto& v : rb)
            agreement.unpaired += std::none_of(ra.begin(), ra.end(), [&](auto u) { return overlaps(u, v); });
    }
    agreement.meanShift = paired > 0 ? shift / paired : 0.0;
    agreement.meanWiden = paired > 0 ? widen / paired : 0.0;
    return agreement;
}

// The pixels of `widget` in its window's backing store, as the window was
// last given them, without painting what is pending. (A grab of the screen
// cannot be had of a window larger than the offscreen screen, as at a
// scale of 3.)
QImage StoredPixels(QWidget* widget)
{
    QWidget* window = widget->window();
    QPaintDevice* device = window->backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto* store = static_cast<const QImage*>(device);
    const double ratio = store->devicePixelRatio();
    const QRectF area(QPointF(widget->mapTo(window, QPoint(0, 0))) * ratio, QSizeF(widget->size()) * ratio);
    QImage pixels = store->copy(area.toAlignedRect()).convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(ratio);
    return pixels;
}

// Pixels that differ clearly between two pictures of the view away from the
// fronts (a pixel of front colour next to them in either), such as a mark
// left behind where it no longer is; an antialiased edge drawn at another
// offset in the device differs a little.
int DifferentAwayFromFronts(const QImage& a, const QImage& b)
{
    const auto Distinct = [](QRgb u, QRgb v) {
        return std::max({std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)), std::abs(qBlue(u) - qBlue(v))}) > 64;
    };
    const auto nearFront = [](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint at(x + dx, y + dy);
                if (image.rect().contains(at) && (image.pixel(at) & 0xFFFFFF) == (FrontColour & 0xFFFFFF))
                    return true;
            }
        return false;
    };
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += Distinct(a.pixel(x, y), b.pixel(x, y)) && !nearFront(a, x, y) && !nearFront(b, x, y);
    return count;
}

// Fronts drawn by two means agree: every run paired but where the two
// meet a few times over (rings crossing), no edge more than a pixel off,
// and no shift or widening on average.
void VerifyRingsAgree(const RingAgreement& r)
{
    QVERIFY2(r.runs > 50, qPrintable(QString("%1 runs of front pixels").arg(r.runs)));
    QVERIFY2(r.unpaired <= r.runs / 50, qPrintable(QString("%1 of %2 runs unpaired").arg(r.unpaired).arg(r.runs)));
    QVERIFY2(r.farEdges <= r.runs / 50, qPrintable(QString("%1 edges more than a pixel off").arg(r.farEdges)));
    QVERIFY2(std::fabs(r.meanShift) <= 0.2 && std::fabs(r.meanWiden) <= 0.3,
             qPrintable(QString("shifted by %1, widened by %2").arg(r.meanShift).arg(r.meanWiden)));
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
    void observerReceivesTheWaveSentAtTheta_data();
    void observerReceivesTheWaveSentAtTheta();
    void observerDragsAnywhere();
    void angleSliderKeepsTheObserverInTheView_data();
    void angleSliderKeepsTheObserverInTheView();
    void frequencyFallsAsTheSourcePasses();
    void heldAngleSliderStaysWhereHeld();
    void frontsAreDrawnOneWavelengthApart_data();
    void frontsAreDrawnOneWavelengthApart();
    void machConeTrailsTheSource_data();
    void machConeTrailsTheSource();
    void frontsAtEveryPixelRatio_data();
    void frontsAtEveryPixelRatio();
    void shownFrontsAsPaintedAfresh();
    void chartSamples_data();
    void chartSamples();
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
    void undoRedoReset();
    void shortcuts_data();
    void shortcuts();
    void typedValues_data();
    void typedValues();
    void takeAway_data();
    void takeAway();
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

// Rows: wave, beta, theta (and the emitted frequency for sound), and the
// observed frequency, wavelength and red shift as shown; λ₀ = 550 nm for
// light (f₀ = 5.4508E+14 Hz), f₀ = 440 Hz for sound unless given.
void DopplerScreenTest::readouts_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("emission");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("wavelength");
    QTest::addColumn<QString>("redShift");
    QTest::newRow("light at rest, across") << true << 0.0 << 90.0 << 550.0 << "5.4508E+14 Hz" << "550.0 nm" << "0.000";
    QTest::newRow("light 0.5 ahead") << true << 0.5 << 0.0 << 550.0 << "9.4410E+14 Hz" << "317.5 nm" << "-0.423";
    QTest::newRow("light 0.5 oblique") << true << 0.5 << 37.0 << 550.0 << "7.8586E+14 Hz" << "381.5 nm" << "-0.306";
    QTest::newRow("light 0.99 across") << true << 0.99 << 90.0 << 550.0 << "7.6893E+13 Hz" << "3898.8 nm" << "6.089";
    QTest::newRow("light 0.99 behind") << true << 0.99 << 180.0 << 550.0 << "3.8639E+13 Hz" << "7758.7 nm" << "13.107";
    QTest::newRow("light -0.99 ahead") << true << -0.99 << 0.0 << 550.0 << "3.8639E+13 Hz" << "7758.7 nm" << "13.107";
    QTest::newRow("sound 0.5 ahead") << false << 0.5 << 0.0 << 440.0 << "8.8000E+02 Hz" << "0.390 m" << "-0.500";
    QTest::newRow("sound 1 ahead, undefined") << false << 1.0 << 0.0 << 440.0 << Dash << Dash << Dash;
    QTest::newRow("sound 1 behind") << false << 1.0 << 180.0 << 440.0 << "2.2000E+02 Hz" << "1.559 m" << "1.000";
    QTest::newRow("sound 2 in the cone, undefined") << false << 2.0 << 45.0 << 440.0 << Dash << Dash << Dash;
    QTest::newRow("sound 2 outside the cone") << false << 2.0 << 75.0 << 440.0 << "9.1218E+02 Hz" << "0.376 m"
                                              << "-0.518";
    QTest::newRow("sound -2 behind, undefined") << false << -2.0 << 180.0 << 440.0 << Dash << Dash << Dash;
    // On the cone itself 1 - beta cos theta is exactly 0.
    QTest::newRow("sound 2 at 60, on the cone") << false << 2.0 << 60.0 << 440.0 << Dash << Dash << Dash;
    QTest::newRow("sound -2 at 120, on the cone") << false << -2.0 << 120.0 << 440.0 << Dash << Dash << Dash;
    // Below a millimetre the wavelength keeps its significant digits.
    QTest::newRow("sound 1.99 at 60, 2000 Hz") << false << 1.99 << 60.0 << 2000.0 << "4.0000E+05 Hz"
                                               << "8.5750E-04 m" << "-0.995";
}

void DopplerScreenTest::readouts()
{
    QFETCH(bool, light);
    QFETCH(double, beta);
    QFETCH(double, theta);
    QFETCH(double, emission);
    QFETCH(QString, frequency);
    QFETCH(QString, wavelength);
    QFETCH(QString, redShift);
    Screen screen;
    screen.set(light, beta, theta);
    screen.slider("emissionSlider")->setValue(emission);
    QCOMPARE(screen.text("observedFrequencyEdit"), frequency);
    QCOMPARE(screen.text("observedWavelengthEdit"), wavelength);
    QCOMPARE(screen.text("redShiftEdit"), redShift);
    QCOMPARE(screen.text("speedEdit"), QStringLiteral("β = ") + QString::number(beta, 'f', 2));
    QCOMPARE(screen.text("observerAngleEdit"), QStringLiteral("θ = %1°").arg(int(theta)));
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
    QTest::addColumn<QStringList>("frequencies");  // f ahead, across, behind
    QTest::addColumn<QStringList>("wavelengths");
    QTest::newRow("light at rest") << true << 0.0 << QStringList{"1.0000", "1.0000", "1.0000"}
                                   << QStringList{"1.0000", "1.0000", "1.0000"}
                                   << QStringList{"1.0000", "1.0000", "1.0000"} << "ahead (0°)"
                                   << QStringList{"5.4508E+14 Hz", "5.4508E+14 Hz", "5.4508E+14 Hz"} << QStringList{"550.0 nm", "550.0 nm", "550.0 nm"};
    QTest::newRow("light 0.5") << true << 0.5 << QStringList{"1.7321", "0.8660", "0.5774"}
                               << QStringList{"2.0000", "1.0000", "0.6667"}
                               << QStringList{"1.5000", "1.0000", "0.5000"} << "ahead (0°)"
                               << QStringList{"9.4410E+14 Hz", "4.7205E+14 Hz", "3.1470E+14 Hz"} << QStringList{"317.5 nm", "635.1 nm", "952.6 nm"};
    QTest::newRow("light 0.99") << true << 0.99 << QStringList{"14.1067", "0.1411", "0.0709"}
                                << QStringList{"100.0000", "1.0000", "0.5025"}
                                << QStringList{"1.9900", "1.0000", "0.0100"} << "ahead (0°)"
                                << QStringList{"7.6893E+15 Hz", "7.6893E+13 Hz", "3.8639E+13 Hz"} << QStringList{"39.0 nm", "3898.8 nm", "7758.7 nm"};
    QTest::newRow("light -0.99, theta 0 behind") << true << -0.99 << QStringList{"0.0709", "0.1411", "14.1067"}
                                                 << QStringList{"0.5025", "1.0000", "100.0000"}
                                                 << QStringList{"0.0100", "1.0000", "1.9900"} << "behind (0°)"
                                                 << QStringList{"3.8639E+13 Hz", "7.6893E+13 Hz", "7.6893E+15 Hz"} << QStringList{"7758.7 nm", "3898.8 nm", "39.0 nm"};
    QTest::newRow("sound 0.5") << false << 0.5 << QStringList{"2.0000", "1.0000", "0.6667"} << QStringList{}
                               << QStringList{} << "ahead (0°)" << QStringList{"8.8000E+02 Hz", "4.4000E+02 Hz", "2.9333E+02 Hz"} << QStringList{"0.390 m", "0.780 m", "1.169 m"};
    QTest::newRow("sound 1") << false << 1.0 << QStringList{Dash, "1.0000", "0.5000"} << QStringList{} << QStringList{}
                             << "ahead (0°)" << QStringList{Dash, "4.4000E+02 Hz", "2.2000E+02 Hz"} << QStringList{Dash, "0.780 m", "1.559 m"};
    QTest::newRow("sound 2") << false << 2.0 << QStringList{Dash, "1.0000", "0.3333"} << QStringList{} << QStringList{}
                             << "ahead (0°)" << QStringList{Dash, "4.4000E+02 Hz", "1.4667E+02 Hz"} << QStringList{Dash, "0.780 m", "2.339 m"};
}

void DopplerScreenTest::directionTable()
{
    QFETCH(bool, light);
    QFETCH(double, beta);
    QFETCH(QStringList, ratios);
    QFETCH(QStringList, sourceMoving);
    QFETCH(QStringList, observerMoving);
    QFETCH(QString, aheadRow);
    QFETCH(QStringList, frequencies);
    QFETCH(QStringList, wavelengths);
    Screen screen;
    screen.set(light, beta, 0.0);
    const char* rows[3] = {"ahead", "across", "behind"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray row(rows[i]);
        QCOMPARE(screen.text(row + "RatioEdit"), ratios[i]);
        QCOMPARE(screen.text(row + "FrequencyEdit"), frequencies[i]);
        QCOMPARE(screen.text(row + "WavelengthEdit"), wavelengths[i]);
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
    QTest::addColumn<QString>("frequency");
    // The observer stays where the wave sent at 0 degrees reached it: behind
    // the source at beta 2 (which overtook its wave), so at 180 degrees for
    // light; ahead of it otherwise.
    QTest::newRow("sound 2 to light") << false << 2.0 << "β = 0.99" << -0.99 << "3.8639E+13 Hz";
    QTest::newRow("sound -1.5 to light") << false << -1.5 << "β = -0.99" << -0.99 << "3.8639E+13 Hz";
    QTest::newRow("sound 0.3 to light") << false << 0.3 << "β = 0.30" << -0.99 << "7.4282E+14 Hz";
    QTest::newRow("light 0.99 to sound") << true << 0.99 << "β = 0.99" << -2.0 << "4.4000E+04 Hz";
    QTest::newRow("light -0.42 to sound") << true << -0.42 << "β = -0.42" << -2.0 << "3.0986E+02 Hz";
}

void DopplerScreenTest::switchingTheWaveClampsBeta()
{
    QFETCH(bool, fromLight);
    QFETCH(double, beta);
    QFETCH(QString, after);
    QFETCH(double, minimum);
    QFETCH(QString, frequency);
    Screen screen;
    screen.set(fromLight, beta, 0.0);
    screen.click(fromLight ? "waveSoundRadio" : "waveLightRadio");
    QCOMPARE(screen.text("speedEdit"), after);
    TrackBar* speed = screen.slider("dopplerSpeedSlider");
    QCOMPARE(speed->minimum(), minimum);
    QCOMPARE(speed->maximum(), -minimum);
    QCOMPARE(screen.frame->beta(), aurivel::RoundToDecimals(speed->value(), 2));
    // Everything is rewritten for the new wave.
    QCOMPARE(screen.text("observedFrequencyEdit"), frequency);
    QCOMPARE(screen.text("emissionEdit"), fromLight ? QStringLiteral("f₀ = 440 Hz") : QStringLiteral("λ₀ = 550 nm"));
}

// The observer put at an offset from the source (pixels, y down) receives
// the wave sent at theta: straight above a source at beta 0.5 the one sent
// at 60 degrees (cos theta = beta), for light f = f0 / (gamma (1 - 1/4)).
void DopplerScreenTest::observerReceivesTheWaveSentAtTheta_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<double>("beta");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QString>("theta");
    QTest::addColumn<QString>("frequency");
    QTest::newRow("light 0.5, straight above") << true << 0.5 << QPointF(0, -200) << "θ = 60°" << "6.2940E+14 Hz";
    QTest::newRow("light -0.5, straight below") << true << -0.5 << QPointF(0, 200) << "θ = 120°" << "6.2940E+14 Hz";
    QTest::newRow("light 0.5, ahead") << true << 0.5 << QPointF(200, 0) << "θ = 0°" << "9.4410E+14 Hz";
    QTest::newRow("light 0.5, behind") << true << 0.5 << QPointF(-200, 0) << "θ = 180°" << "3.1470E+14 Hz";
    QTest::newRow("light at rest, 45 degrees") << true << 0.0 << QPointF(150, -150) << "θ = 45°" << "5.4508E+14 Hz";
    // At twice the speed of sound: nothing yet beside the source, the later
    // of two waves inside the cone (sent at 136.9 degrees).
    QTest::newRow("sound 2, beside") << false << 2.0 << QPointF(0, -100) << "θ = —" << Dash;
    QTest::newRow("sound 2, in the cone") << false << 2.0 << QPointF(-180, 45) << "θ = 137°" << "1.7876E+02 Hz";
}

void DopplerScreenTest::observerReceivesTheWaveSentAtTheta()
{
    QFETCH(bool, light);
    QFETCH(double, beta);
    QFETCH(QPointF, offset);
    QFETCH(QString, theta);
    QFETCH(QString, frequency);
    Screen screen;
    screen.set(light, beta, 0.0);
    screen.moveObserverBy(offset);
    QCOMPARE(screen.view()->observerCentre(), screen.view()->sourceCentre() + offset);
    QCOMPARE(screen.text("observerAngleEdit"), theta);
    QCOMPARE(screen.text("observedFrequencyEdit"), frequency);
    QCOMPARE(screen.frame->receiving(), frequency != Dash);
}

// Dragged with the mouse, while the animation runs, the observer goes
// anywhere in the view (not round the source) and stays there.
void DopplerScreenTest::observerDragsAnywhere()
{
    Screen screen;
    QVERIFY(screen.frame->animating());
    WavesView* view = screen.view();
    const QPoint from = view->observerCentre().toPoint();
    const QPoint to(view->width() - 30, 25);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    QCOMPARE(view->observerCentre(), QPointF(to));
    // Past the edge it stops at the edge.
    QTest::mousePress(view, Qt::LeftButton, {}, to);
    QTest::mouseMove(view, QPoint(view->width() + 50, -40));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() + 50, -40));
    QCOMPARE(view->observerCentre(), QPointF(view->width() - 1, 0));
    const double source = view->sourceCentre().x();
    QTRY_VERIFY_WITH_TIMEOUT(view->sourceCentre().x() != source, 10000);
    QCOMPARE(view->observerCentre(), QPointF(view->width() - 1, 0));
}

// Near the edges the slider puts the observer nearer, at the same angle:
// the readouts stay those of the angle set, and the observer in the view.
void DopplerScreenTest::angleSliderKeepsTheObserverInTheView_data()
{
    QTest::addColumn<double>("theta");
    QTest::addColumn<QString>("frequency");
    QTest::newRow("ahead") << 0.0 << "9.4410E+14 Hz";
    QTest::newRow("across") << 90.0 << "4.7205E+14 Hz";
    QTest::newRow("behind") << 180.0 << "3.1470E+14 Hz";
}

void DopplerScreenTest::angleSliderKeepsTheObserverInTheView()
{
    QFETCH(double, theta);
    QFETCH(QString, frequency);
    Screen screen;
    screen.set(true, 0.5, 45.0);
    WavesView* view = screen.view();
    // On until the source is within 10 pixels of the right edge.
    for (int i = 0; i < 2000 && view->sourceCentre().x() < view->width() - 10; ++i)
        screen.frame->advanceAnimation(0.01);
    QVERIFY(view->sourceCentre().x() >= view->width() - 10);
    screen.slider("observerAngleSlider")->setValue(theta);
    QCOMPARE(screen.text("observerAngleEdit"), QStringLiteral("θ = %1°").arg(int(theta)));
    QCOMPARE(screen.text("observedFrequencyEdit"), frequency);
    QVERIFY(QRectF(view->rect()).contains(view->observerCentre()));
}

// While the pointer holds the angle slider the animation does not move it
// (the user is placing the observer); let go, it shows theta again.
void DopplerScreenTest::heldAngleSliderStaysWhereHeld()
{
    Screen screen;
    screen.set(true, 0.5, 0.0);
    TrackBar* angle = screen.slider("observerAngleSlider");
    const QPoint at(angle->width() / 2, angle->height() / 2);
    QTest::mouseMove(angle, at);
    QTest::mousePress(angle, Qt::LeftButton, {}, at);
    const double held = angle->value();
    QVERIFY(held > 60.0 && held < 120.0);
    for (int i = 0; i < 10; ++i)
        screen.frame->advanceAnimation(0.25);
    QCOMPARE(angle->value(), held);
    QTest::mouseRelease(angle, Qt::LeftButton, {}, at);
    screen.frame->advanceAnimation(0.25);
    QCOMPARE(angle->value(), std::round(screen.frame->theta()));
    QVERIFY(angle->value() != held);
}

// The passing siren: the observer stands still above the line while the
// source goes by; the angle at emission of what it hears grows and the
// frequency falls, from above f0 to below it.
void DopplerScreenTest::frequencyFallsAsTheSourcePasses()
{
    Screen screen;
    screen.set(false, 0.5, 0.0);
    screen.moveObserverBy(QPointF(120, -60));
    const QPointF observer = screen.view()->observerCentre();
    const auto hertz = [&] { return screen.text("observedFrequencyEdit").split(' ').first().toDouble(); };
    double lastTheta = screen.frame->theta();
    double lastF = hertz();
    QVERIFY2(lastF > 440.0, qPrintable(screen.text("observedFrequencyEdit")));
    for (int i = 0; i < 24; ++i) {
        screen.frame->advanceAnimation(0.25);  // 0.375 periods, 8.4 pixels
        QCOMPARE(screen.view()->observerCentre(), observer);
        QVERIFY(screen.frame->theta() > lastTheta);
        QVERIFY(hertz() < lastF);
        lastTheta = screen.frame->theta();
        lastF = hertz();
    }
    QVERIFY2(lastF < 440.0, qPrintable(screen.text("observedFrequencyEdit")));
    QCOMPARE(screen.slider("observerAngleSlider")->value(), std::round(lastTheta));
}

// The view draws the fronts as the source sent them: along the line of
// motion they lie lambda apart, 45 pixels a rest period times gamma (1 - beta)
// ahead and gamma (1 + beta) behind for light (the moving clock runs slow),
// (1 -+ beta) for sound.
void DopplerScreenTest::frontsAreDrawnOneWavelengthApart_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("ahead");
    QTest::addColumn<double>("behind");
    QTest::newRow("light 0.5") << true << 0.5 << 25.98 << 77.94;
    QTest::newRow("light 0.6") << true << 0.6 << 22.5 << 90.0;
    QTest::newRow("light -0.5") << true << -0.5 << 25.98 << 77.94;
    QTest::newRow("sound 0.5") << false << 0.5 << 22.5 << 67.5;
    QTest::newRow("light at rest") << true << 0.0 << 45.0 << 45.0;
}

void DopplerScreenTest::frontsAreDrawnOneWavelengthApart()
{
    QFETCH(bool, light);
    QFETCH(double, beta);
    QFETCH(double, ahead);
    QFETCH(double, behind);
    Screen screen;
    screen.set(light, beta, 0.0);
    screen.moveObserverBy(QPointF(0, 0) - screen.view()->sourceCentre() + QPointF(20, 20));
    const QImage image = screen.drawn();
    const QPointF source = screen.view()->sourceCentre();
    const QList<double> xs = Crossings(image, int(source.y()) + 3, QColor(0x1E, 0x6F, 0xC8).rgb());
    QList<double> before, after;
    for (qsizetype i = 1; i < xs.size(); ++i) {
        const double gap = xs[i] - xs[i - 1];
        if (xs[i - 1] > source.x() + 40)
            after.append(gap);
        else if (xs[i] < source.x() - 40)
            before.append(gap);
    }
    QVERIFY2(after.size() >= 2 && before.size() >= 2, qPrintable(QString("%1 and %2 gaps").arg(after.size()).arg(before.size())));
    const double right = beta >= 0.0 ? ahead : behind;
    const double left = beta >= 0.0 ? behind : ahead;
    QVERIFY2(std::fabs(Median(after) - right) <= 1.0, qPrintable(QString("right of the source %1").arg(Median(after))));
    QVERIFY2(std::fabs(Median(before) - left) <= 1.0, qPrintable(QString("left of the source %1").arg(Median(before))));
}

// Beyond the speed of sound the Mach cone trails the source: its lines lie
// behind it, 150 pixels back at 150 tan 30° = 86.6 pixels above and below
// the line at beta 2; none ahead.
void DopplerScreenTest::machConeTrailsTheSource_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("spread");
    QTest::newRow("beta 2, moving right") << 2.0 << 86.6;
    QTest::newRow("beta -2, moving left") << -2.0 << 86.6;
    QTest::newRow("beta 1.25") << 1.25 << 200.0;  // 150 tan(arcsin 0.8)
}

void DopplerScreenTest::machConeTrailsTheSource()
{
    QFETCH(double, beta);
    QFETCH(double, spread);
    Screen screen;
    screen.set(false, beta, 90.0);
    screen.moveObserverBy(QPointF(0, 0) - screen.view()->sourceCentre() + QPointF(20, 20));
    const QImage image = screen.drawn();
    const QPointF source = screen.view()->sourceCentre();
    const int back = int(std::lround(source.x() - (beta > 0.0 ? 150.0 : -150.0)));
    const int front = int(std::lround(source.x() + (beta > 0.0 ? 150.0 : -150.0)));
    QList<double> rows, ahead;
    for (int y = 0; y < image.height(); ++y) {
        if (IsCone(image.pixel(back, y)))
            rows.append(y - source.y());
        if (IsCone(image.pixel(front, y)))
            ahead.append(y);
    }
    QVERIFY2(ahead.isEmpty(), "a cone line ahead of the source");
    QVERIFY(!rows.isEmpty());
    const double above = *std::min_element(rows.begin(), rows.end());
    const double below = *std::max_element(rows.begin(), rows.end());
    QVERIFY2(std::fabs(-above - spread) <= 2.5 && std::fabs(below - spread) <= 2.5,
             qPrintable(QString("cone at %1 and %2").arg(above).arg(below)));
}

// On a high-DPI screen the fronts are drawn row by row into the image, not
// stroked by the painter (whose pen is then wider than a pixel): the same
// rings, at every ratio of device pixels to the view's, as the painter
// draws them where a clip makes it draw them itself.
void DopplerScreenTest::frontsAtEveryPixelRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("light");
    QTest::addColumn<double>("beta");
    QTest::newRow("4K, light 0.5") << 3.0 << true << 0.5;
    QTest::newRow("2, sound 0.9") << 2.0 << false << 0.9;
    QTest::newRow("1.5, light -0.6") << 1.5 << true << -0.6;
    QTest::newRow("1.25, at rest") << 1.25 << true << 0.0;
    QTest::newRow("3, sound 2 (cone)") << 3.0 << false << 2.0;
}

void DopplerScreenTest::frontsAtEveryPixelRatio()
{
    QFETCH(double, ratio);
    QFETCH(bool, light);
    QFETCH(double, beta);
    Screen screen;
    screen.set(light, beta, 60.0);
    WavesView* view = screen.view();
    const auto paint = [&](bool clipped) {
        QImage image((QSizeF(view->size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        painter.setFont(view->font());
        if (clipped)
            painter.setClipRect(view->rect());
        view->paintPicture(painter, view->rect());
        return image;
    };
    const QImage rows = paint(false);
    const QImage stroked = paint(true);
    VerifyRingsAgree(CompareRings(stroked, rows, rows.rect()));
}

// What the window shows of the waves view is what a fresh paint of it
// shows, after ticks of the animation too, and after the explanation or a
// see-through widget lay over it for a while (run again with QT_SCALE_FACTOR=3, where a tick
// changes only what moved in the window's image, the fronts row by row,
// and a fresh paint is the painter's); a repaint of parts of the view
// changes nothing outside them.
void DopplerScreenTest::shownFrontsAsPaintedAfresh()
{
    WavePattern moved;  // outlives the screen that shows it
    Screen screen;
    screen.set(true, 0.5, 60.0);
    WavesView* view = screen.view();
    QApplication::processEvents();
    const QImage shown = StoredPixels(view);
    QImage fresh = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), fresh.size());
    VerifyRingsAgree(CompareRings(fresh, shown, shown.rect()));

    // Ticks of the animation, the observer moved between them, then the
    // sound beyond its speed (the Mach cone): nothing stays behind.
    const auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i) {
            screen.frame->advanceAnimation(0.15);
            QApplication::processEvents();
            QApplication::processEvents();
        }
        const QImage now = StoredPixels(view);
        const QImage again = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        VerifyRingsAgree(CompareRings(again, now, now.rect()));
        QVERIFY2(DifferentAwayFromFronts(again, now) <= 20,
                 qPrintable(QString("%1 pixels left behind").arg(DifferentAwayFromFronts(again, now))));
    };
    screen.frame->play();
    screen.frame->pause();
    ticks(6);
    screen.moveObserverBy(QPointF(-150, 90));
    ticks(6);
    screen.set(false, 1.6, 60.0);
    ticks(6);
    screen.set(true, 0.5, 60.0);
    // The explanation laid over the view while the fronts move on, then closed.
    QVERIFY(QMetaObject::invokeMethod(screen.frame.get(), "toggleExplanation"));
    for (int i = 0; i < 4; ++i) {
        screen.frame->advanceAnimation(0.15);
        QApplication::processEvents();
    }
    QVERIFY(QMetaObject::invokeMethod(screen.frame.get(), "toggleExplanation"));
    ticks(1);
    // The same with a see-through widget over a part of it.
    auto* over = new QLabel(QStringLiteral("WWWWWWWWWWWW"), view->parentWidget());
    over->setGeometry(QRect(view->geometry().topLeft() + QPoint(100, 100), QSize(200, 40)));
    over->show();
    for (int i = 0; i < 4; ++i) {
        screen.frame->advanceAnimation(0.15);
        QApplication::processEvents();
    }
    over->hide();
    ticks(1);
    delete over;

    // The fronts move on and only two parts of the view are painted at once.
    QApplication::processEvents();
    const QImage before = StoredPixels(view);
    moved.Width = view->width();
    moved.Height = view->height();
    moved.SourceX = view->sourceCentre().x();
    RestartPattern(moved, 0.5, 1.0);
    AdvancePattern(moved, 0.3);
    view->setPattern(&moved);
    const QRect parts[] = {{view->width() / 4, view->height() / 4, 120, 90},
                           {view->width() / 2, view->height() / 2, 120, 90}};
    view->repaint(QRegion(parts[0]) + QRegion(parts[1]));
    const QImage after = StoredPixels(view);
    QVERIFY(aurivel::testing::DifferentPixels(before, after) > 0);
    // Nothing changed outside them (a pixel more around each, where a
    // ratio of device pixels that is not whole rounds their edges outwards).
    const double ratio = after.devicePixelRatio();
    QRegion inside;
    for (const QRect& part : parts)
        inside += QRectF(QRectF(part).topLeft() * ratio, QRectF(part).size() * ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            changed += !inside.contains(QPoint(x, y)) && after.pixel(x, y) != before.pixel(x, y);
    QCOMPARE(changed, 0);
}

// The charts' curves at literal points: f/f0 against beta ahead and behind,
// against theta at beta 0.5 (a curve at a wrong angle or for the wrong
// direction fails).
void DopplerScreenTest::chartSamples_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<QString>("series");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("light ahead at 0.5") << true << "lightAheadRelativistic" << 0.5 << 1.7320508;
    QTest::newRow("light behind at 0.5") << true << "lightBehindRelativistic" << 0.5 << 0.5773503;
    QTest::newRow("light behind at -0.6") << true << "lightBehindRelativistic" << -0.6 << 2.0;
    QTest::newRow("ether source moving at 0.5") << true << "lightAheadSourceMoving" << 0.5 << 2.0;
    QTest::newRow("ether observer moving at 0.5") << true << "lightAheadObserverMoving" << 0.5 << 1.5;
    QTest::newRow("light at 60 degrees") << true << "lightAngleRelativistic" << 60.0 << 1.1547005;
    QTest::newRow("light at 90 degrees") << true << "lightAngleRelativistic" << 90.0 << 0.8660254;
    QTest::newRow("light at 150 degrees") << true << "lightAngleRelativistic" << 150.0 << 0.6043390;
    QTest::newRow("ether at 120 degrees") << true << "lightAngleSourceMoving" << 120.0 << 0.8;
    QTest::newRow("sound ahead at 0.5") << false << "soundAheadSourceMoving" << 0.5 << 2.0;
    QTest::newRow("sound behind at 1.5") << false << "soundBehindSourceMoving" << 1.5 << 0.4;
    QTest::newRow("sound at 30 degrees") << false << "soundAngleSourceMoving" << 30.0 << 1.7637079;
}

void DopplerScreenTest::chartSamples()
{
    QFETCH(bool, light);
    QFETCH(QString, series);
    QFETCH(double, x);
    QFETCH(double, y);
    Screen screen;
    screen.set(light, 0.5, 0.0);
    screen.click("chartsViewRadio");
    auto* curve = screen.frame->findChild<aurivel::toolkit::ChartSeries*>(series);
    QVERIFY(curve);
    const QVector<double>& xs = curve->xValues();
    const auto at = std::find_if(xs.begin(), xs.end(), [x](double v) { return std::fabs(v - x) < 1e-9; });
    QVERIFY(at != xs.end());
    QVERIFY2(std::fabs(curve->yValues().at(at - xs.begin()) - y) < 1e-6,
             qPrintable(QString::number(curve->yValues().at(at - xs.begin()), 'g', 10)));
}

// Each way of stopping the animation, and the way back.
void DopplerScreenTest::timerStops_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("resume");
    QTest::newRow("pause button") << "pause" << "play";
    QTest::newRow("chart view") << "charts" << "waves";
    QTest::newRow("screen hidden") << "hide" << "show";
    QTest::newRow("window minimised") << "minimise" << "restore";
    QTest::newRow("scaled view minimised") << "minimise view" << "restore view";
    QTest::newRow("window closed") << "close" << "show";
    QTest::newRow("screen destroyed") << "destroy" << "";
}

void DopplerScreenTest::timerStops()
{
    QFETCH(QString, stop);
    QFETCH(QString, resume);
    Screen screen;
    std::optional<ScaledView> scaled;
    if (stop == QLatin1String("minimise view")) {
        scaled.emplace(screen.frame.get());
        QVERIFY(scaled->exposed());
    }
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
        else if (action == "minimise")
            screen.frame->showMinimized();
        else if (action == "restore")
            screen.frame->showNormal();
        else if (action == "minimise view")
            scaled->view().showMinimized();
        else if (action == "restore view")
            scaled->view().showNormal();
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
    const int above = size.height() - 48;  // the toolbar on the bottom edge
    QCOMPARE(screen.get("dopplerToolBar")->geometry(), QRect(0, above, size.width(), 48));
    QCOMPARE(screen.get("dopplerControls")->geometry(), QRect(0, 0, 440, above));
    QCOMPARE(screen.get("dopplerViewArea")->geometry(), QRect(440, 0, size.width() - 440, above));
    QCOMPARE(screen.view()->size(), QSize(size.width() - 440, above - 40));
    QCOMPARE(screen.get("chartsView")->size(), screen.view()->size());
    // The source stays on the centre line, the observer inside the view.
    QCOMPARE(screen.view()->sourceCentre().y(), (above - 40) / 2.0);
    QVERIFY(screen.view()->rect().contains(screen.view()->observerCentre().toPoint()));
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
    // Over the view, leaving the toolbar free.
    QVERIFY(panel->geometry().bottom() < screen.get("dopplerToolBar")->geometry().top());
    const QString text = panel->property("html").toString();
    for (const char* formula : {"1 − β cos θ", "γ = 1/√(1 − β²)", "arcsin(1/|β|)", "reverse order", "λ/λ₀ − 1", "√((1 + β)/(1 − β))"})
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

// Undo and redo step through the changes a user made, one drag one step;
// reset goes back to the start settings as one more step.
void DopplerScreenTest::undoRedoReset()
{
    Screen screen;
    screen.frame->pause();
    auto* history = screen.frame->history();
    const QPointF start = screen.view()->observerCentre();
    screen.click("waveSoundRadio");
    screen.slider("dopplerSpeedSlider")->setValue(1.5);
    WavesView* view = screen.view();
    const QPoint to(60, 50);
    QTest::mousePress(view, Qt::LeftButton, {}, start.toPoint());
    QTest::mouseMove(view, QPoint(100, 100));
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    QCOMPARE(history->stack()->count(), 3);
    history->undoAction()->trigger();
    QCOMPARE(view->observerCentre(), start);
    QCOMPARE(screen.text("speedEdit"), QStringLiteral("β = 1.50"));
    history->undoAction()->trigger();
    QCOMPARE(screen.text("speedEdit"), QStringLiteral("β = 0.50"));
    QVERIFY(!screen.frame->light());
    history->redoAction()->trigger();
    history->redoAction()->trigger();
    QCOMPARE(view->observerCentre(), QPointF(to));
    QVERIFY(screen.get("resetButton")->isEnabled());
    screen.get<QAbstractButton>("resetButton")->click();
    QVERIFY(screen.frame->light());
    QCOMPARE(screen.text("speedEdit"), QStringLiteral("β = 0.50"));
    QCOMPARE(screen.text("emissionEdit"), QStringLiteral("λ₀ = 550 nm"));
    QCOMPARE(view->observerCentre(), start);
    history->undoAction()->trigger();
    QCOMPARE(view->observerCentre(), QPointF(to));
}

// The history's and the take-away's shortcuts act on the shown screen.
void DopplerScreenTest::shortcuts_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("speed");       // beta shown after the keys
    QTest::addColumn<QString>("clipboard");   // what the clipboard then holds
    QTest::newRow("undo") << QKeySequence(QStringLiteral("Ctrl+Z")) << "β = 0.50" << "";
    QTest::newRow("reset") << QKeySequence(QStringLiteral("Ctrl+R")) << "β = 0.50" << "";
    QTest::newRow("undo, redo") << QKeySequence(QStringLiteral("Ctrl+Z, Ctrl+Y")) << "β = 0.80" << "";
    QTest::newRow("copy values") << QKeySequence(QStringLiteral("Ctrl+Shift+C")) << "β = 0.80" << "β\t0.80\n";
    QTest::newRow("copy image") << QKeySequence(QStringLiteral("Ctrl+Shift+I")) << "β = 0.80" << "image";
}

void DopplerScreenTest::shortcuts()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, speed);
    QFETCH(QString, clipboard);
    Screen screen;
    screen.frame->pause();
    screen.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.frame.get()));
    QApplication::clipboard()->clear();
    screen.slider("dopplerSpeedSlider")->setValue(0.8);
    QCOMPARE(screen.text("speedEdit"), QStringLiteral("β = 0.80"));
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(screen.frame.get(), keys[i].key(), keys[i].keyboardModifiers());
    QCOMPARE(screen.text("speedEdit"), speed);
    if (clipboard == "image")
        QCOMPARE(QApplication::clipboard()->image().size(), screen.view()->size());
    else if (!clipboard.isEmpty())
        QVERIFY2(QApplication::clipboard()->text().contains(clipboard), qPrintable(QApplication::clipboard()->text()));
}

// A typed value goes through the slider's own path; a bad one is refused
// with its reason and changes nothing.
void DopplerScreenTest::typedValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reason");
    QTest::newRow("beta") << "speedEdit" << "-0.734" << "β = -0.73" << "";
    QTest::newRow("beta too fast") << "speedEdit" << "1.2" << "β = 0.50" << "β lies between -0.99 and 0.99";
    QTest::newRow("beta not a number") << "speedEdit" << "fast" << "β = 0.50" << "'fast' is not a number";
    QTest::newRow("beta empty") << "speedEdit" << " " << "β = 0.50" << "Type a number first";
    QTest::newRow("beta out of range") << "speedEdit" << "1e400" << "β = 0.50"
                                       << "'1e400' is a number out of range: β lies between -0.99 and 0.99";
    QTest::newRow("theta") << "observerAngleEdit" << "120" << "θ = 120°" << "";
    QTest::newRow("theta beyond") << "observerAngleEdit" << "200" << "θ = 0°" << "θ lies between 0 and 180";
    QTest::newRow("wavelength") << "emissionEdit" << "700" << "λ₀ = 700 nm" << "";
    QTest::newRow("wavelength too short") << "emissionEdit" << "300" << "λ₀ = 550 nm" << "λ₀ lies between 380 and 780";
}

void DopplerScreenTest::typedValues()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, reason);
    Screen screen;
    screen.frame->pause();
    auto* edit = screen.get<QLineEdit>(qPrintable(field));
    const QString before = screen.text("observedFrequencyEdit");
    QTest::mouseDClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // The animation's ticks leave the text being typed alone.
    screen.frame->advanceAnimation(0.2);
    QCOMPARE(edit->text(), typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(screen.get<QLabel>("typedValueMessage")->text(), reason);
    if (!reason.isEmpty()) {
        QCOMPARE(screen.frame->history()->stack()->count(), 0);
        QCOMPARE(screen.text("observedFrequencyEdit"), before);
        QTest::keyClick(edit, Qt::Key_Escape);
    }
    QCOMPARE(edit->text(), shown);
}

// The view shown, saved as PNG (its size and twice) and SVG, and the
// readouts as labelled lines.
void DopplerScreenTest::takeAway_data()
{
    QTest::addColumn<bool>("charts");
    QTest::newRow("waves") << false;
    QTest::newRow("charts") << true;
}

void DopplerScreenTest::takeAway()
{
    QFETCH(bool, charts);
    Screen screen;
    screen.set(true, 0.5, 90.0);
    if (charts)
        screen.click("chartsViewRadio");
    QTemporaryDir dir;
    auto* exporter = screen.frame->viewExport();
    const QSize size = charts ? screen.get("chartsView")->size() : screen.view()->size();
    QCOMPARE(exporter->saveImage(dir.filePath("view.png"), 2), QString());
    QCOMPARE(QImage(dir.filePath("view.png")).size(), size * 2);
    QCOMPARE(exporter->saveImage(dir.filePath("view.svg")), QString());
    QFile svg(dir.filePath("view.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains(charts ? "f/f" : "<svg"));
    exporter->copyValues();
    const QString lines = QApplication::clipboard()->text();
    for (const char* line : {"β\t0.50\n", "γ\t1.155\n", "θ\t90\n", "f\t4.7205E+14\tHz\n", "z\t0.155\n",
                             "ahead (0°)\t1.7321\t9.4410E+14\tHz\t317.5\tnm\t2.0000\t1.5000\n"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), qPrintable(lines));
}

QTEST_MAIN(DopplerScreenTest)
#include "test_doppler_screen.moc"
