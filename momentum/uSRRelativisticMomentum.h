// The relativistic momentum and energy screen.
//
// For one of seven objects the screen plots relativistic against classic
// momentum, or kinetic energy, as a function of the speed fraction beta, with
// a speed slider, readouts at the selected speed, a table of rest masses, two
// unit-conversion boxes and, for the photon, a frequency slider.
//
// Beside the design: undo, redo and reset of the object, the graph, the
// speed and the frequency, a typed speed (any β from 0 up to, not
// including, 1), the shown chart's image and the screen's values to take
// away, and an explanation inside the program (F1).
#pragma once

#include "momentum/MomentumCatalogue.h"
#include "momentum/RelativisticQuantities.h"
#include "lessons/LessonFile.h"
#include "toolkit/SimulationFrame.h"

#include <array>
#include <utility>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QFrame;

namespace aurivel::toolkit {
class Chart;
class ChartSeries;
class TrackBar;
}  // namespace aurivel::toolkit

class TFrameRelativisticMomentum : public aurivel::toolkit::SimulationFrame {
    Q_OBJECT
    Q_PROPERTY(double SelectedSpeed READ selectedSpeed)
    Q_PROPERTY(double SelectedFrequency READ selectedFrequency)
    Q_PROPERTY(double PhotonWavelength READ photonWavelength)
    Q_PROPERTY(double PhotonEnergy READ photonEnergy)

public:
    explicit TFrameRelativisticMomentum(QObject* owner);

    double selectedSpeed() const { return SelectedSpeed; }
    double selectedFrequency() const { return SelectedFrequency; }
    double photonWavelength() const { return PhotonWavelength; }
    double photonEnergy() const { return PhotonEnergy; }

    // Brings the screen into its start-up state (run once by the constructor).
    void InitialiseMomentumFrame();

    // The shown chart as a picture to take away, and the screen's readouts.
    aurivel::toolkit::ViewPicture chartPicture() const;
    QList<aurivel::toolkit::Readout> readouts() const override;

    // Lessons (MomentumLessonState.cpp): object, graph, speed, frequency, energy_conversion, mass_conversion.
    static std::vector<aurivel::lessons::StateKey> LessonKeys();
    QJsonObject lessonState() const override;
    // (Every state the keys table lets through can be shown: no lessonStateProblem.)
    void applyLessonState(const QJsonObject& state) override;

public slots:
    void FrameResized() override;

    // Object selections (click events of the object buttons).
    void RadioButton1Click(QObject* Sender = nullptr);  // the Sun
    void RadioButton2Click(QObject* Sender = nullptr);  // electron
    void RadioButton3Click(QObject* Sender = nullptr);  // proton
    void RadioButton4Click(QObject* Sender = nullptr);  // neutron
    void RadioButton5Click(QObject* Sender = nullptr);  // alpha particle
    void RadioButton6Click(QObject* Sender = nullptr);  // 1 kg object
    void RadioButton7Click(QObject* Sender = nullptr);  // photon

    // Sliders.
    void TrackBar3Tracking(QObject* Sender = nullptr);  // speed
    void TrackBar1Tracking(QObject* Sender = nullptr);  // photon frequency

    // Graph selection (change events of the two graph buttons).
    void RadioButton8Change(QObject* Sender = nullptr);
    void RadioButton9Change(QObject* Sender = nullptr);

    // Buttons.
    void SpeedButton2Click(QObject* Sender = nullptr);  // energy conversion box
    void SpeedButton9Click(QObject* Sender = nullptr);  // mass conversion box
    void SpeedButton1Click(QObject* Sender = nullptr);  // explanation document
    // F1: the explanation inside the program.
    void ShowExplanation() override;

private:
    void describeControls();
    void describeReadouts();
    static QString objectWords(const QString& buttonText);
    // One massive object: its button, chart and series.
    struct ObjectView {
        const aurivel::momentum::MassiveObject* row = nullptr;
        QRadioButton* button = nullptr;
        aurivel::toolkit::Chart* chart = nullptr;
        aurivel::toolkit::ChartSeries* relativistic = nullptr;
        aurivel::toolkit::ChartSeries* classic = nullptr;
        aurivel::toolkit::ChartSeries* marker = nullptr;
    };

    void buildDesign();
    void buildObjectGroup(QWidget* parent);
    void buildCharts(QWidget* parent);
    aurivel::toolkit::Chart* makeChart(QWidget* parent, const char* name, const QString& title,
                                       const QString& bottomTitle, double bottomIncrement);

    void SelectMassiveObject(ObjectView& view);
    void DrawMassiveGraph(ObjectView& view, aurivel::momentum::CurveKind kind);
    void WriteQuantityReadouts(const aurivel::momentum::RelativisticQuantities& q);
    void WritePhotonReadouts(double f);
    void FillPhotonCurve(double (*curve)(double));
    void PlacePhotonMarker(double f, bool energy);
    void RunCheckedObjectSelection();
    void setText(QLineEdit* edit, const std::string& text);
    QLabel* labelNamed(const char* name) const;
    void buildTools();
    void placeExplanation();
    void ApplySpeed(double beta, const std::string& shownSpeed);
    void setSpeed(double beta);
    QString takeSpeed(const QString& text);
    QList<double> settings() const override;
    void writeSettings(const QList<double>& settings) override;

    // The toolbar.
    QFrame* ToolBar4 = nullptr;
    aurivel::toolkit::SpeedButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton9 = nullptr;

    // The object group (Deeltje in GroupBox3 on the left panel Panel11): a
    // row an object, photon first, each with its rest mass in kg and in
    // MeV/c² under the captions Label1 and Label6.
    struct ObjectRow {
        // RadioButton7, 2, 3, 4, 5, 6, 1, with the handler of its click.
        QRadioButton* button = nullptr;
        void (TFrameRelativisticMomentum::*select)(QObject*) = nullptr;
        // Edit12, 2, 5, 7, 9, 15, 13 in kg; Edit11, 1, 3, 6, 8, 14, 10 in MeV/c².
        QLineEdit* kg = nullptr;
        QLineEdit* mev = nullptr;
    };
    enum ObjectRowIndex : std::size_t { Photon, Electron, Proton, Neutron, AlphaParticle, OneKilogram, Sun };
    std::array<ObjectRow, 7> ObjectRows{};
    QFrame* Panel11 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QButtonGroup* Deeltje = nullptr;

    // The selected speed, its group and slider.
    double SelectedSpeed = 0.0;
    QGroupBox* GroupBox1 = nullptr;
    aurivel::toolkit::TrackBar* TrackBar3 = nullptr;
    QLineEdit* Edit4 = nullptr;

    // The photon: the selected frequency, its wavelength and energy, its
    // group and slider.
    double SelectedFrequency = 0.0;
    double PhotonWavelength = 0.0;
    double PhotonEnergy = 0.0;
    QGroupBox* GroupBox5 = nullptr;
    aurivel::toolkit::TrackBar* TrackBar1 = nullptr;

    // The quantities last shown, and the readouts in the order of their
    // texts: the six quantities (the design's Edit19, Edit18, Edit21, Edit22,
    // Edit20, Edit23), then the photon's wavelength (Edit17) and frequency
    // (Edit16).
    aurivel::momentum::RelativisticQuantities Quantities;
    static constexpr int QuantityReadouts = aurivel::momentum::ReadoutWavelength;
    std::array<QLineEdit*, aurivel::momentum::ReadoutCount> QuantityFields{};

    // The energy and the mass unit conversion boxes, shown and hidden by
    // SpeedButton2 and SpeedButton9.
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox2 = nullptr;

    // The charts on the right panel: the photon's (Chart1) and, for the
    // electron, proton, neutron, alpha particle, 1 kg object and the Sun,
    // each its own; the graph selection over them.
    QFrame* Panel1 = nullptr;
    std::array<aurivel::toolkit::Chart*, 7> Charts{};  // Chart1 ... Chart7
    aurivel::toolkit::Chart* Chart1 = nullptr;
    aurivel::toolkit::ChartSeries* SeriesFoton = nullptr;
    aurivel::toolkit::ChartSeries* SeriesGekozenWaardeFrequentieFoton = nullptr;
    std::array<ObjectView, 6> Objects;
    QGroupBox* GroupBox6 = nullptr;
    QButtonGroup* Graph = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
};
