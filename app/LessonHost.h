// Lessons in the main window: saving the open screen as a lesson, opening
// lesson files (the "Open lesson…" dialog, the command line, a file dropped
// on the window, the recent and the shipped lessons), checking a whole
// lesson before anything changes, and the lesson bar along the bottom of the
// simulation area, whose steps bring their screens to their states.
#pragma once

#include "lessons/LessonFile.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <optional>

class QAction;
class QMenu;
class TForm1;

namespace aurivel::toolkit {
class LessonBar;
class SimulationFrame;
}  // namespace aurivel::toolkit

namespace aurivel {

// The screen names a lesson's steps may use, in the menu's order.
QStringList LessonScreenNames();
// The keys each screen's lesson state may hold, for the lesson reader.
std::optional<std::vector<lessons::StateKey>> LessonScreenKeys(const QString& screen);
// The short name of a screen, or empty for none.
QString LessonScreenName(const toolkit::SimulationFrame* frame);
// Reads and checks a lesson file for every screen (types, ranges, steps).
lessons::ReadResult ReadLesson(const QString& path);

class LessonHost : public QObject {
    Q_OBJECT
    // The reason the last lesson was refused or not saved, or the keys it
    // held that this version does not know; empty after a lesson opened
    // cleanly. Shown to the user in a message box as well.
    Q_PROPERTY(QString lastMessage READ lastMessage)
    Q_PROPERTY(bool lessonOpen READ lessonOpen)
    Q_PROPERTY(QStringList recentLessons READ recentLessons)

public:
    explicit LessonHost(TForm1* window);
    ~LessonHost() override;

    toolkit::LessonBar* bar() const { return m_bar; }
    QString lastMessage() const { return m_lastMessage; }
    bool lessonOpen() const;
    QStringList recentLessons() const { return m_recent; }
    // The shipped lessons, as resource paths.
    static QStringList ShippedLessons();

    // Lays the bar along the bottom of `area` (the simulation area) while a
    // lesson is open; returns what is left for the simulation.
    QRect placeBar(const QRect& area);
    // The height the bar takes across `width` pixels; 0 while no lesson is open.
    int barHeight(int width) const;

    // The actions the window offers: "Save lesson…" (Ctrl+S), "Open
    // lesson…" (Ctrl+O), and the menus of shipped and recent lessons.
    QAction* saveAction() const { return m_save; }
    QAction* openAction() const { return m_open; }
    QMenu* shippedMenu() const { return m_shippedMenu; }
    QMenu* recentMenu() const { return m_recentMenu; }

public slots:
    // Opens the lesson at `path`: read and checked whole, then its first
    // step shown. A refusal shows its message and changes nothing.
    bool openLesson(const QString& path);
    // Saves the open screen as a one-step lesson at `path`; false (with a
    // message) when there is no screen or the file cannot be written.
    bool saveLesson(const QString& path);
    void closeLesson();
    void askToOpen();
    void askToSave();

signals:
    // The bar appeared, vanished or changed its height: lay the window out.
    void barChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStep(int index);
    void reveal(int index);
    // Lays the window out again for the bar, keeping the screen's state.
    void relayout();
    void applyState(const QString& screen, const QJsonObject& state);
    // Problems of the lesson's states that only a screen can see (a point
    // outside its diagram); empty when every step can be shown.
    QString screenProblems(const lessons::Lesson& lesson, const QString& fileName) const;
    void tell(const QString& message);
    void remember(const QString& path);
    void rebuildRecentMenu();

    TForm1* m_window;
    toolkit::LessonBar* m_bar;
    QAction* m_save;
    QAction* m_open;
    QMenu* m_shippedMenu;
    QMenu* m_recentMenu;
    QString m_lastMessage;
    QStringList m_recent;
};

}  // namespace aurivel
