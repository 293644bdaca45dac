// What undo and redo must bring back on a screen: the readouts after each
// change that became a step, and where in that list the screen stands; and
// a run of steps on a screen checked against it.
#pragma once

#include <QList>
#include <QStringList>
#include <QtTest>

#include <algorithm>

class UndoModel {
public:
    explicit UndoModel(const QStringList& start) : m_states{start} {}

    // The readouts after a change given to the screen: a new step unless
    // nothing changed; a new step drops the steps undone before it.
    void changed(const QStringList& now)
    {
        if (now == m_states.at(m_at))
            return;
        m_states = m_states.mid(0, m_at + 1);
        m_states << now;
        ++m_at;
    }
    void undo() { m_at = std::max(0, m_at - 1); }
    void redo() { m_at = std::min(int(m_states.size()) - 1, m_at + 1); }

    const QStringList& expected() const { return m_states.at(m_at); }
    const QStringList& start() const { return m_states.first(); }
    int index() const { return m_at; }

private:
    QList<QStringList> m_states;
    int m_at = 0;
};

// Takes `steps` on a screen fixture (with readouts(), keys(), click() and
// the frame's history()): "undo" and "redo" by their keys, "undoButton" and
// "redoButton" clicked, "reset" by its key and "resetButton" clicked; any
// other step, split into words, is a change that `change` makes. After each
// step every readout's text is the model's and the undo stack stands where
// the model does; a reset brings back the start.
template <class Screen, class Change>
void CheckHistory(Screen& screen, const QStringList& steps, Change change)
{
    UndoModel model(screen.readouts());
    for (const QString& step : steps) {
        const QStringList word = step.split(QLatin1Char(' '));
        const QString& verb = word.at(0);
        if (verb == QLatin1String("undo") || verb == QLatin1String("undoButton")) {
            verb == QLatin1String("undo") ? screen.keys("Ctrl+Z") : screen.click("undoButton");
            model.undo();
        } else if (verb == QLatin1String("redo") || verb == QLatin1String("redoButton")) {
            verb == QLatin1String("redo") ? screen.keys("Ctrl+Shift+Z") : screen.click("redoButton");
            model.redo();
        } else {
            if (verb == QLatin1String("reset"))
                screen.keys("Ctrl+R");
            else if (verb == QLatin1String("resetButton"))
                screen.click("resetButton");
            else
                change(word);
            model.changed(screen.readouts());
            if (verb.startsWith(QLatin1String("reset")))
                QCOMPARE(screen.readouts(), model.start());
        }
        QVERIFY2(screen.readouts() == model.expected(), qPrintable(step));
        QCOMPARE(screen.frame->history()->stack()->index(), model.index());
    }
}
