// What undo and redo must bring back on a screen: the readouts after each
// change that became a step, and where in that list the screen stands.
#pragma once

#include <QList>
#include <QStringList>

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
