/*
 * A Qt screen for the spacetime lab: the user picks a scenario read from lesson files, edits its
 * SceneDescription through a table and typed fields, and sees the solved Scene from a chosen frame
 * at a chosen now. The description lives in m_state.Scene and its solved form in m_scene; every
 * edit goes through BuildScene first and is kept only when accepted. The view controls are
 * resolved into m_frame, the now is m_now (or m_bodyTau in a body's rest frame), and UpdateLab
 * pushes these to the diagram, the space strip, the time slider and the readouts. m_quiet stops
 * handlers from reacting while the code sets controls itself, and history steps are integer ids of
 * stored LabState snapshots.
 */
#include "spacetime/SpacetimeLabScreen.h"

#include "lessons/LessonFile.h"
#include "spacetime/ClassicScenes.h"
#include "spacetime/LabDiagram.h"
#include "text/NumberText.h"
#include "toolkit/Colours.h"
#include "toolkit/ExplanationPanel.h"
#include "toolkit/GroupBox.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/ScreenLook.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/TrackBar.h"
#include "toolkit/Translation.h"
#include "toolkit/TypedEntry.h"
#include "toolkit/ViewExport.h"

#include <limits>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

// Resources of a static library are registered by hand, outside any namespace.
static void InitialiseScenarioResources() { Q_INIT_RESOURCE(lab_scenarios); }

namespace aurivel::spacetime {

using namespace toolkit;
using namespace aurivel::colours;

namespace {

// The toolbar sits along the bottom edge; FrameResized takes its height off the diagram's and
// places the toolbar's controls inside it.
constexpr int ToolBarHeight = 48;
constexpr int RowHeight = 20;
// A change of frame takes this long on screen.
constexpr int FrameChangeMilliseconds = 400;

// The kind stored in column 0 of each table row (Qt::UserRole), beside the object's index in its
// list (UserRole + 1). The table lists events, then bodies, then rods, then signals. Switches
// treat any other value as a signal.
enum ObjectKind { EventObject, BodyObject, RodObject, SignalObject };

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The diagram's caption, which names the viewing frame: drawn, not a label,
// since a frame is named by a body's or a rod's own label.
class DiagramCaption : public QWidget {
public:
    explicit DiagramCaption(QWidget* parent) : QWidget(parent) {}
    QString caption() const { return m_caption; }
    // Returns early on an unchanged caption, so the accessible name is set and a repaint is asked
    // for only when the caption changes, although UpdateLab calls this on every update, including
    // each play tick.
    void setCaption(const QString& caption)
    {
        if (caption == m_caption)
            return;
        m_caption = caption;
        setAccessibleName(caption);
        update();
    }

protected:
    // Paints the caption bold and centred across the whole widget, in the same colour as the group
    // texts of the left column.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont f = font();
        f.setBold(true);
        painter.setFont(f);
        painter.setPen(DarkOliveGreen);
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
    }

private:
    QString m_caption;
};

// One scenario: the lesson's title, the note of its first step and the lab state that step holds.
struct ScenarioFile {
    QString title;
    QString note;
    LabState state;
};

// The scenarios as the files hold them, read once.
const std::vector<ScenarioFile>& Scenarios()
{
    // Built by a static local's initialiser, so the files are parsed once on the first call. A
    // file that cannot be opened, does not parse, has no steps or holds no readable lab state is
    // skipped, so an index into this list need not match the index of its path in ScenarioFiles.
    static const std::vector<ScenarioFile> scenarios = [] {
        std::vector<ScenarioFile> out;
        // Only the "lab" screen has state keys: LabStateKeys gives them. Any other screen name
        // gets no keys.
        const auto keys = [](const QString& screen) -> std::optional<std::vector<lessons::StateKey>> {
            if (screen == QLatin1String("lab"))
                return LabStateKeys();
            return std::nullopt;
        };
        for (const QString& path : ScenarioFiles()) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // The parse accepts only steps for the "lab" screen, and the file's path is passed
            // along with its bytes.
            const lessons::ReadResult read =
                lessons::ParseLesson(file.readAll(), path, {QStringLiteral("lab")}, keys);
            if (!read.lesson || read.lesson->steps.empty())
                continue;
            QString error;
            // Only the first step's state and note are used. The error text of a state that cannot
            // be read is dropped, and the file is skipped.
            const std::optional<LabState> state = ReadLabState(read.lesson->steps.front().state, error);
            if (!state)
                continue;
            out.push_back(ScenarioFile{read.lesson->title, read.lesson->steps.front().note, *state});
        }
        return out;
    }();
    return scenarios;
}

// Two lab states count as the same when their scene, view, time, shown toggles and lattice frame
// all compare equal. settings() uses this to reuse the last snapshot instead of adding a new one.
bool SameState(const LabState& a, const LabState& b)
{
    return a.Scene == b.Scene && a.View == b.View && a.Time == b.Time && a.Show == b.Show
           && a.LatticeInView == b.LatticeInView;
}

}  // namespace

// The static bool's initialiser registers the scenario resources exactly once, before any path is
// handed out, so the ":/scenarios/..." paths can be opened by QFile. The list is in a fixed order,
// and it is the order of the scenario choice.
QStringList ScenarioFiles()
{
    static const bool registered = [] {
        InitialiseScenarioResources();
        return true;
    }();
    (void)registered;
    return {QStringLiteral(":/scenarios/01-twin-paradox.aurivel"),
            QStringLiteral(":/scenarios/02-twin-paradox-1g.aurivel"),
            QStringLiteral(":/scenarios/03-pole-and-barn.aurivel"),
            QStringLiteral(":/scenarios/04-light-clock.aurivel"),
            QStringLiteral(":/scenarios/05-lightning-and-train.aurivel"),
            QStringLiteral(":/scenarios/06-muons.aurivel"),
            QStringLiteral(":/scenarios/07-adding-velocities.aurivel"),
            QStringLiteral(":/scenarios/08-radar-and-k-factor.aurivel"),
            QStringLiteral(":/scenarios/09-causality.aurivel"),
            QStringLiteral(":/scenarios/10-rocket-horizon.aurivel")};
}

// The order of steps matters. The left column and the diagram must exist before applyState, which
// fills the table and the frame choices and hands the scene to the diagram. buildTools comes after
// it because the tab order takes the diagram's event handles, which exist only once the diagram
// has a scene. While the toolbar does not exist yet, updateTimeSlider and FrameResized skip their
// toolbar work.
SpacetimeLabScreen::SpacetimeLabScreen(QObject* owner) : SimulationFrame(owner, QSize(1280, 752), "SpacetimeLabScreen")
{
    QAbstractButton* const button = makeExplanationButton();
    connect(button, &QAbstractButton::clicked, this, [this, button] { DocumentButtonClick(button); });
    m_leftColumn = Place(new QWidget(this), "leftColumn", 8, 0, 440, 752);
    buildLeftColumn();
    buildDiagram();

    m_explanation = new toolkit::ExplanationPanel(this);
    m_explanation->setObjectName(QStringLiteral("explanationPanel"));
    m_explanation->setTitle(QStringLiteral("The spacetime lab: worldlines, light signals, clocks and frames"));
    m_explanation->setExplanation(QStringLiteral("spacetime"));
    m_explanation->hide();

    // The first scenario, seen from S.
    if (!Scenarios().empty()) {
        // Index 0 is the first scenario both in Scenarios() and in the scenario choice.
        m_scenario = 0;
        applyState(Scenarios().front().state, Scenarios().front().note);
    } else {
        // With no scenario readable, the index of the "Empty" item, which follows the scenarios in
        // the choice, is taken, with a default LabState.
        m_scenario = int(Scenarios().size());
        applyState(LabState{});
    }
    buildTools();
    // Raised above the columns and the toolbar placed after it, so that it stays on top.
    documentButton()->raise();
    // Scroll bars are named after what they scroll.
    for (QAbstractScrollArea* area : findChildren<QAbstractScrollArea*>())
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
            bar->setAccessibleName(area->accessibleName() + QStringLiteral(", scroll bar"));
    // The layout is done again for the screen's real size, and the lab is updated once more now
    // that the time slider exists to take its range.
    FrameResized();
    UpdateLab();
    finishTexts();
}

// A frame change that is still running is stopped first, so none of its steps runs while the
// screen is being torn down.
SpacetimeLabScreen::~SpacetimeLabScreen()
{
    if (m_animation)
        m_animation->stop();
}

// ---------------------------------------------------------------------------
// Design

void SpacetimeLabScreen::buildLeftColumn()
{
    QWidget* const column = m_leftColumn;

    // The left column holds five group boxes stacked from the top: scenario, objects, view, show
    // and readouts.
    QGroupBox* scenario = MakeGroupBox(column, "scenarioGroup", QStringLiteral("Scenario"), QRect(5, 4, 430, 150));
    m_scenarioChoice = Place(new QComboBox(scenario), "scenarioChoice", 8, 22, 414, 24);
    m_scenarioChoice->setAccessibleName(QStringLiteral("Scenario"));
    // The choice lists the scenarios in order, then "Empty" at index Scenarios().size().
    // scenarioNote and ScenarioChosen rely on that index.
    for (const ScenarioFile& s : Scenarios())
        m_scenarioChoice->addItem(Tr(s.title));
    m_scenarioChoice->addItem(Tr(QStringLiteral("Empty")));
    // The placeholder shows while no item is current, as after applyLessonScene finds no scenario
    // whose scene matches the lesson's.
    m_scenarioChoice->setPlaceholderText(Tr(QStringLiteral("Scene of the lesson")));
    // activated fires only on a user's choice, not on setCurrentIndex, so the code can set the
    // index without loading a scenario.
    connect(m_scenarioChoice, &QComboBox::activated, this, &SpacetimeLabScreen::ScenarioChosen);
    m_note = Place(new QTextBrowser(scenario), "scenarioNote", 8, 50, 414, 92);
    m_note->setAccessibleName(QStringLiteral("Note on the scenario"));
    m_note->setFocusPolicy(Qt::TabFocus);
    m_note->setTabChangesFocus(true);
    ApplyLook(m_note, {false, DarkOliveGreen});

    QGroupBox* objects = MakeGroupBox(column, "objectsGroup", QStringLiteral("Objects"), QRect(5, 158, 430, 200));
    // Seven columns: label, kind, ct, x, β, number of legs and proper length. fillObjectsTable
    // writes them in this order.
    m_objects = Place(new QTableWidget(0, 7, objects), "objectsTable", 8, 22, 414, 110);
    m_objects->setAccessibleName(QStringLiteral("Objects of the scene"));
    m_objects->setHorizontalHeaderLabels({Tr(QStringLiteral("Label")), Tr(QStringLiteral("Kind")),
                                          QStringLiteral("ct"), QStringLiteral("x"), QStringLiteral("β"),
                                          Tr(QStringLiteral("Legs")), QStringLiteral("ℓ")});
    m_objects->verticalHeader()->hide();
    m_objects->verticalHeader()->setDefaultSectionSize(20);
    m_objects->horizontalHeader()->setMinimumSectionSize(30);
    m_objects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_objects->setTabKeyNavigation(false);  // Tab leaves the table; the arrows walk its rows
    m_objects->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_objects->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The widths add up to 398 px, inside the table's 414 px, which leaves room for a frame and a
    // scroll bar.
    const int widths[7] = {108, 56, 46, 46, 48, 58, 36};
    for (int c = 0; c < 7; ++c)
        m_objects->setColumnWidth(c, widths[c]);
    connect(m_objects, &QTableWidget::itemSelectionChanged, this, &SpacetimeLabScreen::ObjectSelectionChanged);
    // Each entry names a button, its text, which is also its accessible name, and the slot its
    // click calls.
    const struct {
        const char* name;
        const char* text;
        void (SpacetimeLabScreen::*slot)();
    } buttons[] = {{"addBodyButton", "Add body", &SpacetimeLabScreen::AddBodyClick},
                   {"addRodButton", "Add rod", &SpacetimeLabScreen::AddRodClick},
                   {"addEventButton", "Add event", &SpacetimeLabScreen::AddEventClick},
                   {"addSignalButton", "Add signal", &SpacetimeLabScreen::AddSignalClick},
                   {"deleteObjectButton", "Delete", &SpacetimeLabScreen::DeleteClick}};
    int x = 8;
    for (const auto& b : buttons) {
        // The buttons are 80 px wide and 83 px apart: 8, 91, 174, 257 and 340.
        auto* button = Place(new QPushButton(QString::fromLatin1(b.text), objects), b.name, x, 138, 80, 24);
        button->setAccessibleName(QString::fromLatin1(b.text));
        connect(button, &QPushButton::clicked, this, b.slot);
        m_objectButtons << button;
        x += 83;
    }
    // These three readouts show the selected object's values in S. buildTools makes them typable
    // through takeObjectValue, with 0 for ct, 1 for x and 2 for β.
    m_objectPlace.ct = MakeReadout(objects, "objectCtValue", QStringLiteral("ct in S"), QRect(8, 170, 60, RowHeight),
                                   70, QStringLiteral("Selected object, ct in S"));
    m_objectPlace.x = MakeReadout(objects, "objectXValue", QStringLiteral("x in S"), QRect(150, 170, 54, RowHeight), 70,
                                  QStringLiteral("Selected object, x in S"));
    m_objectBeta = MakeReadout(objects, "objectBetaValue", QStringLiteral("β in S"), QRect(290, 170, 54, RowHeight), 70,
                               QStringLiteral("Selected object, β in S"));

    QGroupBox* view = MakeGroupBox(column, "viewGroup", QStringLiteral("View from"), QRect(5, 362, 430, 124));
    // The button ids are 0 to 3 in the order of FrameKind (S, Moving, RodRest, BodyRest), so
    // checkedId casts straight to a FrameKind. viewNames and viewTexts must keep that order.
    m_viewGroup = new QButtonGroup(this);
    const char* viewNames[4] = {"viewFromS", "viewFromSPrime", "viewFromRod", "viewFromBody"};
    const QString viewTexts[4] = {QStringLiteral("S"), QStringLiteral("S′, β :"),
                                  QStringLiteral("Rest frame of the rod"), QStringLiteral("Rest frame of the body")};
    const int viewWidths[4] = {80, 70, 190, 190};
    for (int i = 0; i < 4; ++i) {
        auto* radio =
            toolkit::MakeRadioButton(view, QLatin1String(viewNames[i]), QRect(8, 22 + 24 * i, viewWidths[i], RowHeight),
                                     viewTexts[i], CaptionLook);
        radio->setAccessibleName(viewTexts[i]);
        m_viewGroup->addButton(radio, i);
        m_viewChoices << radio;
    }
    m_viewChoices.front()->setChecked(true);
    connect(m_viewGroup, &QButtonGroup::idClicked, this, &SpacetimeLabScreen::ViewChoiceClicked);
    // S′ can move at -0.99 to 0.99 in steps of 0.01. takeViewBeta reads its range from this
    // slider.
    m_viewBetaField.slider = toolkit::MakeSlider(view, "viewBetaSlider", QRect(84, 46, 246, RowHeight), -0.99, 0.99,
                                                 0.01, 0.0, QStringLiteral("Velocity β of S′"));
    connect(m_viewBetaField.slider, &TrackBar::tracking, this, &SpacetimeLabScreen::ViewBetaTracking);
    // Bold in the group's colour, as the group's own text.
    m_viewBetaField.value =
        toolkit::MakeValueBox(view, "viewBetaValue", QRect(338, 46, 84, RowHeight), Look{true, QColor()},
                              QStringLiteral("Velocity β of S′, to read and to type"));
    // The rod and the body choices sit beside their radio buttons, on the third and fourth rows.
    m_rodChoice = Place(new QComboBox(view), "rodChoice", 204, 70, 218, 22);
    m_rodChoice->setAccessibleName(QStringLiteral("Rod whose rest frame is shown"));
    m_bodyChoice = Place(new QComboBox(view), "bodyChoice", 204, 94, 218, 22);
    m_bodyChoice->setAccessibleName(QStringLiteral("Body whose rest frame is shown"));
    // Both choices go to one slot, which tells them apart by sender() to pick the frame kind.
    connect(m_rodChoice, &QComboBox::activated, this, &SpacetimeLabScreen::ViewObjectChosen);
    connect(m_bodyChoice, &QComboBox::activated, this, &SpacetimeLabScreen::ViewObjectChosen);

    QGroupBox* show = MakeGroupBox(column, "showGroup", QStringLiteral("Show"), QRect(5, 490, 430, 84));
    // The order of the five toggles is the order of LabToggleNames, which applyState and
    // currentState index by position. UpdateLab reads them as light cones, simultaneity, ticks,
    // lattice and sees, and index 3 is the lattice toggle that buildTools puts before its frame
    // choice in the tab order.
    const char* toggleNames[5] = {"lightConesToggle", "simultaneityToggle", "ticksToggle", "latticeToggle",
                                  "seesToggle"};
    const QString toggleTexts[5] = {QStringLiteral("Light cones of the selected events"),
                                    QStringLiteral("Simultaneity of the selected body"),
                                    QStringLiteral("Proper-time ticks"),
                                    QStringLiteral("Clocks at rest"),
                                    QStringLiteral("What the selected body sees")};
    const QRect toggleRects[5] = {QRect(8, 20, 230, RowHeight), QRect(8, 40, 230, RowHeight),
                                  QRect(244, 20, 180, RowHeight), QRect(244, 40, 180, RowHeight),
                                  QRect(8, 60, 230, RowHeight)};
    for (int i = 0; i < 5; ++i) {
        auto* box = new QCheckBox(toggleTexts[i], show);
        box->setObjectName(QLatin1String(toggleNames[i]));
        box->setGeometry(toggleRects[i]);
        box->setAccessibleName(toggleTexts[i]);
        ApplyLook(box, {false, DarkOliveGreen});
        connect(box, &QCheckBox::toggled, this, &SpacetimeLabScreen::ToggleClicked);
        m_toggles << box;
    }
    // Under its toggle, finishing its sentence: "Clocks at rest" "in S".
    m_latticeFrameChoice = Place(new QComboBox(show), "latticeFrameChoice", 262, 59, 160, 22);
    // Index 0 is "in S" and index 1 is "in the viewing frame". LabState::LatticeInView and the
    // diagram's toggles take index 1 as true.
    m_latticeFrameChoice->addItem(Tr(QStringLiteral("in S")));
    m_latticeFrameChoice->addItem(Tr(QStringLiteral("in the viewing frame")));
    m_latticeFrameChoice->setAccessibleName(QStringLiteral("Frame the clocks of the lattice are at rest in"));
    m_latticeFrameChoice->setToolTip(
        QStringLiteral("In the viewing frame the clocks agree along the now line; in S they differ by β per unit"));
    connect(m_latticeFrameChoice, &QComboBox::activated, this, &SpacetimeLabScreen::LatticeFrameChosen);

    QGroupBox* readouts =
        MakeGroupBox(column, "readoutsGroup", QStringLiteral("Readouts of the selection"), QRect(5, 578, 430, 122));
    // The readouts of the selected body now, in the viewing frame: velocity, gamma, proper time
    // and place. updateReadouts fills them, and it shows dashes where the body does not exist at
    // the now.
    m_velocityValue = MakeReadout(readouts, "velocityValue", QStringLiteral("v"), QRect(8, 22, 36, RowHeight), 80,
                                  QStringLiteral("Velocity of the selected body in the viewing frame"));
    m_gammaValue = MakeReadout(readouts, "gammaValue", QStringLiteral("γ"), QRect(136, 22, 36, RowHeight), 80,
                               QStringLiteral("Gamma of the selected body in the viewing frame"));
    m_properTimeValue = MakeReadout(readouts, "properTimeValue", QStringLiteral("τ"), QRect(264, 22, 36, RowHeight), 80,
                                    QStringLiteral("Proper time of the selected body now"));
    m_bodyPlace.ct = MakeReadout(readouts, "bodyCtValue", QStringLiteral("ct"), QRect(8, 46, 36, RowHeight), 80,
                                 QStringLiteral("ct of the selected body now, viewing frame"));
    m_bodyPlace.x = MakeReadout(readouts, "bodyXValue", QStringLiteral("x"), QRect(136, 46, 36, RowHeight), 80,
                                QStringLiteral("x of the selected body now, viewing frame"));
    // The separation of the two selected events, in the viewing frame. It is filled only when
    // exactly two events are selected.
    m_separation.ct = MakeReadout(readouts, "deltaCtValue", QStringLiteral("Δct"), QRect(8, 70, 36, RowHeight), 80,
                                  QStringLiteral("Δct between the selected events, viewing frame"));
    m_separation.x = MakeReadout(readouts, "deltaXValue", QStringLiteral("Δx"), QRect(136, 70, 36, RowHeight), 80,
                                 QStringLiteral("Δx between the selected events, viewing frame"));
    m_intervalValue = MakeReadout(readouts, "intervalValue", QStringLiteral("Δs²"), QRect(264, 70, 36, RowHeight), 80,
                                  QStringLiteral("Interval Δs² between the selected events"));
    m_kindLabel = MakeCaption(readouts, QStringLiteral("intervalKindLabel"), QString(), QRect(8, 94, 120, RowHeight),
                              {false, DarkBlue}, Leading);
    m_alongBodyValue =
        MakeReadout(readouts, "alongBodyValue", QStringLiteral("τ along the body"), QRect(136, 94, 164, RowHeight), 80,
                    QStringLiteral("Proper time between the selected events along the selected body"));
}

void SpacetimeLabScreen::buildDiagram()
{
    // The caption sits above the diagram, at the diagram's left edge. FrameResized later gives it
    // the diagram's width.
    m_diagramCaption = Place(new DiagramCaption(this), "diagramCaption", 456, 6, 800, RowHeight);
    m_diagram = new LabDiagram(this);
    m_diagram->setObjectName(QStringLiteral("labDiagram"));
    // The diagram reports drags, arrow-key steps and picks of event handles. These change the
    // description (drag, key) or only the selection (pick).
    connect(m_diagram, &LabDiagram::eventDragged, this, &SpacetimeLabScreen::EventDragged);
    connect(m_diagram, &LabDiagram::eventKeyStep, this, &SpacetimeLabScreen::EventKeyStep);
    connect(m_diagram, &LabDiagram::eventPicked, this, &SpacetimeLabScreen::EventPicked);
    // The strip shows the now of the diagram, so it is repainted whenever the diagram's view
    // moves.
    m_spaceStrip = new LabSpaceStrip(m_diagram, this);
    m_spaceStrip->setObjectName(QStringLiteral("spaceStrip"));
    connect(m_diagram, &LabDiagram::viewMoved, m_spaceStrip, qOverload<>(&QWidget::update));
    // Space in the diagram acts as a click on Play. The lambda reads m_playButton only when the
    // key comes, after buildTools has made the button.
    connect(m_diagram, &LabDiagram::playKey, this, [this] { m_playButton->click(); });
    // Jumps the time slider to its maximum or minimum.
    connect(m_diagram, &LabDiagram::timeKey, this, [this](bool toEnd) {
        m_timeSlider->setValue(toEnd ? m_timeSlider->maximum() : m_timeSlider->minimum());
    });
}

void SpacetimeLabScreen::buildTools()
{
    // Placed at the screen's bottom edge for the size at this moment; FrameResized moves it on a
    // resize.
    m_toolBar = Place(new QWidget(this), "labToolBar", 0, height() - ToolBarHeight, width(), ToolBarHeight);
    m_toolBar->setAutoFillBackground(true);

    // Play is a checkable button: checked means playing, and PlayClick starts or stops the timer.
    m_playButton = toolkit::MakeToolButton(m_toolBar, "playButton", QRect(700, 0, 64, ToolBarHeight));
    m_playButton->setText(QStringLiteral("Play"));
    m_playButton->setCheckable(true);
    m_playButton->setAccessibleName(QStringLiteral("Play or pause the now time"));
    m_playButton->setToolTip(QStringLiteral("Runs the now time at the chosen speed (Space in the diagram)"));
    connect(m_playButton, &QToolButton::toggled, this, &SpacetimeLabScreen::PlayClick);
    m_playTimer = new QTimer(this);
    // About 60 ticks a second. PlayTick measures the time that really passed, so a late tick does
    // not slow the now.
    m_playTimer->setInterval(16);
    connect(m_playTimer, &QTimer::timeout, this, &SpacetimeLabScreen::PlayTick);
    constexpr Qt::Alignment trailing = Qt::AlignRight | Qt::AlignVCenter;
    // Speed is in units of the scene's time per second of real time, from 0.1 to 5, starting at 1.
    m_speedSlider = toolkit::MakeSlider(m_toolBar, "speedSlider", QRect(1064, 14, 100, RowHeight), 0.1, 5.0, 0.1, 1.0,
                                        QStringLiteral("Speed of the now time, units of time per second"));
    m_speedCaption =
        toolkit::MakeCaptionFor(m_speedSlider, QStringLiteral("Speed"), QRect(1000, 14, 60, RowHeight), trailing);
    m_timeSlider = Place(new TrackBar(m_toolBar), "timeSlider", 894, 14, 370, RowHeight);
    m_timeSlider->setAccessibleName(QStringLiteral("Now: the time of the viewing frame"));
    m_timeCaption =
        toolkit::MakeCaptionFor(m_timeSlider, QStringLiteral("Now"), QRect(800, 14, 90, RowHeight), trailing);
    connect(m_timeSlider, &TrackBar::tracking, this, &SpacetimeLabScreen::TimeTracking);

    // The history follows the diagram and the two sliders. A step is recorded only through
    // record(), which skips animations and play.
    makeHistory({m_diagram, m_viewBetaField.slider, m_timeSlider});
    makeExport([this] { return diagramPicture(); }, QStringLiteral("Spacetime lab"));
    m_export->attachTo(m_diagram);

    const QList<QToolButton*> toolButtons =
        makeHistoryButtons(m_toolBar, 8, 56) + makeExportButtons(m_toolBar, 186, 112);

    m_typedValueMessage = Place(new QLabel(m_toolBar), "typedValueMessage", 530, 0, 190, ToolBarHeight);
    m_typedValueMessage->setAlignment(Leading);
    m_typedValueMessage->setWordWrap(true);
    ApplyLook(m_typedValueMessage, {false, Crimson});

    // Each typed field gets a TypedEntry whose take function returns an empty string on success or
    // the reason for refusing. That reason is shown in the toolbar's message label.
    const auto typed = [this](QLineEdit* field, std::function<QString(const QString&)> take) {
        auto* entry = new toolkit::TypedEntry(field, {}, std::move(take));
        connect(entry, &toolkit::TypedEntry::reasonChanged, m_typedValueMessage, &QLabel::setText);
    };
    typed(m_objectPlace.ct, [this](const QString& t) { return takeObjectValue(0, t); });
    typed(m_objectPlace.x, [this](const QString& t) { return takeObjectValue(1, t); });
    typed(m_objectBeta, [this](const QString& t) { return takeObjectValue(2, t); });
    typed(m_viewBetaField.value, [this](const QString& t) { return takeViewBeta(t); });

    // Tab walks the left column from top to bottom, then the diagram and its event handles, then
    // the toolbar from left to right. Consecutive pairs of the list are chained.
    QList<QWidget*> order = {m_scenarioChoice, m_note, m_objects};
    for (QPushButton* b : m_objectButtons)
        order << b;
    order << m_objectPlace.ct << m_objectPlace.x << m_objectBeta;
    for (QRadioButton* r : m_viewChoices)
        order << r;
    order << m_viewBetaField.slider << m_viewBetaField.value << m_rodChoice << m_bodyChoice;
    for (QCheckBox* c : m_toggles) {
        order << c;
        if (c == m_toggles[3])
            order << m_latticeFrameChoice;
    }
    order << m_diagram;
    // The event handles the diagram has at this moment. The tab order is built once, here.
    for (int i = 0; i < m_diagram->eventCount(); ++i)
        order << m_diagram->eventHandle(i);
    for (QToolButton* b : toolButtons)
        order << b;
    order << m_playButton << m_timeSlider << m_speedSlider;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------------------
// Layout

void SpacetimeLabScreen::FrameResized()
{
    // Until buildDiagram has run there is nothing to lay out.
    if (!m_diagram)
        return;
    m_leftColumn->setGeometry(8, 0, 440, height());
    const int left = 456;
    const int top = 6 + RowHeight + 4;
    // At the default 1280 by 752 the diagram is 1280 - 456 - 8 = 816 px wide and 752 - 30 - 48 - 8
    // - 52 - 4 = 610 px high. Neither falls below 40 px on a small screen.
    const int w = std::max(40, width() - left - 8);
    constexpr int StripHeight = 52;
    const int h = std::max(40, height() - top - ToolBarHeight - 8 - StripHeight - 4);
    m_diagram->setGeometry(left, top, w, h);
    // The space strip goes 4 px under the diagram, at the same width.
    m_spaceStrip->setGeometry(left, top + h + 4, w, StripHeight);
    m_diagramCaption->setGeometry(left, 6, w, RowHeight);
    m_explanation->setGeometry(left, 8, w, std::max(0, height() - 16 - ToolBarHeight));
    if (m_toolBar) {
        m_toolBar->setGeometry(0, height() - ToolBarHeight, width(), ToolBarHeight);
        // Play, the now and the speed share the toolbar's right part.
        const int playLeft = std::max(720, width() / 2 + 80);
        m_playButton->setGeometry(playLeft, 0, 64, ToolBarHeight);
        const int speedLeft = width() - 16 - 100;
        m_speedSlider->setGeometry(speedLeft, 14, 100, RowHeight);
        m_speedCaption->setGeometry(speedLeft - 74, 14, 70, RowHeight);
        m_timeCaption->setGeometry(playLeft + 66, 14, 60, RowHeight);
        const int nowLeft = playLeft + 130;
        m_timeSlider->setGeometry(nowLeft, 14, std::max(60, speedLeft - 74 - 8 - nowLeft), RowHeight);
        // The message label stretches from where it starts to 8 px before Play.
        m_typedValueMessage->resize(std::max(0, playLeft - 8 - m_typedValueMessage->x()), ToolBarHeight);
    }
}

// ---------------------------------------------------------------------------
// State

QString SpacetimeLabScreen::applyState(const LabState& state, const QString& note)
{
    // Both the scene and its view are checked before anything changes, so a refused state leaves
    // the screen as it was. The return value is the translated reason, or an empty string on
    // success.
    const Checked<Scene> built = BuildScene(state.Scene);
    if (!built.Value)
        return Tr(QString::fromUtf8(RefusalText(built.Refused.Reason)));
    // Whatever keeps the view's frame from being resolved, the NotOnBody sentence is given as the
    // reason.
    if (!ResolveFrame(*built.Value, state.View).Value)
        return Tr(QString::fromUtf8(RefusalText(Refusal::NotOnBody)));
    if (m_animation)
        m_animation->stop();
    m_state = state;
    m_scene = *built.Value;
    // While the controls are set below, m_quiet keeps their handlers from changing the frame,
    // updating or recording.
    m_quiet = true;
    // A null note keeps the note shown; an empty scenario note area is always filled.
    if (!note.isNull() || m_note->toPlainText().isEmpty())
        m_note->setPlainText(Tr(note));
    // The last body and the first two events are selected to begin with.
    m_selectedBody = m_scene.Bodies.empty() ? -1 : int(m_scene.Bodies.size()) - 1;
    m_selectedEvents.clear();
    for (int i = 0; i < int(m_scene.Events.size()) && i < 2; ++i)
        m_selectedEvents << i;
    // The table and the frame choices are refilled before the view controls are set, so that the
    // rod and body indices exist in the choices.
    fillObjectsTable();
    fillFrameChoices();
    m_viewChoices[int(state.View.Kind)]->setChecked(true);
    m_viewBetaField.slider->setValue(state.View.Kind == FrameKind::Moving ? state.View.Beta : 0.0);
    if (state.View.Kind == FrameKind::RodRest)
        m_rodChoice->setCurrentIndex(state.View.Index);
    if (state.View.Kind == FrameKind::BodyRest) {
        m_bodyChoice->setCurrentIndex(state.View.Index);
        // In a body's rest frame the state's time is the body's proper time. Without a time, the
        // proper time of the view is used.
        m_bodyTau = state.Time.value_or(state.View.ProperTime);
    }
    for (int i = 0; i < m_toggles.size(); ++i)
        m_toggles[i]->setChecked(state.Show.contains(LabToggleNames().at(i)));
    m_latticeFrameChoice->setCurrentIndex(state.LatticeInView ? 1 : 0);
    m_quiet = false;
    m_diagram->setScene(&m_scene);
    // The frame comes from the controls just set. The view was checked above, so the default Frame
    // is only a fallback.
    m_frame = chosenFrame().value_or(Frame{});
    // The body-rest frame has its origin at the body's event at m_bodyTau, so the now line through
    // that event is at time 0.
    if (state.View.Kind == FrameKind::BodyRest)
        m_now = 0.0;
    else
        m_now = state.Time.value_or(SpanTimesIn(m_scene.Area, m_frame).Max);
    UpdateLab();
    return QString();
}

// The reverse of applyState: the stored state with the view, the time and the toggles taken from
// the controls as they stand.
LabState SpacetimeLabScreen::currentState() const
{
    LabState state = m_state;
    state.View = choiceFromControls();
    // As in applyState, the time of a body-rest view is the body's proper time, not the frame's
    // now (which is 0 there).
    state.Time = state.View.Kind == FrameKind::BodyRest ? m_bodyTau : m_now;
    state.Show.clear();
    for (int i = 0; i < m_toggles.size(); ++i)
        if (m_toggles[i]->isChecked())
            state.Show << LabToggleNames().at(i);
    state.LatticeInView = m_latticeFrameChoice->currentIndex() == 1;
    return state;
}

// Replaces the description and the solved scene together, and only when BuildScene accepts. The
// table, the choices and the diagram are left for the caller to refresh.
bool SpacetimeLabScreen::setDescription(const SceneDescription& description)
{
    const Checked<Scene> built = BuildScene(description);
    if (!built.Value)
        return false;
    m_state.Scene = description;
    m_scene = *built.Value;
    return true;
}

FrameChoice SpacetimeLabScreen::choiceFromControls() const
{
    FrameChoice choice;
    // checkedId is -1 when no button is checked, and that is read as S.
    choice.Kind = FrameKind(std::max(0, m_viewGroup->checkedId()));
    switch (choice.Kind) {
    case FrameKind::S:
        break;
    case FrameKind::Moving:
        choice.Beta = m_viewBetaField.slider->value();
        break;
    case FrameKind::RodRest:
        choice.Index = m_rodChoice->currentIndex();
        break;
    case FrameKind::BodyRest:
        choice.Index = m_bodyChoice->currentIndex();
        // The body-rest frame is the body's rest frame at m_bodyTau, so moving the time slider in
        // that view moves the frame.
        choice.ProperTime = m_bodyTau;
        break;
    }
    return choice;
}

std::optional<Frame> SpacetimeLabScreen::chosenFrame() const
{
    return ResolveFrame(m_scene, choiceFromControls()).Value;
}

// The name that goes into the captions. A rod or body index out of range gives an empty name.
QString SpacetimeLabScreen::frameName() const
{
    const FrameChoice c = choiceFromControls();
    switch (c.Kind) {
    case FrameKind::S:
        return QStringLiteral("S");
    case FrameKind::Moving:
        return QStringLiteral("S′");
    case FrameKind::RodRest:
        return c.Index >= 0 && c.Index < int(m_scene.Rods.size()) ? Text(m_scene.Rods[std::size_t(c.Index)].Label)
                                                                  : QString();
    // Falls out of the switch to the body lookup below.
    case FrameKind::BodyRest:
        break;
    }
    return c.Index >= 0 && c.Index < int(m_scene.Bodies.size()) ? Text(m_scene.Bodies[std::size_t(c.Index)].Label)
                                                                : QString();
}

// Keeps one event on the now line across a change of frame: the selected body's event now, or S's
// origin. For example, a body at ct 4, x 2 in S, viewed from S′ at β = 0.6 (γ = 1.25), gives a now
// of 1.25 × (4 - 0.6 × 2) = 3.5.
void SpacetimeLabScreen::changeFrame(bool atOnce)
{
    // The selected body's event now (else S's origin) stays on the now line.
    m_anchor = SpacetimeEvent{0.0, 0.0};
    if (m_selectedBody >= 0)
        if (const std::optional<BodyNow> now = BodyAt(m_scene.Bodies[std::size_t(m_selectedBody)], m_frame, m_now))
            m_anchor = FromFrame(m_frame, now->At);
    const FrameChoice choice = choiceFromControls();
    // Choosing a body's rest frame takes the body's proper time where the current now line meets
    // it, or its first proper time when it does not exist at that now. Its event there becomes the
    // anchor, the origin of the target frame.
    if (choice.Kind == FrameKind::BodyRest && choice.Index >= 0) {
        const Body& body = m_scene.Bodies[std::size_t(choice.Index)];
        // At its current proper time: where the now line meets it.
        const std::optional<BodyNow> now = BodyAt(body, m_frame, m_now);
        m_bodyTau = now ? now->ProperTime : FirstProperTime(body);
        if (const std::optional<SpacetimeEvent> at = BodyEventAt(body, m_bodyTau))
            m_anchor = *at;
    }
    const std::optional<Frame> target = chosenFrame();
    // When the target frame cannot be resolved, the frame and the now are left as they are.
    if (!target)
        return;
    if (m_animation)
        m_animation->stop();
    // A jump when asked for (each step of the β slider) or when the screen is hidden. The history
    // records it at once.
    if (atOnce || !isVisible()) {
        m_frame = *target;
        // In a body's rest frame the anchor is its origin, so the now is 0; any other frame puts
        // the now at the anchor's time.
        m_now = choice.Kind == FrameKind::BodyRest ? 0.0 : ToFrame(m_frame, m_anchor).Ct;
        UpdateLab();
        record();
        return;
    }
    // One animation, made on the first animated change and reused. Each change only sets its end
    // points.
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        m_animation->setDuration(FrameChangeMilliseconds);
        m_animation->setEasingCurve(QEasingCurve::InOutQuad);
        connect(m_animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { FrameChangeStep(value.toDouble()); });
        // At the end the target frame is taken exactly, and the now is set from the anchor as in
        // the jump above. The history records only then, since record() skips steps while the
        // animation runs.
        connect(m_animation, &QVariantAnimation::finished, this, [this] {
            m_frame = m_animationTo;
            m_now = choiceFromControls().Kind == FrameKind::BodyRest ? 0.0 : ToFrame(m_frame, m_anchor).Ct;
            UpdateLab();
            record();
        });
    }
    // Starts from the frame on screen, which may be partway through an earlier change that was
    // just stopped.
    m_animationFrom = m_frame;
    m_animationTo = *target;
    m_animation->start();
}

// share runs from 0 to 1 along the easing curve. Setting the now from the anchor at each step
// keeps the anchor on the now line throughout.
void SpacetimeLabScreen::FrameChangeStep(double share)
{
    m_frame = InterpolatedFrame(m_animationFrom, m_animationTo, share);
    m_now = ToFrame(m_frame, m_anchor).Ct;
    UpdateLab();
}

bool SpacetimeLabScreen::animating() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

// A step is recorded only when the history is not replaying one and neither a frame change nor
// play is running. The settled state is recorded when these end.
void SpacetimeLabScreen::record()
{
    if (m_history && !m_history->isWriting() && !animating() && !m_playing)
        m_history->record();
}

// The history holds one number per step: the id of a snapshot of the lab state and its scenario.
// When the state and the scenario equal the newest snapshot's, its id is reused. For example, two
// calls on an unchanged screen both give the same id, and a change gives a new one.
QList<double> SpacetimeLabScreen::settings() const
{
    // A step of the history is a number standing for a whole state.
    const LabState state = currentState();
    if (!m_snapshots.empty()) {
        const auto& last = std::prev(m_snapshots.end());
        if (SameState(last->second.first, state) && last->second.second == m_scenario)
            return {double(last->first)};
    }
    const int id = m_snapshotCount++;
    m_snapshots[id] = {state, m_scenario};
    return {double(id)};
}

// Ids that have no snapshot are ignored.
void SpacetimeLabScreen::writeSettings(const QList<double>& s)
{
    const auto found = m_snapshots.find(int(s.value(0)));
    if (found == m_snapshots.end())
        return;
    const auto [state, scenario] = found->second;
    const bool newScenario = scenario != m_scenario;
    m_scenario = scenario;
    {
        // The choice is set with its signals blocked, so no handler reacts to the change of index.
        const QSignalBlocker quiet(m_scenarioChoice);
        m_scenarioChoice->setCurrentIndex(scenario);
    }
    const QString note = scenarioNote(scenario);
    // The selection is copied before applyState resets it to the last body and the first two
    // events.
    const std::vector<int> events(m_selectedEvents.begin(), m_selectedEvents.end());
    const int body = m_selectedBody;
    // The scenario's note is shown only when the scenario changes; otherwise the note stays as it
    // is.
    applyState(state, newScenario ? note : QString());
    // Within one scenario, the selection before the step is kept, as far as its body and events
    // still exist in the restored scene.
    if (!newScenario && body < int(m_scene.Bodies.size())) {
        m_selectedBody = body;
        m_selectedEvents.clear();
        for (int e : events)
            if (e < int(m_scene.Events.size()))
                m_selectedEvents << e;
        UpdateLab();
    }
}

// ---------------------------------------------------------------------------
// Controls

void SpacetimeLabScreen::ScenarioChosen(int index)
{
    // -1 comes when no item is current, and it is ignored.
    if (index < 0)
        return;
    m_scenario = index;
    // The index just past the scenarios is "Empty", which gets a default LabState.
    applyState(index < int(Scenarios().size()) ? Scenarios()[std::size_t(index)].state : LabState{},
               scenarioNote(index));
    record();
}

// The note of a scenario index: the scenario's own note, the empty scene's hint at the index of
// "Empty", or a line for a lesson's scene at any other index.
QString SpacetimeLabScreen::scenarioNote(int scenario)
{
    if (scenario >= 0 && scenario < int(Scenarios().size()))
        return Scenarios()[std::size_t(scenario)].note;
    if (scenario == int(Scenarios().size()))
        return QStringLiteral("An empty scene: add bodies, rods, events and light signals with the buttons below the "
                              "objects table.");
    return QStringLiteral("A scene from a lesson.");
}

// The loop does not stop at a match, so the last scenario whose scene equals the lesson's is
// named.
void SpacetimeLabScreen::applyLessonScene(const LabState& state)
{
    // The scenario whose scene the lesson shows, if any; else none is named,
    // and neither is its note.
    m_scenario = LessonScenario;
    for (std::size_t i = 0; i < Scenarios().size(); ++i)
        if (Scenarios()[i].state.Scene == state.Scene)
            m_scenario = int(i);
    {
        // Blocked as in writeSettings, so that setting the index does not load the scenario's own
        // state.
        const QSignalBlocker quiet(m_scenarioChoice);
        m_scenarioChoice->setCurrentIndex(m_scenario);
    }
    applyState(state, scenarioNote(m_scenario));
    record();
}

void SpacetimeLabScreen::ViewChoiceClicked(int)
{
    if (!m_quiet)
        changeFrame(false);
}

// Moving the β slider while another frame is chosen switches to S′ with one animated change.
void SpacetimeLabScreen::ViewBetaTracking(QObject*)
{
    if (m_quiet)
        return;
    if (m_viewGroup->checkedId() != int(FrameKind::Moving)) {
        m_viewChoices[int(FrameKind::Moving)]->setChecked(true);
        changeFrame(false);
        return;
    }
    // The slider itself is the animation: each of its steps is a frame.
    changeFrame(true);
}

void SpacetimeLabScreen::ViewObjectChosen(int)
{
    if (m_quiet)
        return;
    // The sender tells which choice was used, and the radio button of its frame kind is checked to
    // match.
    const int kind = sender() == m_rodChoice ? int(FrameKind::RodRest) : int(FrameKind::BodyRest);
    m_viewChoices[kind]->setChecked(true);
    changeFrame(false);
}

void SpacetimeLabScreen::TimeTracking(QObject*)
{
    if (m_quiet)
        return;
    setNowFromSlider(m_timeSlider->value());
    record();
}

// In a body's rest frame the slider value is the body's proper time: the frame is resolved anew at
// that time, so it jumps at the body's turns, and the now stays 0. In any other frame the value is
// the now itself.
void SpacetimeLabScreen::setNowFromSlider(double value)
{
    if (choiceFromControls().Kind == FrameKind::BodyRest) {
        // The body's own clock is the now: its rest frame follows it, and
        // jumps where it turns.
        m_bodyTau = value;
        if (const std::optional<Frame> f = chosenFrame())
            m_frame = *f;
        m_now = 0.0;
    } else {
        m_now = value;
    }
    UpdateLab();
}

void SpacetimeLabScreen::PlayClick(bool on)
{
    m_playing = on;
    m_playButton->setText(Tr(on ? QStringLiteral("Pause") : QStringLiteral("Play")));
    // Play pressed at the slider's end restarts from the start. The blocker keeps that jump from
    // reaching TimeTracking, which would record it.
    if (on && m_timeSlider->value() >= m_timeSlider->maximum()) {
        // From the start again.
        const QSignalBlocker quiet(m_timeSlider);
        m_timeSlider->setValue(m_timeSlider->minimum());
        setNowFromSlider(m_timeSlider->value());
    }
    runOrStopPlay();
    // Play records nothing while it runs, so pausing records where it stopped.
    if (!on)
        record();
}

// The time since the last tick is capped at 0.1 s, so the now never jumps more than 0.1 × speed
// after a stall. For example, 16 ms at speed 2 advances the slider by 0.032, never past its
// maximum.
void SpacetimeLabScreen::PlayTick()
{
    // The now advances by the time that truly passed, whatever the ticks.
    const double seconds = std::min(double(m_playClock.restart()) / 1000.0, 0.1);
    const double value = std::min(m_timeSlider->value() + seconds * m_speedSlider->value(), m_timeSlider->maximum());
    {
        const QSignalBlocker quiet(m_timeSlider);
        m_timeSlider->setValue(value);
        m_timeSlider->update();
    }
    setNowFromSlider(value);
    // Unchecking Play at the end calls PlayClick(false), which stops the timer and records.
    if (value >= m_timeSlider->maximum())
        m_playButton->setChecked(false);
}

bool SpacetimeLabScreen::timerRunning() const { return m_playTimer && m_playTimer->isActive(); }

// The timer runs only while Play is checked and the screen is visible and not minimised. Each of
// these events calls this again.
void SpacetimeLabScreen::runOrStopPlay()
{
    runTimer(m_playTimer, m_playClock, m_playing && isVisible() && !shownMinimised());
}

void SpacetimeLabScreen::showEvent(QShowEvent* event)
{
    SimulationFrame::showEvent(event);
    runOrStopPlay();
}

void SpacetimeLabScreen::shownWindowStateChanged()
{
    if (m_playTimer)
        runOrStopPlay();
}

// Hidden, the screen stops its timer but keeps m_playing, so showEvent starts the timer again.
void SpacetimeLabScreen::hideEvent(QHideEvent* event)
{
    SimulationFrame::hideEvent(event);
    if (m_playTimer)
        m_playTimer->stop();
}

void SpacetimeLabScreen::ToggleClicked(bool)
{
    if (m_quiet)
        return;
    UpdateLab();
    record();
}

void SpacetimeLabScreen::LatticeFrameChosen(int)
{
    if (m_quiet)
        return;
    UpdateLab();
    record();
}

// The current item's row when it is selected, else the first selected item's row. The object's
// kind and index are read from that row's first cell, and {-1, -1} is returned when nothing is
// selected.
std::pair<int, int> SpacetimeLabScreen::selectedObject() const
{
    const QList<QTableWidgetItem*> items = m_objects->selectedItems();
    QTableWidgetItem* current = m_objects->currentItem();
    const int row = current && current->isSelected() ? current->row() : (items.isEmpty() ? -1 : items.front()->row());
    if (row < 0)
        return {-1, -1};
    const QTableWidgetItem* first = m_objects->item(row, 0);
    return {first->data(Qt::UserRole).toInt(), first->data(Qt::UserRole + 1).toInt()};
}

// Of the selected rows, in table order, up to the first two events and the first body are taken. A
// selection without events or bodies keeps the previous ones, so clicking a rod does not clear
// them.
void SpacetimeLabScreen::ObjectSelectionChanged()
{
    if (m_quiet)
        return;
    QList<int> events;
    int body = -1;
    for (int row = 0; row < m_objects->rowCount(); ++row) {
        const QTableWidgetItem* item = m_objects->item(row, 0);
        if (!item->isSelected())
            continue;
        const int kind = item->data(Qt::UserRole).toInt();
        const int index = item->data(Qt::UserRole + 1).toInt();
        if (kind == EventObject && events.size() < 2)
            events << index;
        if (kind == BodyObject && body < 0)
            body = index;
    }
    if (!events.isEmpty())
        m_selectedEvents = events;
    if (body >= 0)
        m_selectedBody = body;
    UpdateLab();
}

// At most two events stay selected, and a new pick drops the oldest. For example, [0, 1] with a
// pick of 2 becomes [1, 2]; picking an event already selected changes nothing.
void SpacetimeLabScreen::EventPicked(int index)
{
    if (!m_selectedEvents.contains(index)) {
        if (m_selectedEvents.size() >= 2)
            m_selectedEvents.removeFirst();
        m_selectedEvents << index;
    }
    UpdateLab();
}

void SpacetimeLabScreen::EventDragged(int index, SpacetimeEvent inView)
{
    if (index < 0 || index >= int(m_state.Scene.Events.size()))
        return;
    // Placed to 0.01 in the viewing frame, kept exactly in S.
    const SpacetimeEvent rounded{RoundToDecimals(inView.Ct, 2), RoundToDecimals(inView.X, 2)};
    const SpacetimeEvent old = m_state.Scene.Events[std::size_t(index)].At;
    const SpacetimeEvent inS = FromFrame(m_frame, rounded);
    bool emits = false;
    // Signals emitted at the event are found by exact equality with its old place in S.
    for (const SignalDescription& s : m_state.Scene.Signals)
        emits = emits || (s.FromBody < 0 && SameEvent(s.From, old));
    // Moving such a signal's origin changes its path and receptions, so the scene is solved again.
    // A refused scene leaves the event where it was.
    if (emits) {
        // A signal emitted at the event goes with it: the scene is solved again.
        SceneDescription d = m_state.Scene;
        d.Events[std::size_t(index)].At = inS;
        for (SignalDescription& s : d.Signals)
            if (s.FromBody < 0 && SameEvent(s.From, old))
                s.From = inS;
        if (!setDescription(d))
            return;
    } else {
        // An event alone changes nothing else of the scene.
        m_state.Scene.Events[std::size_t(index)].At = inS;
        m_scene.Events[std::size_t(index)].At = inS;
    }
    fillObjectsTable();
    m_diagram->setScene(&m_scene, !emits);
    UpdateLab();
    record();
}

// One key press moves the event by 0.01, or 0.1 when coarse, along the viewing frame's axes. It
// goes through EventDragged, so the same rounding and signal handling apply.
void SpacetimeLabScreen::EventKeyStep(int index, int right, int up, bool coarse)
{
    if (index < 0 || index >= int(m_scene.Events.size()))
        return;
    const double step = coarse ? 0.1 : 0.01;
    const SpacetimeEvent inView = ToFrame(m_frame, m_scene.Events[std::size_t(index)].At);
    EventDragged(index, SpacetimeEvent{inView.Ct + up * step, inView.X + right * step});
}

// which is 0 for ct, 1 for x and 2 for β, as set up in buildTools. The value is first checked as a
// number, then applied to the selected object in a copy of the description, and kept only when the
// scene solves and the current view still resolves. The return is the reason for a refusal, or an
// empty string.
QString SpacetimeLabScreen::takeObjectValue(int which, const QString& text)
{
    // Places have no range of their own (the scene's checks follow); a
    // velocity lies below the speed of light either way.
    toolkit::TypedRule rule;
    rule.name = which == 0 ? QStringLiteral("ct") : which == 1 ? QStringLiteral("x") : QStringLiteral("β");
    // β must lie strictly below 1 in size. A place may be any finite double.
    rule.low = which == 2 ? -1.0 : -std::numeric_limits<double>::max();
    rule.high = which == 2 ? 1.0 : std::numeric_limits<double>::max();
    rule.lowText = which == 2 ? QStringLiteral("-1") : QString::fromStdString(FormatGeneral(rule.low));
    rule.highText = which == 2 ? QStringLiteral("1") : QString::fromStdString(FormatGeneral(rule.high));
    rule.highIncluded = which != 2;
    QString reason;
    const std::optional<double> value = toolkit::ReadTypedNumber(text, rule, reason);
    if (!value)
        return reason;
    const auto [kind, index] = selectedObject();
    if (kind < 0)
        return Tr(QStringLiteral("Select an object in the table first"));
    if (which == 2) {
        // Beyond the typed range, CheckVelocity also refuses a β whose rapidity exceeds the
        // scene's limit.
        const Refusal why = CheckVelocity(*value);
        if (why != Refusal::None)
            return Tr(QString::fromUtf8(RefusalText(why)));
    } else if (!std::isfinite(*value)) {
        return Tr(QString::fromUtf8(RefusalText(Refusal::NotFinite)));
    }
    SceneDescription d = m_state.Scene;
    // Sets the coordinate that which names, ct for 0 and x for 1, of the event it is given.
    const auto place = [&](SpacetimeEvent& e) { (which == 0 ? e.Ct : e.X) = *value; };
    switch (kind) {
    case EventObject:
        if (which == 2)
            return Tr(QStringLiteral("An event has no velocity"));
        place(d.Events[std::size_t(index)].At);
        break;
    case BodyObject:
        // For a body or a rod, β is its velocity in S and a place moves its Start event.
        if (which == 2)
            d.Bodies[std::size_t(index)].Beta = *value;
        else
            place(d.Bodies[std::size_t(index)].Start);
        break;
    case RodObject:
        if (which == 2)
            d.Rods[std::size_t(index)].Beta = *value;
        else
            place(d.Rods[std::size_t(index)].Start);
        break;
    // Signals: their speed is fixed, and a signal emitted by a body takes its place from that
    // body, so only a signal from an event can be moved.
    default:
        if (which == 2)
            return Tr(QStringLiteral("Light has no other speed"));
        if (d.Signals[std::size_t(index)].FromBody >= 0)
            return Tr(QStringLiteral("This signal starts on a body"));
        place(d.Signals[std::size_t(index)].From);
        break;
    }
    const Checked<Scene> built = BuildScene(d);
    if (!built.Value)
        return Tr(QString::fromUtf8(RefusalText(built.Refused.Reason)));
    // The frame is resolved against the new scene before anything is kept, for example when a
    // body-rest view's body would no longer exist at m_bodyTau.
    if (!ResolveFrame(*built.Value, choiceFromControls()).Value)
        return Tr(QString::fromUtf8(RefusalText(Refusal::NotOnBody)));
    m_state.Scene = d;
    m_scene = *built.Value;
    fillObjectsTable();
    m_diagram->setScene(&m_scene);
    // The solved scene changed, so the viewing frame (such as a rest frame of the edited object)
    // is resolved again.
    if (const std::optional<Frame> f = chosenFrame())
        m_frame = *f;
    UpdateLab();
    record();
    return QString();
}

// The typed β must lie within the slider's range, and it is rounded to the slider's 0.01 steps.
// For example, 0.456 becomes 0.46.
QString SpacetimeLabScreen::takeViewBeta(const QString& text)
{
    toolkit::TypedRule rule;
    rule.name = QStringLiteral("β");
    rule.low = m_viewBetaField.slider->minimum();
    rule.high = m_viewBetaField.slider->maximum();
    rule.lowText = Fixed(rule.low, 3, 2);
    rule.highText = Fixed(rule.high, 3, 2);
    QString reason;
    const std::optional<double> value = toolkit::ReadTypedNumber(text, rule, reason);
    if (!value)
        return reason;
    const double beta = RoundToDecimals(*value, 2);
    // Checked again after rounding, so the slider is never set outside its range.
    if (!(beta >= m_viewBetaField.slider->minimum() && beta <= m_viewBetaField.slider->maximum()))
        return Tr(QStringLiteral("β lies between %1 and %2"))
            .arg(Fixed(m_viewBetaField.slider->minimum(), 3, 2), Fixed(m_viewBetaField.slider->maximum(), 3, 2));
    m_viewChoices[int(FrameKind::Moving)]->setChecked(true);
    {
        // Blocked so that ViewBetaTracking does not jump to the frame. changeFrame below animates
        // the change instead.
        const QSignalBlocker quiet(m_viewBetaField.slider);
        m_viewBetaField.slider->setValue(beta);
    }
    changeFrame(false);
    return QString();
}

void SpacetimeLabScreen::AddBodyClick()
{
    SceneDescription d = m_state.Scene;
    BodyDescription b;
    // The body gets the next number as its label and the colours cycle through six, the seventh
    // body reusing the first's. It starts at rest at the span's earliest time, halfway across it
    // in x, with one leg that has no turn, no acceleration and no duration, so it runs to the
    // span's edge.
    b.Label = "body " + std::to_string(d.Bodies.size() + 1);
    static const char* const palette[] = {"#1f5fbf", "#c0392b", "#2e8b57", "#8b5a2b", "#7d3c98", "#d35400"};
    b.Colour = palette[d.Bodies.size() % 6];
    b.Start = SpacetimeEvent{d.Area.TMin, (d.Area.XMin + d.Area.XMax) / 2.0};
    b.Legs = {LegDescription{std::nullopt, 0.0, std::nullopt}};
    d.Bodies.push_back(b);
    addObject(d, true);
}

// framesChange refreshes the rod and body choices, which only a new body or rod changes. A refused
// scene changes nothing.
void SpacetimeLabScreen::addObject(const SceneDescription& d, bool framesChange)
{
    if (!setDescription(d))
        return;
    fillObjectsTable();
    if (framesChange)
        fillFrameChoices();
    m_diagram->setScene(&m_scene);
    UpdateLab();
    record();
}

void SpacetimeLabScreen::AddRodClick()
{
    SceneDescription d = m_state.Scene;
    // A rod at rest with proper length 1, its -x end at the span's earliest time and middle x.
    d.Rods.push_back(RodDescription{"rod " + std::to_string(d.Rods.size() + 1),
                                    SpacetimeEvent{d.Area.TMin, (d.Area.XMin + d.Area.XMax) / 2.0}, 0.0, 1.0});
    addObject(d, true);
}

void SpacetimeLabScreen::AddEventClick()
{
    SceneDescription d = m_state.Scene;
    // Events are labelled E1, E2 and so on, and placed at the span's centre rounded to two
    // decimals.
    d.Events.push_back(EventDescription{"E" + std::to_string(d.Events.size() + 1),
                                        SpacetimeEvent{RoundToDecimals((d.Area.TMin + d.Area.TMax) / 2.0, 2),
                                                       RoundToDecimals((d.Area.XMin + d.Area.XMax) / 2.0, 2)}});
    addObject(d, false);
}

void SpacetimeLabScreen::AddSignalClick()
{
    SceneDescription d = m_state.Scene;
    SignalDescription s;
    // A signal from the middle of the span's earliest time, in the default direction, towards +x.
    s.From = SpacetimeEvent{d.Area.TMin, (d.Area.XMin + d.Area.XMax) / 2.0};
    d.Signals.push_back(s);
    addObject(d, false);
}

void SpacetimeLabScreen::DeleteClick()
{
    const auto [kind, index] = selectedObject();
    if (kind < 0)
        return;
    SceneDescription d = m_state.Scene;
    const std::size_t i = std::size_t(index);
    // Each case erases the object at the selected index from its list in a copy of the
    // description.
    switch (kind) {
    case EventObject:
        d.Events.erase(d.Events.begin() + index);
        break;
    case BodyObject: {
        // Signals hold their body's index, so they are renumbered. For example, when body 1 of 3
        // is deleted, the signals of body 1 go with it and those of body 2 now name body 1.
        d.Bodies.erase(d.Bodies.begin() + index);
        // Signals the body sent go with it; later bodies move up by one.
        std::vector<SignalDescription> kept;
        for (SignalDescription s : d.Signals) {
            if (s.FromBody == index)
                continue;
            if (s.FromBody > index)
                --s.FromBody;
            kept.push_back(s);
        }
        d.Signals = kept;
        break;
    }
    case RodObject:
        d.Rods.erase(d.Rods.begin() + index);
        break;
    default:
        d.Signals.erase(d.Signals.begin() + std::ptrdiff_t(i));
        break;
    }
    // Read before the scene changes, while the choices still list the deleted object.
    const FrameChoice choice = choiceFromControls();
    if (!setDescription(d))
        return;
    // Deleting a body while viewing a body's rest frame, or a rod while viewing a rod's rest
    // frame, switches the view to S quietly. The frame is taken anew below.
    if ((choice.Kind == FrameKind::BodyRest && kind == BodyObject) || (choice.Kind == FrameKind::RodRest && kind == RodObject)) {
        m_quiet = true;
        m_viewChoices.front()->setChecked(true);
        m_quiet = false;
    }
    m_selectedEvents.clear();
    // After deleting a body, or when the selected body is past the end, the first body is
    // selected, or none when there is none.
    if (m_selectedBody >= int(m_scene.Bodies.size()) || kind == BodyObject)
        m_selectedBody = m_scene.Bodies.empty() ? -1 : 0;
    fillObjectsTable();
    fillFrameChoices();
    m_diagram->setScene(&m_scene);
    m_frame = chosenFrame().value_or(Frame{});
    UpdateLab();
    record();
}

void SpacetimeLabScreen::DocumentButtonClick(QObject*)
{
    m_explanation->toggle();
}

// ---------------------------------------------------------------------------
// Updates

void SpacetimeLabScreen::fillObjectsTable()
{
    // The table shows the description, not the solved scene. m_quiet is saved and restored, not
    // cleared, so that a call from inside applyState keeps the handlers quiet until applyState is
    // done. The selected object is remembered by kind and index before the rows are rewritten.
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    const SceneDescription& d = m_state.Scene;
    const std::pair<int, int> selected = selectedObject();
    int rows = int(d.Events.size() + d.Bodies.size() + d.Rods.size() + d.Signals.size());
    // Shrinking the row count drops the rows at the end; growing it adds empty rows, whose cells
    // put creates.
    m_objects->setRowCount(rows);
    int row = 0;
    const auto put = [this, &row](int kind, int index, const QString& label, const QString& kindText,
                                  const SpacetimeEvent* at, std::optional<double> beta, const QString& legs,
                                  std::optional<double> length) {
        // A signal shows ±1 as its β, its direction. A signal emitted by a body has no place of
        // its own.
        const QString cells[7] = {label,
                                  kindText,
                                  at ? Fixed(at->Ct, 6, 2) : DashText,
                                  at ? Fixed(at->X, 6, 2) : DashText,
                                  beta ? Fixed(*beta, 6, 3) : DashText,
                                  legs,
                                  length ? Fixed(*length, 6, 2) : DashText};
        for (int c = 0; c < 7; ++c) {
            QTableWidgetItem* item = m_objects->item(row, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_objects->setItem(row, c, item);
            }
            // Rewritten only where changed: a drag moves one row.
            if (item->text() != cells[c])
                item->setText(cells[c]);
            // A new cell has no data, and reading it as an int gives 0, which is the kind and
            // index of event 0; isValid makes sure a new cell gets its data.
            if (item->data(Qt::UserRole).toInt() != kind || item->data(Qt::UserRole + 1).toInt() != index
                || !item->data(Qt::UserRole).isValid()) {
                item->setData(Qt::UserRole, kind);
                item->setData(Qt::UserRole + 1, index);
            }
        }
        ++row;
    };
    for (std::size_t i = 0; i < d.Events.size(); ++i)
        put(EventObject, int(i), Text(d.Events[i].Label), Tr(QStringLiteral("event")), &d.Events[i].At, std::nullopt,
            DashText, std::nullopt);
    for (std::size_t i = 0; i < d.Bodies.size(); ++i)
        put(BodyObject, int(i), Text(d.Bodies[i].Label), Tr(QStringLiteral("body")), &d.Bodies[i].Start,
            d.Bodies[i].Beta, Latin1(std::to_string(d.Bodies[i].Legs.size())), std::nullopt);
    for (std::size_t i = 0; i < d.Rods.size(); ++i)
        put(RodObject, int(i), Text(d.Rods[i].Label), Tr(QStringLiteral("rod")), &d.Rods[i].Start, d.Rods[i].Beta,
            DashText, d.Rods[i].Length);
    for (std::size_t i = 0; i < d.Signals.size(); ++i) {
        const SignalDescription& s = d.Signals[i];
        const QString label = (s.Direction == LightDirection::PositiveX ? QStringLiteral("→ ") : QStringLiteral("← "))
                              + (s.FromBody >= 0 ? Text(d.Bodies[std::size_t(s.FromBody)].Label) : QString());
        put(SignalObject, int(i), label, Tr(QStringLiteral("signal")), s.FromBody >= 0 ? nullptr : &s.From,
            s.Direction == LightDirection::PositiveX ? 1.0 : -1.0, DashText, std::nullopt);
    }
    // Keep the selected object selected.
    for (int r = 0; r < rows; ++r) {
        const QTableWidgetItem* item = m_objects->item(r, 0);
        const bool chosen = item->data(Qt::UserRole).toInt() == selected.first
                            && item->data(Qt::UserRole + 1).toInt() == selected.second;
        if (chosen && !item->isSelected())
            m_objects->selectRow(r);
    }
    m_quiet = wasQuiet;
}

// The lists are rebuilt from the solved scene, and each keeps its index clamped to its new length.
// For example, body index 3 with two bodies left becomes 1, and an empty list gets -1. The radio
// buttons and choices of rest frames are disabled when there is no rod or no body.
void SpacetimeLabScreen::fillFrameChoices()
{
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    const int rod = m_rodChoice->currentIndex();
    const int body = m_bodyChoice->currentIndex();
    m_rodChoice->clear();
    for (const Rod& r : m_scene.Rods)
        m_rodChoice->addItem(Text(r.Label));
    m_bodyChoice->clear();
    for (const Body& b : m_scene.Bodies)
        m_bodyChoice->addItem(Text(b.Label));
    m_rodChoice->setCurrentIndex(std::min(rod < 0 ? 0 : rod, m_rodChoice->count() - 1));
    m_bodyChoice->setCurrentIndex(std::min(body < 0 ? 0 : body, m_bodyChoice->count() - 1));
    m_viewChoices[int(FrameKind::RodRest)]->setEnabled(!m_scene.Rods.empty());
    m_viewChoices[int(FrameKind::BodyRest)]->setEnabled(!m_scene.Bodies.empty());
    m_rodChoice->setEnabled(!m_scene.Rods.empty());
    m_bodyChoice->setEnabled(!m_scene.Bodies.empty());
    m_quiet = wasQuiet;
}

// In a body's rest frame the slider runs over the body's proper times from its first to its last
// event, and stands at m_bodyTau. In any other frame it runs over the times the span covers there.
// The value is clamped into the range, and the slider's signals are blocked so that setting it
// changes nothing else.
void SpacetimeLabScreen::updateTimeSlider()
{
    if (!m_timeSlider)
        return;
    const FrameChoice c = choiceFromControls();
    double low = 0.0, high = 0.0, value = m_now;
    if (c.Kind == FrameKind::BodyRest && c.Index >= 0 && c.Index < int(m_scene.Bodies.size())) {
        const Body& body = m_scene.Bodies[std::size_t(c.Index)];
        low = FirstProperTime(body);
        high = LastProperTime(body);
        value = m_bodyTau;
    } else {
        const TimeRange range = SpanTimesIn(m_scene.Area, m_frame);
        low = range.Min;
        high = range.Max;
    }
    const QSignalBlocker quiet(m_timeSlider);
    m_timeSlider->setDesign(low, high, 0.0, std::clamp(value, low, high));
    m_timeSlider->update();
}

// Called after almost every change: the captions name the viewing frame, the diagram gets the
// frame, the now, the selection and the toggles, and then the β readout, the time slider, the
// readouts and the accessible texts follow.
void SpacetimeLabScreen::UpdateLab()
{
    const QString name = frameName();
    static_cast<DiagramCaption*>(m_diagramCaption)->setCaption(
        Tr(QStringLiteral("Minkowski diagram in the frame of %1")).arg(name));
    m_diagram->setView(m_frame, m_now, name);
    static_cast<LabSpaceStrip*>(m_spaceStrip)->setCaption(Tr(QStringLiteral("Now in the frame of %1")).arg(name));
    m_spaceStrip->update();
    m_diagram->setSelection(m_selectedBody, m_selectedEvents);
    LabDiagram::Toggles t;
    t.LightCones = m_toggles[0]->isChecked();
    t.Simultaneity = m_toggles[1]->isChecked();
    t.Ticks = m_toggles[2]->isChecked();
    t.Lattice = m_toggles[3]->isChecked();
    t.Sees = m_toggles[4]->isChecked();
    // The lattice frame choice goes to the diagram as a toggle: index 1 means at rest in the
    // viewing frame.
    t.LatticeInView = m_latticeFrameChoice->currentIndex() == 1;
    m_diagram->setToggles(t);
    WriteReadout(m_viewBetaField.value, Fixed(m_viewBetaField.slider->value(), 6, 2));
    updateTimeSlider();
    updateReadouts();
    updateAccessibleText();
}

// The object readouts show the selected table row's description in S, and a signal from a body
// shows no place. The body readouts show m_selectedBody at the now in the viewing frame, dashes
// where it does not exist then.
void SpacetimeLabScreen::updateReadouts()
{
    // The selected object's values in S, for typing over.
    const auto [kind, index] = selectedObject();
    const SceneDescription& d = m_state.Scene;
    const SpacetimeEvent* at = nullptr;
    std::optional<double> beta;
    if (kind == EventObject)
        at = &d.Events[std::size_t(index)].At;
    else if (kind == BodyObject) {
        at = &d.Bodies[std::size_t(index)].Start;
        beta = d.Bodies[std::size_t(index)].Beta;
    } else if (kind == RodObject) {
        at = &d.Rods[std::size_t(index)].Start;
        beta = d.Rods[std::size_t(index)].Beta;
    } else if (kind == SignalObject && d.Signals[std::size_t(index)].FromBody < 0) {
        at = &d.Signals[std::size_t(index)].From;
    }
    toolkit::ShowEvent(m_objectPlace, at ? std::optional(*at) : std::nullopt, 8, 4);
    WriteReadout(m_objectBeta, beta ? Fixed(*beta, 8, 4) : DashText);

    std::optional<BodyNow> now;
    if (m_selectedBody >= 0 && m_selectedBody < int(m_scene.Bodies.size()))
        now = BodyAt(m_scene.Bodies[std::size_t(m_selectedBody)], m_frame, m_now);
    WriteReadout(m_velocityValue, now ? Fixed(now->Velocity, 6, 2) : DashText);
    WriteReadout(m_gammaValue, now ? Fixed(now->Gamma, 6, 3) : DashText);
    WriteReadout(m_properTimeValue, now ? Fixed(now->ProperTime, 6, 2) : DashText);
    toolkit::ShowEvent(m_bodyPlace, now ? std::optional(now->At) : std::nullopt, 6, 2);

    // The separation, the interval and its kind need exactly two selected events. The proper time
    // along the selected body is shown only when both events lie on its worldline.
    if (m_selectedEvents.size() == 2) {
        const SpacetimeEvent a = m_scene.Events[std::size_t(m_selectedEvents[0])].At;
        const SpacetimeEvent b = m_scene.Events[std::size_t(m_selectedEvents[1])].At;
        const IntervalReadout r = IntervalIn(m_frame, a, b);
        WriteReadout(m_separation.ct, Fixed(r.Dt, 6, 2));
        WriteReadout(m_separation.x, Fixed(r.Dx, 6, 2));
        WriteReadout(m_intervalValue, Fixed(r.IntervalSquared, 6, 2));
        toolkit::ShowIntervalKind(m_kindLabel, r.Kind);
        std::optional<double> along;
        if (m_selectedBody >= 0)
            along = ProperTimeBetweenOnBody(m_scene.Bodies[std::size_t(m_selectedBody)], a, b);
        WriteReadout(m_alongBodyValue, along ? Fixed(*along, 6, 2) : DashText);
    } else {
        for (QLineEdit* f : {m_separation.ct, m_separation.x, m_intervalValue, m_alongBodyValue})
            WriteReadout(f, DashText);
        m_kindLabel->clear();
    }
}

// The diagram's accessible name sums up the frame, the now, the last selected event and the
// selected body, and it is set only when it changes. Each event handle is named with its label and
// its place in the viewing frame.
void SpacetimeLabScreen::updateAccessibleText()
{
    QString text = QStringLiteral("Minkowski diagram in the frame of %1, now ct %2")
                       .arg(frameName(), Fixed(m_now, 6, 2));
    if (!m_selectedEvents.isEmpty()) {
        const int i = m_selectedEvents.back();
        const SpacetimeEvent v = ToFrame(m_frame, m_scene.Events[std::size_t(i)].At);
        text += QStringLiteral("; selected event %1 at ct %2, x %3")
                    .arg(Text(m_scene.Events[std::size_t(i)].Label), Fixed(v.Ct, 6, 2), Fixed(v.X, 6, 2));
    }
    if (m_selectedBody >= 0) {
        text += QStringLiteral("; selected body %1").arg(Text(m_scene.Bodies[std::size_t(m_selectedBody)].Label));
        if (const std::optional<BodyNow> now = BodyAt(m_scene.Bodies[std::size_t(m_selectedBody)], m_frame, m_now))
            text += QStringLiteral(" at ct %1, x %2, its clock at %3")
                        .arg(Fixed(now->At.Ct, 6, 2), Fixed(now->At.X, 6, 2), Fixed(now->ProperTime, 6, 2));
    }
    if (m_diagram->accessibleName() != text)
        m_diagram->setAccessibleName(text);
    for (int i = 0; i < m_diagram->eventCount(); ++i) {
        const SpacetimeEvent v = ToFrame(m_frame, m_scene.Events[std::size_t(i)].At);
        m_diagram->eventHandle(i)->setAccessibleName(QStringLiteral("Event %1 at ct %2, x %3")
                                                         .arg(Text(m_scene.Events[std::size_t(i)].Label),
                                                              Fixed(v.Ct, 6, 2), Fixed(v.X, 6, 2)));
    }
}

toolkit::ViewPicture SpacetimeLabScreen::diagramPicture() const
{
    toolkit::ViewPicture picture;
    picture.size = m_diagram->size();
    // Paints the diagram and its child widgets onto the export's device at the diagram's own size.
    picture.paint = [this](QPaintDevice* device) {
        QPainter painter(device);
        m_diagram->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    };
    return picture;
}

// The screen's readouts as label and text pairs: the frame, the now to four decimals, then the
// texts the readout fields show at the moment, and the interval's kind.
QList<toolkit::Readout> SpacetimeLabScreen::readouts() const
{
    QList<toolkit::Readout> rows;
    rows.append({QStringLiteral("Frame"), frameName()});
    rows.append({QStringLiteral("Now"), Fixed(m_now, 8, 4)});
    const std::pair<const char*, const QLineEdit*> fields[] = {
        {"v", m_velocityValue}, {"γ", m_gammaValue},      {"τ", m_properTimeValue},
        {"ct", m_bodyPlace.ct}, {"x", m_bodyPlace.x},     {"Δct", m_separation.ct},
        {"Δx", m_separation.x}, {"Δs²", m_intervalValue}, {"τ along the body", m_alongBodyValue}};
    for (const auto& [label, field] : fields)
        rows.append({QString::fromUtf8(label), field->text()});
    rows.append({QStringLiteral("Kind"), m_kindLabel->text()});
    return rows;
}

}  // namespace aurivel::spacetime
