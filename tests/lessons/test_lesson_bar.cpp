// The lesson bar: stepping by buttons and presenter keys, questions checked
// once answered, closing.
#include "toolkit/LessonBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace aurivel;

namespace {

// Three steps: a note, a number question with a reveal, a choice.
lessons::Lesson ThreeSteps()
{
    // Step 1 is a plain note; step 2 asks for 10 y with a relative tolerance of 0.05, so 10.4
    // counts as right later; step 3 offers two choices.
    lessons::Lesson lesson;
    lesson.title = QStringLiteral("Twins");
    lessons::Step first{QStringLiteral("lab"), {}, QStringLiteral("Ben leaves at 0.8."), std::nullopt, {}};
    lessons::Question years;
    years.ask = QStringLiteral("How many years has Ada aged?");
    years.kind = lessons::Question::Kind::Number;
    years.answer = 10;
    years.tolerance = 0.05;
    years.unit = QStringLiteral("y");
    lessons::Step second{QStringLiteral("lab"), {}, QString(), years, QJsonObject{{QStringLiteral("time"), 10}}};
    lessons::Question who;
    who.ask = QStringLiteral("Who is younger?");
    who.kind = lessons::Question::Kind::Choice;
    who.choices = {QStringLiteral("Ada"), QStringLiteral("Ben")};
    // Index 1 is "Ben", so picking "lessonChoice0" ("Ada") in checksAChoice is judged wrong.
    who.answerIndex = 1;
    lessons::Step third{QStringLiteral("lab"), {}, QStringLiteral("Compare."), who, {}};
    lesson.steps = {first, second, third};
    return lesson;
}

// Finds the label by object name and dereferences it at once, so the bar must keep a child label
// named "lessonStepText".
QString StepText(const toolkit::LessonBar& bar) { return bar.findChild<QLabel*>(QStringLiteral("lessonStepText"))->text(); }

}  // namespace

class TestLessonBar : public QObject {
    Q_OBJECT

private slots:
    // Walks forward by button and PageDown to the last step, tries Space past the end, then back
    // by PageUp and button, and checks each stepShown index in order.
    void stepsByButtonsAndPresenterKeys()
    {
        toolkit::LessonBar bar;
        QSignalSpy shown(&bar, &toolkit::LessonBar::stepShown);
        bar.setLesson(ThreeSteps());
        bar.resize(900, 120);
        // Nothing here calls show(), so setLesson must make the bar visible by itself.
        QVERIFY(bar.isVisible());
        // Loading the lesson shows its first step, emitting stepShown once with index 0.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.last().at(0).toInt(), 0);
        QCOMPARE(StepText(bar), QStringLiteral("step 1 of 3"));
        QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("lessonNote"))->text(), QStringLiteral("Ben leaves at 0.8."));
        auto* previous = bar.findChild<QPushButton*>(QStringLiteral("lessonPreviousButton"));
        auto* next = bar.findChild<QPushButton*>(QStringLiteral("lessonNextButton"));
        // Previous is disabled on the first step, just as Next is on the last.
        QVERIFY(!previous->isEnabled());

        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(bar.step(), 1);
        QTest::keyClick(&bar, Qt::Key_PageDown);
        QCOMPARE(bar.step(), 2);
        QCOMPARE(StepText(bar), QStringLiteral("step 3 of 3"));
        QVERIFY(!next->isEnabled());
        QTest::keyClick(&bar, Qt::Key_Space);  // past the last step: stays
        QCOMPARE(bar.step(), 2);
        QTest::keyClick(&bar, Qt::Key_PageUp);
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(bar.step(), 0);
        // Five emissions in all: the initial 0 from setLesson, then 1, 2, 1, 0; the Space press at
        // the last step adds none.
        const QList<int> steps = {0, 1, 2, 1, 0};
        QCOMPARE(shown.count(), steps.size());
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(shown.at(i).at(0).toInt(), steps[i]);

        QSignalSpy closed(&bar, &toolkit::LessonBar::lessonClosed);
        // Escape both reports the close through lessonClosed and hides the bar.
        QTest::keyClick(&bar, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!bar.isVisible());
    }

    // With answer 10 and tolerance 0.05, 10.4 is 4 % off and holds, while 6 is 40 % off and the
    // verdict gives the answer with its unit.
    void checksANumberAnswerThenReveals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("holds");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("right") << "10" << true << "Right: 10 y";
        QTest::newRow("within 5 %") << "10.4" << true << "Right: 10 y";
        QTest::newRow("the traveller's") << "6" << false << "Not quite: the answer is 10 y";
    }

    // An empty Return only prompts; the first real Return judges the answer and asks for the
    // reveal once, whether the answer holds or not; a further Return asks nothing more.
    void checksANumberAnswerThenReveals()
    {
        QFETCH(QString, typed);
        QFETCH(bool, holds);
        QFETCH(QString, verdict);
        toolkit::LessonBar bar;
        bar.setLesson(ThreeSteps());
        // Jumps straight to the number question at index 1 without stepping through index 0.
        bar.showStep(1);
        QSignalSpy reveal(&bar, &toolkit::LessonBar::revealAsked);
        auto* field = bar.findChild<QLineEdit*>(QStringLiteral("lessonAnswerField"));
        QVERIFY(field);
        QTest::keyClick(field, Qt::Key_Return);  // nothing typed: asked again, nothing revealed
        QVERIFY(!bar.answered());
        QCOMPARE(bar.verdict(), QStringLiteral("Type a number first"));
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(bar.answered());
        QCOMPARE(bar.answerHolds(), holds);
        QCOMPARE(bar.verdict(), verdict);
        QCOMPARE(reveal.count(), 1);
        // The reveal request carries the index of the step whose question was answered.
        QCOMPARE(reveal.last().at(0).toInt(), 1);
        QTest::keyClick(field, Qt::Key_Return);  // answered once
        QCOMPARE(reveal.count(), 1);
    }

    // Checking with no choice picked only prompts; picking the wrong one answers the question with
    // a verdict that names the right choice by its text.
    void checksAChoice()
    {
        toolkit::LessonBar bar;
        bar.setLesson(ThreeSteps());
        bar.showStep(2);
        auto* check = bar.findChild<QPushButton*>(QStringLiteral("lessonCheckButton"));
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!bar.answered());
        QCOMPARE(bar.verdict(), QStringLiteral("Choose an answer first"));
        bar.findChild<QRadioButton*>(QStringLiteral("lessonChoice0"))->setChecked(true);
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(bar.answered());
        QVERIFY(!bar.answerHolds());
        QCOMPARE(bar.verdict(), QStringLiteral("Not quite: the answer is Ben"));
        // A step without a question shows none; going back asks afresh.
        bar.showStep(0);
        // isVisibleTo(&bar) judges the question area relative to the bar, so the result does not
        // depend on whether the bar's own window is on screen.
        QVERIFY(!bar.findChild<QWidget*>(QStringLiteral("lessonQuestion"))->isVisibleTo(&bar));
        bar.showStep(2);
        // Showing the choice step again clears the earlier answer, and its choices can be picked.
        QVERIFY(!bar.answered());
        QVERIFY(bar.findChild<QRadioButton*>(QStringLiteral("lessonChoice1"))->isEnabled());
    }
};

// QTEST_MAIN creates the application object that the widgets under test need.
QTEST_MAIN(TestLessonBar)
#include "test_lesson_bar.moc"
