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
    using ObjectSelectionTable =
        std::array<std::pair<QRadioButton*, void (TFrameRelativisticMomentum::*)(QObject*)>, 7>;
    ObjectSelectionTable ObjectSelections() const;
    void RunCheckedObjectSelection();
    void setText(QLineEdit* edit, const std::string& text);
    void buildTools();
    void placeExplanation();
    void ApplySpeed(double beta, const std::string& shownSpeed);
    void setSpeed(double beta);
    QString takeSpeed(const QString& text);
    QList<double> settings() const override;
    void writeSettings(const QList<double>& settings) override;

    // Shared state of the screen.
    double SelectedSpeed = 0.0;
    double SelectedFrequency = 0.0;
    double PhotonWavelength = 0.0;
    double PhotonEnergy = 0.0;
    aurivel::momentum::RelativisticQuantities Quantities;

    // Controls.
    QFrame* ToolBar4 = nullptr;
    aurivel::toolkit::SpeedButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QFrame* Panel11 = nullptr;
    QFrame* Panel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QButtonGroup* Deeltje = nullptr;
    QButtonGroup* Graph = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    // Mass table: Edit12/Edit11 photon, Edit2/Edit1 electron, Edit5/Edit3
    // proton, Edit7/Edit6 neutron, Edit9/Edit8 alpha, Edit15/Edit14 1 kg,
    // Edit13/Edit10 Sun.
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Edit4 = nullptr;   // speed
    QLineEdit* Edit16 = nullptr;  // frequency
    QLineEdit* Edit17 = nullptr;  // wavelength
    QLineEdit* Edit18 = nullptr;  // classic momentum
    QLineEdit* Edit19 = nullptr;  // relativistic momentum
    QLineEdit* Edit20 = nullptr;  // classic kinetic energy (joule)
    QLineEdit* Edit21 = nullptr;  // relativistic kinetic energy (joule)
    QLineEdit* Edit22 = nullptr;  // relativistic kinetic energy (MeV or eV)
    QLineEdit* Edit23 = nullptr;  // classic kinetic energy (MeV)
    aurivel::toolkit::TrackBar* TrackBar1 = nullptr;
    aurivel::toolkit::TrackBar* TrackBar3 = nullptr;
    aurivel::toolkit::Chart* Chart1 = nullptr;
    aurivel::toolkit::ChartSeries* SeriesFoton = nullptr;
    aurivel::toolkit::ChartSeries* SeriesGekozenWaardeFrequentieFoton = nullptr;
    std::array<aurivel::toolkit::Chart*, 7> Charts{};  // Chart1 ... Chart7

    // Electron, proton, neutron, alpha particle, 1 kg object, the Sun.
    std::array<ObjectView, 6> Objects;
};
