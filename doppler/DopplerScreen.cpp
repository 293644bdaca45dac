/*
 * Builds and runs the Doppler screen: a left column of controls, a right area showing either the
 * animated wave fronts or the two ratio charts of the chosen wave, and a bottom toolbar of
 * history, export and typed-value messages. Handlers change β, the emission or the observer's
 * place, then call rewrite. rewrite restarts the shared front pattern, may take θ anew from the
 * wave reaching the observer, rewrites readouts and table, updates the view and redraws shown
 * charts; most handlers then record an undo step. While playing with the waves shown, a timer
 * advances the pattern by the elapsed clock. settings and writeSettings carry the state as six
 * numbers.
 */
#include "doppler/DopplerScreen.h"

#include "text/NumberText.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Chart.h"
#include "toolkit/Colours.h"
#include "toolkit/ExplanationPanel.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/ScreenLook.h"
#include "toolkit/TrackBar.h"
#include "toolkit/Translation.h"
#include "toolkit/TypedEntry.h"
#include "toolkit/ViewExport.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QPicture>
#include <QToolButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <cmath>
#include <numbers>
#include <vector>

namespace aurivel::doppler {

using namespace aurivel::toolkit;
using namespace aurivel::colours;

namespace {

// The right area starts at this x, and the group boxes inside the column are 16 pixels narrower,
// 424.
constexpr int LeftColumnWidth = 440;
// The band at the top of the right area holds the view radios, the play button and the animation
// speed. The waves view and the charts start below it.
constexpr int ViewBarHeight = 40;
// The column and the right area end this far above the bottom edge. The toolbar fills the strip.
constexpr int ToolBarHeight = 48;
constexpr double ObserverMargin = 12.0;     // pixels the slider keeps the observer inside the view
constexpr int AnimationInterval = 16;       // milliseconds, about 60 frames a second
constexpr int LongestInterval = 66;         // milliseconds: never fewer than 15 frames a second
// animationTick sets the timer interval to the last paint time divided by this share. For example,
// 3 ms of painting gives a 30 ms interval.
constexpr double PaintShare = 0.10;         // of the time, at most, spent painting the waves
constexpr double ReadoutPeriod = 0.1;       // seconds between two writes of the readouts while playing
// advanceAnimation moves the pattern by seconds × 1.5 × the animation speed. For example, a 16 ms
// tick at speed 2 advances 0.048 of a rest period.
constexpr double PeriodsPerSecond = 1.5;    // rest periods shown per second at speed 1
constexpr double LongestTick = 0.1;         // seconds: a stalled clock does not make the fronts jump
// Set as m_pattern.Spacing in buildRightArea. followObserver multiplies it by β and the wave's
// delay to place the emission point.
constexpr double FrontSpacing = 45.0;       // pixels between fronts at rest

const QColor FrontBlue(0x1E, 0x6F, 0xC8);        // the fronts, the classic curves
const QColor ObserverMovingBlue(0x5F, 0xB4, 0xF0);  // the second classic curve
// Fills the swatches, and colours the observer, when the wavelength seen is outside the visible
// band or there is none.
const QColor NeutralSwatch(0xE0, 0xE0, 0xE0);

// The text written wherever a value does not exist, in readouts, table cells and swatches.
const QString Undefined = QStringLiteral("\u2014");

// Number formatting returns std::string, and the widgets take QString.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// The screen's font at 12 pixels, bold where asked; the family is the program's.
QFont screenFont(const QWidget* widget, bool bold = false)
{
    QFont font = widget->font();
    // A pixel size rather than a point size keeps the text at 12 device pixels whatever the
    // screen's DPI.
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

// The screen's looks: the design font at 12 pixels in dark olive green, and
// value boxes on a light grey that fill their own rectangle.
const toolkit::Look TextLook{false, DarkOliveGreen, false, false, 12};
// Differs from TextLook only in its first flag. The group box titles use it.
const toolkit::Look BoldLook{true, DarkOliveGreen, false, false, 12};
// The colour defaults to the screen's text colour. The classic columns pass FrontBlue, so their
// numbers match the dashed classic curves.
toolkit::BoxLook ValueLook(const QColor& colour = DarkOliveGreen)
{
    return {{false, colour, false, false, 12}, true, QColor(0xFA, 0xFA, 0xFA), true};
}

// A colour swatch: the colour itself, or a grey box saying "UV" or "IR".
QLabel* swatch(QWidget* parent, const char* name, QRect geometry, const QString& accessible)
{
    auto* l = toolkit::MakeCaption(parent, name, QString(), geometry, TextLook, Qt::AlignCenter);
    // Without auto-fill the palette's Window colour set by paintSwatch would not be drawn behind
    // the label.
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    l->setAccessibleName(accessible);
    return l;
}

// NaN: no wave, no colour.
void paintSwatch(QLabel* swatch, double nanometres)
{
    // There are three cases. A visible wavelength gives its colour and no text. NaN gives grey
    // with Undefined. Outside the band gives grey with "UV" or "IR", by band.
    const SpectrumColour c = WavelengthColour(nanometres);
    const bool visible = c.Band == SpectrumBand::Visible;
    const QColor colour = visible ? QColor(c.Colour.Red, c.Colour.Green, c.Colour.Blue) : NeutralSwatch;
    swatch->setText(visible                               ? QString()
                    : std::isnan(nanometres)              ? Undefined
                    : c.Band == SpectrumBand::Ultraviolet ? QStringLiteral("UV")
                                                          : QStringLiteral("IR"));
    // Leaves the palette alone when the colour is already set. The animation rewrites the readouts
    // ten times a second, and most writes keep the same colour.
    if (swatch->palette().color(QPalette::Window) == colour)
        return;
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
}

// This is the same band test as paintSwatch, with the caller choosing the colour outside the
// visible band. It colours the observer in the waves view.
QColor spectrumColour(double nanometres, const QColor& outside)
{
    const SpectrumColour c = WavelengthColour(nanometres);
    return c.Band == SpectrumBand::Visible ? QColor(c.Colour.Red, c.Colour.Green, c.Colour.Blue) : outside;
}

void nameForAccessibility(QWidget* widget, const QString& name)
{
    // The name is set only when it differs, so the rewrite after every slider step does not set
    // the same name again.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

// The three directions of the table, in degrees.
constexpr std::array<double, 3> TableAngles = {0.0, 90.0, 180.0};

// Four decimals, as the third argument gives the decimals. An empty ratio shows Undefined.
QString ratioText(std::optional<double> ratio) { return ratio ? qs(FormatFixed(*ratio, 6, 4)) : Undefined; }

QString frequencyText(std::optional<double> hertz)
{
    // Frequencies span many decades, so they take the exponent form with the unit appended. An
    // empty value shows Undefined.
    return hertz ? qs(FormatExponent(*hertz, 5, 2)) + QStringLiteral(" Hz") : Undefined;
}

// Light in nm, sound in m.
QString wavelengthText(WaveKind wave, std::optional<double> wavelength)
{
    // An empty wavelength, as when the observer receives no wave, shows Undefined for light and
    // sound alike.
    if (!wavelength)
        return Undefined;
    // Light is given in nanometres with one decimal, for example "550.0 nm".
    if (wave == WaveKind::Light)
        return qs(FormatFixed(*wavelength, 6, 1)) + QStringLiteral(" nm");
    // Below a millimetre three decimals would leave no digit: the
    // significant ones in the exponent form of the frequencies.
    if (*wavelength < 1e-3)
        return qs(FormatExponent(*wavelength, 5, 2)) + QStringLiteral(" m");
    // At a millimetre or more, sound is given in metres with three decimals, for example "0.500
    // m".
    return qs(FormatFixed(*wavelength, 5, 3)) + QStringLiteral(" m");
}

// A typed value for `slider`, rounded to its step as a drag would leave it:
// applied through `apply`, or the reason it is not.
QString TakeTyped(const QString& text, TrackBar* slider, int decimals, const QString& name,
                  const std::function<void(double)>& apply)
{
    // decimals may be -1, as takeEmission passes for sound's 10 Hz step. It reaches
    // RoundToDecimals unchanged, while the range texts use at least 0 decimals.
    const int shown = std::max(0, decimals);
    aurivel::toolkit::TypedRule rule;
    rule.name = name;
    rule.low = slider->minimum();
    rule.high = slider->maximum();
    rule.lowText = qs(FormatFixed(slider->minimum(), 5, shown));
    // The limits come from the slider, so the refusal text matches the range the slider itself
    // allows.
    rule.highText = qs(FormatFixed(slider->maximum(), 5, shown));
    QString reason;
    // On failure, ReadTypedNumber returns nothing and fills reason, which goes back to the caller
    // as the text to show.
    const std::optional<double> typed = aurivel::toolkit::ReadTypedNumber(text, rule, reason);
    if (!typed)
        return reason;
    const double value = RoundToDecimals(*typed, decimals);
    // The range is checked after rounding. For β with a top of 0.99, typed 0.994 rounds to 0.99
    // and is taken, while 0.996 rounds to 1.00 and is refused. NaN fails this test as well.
    if (!(value >= slider->minimum() && value <= slider->maximum()))
        return aurivel::toolkit::TypedRangeText(rule);
    apply(value);
    // An empty text tells the caller the value was taken.
    return QString();
}

QVector<double> samples(double from, double to, double step)
{
    QVector<double> xs;
    // lround keeps a quotient such as 197.9999 from losing its last point to truncation.
    const int n = static_cast<int>(std::lround((to - from) / step));
    xs.reserve(n + 1);
    for (int i = 0; i <= n; ++i)
        xs.append(RoundToDecimals(from + i * step, 2));
    return xs;
}

// Calls ratio at every x. A missing ratio becomes NaN, so the series keeps one y for each x.
template <class Ratio>
QVector<double> curve(const QVector<double>& xs, Ratio ratio)
{
    QVector<double> ys;
    ys.reserve(xs.size());
    for (double x : xs) {
        const std::optional<double> r = ratio(x);
        ys.append(r ? *r : std::numeric_limits<double>::quiet_NaN());
    }
    return ys;
}

}  // namespace

// ============================================================ DopplerScreen

DopplerScreen::DopplerScreen(QObject* owner) : SimulationFrame(owner, QSize(1280, 752), "DopplerScreen")
{
    // buildDesign makes every widget that selectWave and rewrite write to, so it comes first.
    buildDesign();
    selectWave(WaveKind::Light);
    // FrameResized sizes the waves view and the pattern. placeObserver needs both, since the
    // observer's distance comes from the view's size.
    FrameResized();
    placeObserver(0.0);  // theta starts at 0
    buildTools();
    finishTexts();
}

DopplerScreen::~DopplerScreen()
{
    // The base class hides the view on its way out: nothing of this class may
    // run by then.
    disconnect(m_wavesView, nullptr, this, nullptr);
    // Stopping the timer keeps animationTick from running on a screen being taken apart.
    m_timer->stop();
}

void DopplerScreen::buildDesign()
{
    setFont(screenFont(this));
    setAutoFillBackground(true);

    QAbstractButton* const button = makeExplanationButton();
    button->setAccessibleName(button->toolTip());
    connect(button, &QAbstractButton::clicked, this, &DopplerScreen::toggleExplanation);

    auto* column = new QFrame(this);
    column->setObjectName(QStringLiteral("dopplerControls"));
    column->setFrameShape(QFrame::StyledPanel);
    // The column gets the full height here. FrameResized later shortens it to end above the
    // toolbar.
    column->setGeometry(0, 0, LeftColumnWidth, height());
    m_leftColumn = column;
    buildLeftColumn(column);

    m_toolBar = new QWidget(this);
    m_toolBar->setObjectName(QStringLiteral("dopplerToolBar"));
    m_toolBar->setAutoFillBackground(true);
    m_toolBar->setGeometry(0, height() - ToolBarHeight, width(), ToolBarHeight);

    m_rightArea = new QWidget(this);
    m_rightArea->setObjectName(QStringLiteral("dopplerViewArea"));
    m_rightArea->setGeometry(LeftColumnWidth, 0, width() - LeftColumnWidth, height());
    buildRightArea(m_rightArea);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("animationTimer"));
    // 16 ms to start; animationTick lengthens it when painting is slow.
    m_timer->setInterval(AnimationInterval);
    connect(m_timer, &QTimer::timeout, this, &DopplerScreen::animationTick);

    // Made after the column and the right area, so as a later sibling widget it is stacked above
    // them when shown.
    buildExplanation();
    // Comes last, since every widget it chains must exist.
    setTabOrderOfControls();
}

void DopplerScreen::buildLeftColumn(QWidget* column)
{
    constexpr int GroupWidth = LeftColumnWidth - 16;

    QGroupBox* wave =
        toolkit::MakeGroupBox(column, "waveGroup", QStringLiteral("Wave"), QRect{8, 8, GroupWidth, 72}, BoldLook);
    m_lightRadio = toolkit::MakeRadioButton(wave, "waveLightRadio", QRect{12, 22, 300, 22},
                                            QStringLiteral("Light (relativistic)"), TextLook);
    m_soundRadio = toolkit::MakeRadioButton(wave, "waveSoundRadio", QRect{12, 46, 300, 22},
                                            QStringLiteral("Sound in still air (classic)"), TextLook);
    // The group makes the two radios exclusive.
    auto* waves = new QButtonGroup(wave);
    waves->addButton(m_lightRadio);
    waves->addButton(m_soundRadio);
    m_lightRadio->setChecked(true);
    // clicked, unlike toggled, is not emitted by setChecked. The calls in selectWave therefore do
    // not run the handler again.
    connect(m_lightRadio, &QRadioButton::clicked, this, &DopplerScreen::selectLight);
    connect(m_soundRadio, &QRadioButton::clicked, this, &DopplerScreen::selectSound);

    QGroupBox* source =
        toolkit::MakeGroupBox(column, "sourceGroup", QStringLiteral("Source"), QRect{8, 88, GroupWidth, 122}, BoldLook);
    m_speedField.value = toolkit::MakeValueBox(source, "speedEdit", QRect{12, 24, 100, 22}, ValueLook(),
                                               QStringLiteral("speed of the source β, readout"));
    // selectWave redesigns this slider from m_beta and the wave's limit, so the range and value
    // given here are replaced straight away.
    m_speedField.slider = toolkit::MakeSlider(source, "dopplerSpeedSlider", QRect{120, 25, 190, 20}, -0.99, 0.99, 0.01,
                                              0.5, QStringLiteral("speed of the source β"));
    m_gammaEdit = toolkit::MakeValueBox(source, "gammaEdit", QRect{320, 24, 92, 22}, ValueLook(),
                                        QStringLiteral("Lorentz factor γ"));
    m_emissionField.value = toolkit::MakeValueBox(source, "emissionEdit", QRect{12, 56, 100, 22}, ValueLook());
    // The same holds here: selectWave redesigns it for wavelengths (light) or frequencies (sound).
    m_emissionField.slider =
        toolkit::MakeSlider(source, "emissionSlider", QRect{120, 57, 190, 20}, 380.0, 780.0, 1.0, 550.0);
    m_emittedSwatch = swatch(source, "emittedColourSwatch", {320, 56, 92, 22}, QStringLiteral("emitted colour"));
    m_emissionDerivedLabel =
        toolkit::MakeCaption(source, "emissionDerivedLabel", QString(), QRect{12, 88, 150, 22}, TextLook);
    m_emissionDerivedEdit = toolkit::MakeValueBox(source, "emissionDerivedEdit", QRect{170, 88, 140, 22}, ValueLook());
    connect(m_speedField.slider, &TrackBar::tracking, this, &DopplerScreen::speedSliderTracking);
    connect(m_emissionField.slider, &TrackBar::tracking, this, &DopplerScreen::emissionSliderTracking);

    QGroupBox* observer = toolkit::MakeGroupBox(column, "observerGroup", QStringLiteral("Observer"),
                                                QRect{8, 218, GroupWidth, 140}, BoldLook);
    m_angleField.value = toolkit::MakeValueBox(observer, "observerAngleEdit", QRect{12, 24, 100, 22}, ValueLook(),
                                               QStringLiteral("angle of the observer θ, readout"));
    // It runs from 0 to 180 degrees in whole degrees, the range followObserver clamps θ into.
    m_angleField.slider = toolkit::MakeSlider(observer, "observerAngleSlider", QRect{120, 25, 190, 20}, 0.0, 180.0, 1.0,
                                              0.0, QStringLiteral("angle of the observer θ"));
    connect(m_angleField.slider, &TrackBar::tracking, this, &DopplerScreen::observerAngleSliderTracking);
    toolkit::MakeCaption(observer, "observedFrequencyLabel", QStringLiteral("frequency f at θ"), QRect{12, 54, 150, 22},
                         TextLook);
    m_frequencyEdit = toolkit::MakeValueBox(observer, "observedFrequencyEdit", QRect{170, 54, 140, 22}, ValueLook(),
                                            QStringLiteral("observed frequency f at angle θ"));
    toolkit::MakeCaption(observer, "observedWavelengthLabel", QStringLiteral("wavelength λ at θ"),
                         QRect{12, 80, 150, 22}, TextLook);
    m_wavelengthEdit = toolkit::MakeValueBox(observer, "observedWavelengthEdit", QRect{170, 80, 140, 22}, ValueLook(),
                                             QStringLiteral("observed wavelength λ at angle θ"));
    toolkit::MakeCaption(observer, "redShiftLabel", QStringLiteral("red shift z = λ/λ₀ − 1"), QRect{12, 106, 150, 22},
                         TextLook);
    m_redShiftEdit = toolkit::MakeValueBox(observer, "redShiftEdit", QRect{170, 106, 140, 22}, ValueLook(),
                                           QStringLiteral("red shift z at angle θ"));
    m_observedSwatchLabel = toolkit::MakeCaption(observer, "observedColourLabel", QStringLiteral("colour seen"),
                                                 QRect{320, 54, 92, 22}, TextLook, Qt::AlignCenter);
    m_observedSwatch = swatch(observer, "observedColourSwatch", {320, 80, 92, 48}, QStringLiteral("colour seen at angle θ"));

    QGroupBox* table = toolkit::MakeGroupBox(column, "directionsGroup", QStringLiteral("Ahead, across, behind"),
                                             QRect{8, 366, GroupWidth, 258}, BoldLook);
    // Columns: direction, f/f0, f, lambda.
    constexpr int X[4] = {12, 112, 196, 316};
    // These are the left edges and widths of the four columns. For example, the ratio column runs
    // from 112 to 192.
    constexpr int W[4] = {96, 80, 116, 96};
    toolkit::MakeCaption(table, "ratioColumnLabel", QStringLiteral("f/f₀"), QRect{X[1], 22, W[1], 22}, TextLook,
                         Qt::AlignCenter);
    toolkit::MakeCaption(table, "frequencyColumnLabel", QStringLiteral("f"), QRect{X[2], 22, W[2], 22}, TextLook,
                         Qt::AlignCenter);
    toolkit::MakeCaption(table, "wavelengthColumnLabel", QStringLiteral("λ"), QRect{X[3], 22, W[3], 22}, TextLook,
                         Qt::AlignCenter);
    const char* rowNames[3] = {"aheadRowLabel", "acrossRowLabel", "behindRowLabel"};
    const char* ratioNames[3] = {"aheadRatioEdit", "acrossRatioEdit", "behindRatioEdit"};
    const char* frequencyNames[3] = {"aheadFrequencyEdit", "acrossFrequencyEdit", "behindFrequencyEdit"};
    const char* wavelengthNames[3] = {"aheadWavelengthEdit", "acrossWavelengthEdit", "behindWavelengthEdit"};
    for (int i = 0; i < 3; ++i) {
        // Rows sit 26 pixels apart, at y 46, 72 and 98.
        const int y = 46 + 26 * i;
        m_frontRowLabels[i] = toolkit::MakeCaption(table, rowNames[i], QString(), QRect{X[0], y, W[0], 22}, TextLook);
        m_tableRatio[i] = toolkit::MakeValueBox(table, ratioNames[i], QRect{X[1], y, W[1], 22}, ValueLook());
        m_tableFrequency[i] = toolkit::MakeValueBox(table, frequencyNames[i], QRect{X[2], y, W[2], 22}, ValueLook());
        m_tableWavelength[i] = toolkit::MakeValueBox(table, wavelengthNames[i], QRect{X[3], y, W[3], 22}, ValueLook());
    }

    m_classicBlock = new QWidget(table);
    m_classicBlock->setObjectName(QStringLiteral("classicPredictions"));
    // The block sits below the three rows, at y 126. Its 126 pixels end at 252, inside the group's
    // 258, which selectWave keeps only for light.
    m_classicBlock->setGeometry(0, 126, GroupWidth, 126);
    toolkit::MakeCaption(m_classicBlock, "classicTitleLabel",
                         QStringLiteral("Classic predictions for light in an ether, f/f₀:"), QRect{12, 0, 400, 22},
                         TextLook);
    toolkit::MakeCaption(m_classicBlock, "sourceMovingColumnLabel", QStringLiteral("source moving"),
                         QRect{112, 24, 146, 22}, TextLook, Qt::AlignCenter);
    toolkit::MakeCaption(m_classicBlock, "observerMovingColumnLabel", QStringLiteral("observer moving"),
                         QRect{266, 24, 146, 22}, TextLook, Qt::AlignCenter);
    const char* classicRowNames[3] = {"aheadClassicRowLabel", "acrossClassicRowLabel", "behindClassicRowLabel"};
    const char* sourceNames[3] = {"aheadSourceMovingEdit", "acrossSourceMovingEdit", "behindSourceMovingEdit"};
    const char* observerNames[3] = {"aheadObserverMovingEdit", "acrossObserverMovingEdit", "behindObserverMovingEdit"};
    for (int i = 0; i < 3; ++i) {
        const int y = 48 + 26 * i;
        toolkit::MakeCaption(m_classicBlock, classicRowNames[i], QString(), QRect{X[0], y, W[0], 22}, TextLook);
        // These boxes take FrontBlue text, matching the dashed classic curves on the charts.
        m_tableSourceMoving[i] = toolkit::MakeValueBox(m_classicBlock, sourceNames[i], QRect{112, y, 146, 22},
                                                       ValueLook(FrontBlue), QString());
        m_tableObserverMoving[i] = toolkit::MakeValueBox(m_classicBlock, observerNames[i], QRect{266, y, 146, 22},
                                                         ValueLook(FrontBlue), QString());
    }
}

void DopplerScreen::buildRightArea(QWidget* area)
{
    m_wavesRadio =
        toolkit::MakeRadioButton(area, "wavesViewRadio", QRect{12, 9, 80, 22}, QStringLiteral("Waves"), TextLook);
    m_chartsRadio =
        toolkit::MakeRadioButton(area, "chartsViewRadio", QRect{96, 9, 80, 22}, QStringLiteral("Charts"), TextLook);
    auto* views = new QButtonGroup(area);
    views->addButton(m_wavesRadio);
    views->addButton(m_chartsRadio);
    // Waves are the view at start, so the charts stay hidden until chosen.
    m_wavesRadio->setChecked(true);
    connect(m_wavesRadio, &QRadioButton::clicked, this, &DopplerScreen::showWaves);
    connect(m_chartsRadio, &QRadioButton::clicked, this, &DopplerScreen::showCharts);

    // The text names the action a click takes. play and pause switch it.
    m_playButton = new QPushButton(QStringLiteral("Pause"), area);
    m_playButton->setObjectName(QStringLiteral("playPauseButton"));
    m_playButton->setGeometry(190, 6, 90, 28);
    m_playButton->setFont(screenFont(area, true));
    m_playButton->setAccessibleName(QStringLiteral("Play or pause the animation"));
    aurivel::toolkit::SetTextColour(m_playButton, DarkOliveGreen);
    connect(m_playButton, &QPushButton::clicked, this, &DopplerScreen::togglePlaying);

    toolkit::MakeCaption(area, "animationSpeedLabel", QStringLiteral("Animation speed"), QRect{296, 9, 120, 22},
                         TextLook);
    m_animationSpeedField.slider = toolkit::MakeSlider(area, "animationSpeedSlider", QRect{420, 10, 160, 20}, 0.1, 2.0,
                                                       0.1, 1.0, QStringLiteral("Animation speed"));
    m_animationSpeedField.value = toolkit::MakeValueBox(area, "animationSpeedEdit", QRect{588, 9, 64, 22}, ValueLook(),
                                                        QStringLiteral("animation speed, readout"));
    connect(m_animationSpeedField.slider, &TrackBar::tracking, this, &DopplerScreen::animationSpeedSliderTracking);
    // Called once so the readout shows the slider's starting speed before any drag.
    animationSpeedSliderTracking();

    m_wavesView = new WavesView(area);
    m_wavesView->setObjectName(QStringLiteral("wavesView"));
    m_wavesView->setAccessibleName(QStringLiteral("Wave fronts of the moving source; drag the observer"));
    // The view draws from the screen's own pattern through this pointer. Setting Spacing after
    // setPattern still reaches the view.
    m_wavesView->setPattern(&m_pattern);
    m_pattern.Spacing = FrontSpacing;
    connect(m_wavesView, &WavesView::observerMoved, this, &DopplerScreen::moveObserver);
    // Showing or hiding the view, by the radios or the window, decides whether the timer runs.
    connect(m_wavesView, &WavesView::shownOrHidden, this, &DopplerScreen::runOrStopAnimation);

    m_chartsView = new QWidget(area);
    m_chartsView->setObjectName(QStringLiteral("chartsView"));
    m_chartsView->hide();
    buildCharts(m_chartsView);
}

void DopplerScreen::buildCharts(QWidget* parent)
{
    // The four charts stack in one column. selectWave hides the two of the other wave, so the
    // shown pair shares the height.
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const QString ratioTitle = QStringLiteral("f/f₀");

    // This sets up what all four charts share: a ratio axis on the left with "0.##" labels, and a
    // legend.
    const auto makeChart = [&](const char* name, const QString& title, const QString& bottom, double increment,
                               const QString& pattern) {
        auto* chart = new Chart(parent);
        chart->setObjectName(QLatin1String(name));
        chart->setTitle(title);
        chart->bottomAxis()->setTitle(bottom);
        chart->bottomAxis()->setIncrement(increment);
        chart->bottomAxis()->setLabelPattern(pattern);
        chart->leftAxis()->setTitle(ratioTitle);
        chart->leftAxis()->setLabelPattern(QStringLiteral("0.##"));
        chart->setLegendVisible(true);
        layout->addWidget(chart);
        return chart;
    };

    // f/f0 against beta, ahead and behind.
    m_lightSpeedChart.chart =
        makeChart("lightSpeedChart", QStringLiteral("Light: f/f₀ ahead (rising) and behind (falling)"),
                  QStringLiteral("β = v/c"), 0.25, QStringLiteral("0.00"));
    m_soundSpeedChart.chart =
        makeChart("soundSpeedChart", QStringLiteral("Sound: f/f₀ ahead (rising) and behind (falling)"),
                  QStringLiteral("β = v/w"), 0.25, QStringLiteral("0.00"));
    {
        // There are 199 β values from -0.99 to 0.99, inside the axis's -1 to 1.
        const QVector<double> betas = samples(-0.99, 0.99, 0.01);
        Chart* c = m_lightSpeedChart.chart;
        c->bottomAxis()->setMinimum(-1.0);
        c->bottomAxis()->setMaximum(1.0);
        c->leftAxis()->setLogarithmic(true);
        c->leftAxis()->setMinimum(0.05);
        c->leftAxis()->setMaximum(20.0);
        // The ratio is a plain function pointer. The relativistic ratio is wrapped in a
        // capture-free lambda so it has the same optional-returning type as the classic ratios.
        const struct {
            const char* name;
            const char* title;
            QColor colour;
            bool dashed;
            double theta;
            std::optional<double> (*ratio)(double, double);
        } curves[] = {
            {"lightAheadRelativistic", "relativistic, ahead", Crimson, false, 0.0,
             [](double b, double t) -> std::optional<double> { return RelativisticRatio(b, t); }},
            {"lightBehindRelativistic", "relativistic, behind", Crimson, false, 180.0,
             [](double b, double t) -> std::optional<double> { return RelativisticRatio(b, t); }},
            {"lightAheadSourceMoving", "classic, source moving", FrontBlue, true, 0.0, SourceMovingRatio},
            {"lightBehindSourceMoving", "", FrontBlue, true, 180.0, SourceMovingRatio},
            {"lightAheadObserverMoving", "classic, observer moving", ObserverMovingBlue, true, 0.0, ObserverMovingRatio},
            {"lightBehindObserverMoving", "", ObserverMovingBlue, true, 180.0, ObserverMovingRatio},
        };
        for (const auto& d : curves) {
            ChartSeries* s = c->addSeries(QLatin1String(d.name), QLatin1String(d.title), d.colour, d.dashed);
            // d is captured by reference, which holds because curve uses the lambda at once,
            // inside this iteration.
            s->setPoints(betas, curve(betas, [&d](double b) { return d.ratio(b, d.theta); }));
        }
        // The marker is a vertical line at the present β. drawCharts gives it its two points.
        m_lightSpeedChart.marker =
            c->addSeries(QStringLiteral("lightSpeedMarker"), QStringLiteral("β now"), DarkViolet, true, true);
    }
    {
        // There are 201 β values from 0 to 2. Sound, unlike light, can be drawn beyond the wave
        // speed.
        const QVector<double> betas = samples(0.0, 2.0, 0.01);
        Chart* c = m_soundSpeedChart.chart;
        c->bottomAxis()->setMinimum(0.0);
        c->bottomAxis()->setMaximum(2.0);
        c->leftAxis()->setLogarithmic(true);
        c->leftAxis()->setMinimum(0.2);
        c->leftAxis()->setMaximum(200.0);
        // Sound has only the source-moving curves, the ones the table and angle chart also use for
        // sound.
        c->addSeries(QStringLiteral("soundAheadSourceMoving"), QStringLiteral("source moving, ahead"), FrontBlue)
            ->setPoints(betas, curve(betas, [](double b) { return SourceMovingRatio(b, 0.0); }));
        c->addSeries(QStringLiteral("soundBehindSourceMoving"), QStringLiteral("source moving, behind"), FrontBlue)
            ->setPoints(betas, curve(betas, [](double b) { return SourceMovingRatio(b, 180.0); }));
        m_soundSpeedChart.marker =
            c->addSeries(QStringLiteral("soundSpeedMarker"), QStringLiteral("β now"), DarkViolet, true, true);
    }

    // f/f0 against theta at the present beta.
    m_lightAngleChart.chart = makeChart("lightAngleChart", QStringLiteral("Light: f/f₀ against the observer's angle θ"),
                                        QStringLiteral("θ in degrees"), 30.0, QStringLiteral("0"));
    m_soundAngleChart.chart = makeChart("soundAngleChart", QStringLiteral("Sound: f/f₀ against the observer's angle θ"),
                                        QStringLiteral("θ in degrees"), 30.0, QStringLiteral("0"));
    for (Chart* c : {m_lightAngleChart.chart, m_soundAngleChart.chart}) {
        c->bottomAxis()->setMinimum(0.0);
        c->bottomAxis()->setMaximum(180.0);
    }
    // These series get their points in drawAngleChart, since they depend on the present β.
    m_lightAngleSeries[0] = m_lightAngleChart.chart->addSeries(QStringLiteral("lightAngleRelativistic"),
                                                               QStringLiteral("relativistic"), Crimson);
    m_lightAngleSeries[1] = m_lightAngleChart.chart->addSeries(
        QStringLiteral("lightAngleSourceMoving"), QStringLiteral("classic, source moving"), FrontBlue, true);
    m_lightAngleSeries[2] =
        m_lightAngleChart.chart->addSeries(QStringLiteral("lightAngleObserverMoving"),
                                           QStringLiteral("classic, observer moving"), ObserverMovingBlue, true);
    m_lightAngleChart.marker = m_lightAngleChart.chart->addSeries(QStringLiteral("lightAngleMarker"),
                                                                  QStringLiteral("θ now"), DarkViolet, true, true);
    m_soundAngleSeries = m_soundAngleChart.chart->addSeries(QStringLiteral("soundAngleSourceMoving"),
                                                            QStringLiteral("source moving"), FrontBlue);
    m_soundAngleChart.marker = m_soundAngleChart.chart->addSeries(QStringLiteral("soundAngleMarker"),
                                                                  QStringLiteral("θ now"), DarkViolet, true, true);
}

void DopplerScreen::buildExplanation()
{
    m_explanation = new aurivel::toolkit::ExplanationPanel(this);
    m_explanation->setTitle(QStringLiteral("Classic and relativistic Doppler effects"));
    m_explanation->setExplanation(QStringLiteral("doppler"));
}

void DopplerScreen::setTabOrderOfControls()
{
    // Nine widgets give eight setTabOrder calls, each linking one widget to the next. buildTools
    // later continues the chain after the animation speed slider.
    const QWidget* order[] = {m_lightRadio,           m_soundRadio,        m_speedField.slider,
                              m_emissionField.slider, m_angleField.slider, m_wavesRadio,
                              m_chartsRadio,          m_playButton,        m_animationSpeedField.slider};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

// ------------------------------------------------------------------ layout

void DopplerScreen::FrameResized()
{
    // Does nothing until buildDesign has made the right area, since everything below sets geometry
    // on widgets it creates.
    if (!m_rightArea)
        return;
    // The toolbar on the bottom edge; the column keeps its width, the view takes the rest.
    const int above = std::max(0, height() - ToolBarHeight);
    m_toolBar->setGeometry(0, above, width(), ToolBarHeight);
    m_leftColumn->setGeometry(0, 0, LeftColumnWidth, above);
    m_rightArea->setGeometry(LeftColumnWidth, 0, std::max(0, width() - LeftColumnWidth), above);
    // The waves view and the charts share this rectangle below the view bar. Only one of them is
    // shown.
    const QRect view(0, ViewBarHeight, m_rightArea->width(), std::max(0, above - ViewBarHeight));
    m_chartsView->setGeometry(view);
    // The pattern is resized and the readouts rewritten only when the view's rectangle really
    // changes.
    if (m_wavesView->geometry() != view) {
        // The observer keeps its place relative to the view, as the source does.
        const QSize old = m_wavesView->size();
        // A view with no size yet, as at the first layout, is not scaled from, which avoids
        // dividing by zero. Otherwise a view going from 800×600 to 400×300 moves an observer at
        // (200, 150) to (100, 75).
        if (old.width() > 0 && old.height() > 0)
            m_observer = QPointF(m_observer.x() * view.width() / old.width(),
                                 m_observer.y() * view.height() / old.height());
        m_wavesView->setGeometry(view);
        ResizePattern(m_pattern, view.width(), view.height());
        // The observer's place relative to the source changed with the size, so θ and the emission
        // point are found anew.
        followObserver();
        writeReadouts();
        m_wavesView->update();
    }
    // The explanation is inset 20 pixels into the view area, and never smaller than 200 by 200.
    m_explanation->setGeometry(LeftColumnWidth + 20, ViewBarHeight + 10, std::max(200, width() - LeftColumnWidth - 40),
                               std::max(200, above - ViewBarHeight - 20));
}

// ------------------------------------------------------------- the wave

void DopplerScreen::selectLight() { selectWave(WaveKind::Light); }
void DopplerScreen::selectSound() { selectWave(WaveKind::Sound); }

// Runs on a wave radio click and from writeSettings. Both sliders are redesigned for the new wave,
// the light-only widgets and charts are shown or hidden, and rewrite follows the observer only
// when the clamped β differs from the pattern's.
void DopplerScreen::selectWave(WaveKind wave)
{
    m_wave = wave;
    const bool light = wave == WaveKind::Light;
    // Both radios are set here, as writeSettings reaches this without a click.
    m_lightRadio->setChecked(light);
    m_soundRadio->setChecked(!light);

    // Beta stays where the new wave allows it.
    const double limit = SpeedLimit(wave);
    // A β beyond the new wave's limit is pulled back to it, and the slider then shows the clamped
    // value.
    m_beta = std::clamp(m_beta, -limit, limit);
    m_speedField.slider->setDesign(-limit, limit, 0.01, m_beta);
    if (light) {
        // Light sets its emission by wavelength, sound by frequency. Each keeps its own stored
        // value, so switching back restores the other's setting.
        m_emissionField.slider->setDesign(380.0, 780.0, 1.0, m_restWavelength);
        m_emissionField.slider->setAccessibleName(QStringLiteral("emitted wavelength λ₀"));
        m_emissionField.value->setAccessibleName(QStringLiteral("emitted wavelength λ₀, readout"));
        m_emissionDerivedLabel->setText(Tr(QStringLiteral("emitted frequency f₀")));
        m_emissionDerivedEdit->setAccessibleName(QStringLiteral("emitted frequency f₀"));
    } else {
        m_emissionField.slider->setDesign(100.0, 2000.0, 10.0, m_restFrequency);
        m_emissionField.slider->setAccessibleName(QStringLiteral("emitted frequency f₀"));
        m_emissionField.value->setAccessibleName(QStringLiteral("emitted frequency f₀, readout"));
        m_emissionDerivedLabel->setText(Tr(QStringLiteral("emitted wavelength λ₀")));
        m_emissionDerivedEdit->setAccessibleName(QStringLiteral("emitted wavelength λ₀"));
    }
    m_gammaEdit->setVisible(light);
    m_emittedSwatch->setVisible(light);
    m_observedSwatch->setVisible(light);
    m_observedSwatchLabel->setVisible(light);
    m_classicBlock->setVisible(light);
    // The table's group ends below the block that is shown.
    m_classicBlock->parentWidget()->resize(m_classicBlock->parentWidget()->width(), light ? 258 : 128);
    m_lightSpeedChart.chart->setVisible(light);
    m_lightAngleChart.chart->setVisible(light);
    m_soundSpeedChart.chart->setVisible(!light);
    m_soundAngleChart.chart->setVisible(!light);
    m_wavesView->setFrontColour(FrontBlue);
    // Theta is kept while the motion is the one it was found for.
    rewrite(m_pattern.Beta != m_beta);
}

void DopplerScreen::speedSliderTracking()
{
    // Rounding to the slider's 0.01 step keeps β on the values the readout and history show.
    // rewrite(true) follows the observer because the motion changed.
    m_beta = RoundToDecimals(m_speedField.slider->value(), 2);
    rewrite(true);
    record();
}

void DopplerScreen::emissionSliderTracking()
{
    if (m_wave == WaveKind::Light)
        m_restWavelength = m_emissionField.slider->value();
    else
        m_restFrequency = m_emissionField.slider->value();
    // The motion is unchanged, so θ and the observer's place stay. Only the frequencies and
    // colours change.
    rewrite(false);
    record();
}

void DopplerScreen::observerAngleSliderTracking()
{
    placeObserver(m_angleField.slider->value());
    record();
}

// The observer goes where the wave it receives now left the source at the
// angle theta, a fixed distance away: the readouts are then those at theta
// exactly. Near the view's edges the distance shrinks so that the observer
// stays inside the view, at the same angle.
void DopplerScreen::placeObserver(double thetaDegrees)
{
    // The observer is first placed at the full distance to find the direction from the source. It
    // is then moved in along that direction, by the share that keeps it inside the margins.
    const double distance = observerDistance();
    const PixelPoint far = ObserverPlaceFor(m_pattern, thetaDegrees, distance);
    const QPointF source(m_pattern.SourceX, m_pattern.Height / 2.0);
    const QPointF reach = QPointF(far.X, far.Y) - source;  // proportional to the distance
    // A view smaller than twice the margin still gives edges of at least the margin.
    const double right = std::max(ObserverMargin, m_wavesView->width() - ObserverMargin);
    const double bottom = std::max(ObserverMargin, m_wavesView->height() - ObserverMargin);
    const QPointF& from = source;
    double share = 1.0;
    // For example, with the source at x 300, a right edge of 588 and reach.x of 400, share becomes
    // (588 - 300) / 400 = 0.72.
    if (reach.x() > 0.0)
        share = std::min(share, (right - from.x()) / reach.x());
    else if (reach.x() < 0.0)
        share = std::min(share, (ObserverMargin - from.x()) / reach.x());
    if (reach.y() < 0.0)
        share = std::min(share, (ObserverMargin - from.y()) / reach.y());
    else if (reach.y() > 0.0)
        share = std::min(share, (bottom - from.y()) / reach.y());
    // At the very edge the observer stands on the source itself.
    share = std::max(0.0, share);
    const PixelPoint place = ObserverPlaceFor(m_pattern, thetaDegrees, distance * share);
    m_observer = QPointF(place.X, place.Y);
    m_theta = thetaDegrees;
    // The observer lies on a ray from its emission point, so a wave reaches it and the θ readouts
    // apply.
    m_receiving = true;
    // The emission point lies the placed distance back along θ. Pixel y grows downward, so an
    // observer above the source has its emission point below it.
    m_emitter = QPointF(place.X - distance * share * CosDegrees(thetaDegrees),
                        place.Y + distance * share * SineDegrees(thetaDegrees));
    rewrite(false);
}

// The slider's distance: shorter beyond the wave speed, so that the place
// stays in the view.
double DopplerScreen::observerDistance() const
{
    // For example, a 600×400 view gives 152 pixels at β 0.5, and 76 pixels at β 2.
    return 0.38 * std::min(m_wavesView->width(), m_wavesView->height()) / std::max(1.0, std::fabs(m_beta));
}

// The wave the observer receives at the pattern's time gives theta.
void DopplerScreen::followObserver()
{
    // With no wave reaching the observer, m_receiving turns false, and θ and the emission point
    // keep their last values, which readouts and view then leave out.
    const std::optional<ReceivedWave> wave = WaveReceivedAt(m_pattern, m_observer.x(), m_observer.y());
    m_receiving = wave.has_value();
    if (wave) {
        m_theta = std::clamp(wave->ThetaDegrees, 0.0, 180.0);
        // The emission point lies on the source's line, β × Spacing × Delay behind the source. For
        // example, β 0.5, spacing 45 and a delay of 2 give 45 pixels.
        m_emitter = QPointF(m_pattern.SourceX - m_pattern.Beta * m_pattern.Spacing * wave->Delay,
                            m_pattern.Height / 2.0);
    }
}

void DopplerScreen::moveObserver(QPointF centre)
{
    // This comes from a drag in the waves view. The pattern is not restarted, so the fronts keep
    // their phase, and only what depends on θ is rewritten.
    m_observer = centre;
    followObserver();
    writeReadouts();
    syncAngleSlider();
    m_wavesView->setObserver(m_observer);
    m_wavesView->setEmissionPoint(m_receiving ? std::optional<QPointF>(m_emitter) : std::nullopt);
    m_wavesView->update();
    // Only the angle chart depends on θ; the speed charts stay as they are.
    if (m_chartsView->isVisibleTo(this))
        drawAngleChart();
    record();
}

// The angle slider shows theta without placing the observer anew; not
// while the pointer holds it (the user places the observer with it).
void DopplerScreen::syncAngleSlider()
{
    // The slider is left alone only while a button is down over it, so a drag is not fought by the
    // value θ gives.
    if (QGuiApplication::mouseButtons() != Qt::NoButton && m_angleField.slider->underMouse())
        return;
    // The slider is redesigned only when its value, normalised to its step, differs from θ. The
    // range stays 0 to 180.
    if (m_angleField.slider->value() != m_angleField.slider->normalised(m_theta))
        m_angleField.slider->setDesign(0.0, 180.0, 1.0, m_theta);
}

void DopplerScreen::record()
{
    // Does nothing while there is no history, so calls during construction leave no undo step.
    if (m_history)
        m_history->record();
}

// -------------------------------------------------------------- rewriting

// Everything that depends on the wave, beta, the emission or theta; with
// `follow`, theta is taken anew from the wave the observer receives (the
// motion changed).
void DopplerScreen::rewrite(bool follow)
{
    // The pattern is restarted first so that followObserver sees the new β and emission period.
    restartPattern();
    if (follow)
        followObserver();
    writeReadouts();
    writeTable();
    syncAngleSlider();
    m_wavesView->setObserver(m_observer);
    m_wavesView->setEmissionPoint(m_receiving ? std::optional<QPointF>(m_emitter) : std::nullopt);
    // Only sound has a cone. Light always passes nullopt.
    m_wavesView->setMachHalfAngle(m_wave == WaveKind::Sound ? MachHalfAngle(m_beta) : std::nullopt);
    m_wavesView->update();
    // Hidden charts are drawn when they are shown.
    if (m_chartsView->isVisibleTo(this))
        drawCharts();
}

// While m_ticking, a field that is not read-only is skipped. A rewrite from a slider or drag still
// overwrites it.
void DopplerScreen::writeReadouts()
{
    const bool light = m_wave == WaveKind::Light;
    const double w = WaveSpeed(m_wave);
    if (!(m_ticking && !m_speedField.value->isReadOnly()))
        toolkit::WriteReadout(m_speedField.value, QStringLiteral("β = ") + qs(FormatFixed(m_beta, 5, 2)));
    // γ is written for sound too, where its box is hidden. readouts lists it only for light.
    toolkit::WriteReadout(m_gammaEdit, QStringLiteral("γ = ") + qs(FormatFixed(LorentzFactor(m_beta), 5, 3)));
    if (!(m_ticking && !m_angleField.value->isReadOnly()))
        toolkit::WriteReadout(m_angleField.value, m_receiving ? QStringLiteral("θ = ") +
                                                                    qs(FormatFixed(m_theta, 5, 0)) + QStringLiteral("°")
                                                              : QStringLiteral("θ = ") + Undefined);

    // The rest frequency comes from the wavelength for light and from the set frequency for sound.
    // Both readouts and table derive from it.
    const double f0 = RestFrequency(m_wave, m_restWavelength, m_restFrequency);
    if (light) {
        if (!(m_ticking && !m_emissionField.value->isReadOnly()))
            toolkit::WriteReadout(m_emissionField.value, QStringLiteral("λ₀ = ") +
                                                             qs(FormatFixed(m_restWavelength, 5, 0)) +
                                                             QStringLiteral(" nm"));
        toolkit::WriteReadout(m_emissionDerivedEdit, frequencyText(f0));
        paintSwatch(m_emittedSwatch, m_restWavelength);
    } else {
        if (!(m_ticking && !m_emissionField.value->isReadOnly()))
            toolkit::WriteReadout(m_emissionField.value, QStringLiteral("f₀ = ") +
                                                             qs(FormatFixed(m_restFrequency, 5, 0)) +
                                                             QStringLiteral(" Hz"));
        toolkit::WriteReadout(m_emissionDerivedEdit, wavelengthText(m_wave, Wavelength(w, f0)));
    }

    // An observer receiving no wave gets an empty Observation, so frequency, wavelength and red
    // shift all show Undefined.
    const Observation seen = m_receiving ? ObservedAt(m_wave, m_beta, m_theta, f0) : Observation{};
    const std::optional<double> lambda = seen.Wavelength;
    toolkit::WriteReadout(m_frequencyEdit, frequencyText(seen.Frequency));
    toolkit::WriteReadout(m_wavelengthEdit, wavelengthText(m_wave, lambda));
    toolkit::WriteReadout(m_redShiftEdit, seen.RedShift ? qs(FormatFixed(*seen.RedShift, 5, 3)) : Undefined);
    // There are three cases. For light with a wavelength, the swatch and observer take its
    // spectrum colour, for example an infrared one gives grey. Without a wavelength, both are
    // grey. For sound, the observer is drawn in the text colour.
    if (light && lambda) {
        paintSwatch(m_observedSwatch, *lambda);
        m_wavesView->setObserverColour(spectrumColour(*lambda, NeutralSwatch));
    } else if (light) {
        paintSwatch(m_observedSwatch, std::numeric_limits<double>::quiet_NaN());
        m_wavesView->setObserverColour(NeutralSwatch);
    } else {
        m_wavesView->setObserverColour(DarkOliveGreen);
    }
}

// The table always shows 0°, 90° and 180°, whatever the observer's place, and is filled even when
// the observer receives nothing.
void DopplerScreen::writeTable()
{
    const bool light = m_wave == WaveKind::Light;
    const double f0 = RestFrequency(m_wave, m_restWavelength, m_restFrequency);
    // theta = 0 lies ahead of a source moving right, behind one moving left.
    const bool leftwards = m_beta < 0.0;
    // The labels follow the sign of β. For example, at β -0.3 the 0° row reads "behind (0°)".
    const QString rowTexts[3] = {leftwards ? QStringLiteral("behind (0°)") : QStringLiteral("ahead (0°)"),
                                 QStringLiteral("across (90°)"),
                                 leftwards ? QStringLiteral("ahead (180°)") : QStringLiteral("behind (180°)")};
    const char* classicRowNames[3] = {"aheadClassicRowLabel", "acrossClassicRowLabel", "behindClassicRowLabel"};
    for (int i = 0; i < 3; ++i) {
        const double theta = TableAngles[i];
        m_frontRowLabels[i]->setText(Tr(rowTexts[i]));
        const Observation seen = ObservedAt(m_wave, m_beta, theta, f0);
        const QString direction = rowTexts[i];
        toolkit::WriteReadout(m_tableRatio[i], ratioText(seen.Ratio));
        toolkit::WriteReadout(m_tableFrequency[i], frequencyText(seen.Frequency));
        toolkit::WriteReadout(m_tableWavelength[i], wavelengthText(m_wave, seen.Wavelength));
        nameForAccessibility(m_tableRatio[i], QStringLiteral("f/f₀ ") + direction);
        nameForAccessibility(m_tableFrequency[i], QStringLiteral("f ") + direction);
        nameForAccessibility(m_tableWavelength[i], QStringLiteral("λ ") + direction);
        if (light) {
            // The classic row labels are not kept as members, so each is found by the name it was
            // given in buildLeftColumn.
            m_classicBlock->findChild<QLabel*>(QLatin1String(classicRowNames[i]))->setText(Tr(rowTexts[i]));
            toolkit::WriteReadout(m_tableSourceMoving[i], ratioText(SourceMovingRatio(m_beta, theta)));
            toolkit::WriteReadout(m_tableObserverMoving[i], ratioText(ObserverMovingRatio(m_beta, theta)));
            nameForAccessibility(m_tableSourceMoving[i], QStringLiteral("classic f/f₀, source moving, ") + direction);
            nameForAccessibility(m_tableObserverMoving[i], QStringLiteral("classic f/f₀, observer moving, ") + direction);
        }
    }
}

void DopplerScreen::restartPattern()
{
    // The emission period depends on the wave and β. The fronts start again from the new motion.
    RestartPattern(m_pattern, m_beta, EmissionPeriod(m_wave, m_beta));
}

void DopplerScreen::drawCharts()
{
    const bool light = m_wave == WaveKind::Light;
    Chart* speedChart = light ? m_lightSpeedChart.chart : m_soundSpeedChart.chart;
    ChartSeries* marker = light ? m_lightSpeedChart.marker : m_soundSpeedChart.marker;
    // The marker is a vertical line at β from the axis's minimum to its maximum, so it spans the
    // whole chart.
    marker->setPoints({m_beta, m_beta}, {speedChart->leftAxis()->minimum(), speedChart->leftAxis()->maximum()});
    drawAngleChart();
}

void DopplerScreen::drawAngleChart()
{
    // 181 whole degrees, built once and shared by all calls.
    static const QVector<double> thetas = samples(0.0, 180.0, 1.0);
    const double beta = m_beta;
    // Both bounds start at 1, so the range always includes f/f₀ = 1. For example, ratios between
    // 1.2 and 1.8 give 1 to 1.8.
    double lowest = 1.0, highest = 1.0;
    const auto span = [&](const QVector<double>& ys) {
        for (double y : ys)
            if (std::isfinite(y)) {
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
        return ys;
    };
    Chart* chart = nullptr;
    ChartSeries* marker = nullptr;
    if (m_wave == WaveKind::Light) {
        chart = m_lightAngleChart.chart;
        marker = m_lightAngleChart.marker;
        m_lightAngleSeries[0]->setPoints(thetas, span(curve(thetas, [beta](double t) {
                                             return std::optional<double>(RelativisticRatio(beta, t));
                                         })));
        m_lightAngleSeries[1]->setPoints(thetas, span(curve(thetas, [beta](double t) { return SourceMovingRatio(beta, t); })));
        m_lightAngleSeries[2]->setPoints(thetas,
                                         span(curve(thetas, [beta](double t) { return ObserverMovingRatio(beta, t); })));
    } else {
        chart = m_soundAngleChart.chart;
        marker = m_soundAngleChart.marker;
        m_soundAngleSeries->setPoints(thetas, span(curve(thetas, [beta](double t) { return SourceMovingRatio(beta, t); })));
    }
    // Ratios near the Mach cone grow without bound: the axis stops at 100.
    highest = std::min(highest, 100.0);
    // A spread over 20 makes the axis logarithmic. For example, 0.5 to 100 spans 200, giving an
    // axis from 0.4 to 125.
    const bool logarithmic = highest / lowest > 20.0;
    ChartAxis* left = chart->leftAxis();
    left->setLogarithmic(logarithmic);
    if (logarithmic) {
        left->setMinimum(lowest / 1.25);
        left->setMaximum(highest * 1.25);
    } else {
        left->setMinimum(0.0);
        // A linear axis starts at 0 and ends 10% above the top, rounded up to a quarter. For
        // example, 1.8 gives ceil(7.92) / 4 = 2.
        left->setMaximum(std::ceil(highest * 1.1 * 4.0) / 4.0);
    }
    marker->setPoints({m_theta, m_theta}, {left->minimum(), left->maximum()});
}

// -------------------------------------------------------------- the views

void DopplerScreen::showWaves()
{
    // The radio is set here for calls that come without a click, such as from a lesson.
    m_wavesRadio->setChecked(true);
    m_chartsView->hide();
    m_wavesView->show();
    // This comes after show, so isVisible in runOrStopAnimation sees the waves view shown.
    runOrStopAnimation();
}

void DopplerScreen::showCharts()
{
    m_chartsRadio->setChecked(true);
    m_wavesView->hide();
    m_chartsView->show();
    // The charts are drawn here because rewrite skips them while they are hidden.
    drawCharts();
    runOrStopAnimation();
}

// ------------------------------------------------------------ the animation

bool DopplerScreen::animating() const { return m_timer->isActive(); }

void DopplerScreen::play()
{
    // Playing is only a wish here. runOrStopAnimation starts the timer only if the waves are also
    // shown and the window not minimised.
    m_playing = true;
    m_playButton->setText(QStringLiteral("Pause"));
    runOrStopAnimation();
}

void DopplerScreen::pause()
{
    m_playing = false;
    m_playButton->setText(QStringLiteral("Play"));
    runOrStopAnimation();
}

void DopplerScreen::togglePlaying()
{
    if (m_playing)
        pause();
    else
        play();
}

void DopplerScreen::animationSpeedSliderTracking()
{
    // Rounded to the slider's 0.1 step, the speed the readout and lesson state show.
    m_animationSpeed = RoundToDecimals(m_animationSpeedField.slider->value(), 1);
    toolkit::WriteReadout(m_animationSpeedField.value, QStringLiteral("× ") + qs(FormatFixed(m_animationSpeed, 5, 1)));
}

// The timer runs only while the waves can be seen moving.
void DopplerScreen::runOrStopAnimation()
{
    // runTimer is given m_clock with the timer, for the first tick's measured time.
    runTimer(m_timer, m_clock,
             m_playing && m_wavesRadio->isChecked() && m_wavesView->isVisible() && !shownMinimised());
}

// Minimising or restoring the window starts or stops the timer.
void DopplerScreen::shownWindowStateChanged() { runOrStopAnimation(); }

void DopplerScreen::hideEvent(QHideEvent* event)
{
    SimulationFrame::hideEvent(event);
    // The timer stops after the base class has handled the hide, whatever the view's own signal
    // does.
    m_timer->stop();
}

void DopplerScreen::animationTick()
{
    // The elapsed time is capped. For example, a 2 s stall advances the fronts by only 0.1 s.
    const double seconds = std::min(m_clock.restart() / 1000.0, LongestTick);
    advanceAnimation(seconds);
    // A view that takes long to paint (a 4K projector) is painted less
    // often, so that painting keeps to about a tenth of the time; the motion
    // keeps its speed (the ticks advance by the clock).
    const int interval = std::clamp(int(std::ceil(m_wavesView->paintMilliseconds() / PaintShare)), AnimationInterval,
                                    LongestInterval);
    // The interval is set only when it changes, since setting it on a running timer restarts it.
    if (interval != m_timer->interval())
        m_timer->setInterval(interval);
}

// The observer stands still; the readouts follow the wave reaching it now.
void DopplerScreen::advanceAnimation(double seconds)
{
    // The fronts move by rest periods. For example, a 16 ms tick at speed 1 advances 0.024 of a
    // period.
    AdvancePattern(m_pattern, seconds * PeriodsPerSecond * m_animationSpeed);
    followObserver();
    // The readouts follow the wave ten times a second: as often as they can
    // be read, and a tenth of the cost of writing them on every frame. A
    // value being typed stays as typed.
    m_sinceReadouts += seconds;
    // Without a wave reaching the observer, the readouts are written on every tick, so the loss
    // shows at once as Undefined.
    if (m_sinceReadouts >= ReadoutPeriod || !m_receiving) {
        m_sinceReadouts = 0.0;
        // m_ticking is true only around this write. It tells writeReadouts the write comes from
        // the animation.
        m_ticking = true;
        writeReadouts();
        m_ticking = false;
        syncAngleSlider();
    }
    m_wavesView->setEmissionPoint(m_receiving ? std::optional<QPointF>(m_emitter) : std::nullopt);
    // patternAdvanced tells the view the fronts moved, and the view repaints from the shared
    // pattern.
    m_wavesView->patternAdvanced();
}

// ----------------------------------------------------------- explanation

void DopplerScreen::toggleExplanation() { m_explanation->toggle(); }

// ---------------------------------------------------------- teaching tools

void DopplerScreen::buildTools()
{
    // Undo, redo and reset of the wave, the speed, the emission and the
    // observer's place; a drag of the observer or of a slider is one step.
    makeHistory({m_speedField.slider, m_emissionField.slider, m_angleField.slider, m_wavesView});
    // These are connected after the wave handlers made in buildLeftColumn. Qt calls slots in
    // connection order, so record sees the new wave.
    connect(m_lightRadio, &QRadioButton::clicked, this, &DopplerScreen::record);
    connect(m_soundRadio, &QRadioButton::clicked, this, &DopplerScreen::record);

    makeExport([this] { return shownPicture(); }, QStringLiteral("Doppler effect"));
    // The export menu is attached to the waves view here, and each chart's context menu opens the
    // same menu.
    m_export->attachTo(m_wavesView);
    for (Chart* chart :
         {m_lightSpeedChart.chart, m_soundSpeedChart.chart, m_lightAngleChart.chart, m_soundAngleChart.chart})
        connect(chart, &Chart::contextMenuRequested, m_export, &aurivel::toolkit::ViewExport::showMenu);

    // Room for the German and Dutch names.
    const QList<QToolButton*> order = makeHistoryButtons(m_toolBar, 8, 80) + makeExportButtons(m_toolBar, 254, 130);

    // The reason a typed value was not taken.
    m_typedMessage = toolkit::MakeCaption(m_toolBar, QStringLiteral("typedValueMessage"), QString(),
                                          QRect(658, 0, 360, ToolBarHeight), {false, Crimson, false, false, 12});

    // Typed values: beta, theta and the emitted wavelength or frequency.
    const auto typed = [this](QLineEdit* field, std::function<QString()> editText,
                              std::function<QString(const QString&)> take) {
        // Each typed field gets an entry that edits with editText and applies with take. A refusal
        // reason appears in the toolbar's message.
        auto* entry = new aurivel::toolkit::TypedEntry(field, std::move(editText), std::move(take));
        connect(entry, &aurivel::toolkit::TypedEntry::reasonChanged, m_typedMessage, &QLabel::setText);
    };
    typed(
        m_speedField.value, [this] { return qs(FormatFixed(m_beta, 5, 2)); },
        [this](const QString& t) { return takeSpeed(t); });
    typed(
        m_angleField.value, [this] { return qs(FormatFixed(m_theta, 5, 0)); },
        [this](const QString& t) { return takeAngle(t); });
    typed(
        m_emissionField.value,
        [this] { return qs(FormatFixed(m_wave == WaveKind::Light ? m_restWavelength : m_restFrequency, 5, 0)); },
        [this](const QString& t) { return takeEmission(t); });

    // The tab chain continues from the animation speed slider through the toolbar buttons, then to
    // the three typed fields.
    setTabOrder(m_animationSpeedField.slider, order.front());
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setTabOrder(order.back(), m_speedField.value);
    setTabOrder(m_speedField.value, m_emissionField.value);
    setTabOrder(m_emissionField.value, m_angleField.value);
}

QString DopplerScreen::takeSpeed(const QString& text)
{
    // β is applied through the slider's setValue rather than written to m_beta directly.
    return TakeTyped(text, m_speedField.slider, 2, QStringLiteral("β"),
                     [this](double beta) { m_speedField.slider->setValue(beta); });
}

QString DopplerScreen::takeAngle(const QString& text)
{
    // Typed, the angle places the observer even where the slider already shows it.
    return TakeTyped(text, m_angleField.slider, 0, QStringLiteral("θ"), [this](double theta) {
        // The slider is redesigned to θ, then placeObserver and record run explicitly.
        m_angleField.slider->setDesign(0.0, 180.0, 1.0, theta);
        placeObserver(theta);
        record();
    });
}

QString DopplerScreen::takeEmission(const QString& text)
{
    const bool light = m_wave == WaveKind::Light;
    // Light takes whole nanometres. Sound takes -1 decimals for its 10 Hz step.
    return TakeTyped(text, m_emissionField.slider, light ? 0 : -1, light ? QStringLiteral("λ₀") : QStringLiteral("f₀"),
                     [this](double value) { m_emissionField.slider->setValue(value); });
}

// The wave (0 light, 1 sound), beta, the emitted wavelength and frequency,
// and the observer's place as shares of the view's width and height.
QList<double> DopplerScreen::settings() const
{
    // The view's sizes are at least 1, so a view with no size yet gives shares instead of a
    // division by zero.
    const double w = std::max(1, m_wavesView->width());
    const double h = std::max(1, m_wavesView->height());
    // For example, an observer at (300, 100) in a 600×400 view gives shares 0.5 and 0.25.
    return {m_wave == WaveKind::Light ? 0.0 : 1.0, m_beta, m_restWavelength, m_restFrequency, m_observer.x() / w,
            m_observer.y() / h};
}

void DopplerScreen::writeSettings(const QList<double>& s)
{
    m_beta = s.at(1);
    m_restWavelength = s.at(2);
    m_restFrequency = s.at(3);
    // The observer's place is the shares times the view's present size, so a restored place
    // follows a view of a different size.
    m_observer = QPointF(s.at(4) * m_wavesView->width(), s.at(5) * m_wavesView->height());
    // The wave's own handler designs the sliders for the values and rewrites everything.
    m_pattern.Beta = std::numeric_limits<double>::quiet_NaN();  // theta is found anew
    // NaN compares unequal to every β, so selectWave's test m_pattern.Beta != m_beta is true and
    // rewrite takes θ from the restored place.
    selectWave(s.at(0) == 0.0 ? WaveKind::Light : WaveKind::Sound);
}

// The view shown: the waves, or both charts one above the other.
aurivel::toolkit::ViewPicture DopplerScreen::shownPicture() const
{
    // The waves view is painted at its own size onto the export device.
    if (m_wavesRadio->isChecked())
        return {m_wavesView->size(), [this](QPaintDevice* device) {
                    QPainter painter(device);
                    painter.setFont(m_wavesView->font());
                    m_wavesView->paintPicture(painter, m_wavesView->rect());
                }};
    return {m_chartsView->size(), [this](QPaintDevice* device) {
                QPainter painter(device);
                for (Chart* chart : m_chartsView->findChildren<Chart*>(Qt::FindDirectChildrenOnly)) {
                    // The charts of the other wave are hidden and left out. Each shown chart is
                    // recorded into a picture and drawn at its place in the charts view.
                    if (chart->isHidden())
                        continue;
                    QPicture picture;
                    chart->paintChart(&picture);
                    painter.drawPicture(chart->pos(), picture);
                }
            }};
}

// Every readout of the column, labelled, the unit in a cell of its own.
QList<aurivel::toolkit::Readout> DopplerScreen::readouts() const
{
    const QString tab = QStringLiteral("\t");
    // Strips a "name = " prefix. For example, "β = 0.50" gives "0.50".
    const auto value = [](const QLineEdit* field) {
        QString shown = field->text().simplified();
        const qsizetype equals = shown.indexOf(QStringLiteral(" = "));
        if (equals >= 0)
            shown = shown.mid(equals + 3);
        return shown;
    };
    const auto cells = [&](const QLineEdit* field) {
        const QString shown = value(field);
        const qsizetype gap = shown.indexOf(QLatin1Char(' '));
        // Splits at the first space, so "550.0 nm" gives "550.0" and "nm" in two cells. A text
        // with no space stays in one cell.
        return gap < 0 ? shown : shown.left(gap) + tab + shown.mid(gap + 1);
    };
    const bool light = m_wave == WaveKind::Light;
    QList<aurivel::toolkit::Readout> rows = {
        {QStringLiteral("Wave"), (light ? m_lightRadio : m_soundRadio)->text()},
        {QStringLiteral("β"), value(m_speedField.value)},
    };
    if (light)
        rows.append({QStringLiteral("γ"), value(m_gammaEdit)});
    rows.append({light ? QStringLiteral("λ₀") : QStringLiteral("f₀"), cells(m_emissionField.value)});
    rows.append({m_emissionDerivedLabel->text(), cells(m_emissionDerivedEdit)});
    // The degree sign is removed, so "θ = 30°" becomes "30".
    rows.append({QStringLiteral("θ"), value(m_angleField.value).remove(QStringLiteral("°"))});
    rows.append({QStringLiteral("f"), cells(m_frequencyEdit)});
    rows.append({QStringLiteral("λ"), cells(m_wavelengthEdit)});
    // The red shift is written without a prefix or unit, so its text is taken whole.
    rows.append({QStringLiteral("z"), m_redShiftEdit->text()});
    for (int i = 0; i < 3; ++i) {
        // Each row gives the ratio, then frequency and wavelength each split into value and unit.
        // Light adds the two classic ratios.
        QString line = m_tableRatio[i]->text() + tab + cells(m_tableFrequency[i]) + tab + cells(m_tableWavelength[i]);
        if (light)
            line += tab + m_tableSourceMoving[i]->text() + tab + m_tableObserverMoving[i]->text();
        rows.append({m_frontRowLabels[i]->text(), line});
    }
    return rows;
}

}  // namespace aurivel::doppler
