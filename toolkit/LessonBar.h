// The bar along the bottom of a simulation while a lesson is open.
//
// It shows the lesson's title, "step k of n", the step's note and, where
// the step asks one, its question with a field or buttons for the answer,
// and Previous and Next. The student steps with those buttons, Page Down and
// Page Up, or Space (presenter remotes send these keys); Esc or the close
// button closes the lesson and leaves the screen as it is. A question is
// checked once the student commits an answer (Enter or "Check"): the bar
// says whether it holds, shows the right answer and asks the host to apply
// the step's reveal.
//
// The bar knows nothing of the screens: it asks its host to show a step
// (stepShown) or a reveal (revealAsked), and the host applies the state.
#pragma once

#include "lessons/LessonFile.h"

#include <QFrame>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QHBoxLayout;

namespace aurivel::toolkit {

class LessonBar : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(int step READ step NOTIFY stepShown)
    Q_PROPERTY(int stepCount READ stepCount)
    Q_PROPERTY(bool answered READ answered)
    Q_PROPERTY(bool answerHolds READ answerHolds)
    Q_PROPERTY(QString verdict READ verdict)

public:
    explicit LessonBar(QWidget* parent = nullptr);

    // Opens `lesson` at its first step (stepShown(0) follows).
    void setLesson(const lessons::Lesson& lesson);
    const lessons::Lesson& lesson() const { return m_lesson; }

    QString title() const { return m_lesson.title; }
    int step() const { return m_step; }
    int stepCount() const { return int(m_lesson.steps.size()); }
    bool answered() const { return m_answered; }
    bool answerHolds() const { return m_holds; }
    QString verdict() const;

public slots:
    void nextStep();
    void previousStep();
    // Shows step `index` (0-based) if there is one.
    void showStep(int index);
    // Checks the answer given so far (the typed number or the chosen choice).
    void checkAnswer();
    // Hides the bar; the screen stays as it is.
    void closeLesson();

signals:
    // The host shows step `index`: its screen and state.
    void stepShown(int index);
    // The question of step `index` was answered: the host applies its reveal.
    void revealAsked(int index);
    void lessonClosed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuildQuestion();

    lessons::Lesson m_lesson;
    int m_step = -1;
    bool m_answered = false;
    bool m_holds = false;

    QLabel* m_title;
    QLabel* m_stepText;
    QLabel* m_note;
    QWidget* m_question;
    QHBoxLayout* m_questionRow;
    QLabel* m_ask;
    QLineEdit* m_answerField = nullptr;
    QButtonGroup* m_choices = nullptr;
    QPushButton* m_check = nullptr;
    QLabel* m_verdict;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_close;
};

}  // namespace aurivel::toolkit
