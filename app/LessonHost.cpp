/*
 * Ties lessons to the main window. A table of the five lesson screens maps each screen name to its
 * state keys, a factory and a type test, and the lesson reader and checker both use it. LessonHost
 * builds the save and open actions, the Page Up/Down step keys and the shipped and recent menus,
 * and watches the window for dropped lesson files. Opening reads the file, checks every step
 * against a screen, remembers the path and hands the lesson to the bar, whose stepShown and
 * revealAsked signals come back to showStep and reveal. Every refusal or warning goes through
 * tell, which records it as lastMessage and shows it without blocking.
 */
#include "app/LessonHost.h"

#include "app/Unit1.h"
#include "app/WindowSettings.h"
#include "doppler/DopplerScreen.h"
#include "hyperbolic/HyperbolicScreen.h"
#include "lorentz/uSRLorentztransformations.h"
#include "momentum/uSRRelativisticMomentum.h"
#include "spacetime/SpacetimeLabScreen.h"
#include "toolkit/LessonBar.h"
#include "toolkit/Translation.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>

#include <memory>

namespace aurivel {

namespace {

using toolkit::SimulationFrame;

// One row per screen a lesson may name: its name in lesson files, the keys its state may hold, a
// factory for a fresh parentless instance, and a test of whether a frame is that screen.
struct LessonScreen {
    const char* name;
    std::vector<lessons::StateKey> (*keys)();
    SimulationFrame* (*create)();
    bool (*is)(const SimulationFrame*);
};

// The frame is returned unowned; screenProblems wraps it in a unique_ptr so it is freed when the
// check ends.
template <typename Screen>
SimulationFrame* Create()
{
    return new Screen(nullptr);
}

template <typename Screen>
bool Is(const SimulationFrame* frame)
{
    // qobject_cast gives null when the frame is not of this class, which makes this the table's
    // type test.
    return qobject_cast<const Screen*>(frame) != nullptr;
}

// This order is the order LessonScreenNames returns.
const LessonScreen Screens[] = {
    {"lorentz", &TFrameLorentztransformations::LessonKeys, &Create<TFrameLorentztransformations>,
     &Is<TFrameLorentztransformations>},
    {"momentum", &TFrameRelativisticMomentum::LessonKeys, &Create<TFrameRelativisticMomentum>,
     &Is<TFrameRelativisticMomentum>},
    {"doppler", &doppler::DopplerScreen::LessonKeys, &Create<doppler::DopplerScreen>, &Is<doppler::DopplerScreen>},
    {"hyperbolic", &HyperbolicScreen::LessonKeys, &Create<HyperbolicScreen>, &Is<HyperbolicScreen>},
    {"lab", &spacetime::SpacetimeLabScreen::LessonKeys, &Create<spacetime::SpacetimeLabScreen>,
     &Is<spacetime::SpacetimeLabScreen>},
};

// Exact, case-sensitive match on the table name; null for a name not in the table.
const LessonScreen* ScreenNamed(const QString& name)
{
    for (const LessonScreen& screen : Screens)
        if (name == QLatin1String(screen.name))
            return &screen;
    return nullptr;
}

// The reason OpenSettings gives for refusing is dropped here; a null result means the recent list
// is neither read nor stored.
std::unique_ptr<QSettings> Settings()
{
    QString refusal;
    return OpenSettings(&refusal);
}

}  // namespace

QStringList LessonScreenNames()
{
    QStringList names;
    for (const LessonScreen& screen : Screens)
        names << QLatin1String(screen.name);
    return names;
}

// nullopt marks an unknown screen, as distinct from a known screen with no keys.
std::optional<std::vector<lessons::StateKey>> LessonScreenKeys(const QString& screen)
{
    if (const LessonScreen* s = ScreenNamed(screen))
        return s->keys();
    return std::nullopt;
}

// Empty for a null frame or for one that matches no row.
QString LessonScreenName(const SimulationFrame* frame)
{
    for (const LessonScreen& screen : Screens)
        if (frame && screen.is(frame))
            return QLatin1String(screen.name);
    return {};
}

// The reader is given the names and the key lookup, so it can check screens and keys itself;
// states that only a live screen can judge are left to screenProblems.
lessons::ReadResult ReadLesson(const QString& path)
{
    return lessons::ReadLessonFile(path, LessonScreenNames(), &LessonScreenKeys);
}

// With the window as QObject parent, the host is deleted with the window.
LessonHost::LessonHost(TForm1* window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("lessonHost"));
    m_bar = new toolkit::LessonBar(window);
    connect(m_bar, &toolkit::LessonBar::stepShown, this, &LessonHost::showStep);
    connect(m_bar, &toolkit::LessonBar::revealAsked, this, &LessonHost::reveal);
    // When a lesson closes, the window is laid out again so the simulation takes back the bar's
    // area.
    connect(m_bar, &toolkit::LessonBar::lessonClosed, this, &LessonHost::relayout);

    m_save = new QAction(toolkit::Tr(QStringLiteral("Save lesson…")), window);
    m_save->setObjectName(QStringLiteral("saveLessonAction"));
    m_save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    m_save->setShortcutContext(Qt::WindowShortcut);
    connect(m_save, &QAction::triggered, this, &LessonHost::askToSave);
    window->addAction(m_save);

    m_open = new QAction(toolkit::Tr(QStringLiteral("Open lesson…")), window);
    m_open->setObjectName(QStringLiteral("openLessonAction"));
    m_open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    m_open->setShortcutContext(Qt::WindowShortcut);
    connect(m_open, &QAction::triggered, this, &LessonHost::askToOpen);
    window->addAction(m_open);

    // Presenter remotes send Page Down and Page Up wherever the focus is.
    const struct {
        const char* name;
        Qt::Key key;
        void (toolkit::LessonBar::*step)();
    } steps[] = {{"nextStepKey", Qt::Key_PageDown, &toolkit::LessonBar::nextStep},
                 {"previousStepKey", Qt::Key_PageUp, &toolkit::LessonBar::previousStep}};
    // Both step keys start disabled. The first stepShown enables them and lessonClosed disables
    // them again, so they take Page Up/Down only while a lesson is open.
    for (const auto& s : steps) {
        auto* action = new QAction(window);
        action->setObjectName(QLatin1String(s.name));
        action->setShortcut(QKeySequence(s.key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        connect(action, &QAction::triggered, m_bar, s.step);
        // The action is the context object, so these connections end when the action is destroyed.
        connect(m_bar, &toolkit::LessonBar::stepShown, action, [action] { action->setEnabled(true); });
        connect(m_bar, &toolkit::LessonBar::lessonClosed, action, [action] { action->setEnabled(false); });
        window->addAction(action);
    }

    // The menus are windows of their own, owned here, not children of the
    // main window's layout.
    m_shippedMenu = new QMenu(toolkit::Tr(QStringLiteral("Lessons")));
    m_shippedMenu->setObjectName(QStringLiteral("lessonsMenu"));
    // A shipped lesson that cannot be read still gets an entry, titled by its file's base name;
    // choosing it then shows the read error through openLesson. A file "intro.aurivel" gets the
    // object name "lesson_intro".
    for (const QString& path : ShippedLessons()) {
        const lessons::ReadResult read = ReadLesson(path);
        const QString title = read.lesson ? read.lesson->title : QFileInfo(path).completeBaseName();
        // The shipped lessons' titles are the program's own texts.
        QAction* action = m_shippedMenu->addAction(toolkit::Tr(title));
        action->setObjectName(QStringLiteral("lesson_") + QFileInfo(path).completeBaseName());
        connect(action, &QAction::triggered, this, [this, path] { openLesson(path); });
    }
    m_recentMenu = new QMenu(toolkit::Tr(QStringLiteral("Recent lessons")));
    m_recentMenu->setObjectName(QStringLiteral("recentLessonsMenu"));
    // Without settings the recent list starts empty; the menu is still built, and is then
    // disabled.
    if (const std::unique_ptr<QSettings> settings = Settings())
        m_recent = ReadRecentLessons(*settings);
    rebuildRecentMenu();

    // Drags and drops reach openLesson through eventFilter below.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

// The menus have no parent, so nothing else deletes them.
LessonHost::~LessonHost()
{
    delete m_shippedMenu;
    delete m_recentMenu;
}

QStringList LessonHost::ShippedLessons()
{
    // The lessons of the four screens, then the lab's scenarios.
    QStringList paths;
    // Only files matching *.aurivel in the resource folder are listed, sorted by name.
    const QDir folder(QStringLiteral(":/lessons"));
    for (const QString& name : folder.entryList({QStringLiteral("*.aurivel")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths + spacetime::ScenarioFiles();
}

// isHidden is false once the bar has been shown, even while the window itself is not yet visible,
// so this is true for a lesson set before the window appears.
bool LessonHost::lessonOpen() const { return m_bar->isVisible() || !m_bar->isHidden(); }

int LessonHost::barHeight(int width) const
{
    if (m_bar->isHidden())
        return 0;
    // heightForWidth is preferred, so a bar whose contents wrap grows taller on a narrow area.
    return m_bar->hasHeightForWidth() ? m_bar->heightForWidth(width) : m_bar->sizeHint().height();
}

QRect LessonHost::placeBar(const QRect& area)
{
    if (m_bar->isHidden())
        return area;
    const int height = barHeight(area.width());
    // QRect::bottom is inclusive, hence the +1. For area (0, 0, 1280, 700) and a height of 60, the
    // bar goes at y 640, and (0, 0, 1280, 640) is returned.
    m_bar->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    // Raised so that the bar stays above the simulation frame sharing the area.
    m_bar->raise();
    return QRect(area.left(), area.top(), area.width(), area.height() - height);
}

void LessonHost::tell(const QString& message)
{
    // Recorded even when empty, so a success passes an empty text here to clear lastMessage.
    m_lastMessage = message;
    if (message.isEmpty())
        return;
    // Window-modal and not waiting: the program goes on behind it.
    auto* box = new QMessageBox(QMessageBox::Warning, toolkit::Tr(QStringLiteral("Lesson")), message,
                                QMessageBox::Ok, m_window->window());
    box->setObjectName(QStringLiteral("lessonMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, and WA_DeleteOnClose frees the box when the user closes it.
    box->open();
}

// Fresh screens are made at most once per name, kept in `made` and freed on return. The first
// problem found ends the check.
QString LessonHost::screenProblems(const lessons::Lesson& lesson, const QString& fileName) const
{
    // Each screen as it is now where it is open, else as it starts.
    std::vector<std::pair<QString, std::unique_ptr<SimulationFrame>>> made;
    const auto screenFor = [&](const QString& name) -> const SimulationFrame* {
        if (LessonScreenName(m_window->ActiveSimulation) == name)
            return m_window->ActiveSimulation;
        for (const auto& [madeName, frame] : made)
            if (madeName == name)
                return frame.get();
        made.emplace_back(name, std::unique_ptr<SimulationFrame>(ScreenNamed(name)->create()));
        return made.back().second.get();
    };
    for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
        const lessons::Step& step = lesson.steps[i];
        const SimulationFrame* screen = screenFor(step.screen);
        // Each step's state is checked first, then its reveal. A reveal problem gets "reveal."
        // inserted after its first character, so "'x' out of range" would become "'reveal.x' out
        // of range".
        for (const auto& [part, state] : {std::pair{QString(), step.state}, std::pair{QStringLiteral("reveal."), step.reveal}}) {
            QString problem = screen->lessonStateProblem(state);
            if (!problem.isEmpty()) {
                if (!part.isEmpty())
                    problem.insert(1, part);
                // Steps count from 1 for the user, e.g. "intro.aurivel, step 3, …".
                return QStringLiteral("%1, step %2, %3").arg(fileName).arg(i + 1).arg(problem);
            }
        }
    }
    return {};
}

bool LessonHost::openLesson(const QString& path)
{
    const lessons::ReadResult read = ReadLesson(path);
    if (!read.lesson) {
        tell(read.error);
        return false;
    }
    const QFileInfo info(path);
    const QString problem = screenProblems(*read.lesson, info.fileName());
    if (!problem.isEmpty()) {
        tell(problem);
        return false;
    }
    // Resource paths, which start with ':', are kept out of the recent lessons.
    if (!path.startsWith(QLatin1Char(':')))
        remember(info.absoluteFilePath());
    m_bar->setLesson(*read.lesson);
    m_bar->setFocus();
    // With no warnings this clears lastMessage; otherwise the unknown keys are listed, joined by
    // "; ".
    tell(read.warnings.isEmpty() ? QString()
                                 : toolkit::Tr(QStringLiteral("Not known to this version, and left out: %1"))
                                       .arg(read.warnings.join(QStringLiteral("; "))));
    return true;
}

void LessonHost::showStep(int index)
{
    // The bar takes its height for this step first: the screen is then set
    // on the area it keeps.
    emit barChanged();
    // `index` must be a valid step index of the bar's current lesson.
    const lessons::Step& step = m_bar->lesson().steps[std::size_t(index)];
    applyState(step.screen, step.state);
}

void LessonHost::relayout()
{
    // A screen laid out anew may place some things by their share of its
    // size (the Doppler observer): it is set again to what it showed.
    SimulationFrame* frame = m_window->ActiveSimulation;
    // The state is taken before the layout and applied again only when the new layout changed it.
    const QJsonObject state = frame ? frame->lessonState() : QJsonObject();
    emit barChanged();
    if (frame && !state.isEmpty() && frame->lessonState() != state)
        frame->applyLessonState(state);
}

void LessonHost::reveal(int index)
{
    relayout();  // the verdict has made the bar taller
    const lessons::Step& step = m_bar->lesson().steps[std::size_t(index)];
    if (step.reveal.isEmpty() || !m_window->ActiveSimulation)
        return;
    // The reveal changes what it names; the rest stays as the step left it.
    QJsonObject state = m_window->ActiveSimulation->lessonState();
    // When the reveal sets theta but names no observer, the step's current observer value is
    // removed, so the applied state does not carry it alongside the new theta.
    if (step.reveal.contains(QStringLiteral("theta")) && !step.reveal.contains(QStringLiteral("observer")))
        state.remove(QStringLiteral("observer"));
    // Reveal values overwrite the same keys; every other key keeps its current value.
    for (auto it = step.reveal.begin(); it != step.reveal.end(); ++it)
        state.insert(it.key(), it.value());
    m_window->ActiveSimulation->applyLessonState(state);
}

void LessonHost::applyState(const QString& screen, const QJsonObject& state)
{
    // The screen is switched only when the name differs. If no simulation is active afterwards,
    // the state is not applied.
    if (LessonScreenName(m_window->ActiveSimulation) != screen)
        m_window->OpenSimulationNamed(screen);
    if (m_window->ActiveSimulation)
        m_window->ActiveSimulation->applyLessonState(state);
    // A newly opened screen may cover the bar, so the bar is raised again.
    m_bar->raise();
}

bool LessonHost::saveLesson(const QString& path)
{
    const QString screen = LessonScreenName(m_window->ActiveSimulation);
    if (screen.isEmpty()) {
        tell(toolkit::Tr(QStringLiteral("Open a simulation first: a lesson saves what a simulation shows.")));
        return false;
    }
    lessons::Lesson lesson;
    // The title comes from the file name: "Notes.aurivel" becomes "Notes".
    lesson.title = QFileInfo(path).completeBaseName();
    lessons::Step step;
    step.screen = screen;
    step.state = m_window->ActiveSimulation->lessonState();
    lesson.steps.push_back(step);
    const QString problem = lessons::SaveLessonFile(path, lesson);
    if (!problem.isEmpty()) {
        tell(problem);
        return false;
    }
    m_lastMessage.clear();
    remember(QFileInfo(path).absoluteFilePath());
    return true;
}

void LessonHost::closeLesson()
{
    if (!m_bar->isHidden())
        m_bar->closeLesson();
}

void LessonHost::askToOpen()
{
    const QString filter = toolkit::Tr(QStringLiteral("Lessons (*.aurivel)"));
    const QString path =
        QFileDialog::getOpenFileName(m_window->window(), toolkit::Tr(QStringLiteral("Open lesson")), QString(), filter);
    if (!path.isEmpty())
        openLesson(path);
}

void LessonHost::askToSave()
{
    if (LessonScreenName(m_window->ActiveSimulation).isEmpty()) {
        // Called with no path just to give the "open a simulation first" message, without a
        // dialog.
        saveLesson(QString());
        return;
    }
    const QString filter = toolkit::Tr(QStringLiteral("Lessons (*.aurivel)"));
    QString path = QFileDialog::getSaveFileName(m_window->window(), toolkit::Tr(QStringLiteral("Save lesson")),
                                                QString(), filter);
    if (path.isEmpty())
        return;
    // The suffix is added only when there is none: "notes" becomes "notes.aurivel", while
    // "notes.txt" stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".aurivel");
    saveLesson(path);
}

void LessonHost::remember(const QString& path)
{
    // A path already listed moves to the front rather than appearing twice; at most eight are
    // kept.
    m_recent.removeAll(path);
    m_recent.prepend(path);
    while (m_recent.size() > 8)
        m_recent.removeLast();
    if (const std::unique_ptr<QSettings> settings = Settings())
        RememberRecentLessons(*settings, m_recent);
    rebuildRecentMenu();
}

void LessonHost::rebuildRecentMenu()
{
    m_recentMenu->clear();
    for (const QString& path : m_recent) {
        // Entries show the file name only, with the full path as the tooltip.
        QAction* action = m_recentMenu->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { openLesson(path); });
    }
    m_recentMenu->setEnabled(!m_recent.isEmpty());
}

bool LessonHost::eventFilter(QObject* watched, QEvent* event)
{
    // DragEnter and Drop share the same test: exactly one local file whose name ends in
    // ".aurivel", matched case-sensitively. Anything else returns false and passes on to other
    // handlers.
    if (watched == m_window && (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        const bool lesson = urls.size() == 1 && urls.first().isLocalFile()
                            && urls.first().toLocalFile().endsWith(QStringLiteral(".aurivel"));
        if (!lesson)
            return false;
        // Accepting the DragEnter is what lets the later Drop arrive; the file is opened only on
        // the Drop.
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            openLesson(urls.first().toLocalFile());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace aurivel
