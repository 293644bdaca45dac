// The classic and relativistic Doppler effect screen.
//
// A source moves along a line at beta times the wave speed and emits light
// (relativistic) or sound in still air (classic); an observer at rest
// receives it, and theta is the angle at which the wave reaching it now left
// the source. The left column sets the wave, the speed, the emitted
// wavelength or frequency and the angle (which places the observer), and
// shows the observed frequency, wavelength, red shift and colour, and a
// table straight ahead, across and straight behind. The right area shows
// either an animated top view of the wave fronts passing the observer, who
// can be dragged anywhere in it, or charts of f/f0 against beta and against
// theta. A bottom toolbar holds undo, redo, reset and the take-away actions;
// beta, theta and the emission can be typed into their readouts.
//
// The animation runs on one timer, only while the waves view is shown and
// playing; paused, hidden or closed, nothing is redrawn.
#pragma once

#include "doppler/DopplerShift.h"
#include "doppler/WaveFronts.h"
#include "doppler/WavesView.h"
#include "lessons/LessonFile.h"
#include "toolkit/ScreenLook.h"
#include "toolkit/SimulationFrame.h"

#include <QElapsedTimer>
#include <QList>
#include <QWidget>

#include <optional>

class QPushButton;
class QTimer;

namespace aurivel::toolkit {
class Chart;
class ChartSeries;
}  // namespace aurivel::toolkit

namespace aurivel::doppler {

class DopplerScreen : public aurivel::toolkit::SimulationFrame {
    Q_OBJECT
    Q_PROPERTY(bool animating READ animating)
    // True while a wave reaches the observer (theta is its angle at emission).
    Q_PROPERTY(bool receiving READ receiving)
    Q_PROPERTY(bool light READ light)
    Q_PROPERTY(double beta READ beta)
    Q_PROPERTY(double theta READ theta)

public:
    explicit DopplerScreen(QObject* owner);
    ~DopplerScreen() override;

    // True while the animation timer runs.
    bool animating() const;
    bool receiving() const { return m_receiving; }
    bool light() const { return m_wave == WaveKind::Light; }
    double beta() const { return m_beta; }
    double theta() const { return m_theta; }

    QList<aurivel::toolkit::Readout> readouts() const override;

    // Lessons (DopplerLessonState.cpp): wave, beta, lambda0, f0, theta, observer, view, playing, animation_speed.
    static std::vector<aurivel::lessons::StateKey> LessonKeys();
    QJsonObject lessonState() const override;
    QString lessonStateProblem(const QJsonObject& state) const override;
    void applyLessonState(const QJsonObject& state) override;

    // One animation step of `seconds` of the clock, then a repaint request.
    void advanceAnimation(double seconds);

public slots:
    void FrameResized() override;

    void selectLight();
    void selectSound();
    void speedSliderTracking();
    void emissionSliderTracking();
    void observerAngleSliderTracking();
    void animationSpeedSliderTracking();
    void showWaves();
    void showCharts();
    void play();
    void pause();
    void togglePlaying();
    void moveObserver(QPointF centre);
    void toggleExplanation();

protected:
    void hideEvent(QHideEvent* event) override;
    void shownWindowStateChanged() override;

private slots:
    void animationTick();
    void runOrStopAnimation();

private:
    void buildDesign();
    void buildLeftColumn(QWidget* column);
    void buildRightArea(QWidget* area);
    void buildCharts(QWidget* parent);
    void buildExplanation();
    void buildTools();
    void setTabOrderOfControls();
    void selectWave(WaveKind wave);
    void rewrite(bool follow);
    void writeReadouts();
    void writeTable();
    void drawCharts();
    void drawAngleChart();
    void restartPattern();
    void followObserver();
    void placeObserver(double thetaDegrees);
    void syncAngleSlider();
    void record();
    double observerDistance() const;
    QString takeSpeed(const QString& text);
    QString takeAngle(const QString& text);
    QString takeEmission(const QString& text);
    QList<double> settings() const override;
    void writeSettings(const QList<double>& s) override;
    aurivel::toolkit::ViewPicture shownPicture() const;

    // The wave, the source's speed and its gamma.
    WaveKind m_wave = WaveKind::Light;
    double m_beta = 0.5;
    QWidget* m_leftColumn = nullptr;
    QRadioButton* m_lightRadio = nullptr;
    QRadioButton* m_soundRadio = nullptr;
    aurivel::toolkit::SliderField m_speedField;
    QLineEdit* m_gammaEdit = nullptr;

    // The emission: the wavelength of light or the frequency of sound, its
    // colour, and the other of the two.
    double m_restWavelength = 550.0;  // light, nm
    double m_restFrequency = 440.0;   // sound, Hz
    aurivel::toolkit::SliderField m_emissionField;
    QLabel* m_emittedSwatch = nullptr;
    QLabel* m_emissionDerivedLabel = nullptr;
    QLineEdit* m_emissionDerivedEdit = nullptr;

    // The observer: the angle at which the wave it receives now left the
    // source; what it receives now, if anything.
    double m_theta = 0.0;
    QPointF m_observer;  // in the waves view's pixels
    QPointF m_emitter;   // where the wave the observer receives now left the source
    aurivel::toolkit::SliderField m_angleField;
    bool m_receiving = true;
    QLineEdit* m_frequencyEdit = nullptr;
    QLineEdit* m_wavelengthEdit = nullptr;
    QLineEdit* m_redShiftEdit = nullptr;
    QLabel* m_observedSwatch = nullptr;
    QLabel* m_observedSwatchLabel = nullptr;

    // The table straight ahead, across and straight behind; for sound, with
    // the classic cases of a moving source and a moving observer.
    QLabel* m_frontRowLabels[3] = {};
    QLineEdit* m_tableRatio[3] = {};
    QLineEdit* m_tableFrequency[3] = {};
    QLineEdit* m_tableWavelength[3] = {};
    QWidget* m_classicBlock = nullptr;
    QLineEdit* m_tableSourceMoving[3] = {};
    QLineEdit* m_tableObserverMoving[3] = {};

    // The right area: the waves or the charts.
    QWidget* m_rightArea = nullptr;
    QRadioButton* m_wavesRadio = nullptr;
    QRadioButton* m_chartsRadio = nullptr;
    WavesView* m_wavesView = nullptr;
    QWidget* m_chartsView = nullptr;
    // A chart and the marker of the value set.
    struct MarkedChart {
        aurivel::toolkit::Chart* chart = nullptr;
        aurivel::toolkit::ChartSeries* marker = nullptr;
    };
    MarkedChart m_lightSpeedChart;
    MarkedChart m_soundSpeedChart;
    MarkedChart m_lightAngleChart;
    MarkedChart m_soundAngleChart;
    aurivel::toolkit::ChartSeries* m_lightAngleSeries[3] = {};  // relativistic, source moving, observer moving
    aurivel::toolkit::ChartSeries* m_soundAngleSeries = nullptr;

    // The animation: playing at a speed, on one timer.
    double m_animationSpeed = 1.0;
    bool m_playing = true;
    bool m_ticking = false;        // the readouts are written for an animation tick
    double m_sinceReadouts = 0.0;  // seconds of animation since they were written
    WavePattern m_pattern;
    QElapsedTimer m_clock;
    QPushButton* m_playButton = nullptr;
    aurivel::toolkit::SliderField m_animationSpeedField;
    QTimer* m_timer = nullptr;

    QWidget* m_toolBar = nullptr;
    QLabel* m_typedMessage = nullptr;
};

}  // namespace aurivel::doppler
