/*
 * Builds the lesson bar and drives it through a lesson's steps. setLesson() resets the step to -1
 * and shows step 0. Each showStep() refreshes the labels and buttons, emits stepShown(), and calls
 * rebuildQuestion(), which replaces the previous step's answer controls with ones for the current
 * question. checkAnswer() reads those controls, sets m_holds and m_answered, locks the controls
 * and emits revealAsked(). The bar holds the lesson by value, so later edits to the caller's copy
 * do not reach it.
 */
#include "toolkit/LessonBar.h"

#include "text/NumberText.h"
#include "toolkit/Colours.h"
#include "toolkit/Translation.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace aurivel::toolkit {

namespace {

QString Number(double value) { return QString::fromStdString(FormatGeneral(value)); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* button = new QPushButton(Tr(text), parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(Tr(hint));
    // The accessible name stays the untranslated text, while the visible label and tooltip go
    // through Tr().
    button->setAccessibleName(text);
    // With autoDefault off, Enter does not click a button that merely has the focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

LessonBar::LessonBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("lessonBar"));
    setAccessibleName(QStringLiteral("lesson"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xFF, 0xFA, 0xE6));
        pal.setColor(QPalette::WindowText, colours::DarkOliveGreen);
        setPalette(pal);
    }
    // Strong focus lets the bar take the keys keyPressEvent() handles.
    setFocusPolicy(Qt::StrongFocus);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lessonTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_stepText = new QLabel(this);
    m_stepText->setObjectName(QStringLiteral("lessonStepText"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lessonNote"));
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);

    m_question = new QWidget(this);
    m_question->setObjectName(QStringLiteral("lessonQuestion"));
    m_questionRow = new QHBoxLayout(m_question);
    m_questionRow->setContentsMargins(0, 0, 0, 0);
    m_ask = new QLabel(m_question);
    m_ask->setObjectName(QStringLiteral("lessonAsk"));
    m_ask->setTextFormat(Qt::PlainText);
    m_ask->setWordWrap(true);
    m_ask->setFont(bold);
    m_questionRow->addWidget(m_ask, 1);
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("lessonVerdict"));
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setWordWrap(true);

    m_previous = MakeButton(this, "lessonPreviousButton", QStringLiteral("Previous"),
                            QStringLiteral("The previous step (Page Up)"));
    m_next = MakeButton(this, "lessonNextButton", QStringLiteral("Next"), QStringLiteral("The next step (Page Down)"));
    m_close = MakeButton(this, "lessonCloseButton", QStringLiteral("Close lesson"),
                         QStringLiteral("Close the lesson; the screen stays as it is (Esc)"));
    connect(m_previous, &QPushButton::clicked, this, &LessonBar::previousStep);
    connect(m_next, &QPushButton::clicked, this, &LessonBar::nextStep);
    connect(m_close, &QPushButton::clicked, this, &LessonBar::closeLesson);

    auto* head = new QHBoxLayout;
    head->addWidget(m_title, 1);
    head->addWidget(m_stepText);
    head->addWidget(m_previous);
    head->addWidget(m_next);
    head->addWidget(m_close);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    column->addLayout(head);
    column->addWidget(m_note);
    column->addWidget(m_question);
    column->addWidget(m_verdict);
    hide();
}

void LessonBar::setLesson(const lessons::Lesson& lesson)
{
    m_lesson = lesson;
    // The shipped lessons' texts are the program's own, translated; any
    // other lesson's texts show as written.
    m_title->setText(Tr(lesson.title));
    // Reset so that the guard in showStep() does not skip step 0 when a new lesson opens while the
    // last one was on step 0.
    m_step = -1;
    show();
    showStep(0);
}

QString LessonBar::verdict() const { return m_verdict->text(); }

void LessonBar::nextStep() { showStep(m_step + 1); }

void LessonBar::previousStep() { showStep(m_step - 1); }

void LessonBar::showStep(int index)
{
    // Out-of-range and repeated indexes do nothing, so Previous on step 0 and Next on the last
    // step change nothing. A lesson with no steps leaves everything but the title as it was.
    if (index < 0 || index >= stepCount() || index == m_step)
        return;
    m_step = index;
    // Answering starts afresh on each step, even on one answered before.
    m_answered = false;
    m_holds = false;
    const lessons::Step& step = m_lesson.steps[size_t(index)];
    m_stepText->setText(Tr(QStringLiteral("step %1 of %2")).arg(index + 1).arg(stepCount()));
    m_note->setText(Tr(step.note));
    m_note->setVisible(!step.note.isEmpty());
    m_verdict->clear();
    m_verdict->hide();
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < stepCount());
    rebuildQuestion();
    setAccessibleDescription(
        QStringLiteral("%1, step %2 of %3. %4").arg(Tr(m_lesson.title)).arg(index + 1).arg(stepCount()).arg(Tr(step.note)));
    emit stepShown(index);
}

void LessonBar::rebuildQuestion()
{
    // The answer controls of the last step go; the question's text stays.
    delete m_answerField;
    m_answerField = nullptr;
    if (m_choices) {
        // The group does not own its buttons, which are children of m_question, so they are
        // deleted here before the group.
        qDeleteAll(m_choices->buttons());
        delete m_choices;
        m_choices = nullptr;
    }
    delete m_check;
    m_check = nullptr;
    const lessons::Step& step = m_lesson.steps[size_t(m_step)];
    if (!step.question) {
        m_question->hide();
        return;
    }
    const lessons::Question& q = *step.question;
    m_ask->setText(Tr(q.ask));
    if (q.kind == lessons::Question::Kind::Choice) {
        m_choices = new QButtonGroup(m_question);
        for (int i = 0; i < q.choices.size(); ++i) {
            auto* choice = new QRadioButton(Tr(q.choices[i]), m_question);
            choice->setObjectName(QStringLiteral("lessonChoice%1").arg(i));
            // Each button's id is its index in choices, which checkAnswer() compares with
            // answerIndex.
            m_choices->addButton(choice, i);
            m_questionRow->addWidget(choice);
        }
    } else {
        m_answerField = new QLineEdit(m_question);
        m_answerField->setObjectName(QStringLiteral("lessonAnswerField"));
        m_answerField->setAccessibleName(QStringLiteral("answer"));
        m_answerField->setPlaceholderText(q.unit);
        m_answerField->setMaximumWidth(160);
        connect(m_answerField, &QLineEdit::returnPressed, this, &LessonBar::checkAnswer);
        m_questionRow->addWidget(m_answerField);
    }
    m_check = MakeButton(m_question, "lessonCheckButton", QStringLiteral("Check"),
                         QStringLiteral("Check the answer and show the right one (Enter)"));
    connect(m_check, &QPushButton::clicked, this, &LessonBar::checkAnswer);
    m_questionRow->addWidget(m_check);
    m_question->show();
}

void LessonBar::checkAnswer()
{
    // Once answered, a step ignores further checks until another step is shown.
    if (m_step < 0 || m_answered)
        return;
    const lessons::Step& step = m_lesson.steps[size_t(m_step)];
    if (!step.question)
        return;
    const lessons::Question& q = *step.question;
    QString right;
    if (q.kind == lessons::Question::Kind::Choice) {
        // checkedId() is -1 while no choice is checked. The verdict then asks for one and the step
        // stays unanswered, so the student can try again.
        const int chosen = m_choices ? m_choices->checkedId() : -1;
        if (chosen < 0) {
            m_verdict->setText(Tr(QStringLiteral("Choose an answer first")));
            m_verdict->show();
            return;
        }
        m_holds = chosen == q.answerIndex;
        right = Tr(q.choices[q.answerIndex]);
    } else {
        // ParseNumber takes the text as UTF-8 bytes. An empty or blank field and a text that is
        // not a number get different prompts, and neither counts as an answer.
        const QByteArray typed = m_answerField->text().toUtf8();
        const std::optional<double> value = ParseNumber(std::string_view(typed.constData(), size_t(typed.size())));
        if (!value) {
            m_verdict->setText(m_answerField->text().trimmed().isEmpty()
                                   ? Tr(QStringLiteral("Type a number first"))
                                   : Tr(QStringLiteral("That is not a number")));
            m_verdict->show();
            return;
        }
        // Whether the typed value counts as right is left to lessons::NumberHolds.
        m_holds = lessons::NumberHolds(q, *value);
        // The right answer is shown as the number, followed by the unit after a space when the
        // question has one.
        right = q.unit.isEmpty() ? Number(q.answer) : QStringLiteral("%1 %2").arg(Number(q.answer), q.unit);
    }
    m_answered = true;
    m_verdict->setText((m_holds ? Tr(QStringLiteral("Right: %1")) : Tr(QStringLiteral("Not quite: the answer is %1")))
                           .arg(right));
    m_verdict->show();
    // Only the controls of the current question kind exist; the others are null.
    if (m_answerField)
        m_answerField->setReadOnly(true);
    if (m_choices) {
        for (QAbstractButton* b : m_choices->buttons())
            b->setEnabled(false);
    }
    m_check->setEnabled(false);
    // Emitted after the verdict and the locked controls are in place.
    emit revealAsked(m_step);
}

void LessonBar::closeLesson()
{
    hide();
    // Emitted after hiding; the bar keeps the lesson and its step.
    emit lessonClosed();
}

void LessonBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
    // Space steps forward like Page Down; keys the bar does not use go on to QFrame.
    case Qt::Key_Space:
        nextStep();
        return;
    case Qt::Key_PageUp:
        previousStep();
        return;
    case Qt::Key_Escape:
        closeLesson();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

}  // namespace aurivel::toolkit
