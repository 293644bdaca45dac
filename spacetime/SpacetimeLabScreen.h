// The spacetime lab: a scene of events, bodies, rods and light signals,
// loaded from one of the classic scenarios or built up by hand, seen from S,
// from S' (a beta slider), from a rod's rest frame or from a body's rest
// frame at a proper time of its own. The left column holds the scenario and
// its note, the objects with typed values, the viewing frame, the toggles
// and the readouts of the selection; on the right the Minkowski diagram in
// the viewing frame; along the bottom undo, redo, reset, the image and the
// values to take away, and the now time. A change of frame is animated
// through the rapidity, every picture on the way a real frame.
#pragma once

#include "spacetime/LabState.h"
#include "spacetime/Scene.h"
#include "toolkit/ScreenLook.h"
#include "toolkit/SimulationFrame.h"

#include <QList>
#include <QPointer>
#include <QElapsedTimer>
#include <QString>

#include <map>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class QTimer;
class QVariantAnimation;

namespace aurivel::spacetime {

class LabDiagram;

// The scenario files compiled into the program, in the order of the choice.
QStringList ScenarioFiles();

class SpacetimeLabScreen : public toolkit::SimulationFrame {
    Q_OBJECT
    Q_PROPERTY(int scenario READ scenario)
    Q_PROPERTY(double now READ now)
    Q_PROPERTY(double viewRapidity READ viewRapidity)
    Q_PROPERTY(bool animating READ animating)
    Q_PROPERTY(int selectedBody READ selectedBody)
    Q_PROPERTY(bool playing READ playing)
    Q_PROPERTY(bool timerRunning READ timerRunning)

public:
    explicit SpacetimeLabScreen(QObject* owner);
    ~SpacetimeLabScreen() override;

    int scenario() const { return m_scenario; }
    double now() const { return m_now; }
    double viewRapidity() const { return m_frame.Rapidity; }
    bool animating() const;
    int selectedBody() const { return m_selectedBody; }
    bool playing() const { return m_playing; }
    bool timerRunning() const;
    const SceneDescription& description() const { return m_state.Scene; }
    const Scene& scene() const { return m_scene; }
    const Frame& frame() const { return m_frame; }
    LabDiagram* diagram() const { return m_diagram; }

    // Puts a checked state on screen: nothing changes when it is refused.
    QString applyState(const LabState& state, const QString& note = QString());
    LabState currentState() const;

    // Lessons (LabLessonState.cpp): the LabState keys.
    static std::vector<lessons::StateKey> LessonKeys() { return LabStateKeys(); }
    QJsonObject lessonState() const override;
    QString lessonStateProblem(const QJsonObject& state) const override;
    void applyLessonState(const QJsonObject& state) override;

    toolkit::ViewPicture diagramPicture() const;
    QList<toolkit::Readout> readouts() const override;

public slots:
    void FrameResized() override;
    void ScenarioChosen(int index);
    void ViewChoiceClicked(int id);
    void ViewBetaTracking(QObject* sender);
    void ViewObjectChosen(int index);
    void TimeTracking(QObject* sender);
    void ToggleClicked(bool on);
    // The lattice of clocks at rest in S (0) or in the viewing frame (1).
    void LatticeFrameChosen(int index);
    void ObjectSelectionChanged();
    void EventDragged(int index, aurivel::spacetime::SpacetimeEvent inView);
    void EventKeyStep(int index, int right, int up, bool coarse);
    void EventPicked(int index);
    void AddBodyClick();
    void AddRodClick();
    void AddEventClick();
    void AddSignalClick();
    void DeleteClick();
    void DocumentButtonClick(QObject* sender);
    // One picture of a change of frame: the frame a share (0 ... 1) of the
    // way through the rapidity, the anchor event kept on the now line.
    void FrameChangeStep(double share);
    void UpdateLab();
    void PlayClick(bool on);
    void PlayTick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void shownWindowStateChanged() override;

private:
    // The window on screen that shows the lab: its own, or the view a
    // scaled window is shown in (minimising that one hides the lab).
    // The timer runs only while playing and seen.
    void runOrStopPlay();
    // Moves the now to `value` of the time slider (T, or a body's own time).
    void setNowFromSlider(double value);
    void buildLeftColumn();
    void buildDiagram();
    void buildTools();
    // The frame the current choice names (a body's at the now proper time).
    std::optional<Frame> chosenFrame() const;
    FrameChoice choiceFromControls() const;
    // Moves to the frame the controls now name, animated unless `at once`.
    void changeFrame(bool atOnce);
    void rebuildScene();
    bool setDescription(const SceneDescription& description);
    // Takes a scene with one object more, if it builds, as one step; a body
    // or a rod also joins the frames to view from.
    void addObject(const SceneDescription& d, bool framesChange);
    void fillObjectsTable();
    void fillFrameChoices();
    void updateTimeSlider();
    void updateReadouts();
    void updateAccessibleText();
    void record();
    QString frameName() const;
    QString takeObjectValue(int which, const QString& text);
    QString takeViewBeta(const QString& text);
    // The selected object: its kind (0 event, 1 body, 2 rod, 3 signal) and index.
    std::pair<int, int> selectedObject() const;
    QList<double> settings() const override;
    void writeSettings(const QList<double>& settings) override;
    static QString scenarioNote(int scenario);
    void applyLessonScene(const LabState& state);

    LabState m_state;
    Scene m_scene;
    Frame m_frame;
    // The scenario shown: an index into the scenarios, one past them for the
    // empty scene, or LessonScenario for a lesson's own scene.
    static constexpr int LessonScenario = -1;
    int m_scenario = 0;
    int m_selectedBody = -1;
    QList<int> m_selectedEvents;
    bool m_quiet = false;  // controls being written, their signals ignored

    // The states the history's steps stand for, by number (written when
    // the history reads the settings).
    mutable std::map<int, std::pair<LabState, int>> m_snapshots;
    mutable int m_snapshotCount = 0;

    QWidget* m_leftColumn = nullptr;
    // The scenario and its note.
    QComboBox* m_scenarioChoice = nullptr;
    QTextBrowser* m_note = nullptr;
    // The scene's objects, where the selected one starts and its velocity,
    // and the buttons that add and remove them.
    QTableWidget* m_objects = nullptr;
    toolkit::EventFields m_objectPlace;
    QLineEdit* m_objectBeta = nullptr;
    QList<QPushButton*> m_objectButtons;
    // The viewing frame and what the diagram shows.
    QButtonGroup* m_viewGroup = nullptr;
    QList<QRadioButton*> m_viewChoices;
    toolkit::SliderField m_viewBetaField;
    QComboBox* m_rodChoice = nullptr;
    QComboBox* m_bodyChoice = nullptr;
    QList<QCheckBox*> m_toggles;
    QComboBox* m_latticeFrameChoice = nullptr;
    // The selected body now, and the two selected events: their separation,
    // interval and its kind, and the proper time between them along the body.
    QLineEdit* m_velocityValue = nullptr;
    QLineEdit* m_gammaValue = nullptr;
    QLineEdit* m_properTimeValue = nullptr;
    toolkit::EventFields m_bodyPlace;
    toolkit::EventFields m_separation;
    QLineEdit* m_intervalValue = nullptr;
    QLabel* m_kindLabel = nullptr;
    QLineEdit* m_alongBodyValue = nullptr;
    // The diagram under its caption.
    QWidget* m_diagramCaption = nullptr;
    LabDiagram* m_diagram = nullptr;

    // Time: the now, its slider, playing at a speed, the space strip.
    double m_now = 0.0;
    double m_bodyTau = 0.0;  // the now when viewing from a body's rest frame
    QWidget* m_toolBar = nullptr;
    toolkit::TrackBar* m_timeSlider = nullptr;
    QLabel* m_timeCaption = nullptr;
    QToolButton* m_playButton = nullptr;
    QTimer* m_playTimer = nullptr;
    QElapsedTimer m_playClock;
    bool m_playing = false;
    QLabel* m_speedCaption = nullptr;
    toolkit::TrackBar* m_speedSlider = nullptr;
    QWidget* m_spaceStrip = nullptr;
    QLabel* m_typedValueMessage = nullptr;
    // A change of frame, animated: the S event kept on the now line.
    QVariantAnimation* m_animation = nullptr;
    Frame m_animationFrom;
    Frame m_animationTo;
    SpacetimeEvent m_anchor;
};

}  // namespace aurivel::spacetime
