/*
 * Keeps a screen's settings on an undo stack. record() reads the settings through m_read and
 * pushes a SettingsStep from the last recorded settings to the current ones. While a watched
 * control is held by the left button, nothing is pushed until its release. Undo, redo and reset
 * write through apply(), which sets m_writing so that record() calls made by the screen during the
 * write do nothing, then reads the recorded settings back. The constructor puts the three actions
 * on the screen and ties the enabled state of undo and redo to the stack.
 */
#include "toolkit/ScreenHistory.h"

#include <QAction>
#include <QMouseEvent>
#include <QUndoStack>
#include <QWidget>

namespace aurivel::toolkit {

// One change of the settings, from `before` to `after`. It is pushed after
// the change was made, so its first redo has nothing to do.
class SettingsStep : public QUndoCommand {
public:
    // The stack is a child of the history and owns its steps, so no step outlives m_history.
    SettingsStep(ScreenHistory* history, ScreenHistory::Settings before, ScreenHistory::Settings after,
                 const QString& text)
        : QUndoCommand(text), m_history(history), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void undo() override { m_history->apply(m_before); }
    // QUndoStack::push calls redo() at once; that first call only sets m_done, because the change
    // is already on screen.
    void redo() override
    {
        if (m_done)
            m_history->apply(m_after);
        m_done = true;
    }

private:
    ScreenHistory* m_history;
    ScreenHistory::Settings m_before;
    ScreenHistory::Settings m_after;
    bool m_done = false;
};

ScreenHistory::ScreenHistory(QWidget* screen, std::function<Settings()> read,
                             std::function<void(const Settings&)> write, const Settings& start)
    : QObject(screen), m_screen(screen), m_read(std::move(read)), m_write(std::move(write)), m_start(start),
      m_stack(new QUndoStack(this))
{
    // Enough for a lesson; the oldest steps go first.
    m_stack->setUndoLimit(1000);
    // Starts from what the screen holds now, not from `start`; the first record() compares against
    // this.
    m_recorded = m_read();
    const auto make = [this](const char* name, const QString& text, const QList<QKeySequence>& keys) {
        auto* action = new QAction(text, m_screen);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);  // the screen is shown only while open
        m_screen->addAction(action);
        return action;
    };
    m_undo = make("undoAction", QStringLiteral("Undo"), {QKeySequence(QStringLiteral("Ctrl+Z"))});
    m_redo = make("redoAction", QStringLiteral("Redo"),
                  {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    m_reset = make("resetAction", QStringLiteral("Reset"), {QKeySequence(QStringLiteral("Ctrl+R"))});
    m_undo->setToolTip(QStringLiteral("Undo the last change (Ctrl+Z)"));
    m_redo->setToolTip(QStringLiteral("Redo the change undone last (Ctrl+Shift+Z)"));
    m_reset->setToolTip(QStringLiteral("Back to the start settings; undoable (Ctrl+R)"));
    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
    // The stack's undo and redo move it along its steps, and each step's undo() or redo() writes
    // through apply().
    connect(m_undo, &QAction::triggered, m_stack, &QUndoStack::undo);
    connect(m_redo, &QAction::triggered, m_stack, &QUndoStack::redo);
    connect(m_reset, &QAction::triggered, this, &ScreenHistory::reset);
    connect(m_stack, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(m_stack, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
}

void ScreenHistory::watchPointer(QWidget* control) { control->installEventFilter(this); }

bool ScreenHistory::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only left-button presses and releases count.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (type == QEvent::MouseButtonPress) {
            ++m_held;
        } else if (m_held > 0) {
            --m_held;
            record();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScreenHistory::record()
{
    if (m_writing || m_held > 0)
        return;
    const Settings now = m_read();
    // A press and release that change nothing push no step.
    if (now == m_recorded)
        return;
    m_stack->push(new SettingsStep(this, m_recorded, now, QStringLiteral("change")));
    m_recorded = now;
}

void ScreenHistory::reset()
{
    // A pending change becomes its own step first, so undoing the reset returns to it.
    record();
    if (m_recorded == m_start)
        return;
    auto* step = new SettingsStep(this, m_recorded, m_start, QStringLiteral("reset"));
    // The settings are written before the push, because the step's first redo() does nothing.
    apply(m_start);
    m_stack->push(step);
}

void ScreenHistory::apply(const Settings& settings)
{
    m_writing = true;
    m_write(settings);
    m_writing = false;
    // Read back rather than copied from `settings`, so the next record() compares against what the
    // controls hold.
    m_recorded = m_read();
}

}  // namespace aurivel::toolkit
