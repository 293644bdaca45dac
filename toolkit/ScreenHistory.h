// Undo, redo and reset of a screen's settings.
//
// A screen's settings are a short list of numbers (slider values, event
// coordinates, the index of a chosen button). After each change the screen
// calls record(): the change from the settings last recorded becomes one
// step of the undo stack. While the pointer holds a watched control (a
// slider, a plot whose points are dragged) the steps wait: the whole drag is
// one step, recorded at the release. Undoing and redoing write the settings
// back through the screen's own controls, so that the screen updates as
// after any change; reset() writes the start settings as one step.
//
// Actions "undoAction" (Ctrl+Z), "redoAction" (Ctrl+Shift+Z, Ctrl+Y) and
// "resetAction" (Ctrl+R) act while the screen is shown.
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QUndoStack;
class QWidget;

namespace aurivel::toolkit {

class ScreenHistory : public QObject {
    Q_OBJECT

public:
    using Settings = QList<double>;

    ScreenHistory(QWidget* screen, std::function<Settings()> read, std::function<void(const Settings&)> write,
                  const Settings& start);

    QUndoStack* stack() const { return m_stack; }
    QAction* undoAction() const { return m_undo; }
    QAction* redoAction() const { return m_redo; }
    QAction* resetAction() const { return m_reset; }

    // Presses on `control` open a step that its release closes.
    void watchPointer(QWidget* control);

    // Makes the change since the last recorded settings one step.
    void record();

    // The settings the screen started with.
    const Settings& start() const { return m_start; }
    // Writes the start settings back, as one step.
    void reset();

    // True while undo, redo or reset writes settings.
    bool isWriting() const { return m_writing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SettingsStep;
    void apply(const Settings& settings);

    QWidget* m_screen;
    std::function<Settings()> m_read;
    std::function<void(const Settings&)> m_write;
    Settings m_start;
    Settings m_recorded;
    QUndoStack* m_stack;
    QAction* m_undo;
    QAction* m_redo;
    QAction* m_reset;
    int m_held = 0;  // watched controls the pointer holds
    bool m_writing = false;
};

}  // namespace aurivel::toolkit
