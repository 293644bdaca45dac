// The lessons the program ships speak the program's language: in German and
// in Dutch the lesson bar shows every title, note, question and choice of
// every shipped lesson (the lab's scenarios too) translated; a lesson of
// one's own shows as written.
#include "app/LessonHost.h"
#include "toolkit/LessonBar.h"
#include "toolkit/Translation.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

namespace {

// A text that reads the same in every language: a name or a formula alone.
bool SameEverywhere(const QString& text) { return text.size() <= 2; }

}  // namespace

// Each test sets its own language. cleanup() runs after every test function and every data row, so
// a failing German or Dutch row cannot leave the next one in that language.
class ShippedLessonsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { aurivel::toolkit::UseLanguage(QStringLiteral("en")); }

    // There is one row per language code, and translated() runs once for each, reading the code
    // through QFETCH.
    void translated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Dutch") << QStringLiteral("nl");
    }

    void translated()
    {
        QFETCH(QString, language);
        // UseLanguage reports whether the switch worked; a false result fails the row before any
        // lesson is read.
        QVERIFY(aurivel::toolkit::UseLanguage(language));
        const QStringList shipped = aurivel::LessonHost::ShippedLessons();
        // The lower bound stops the check from passing on a short or empty list of shipped
        // lessons.
        QVERIFY(shipped.size() >= 14);
        // Misses are gathered instead of failing at the first one, so a single run lists every
        // untranslated text together with its lesson path.
        QStringList untranslated;
        for (const QString& path : shipped) {
            const aurivel::lessons::ReadResult read = aurivel::ReadLesson(path);
            QVERIFY2(read.lesson, qPrintable(read.error));
            aurivel::toolkit::LessonBar bar;
            bar.setLesson(*read.lesson);
            // A label counts as untranslated when it shows the English text unchanged or shows
            // nothing. Empty English texts and texts of one or two characters are never counted.
            const auto shows = [&](const char* name, const QString& english) {
                const QString shown = bar.findChild<QLabel*>(QLatin1String(name))->text();
                if (!english.isEmpty() && !SameEverywhere(english) && (shown == english || shown.isEmpty()))
                    untranslated << QStringLiteral("%1: %2").arg(path, english);
            };
            shows("lessonTitle", read.lesson->title);
            // Each step is checked while it is shown, and then the bar moves on, so the note,
            // question and choice widgets always hold the step being compared.
            for (const aurivel::lessons::Step& step : read.lesson->steps) {
                shows("lessonNote", step.note);
                if (step.question) {
                    shows("lessonAsk", step.question->ask);
                    for (int i = 0; i < step.question->choices.size(); ++i) {
                        const QString english = step.question->choices[i];
                        // Choices are found by the names lessonChoice0, lessonChoice1 and so on,
                        // one per choice; a missing button fails the row.
                        auto* choice = bar.findChild<QRadioButton*>(QStringLiteral("lessonChoice%1").arg(i));
                        QVERIFY(choice);
                        // Unlike the labels, a choice that shows empty text is not counted here.
                        if (!SameEverywhere(english) && choice->text() == english)
                            untranslated << QStringLiteral("%1: %2").arg(path, english);
                    }
                }
                bar.nextStep();
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // With German active, a lesson built in code rather than shipped keeps its title and note
    // exactly as set.
    void ownLessonAsWritten()
    {
        QVERIFY(aurivel::toolkit::UseLanguage(QStringLiteral("de")));
        aurivel::lessons::Lesson lesson;
        lesson.title = QStringLiteral("My own lesson");
        aurivel::lessons::Step step;
        step.screen = QStringLiteral("lorentz");
        step.note = QStringLiteral("A note of my own.");
        lesson.steps.push_back(step);
        aurivel::toolkit::LessonBar bar;
        bar.setLesson(lesson);
        QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("lessonTitle"))->text(), lesson.title);
        QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("lessonNote"))->text(), step.note);
    }
};

QTEST_MAIN(ShippedLessonsTest)
#include "test_shipped_lessons.moc"
