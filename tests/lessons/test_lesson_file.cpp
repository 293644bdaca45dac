// Lesson files: what is read back, and every way a file is refused, with a
// message that names the file, the step and the key.
#include "lessons/LessonFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace aurivel::lessons;

namespace {

// The screen names the parser is told about; their order is the one listed when a step names an
// unknown screen.
const QStringList Screens = {QStringLiteral("lorentz"), QStringLiteral("momentum"), QStringLiteral("doppler"),
                             QStringLiteral("hyperbolic"), QStringLiteral("lab")};

// A small stand-in for the screens' tables of keys.
StateKey Key(const char* name, StateKey::Kind kind, const char* shown = "", double low = 0, double high = 0,
            double step = 0)
{
    // Arguments left out keep an empty shown name and zero bounds and step, which is all the
    // Point, Boolean and Text keys here use.
    StateKey key;
    key.name = QString::fromUtf8(name);
    key.kind = kind;
    key.shownName = QString::fromUtf8(shown);
    key.low = low;
    key.high = high;
    key.step = step;
    return key;
}

// Only lorentz, momentum and doppler get key tables; hyperbolic and lab give std::nullopt rather
// than an empty list.
std::optional<std::vector<StateKey>> Keys(const QString& screen)
{
    // beta spans -0.99 to 0.99 on a grid of 0.01, which drives the out-of-range, between-steps and
    // reveal rows below.
    if (screen == QLatin1String("lorentz"))
        return std::vector<StateKey>{Key("beta", StateKey::Kind::Number, "β", -0.99, 0.99, 0.01),
                                     Key("P", StateKey::Kind::Point), Key("hyperbolae", StateKey::Kind::Boolean)};
    if (screen == QLatin1String("momentum")) {
        // speed keeps a step of 0, and readsEveryPartOfALesson accepts 0.999 for it; highOpen
        // makes 1 itself refused.
        StateKey speed = Key("speed", StateKey::Kind::Number, "β", 0.0, 1.0);
        speed.highOpen = true;
        return std::vector<StateKey>{speed};
    }
    if (screen == QLatin1String("doppler")) {
        StateKey wave = Key("wave", StateKey::Kind::Text);
        // wave accepts only these two texts; "water" is refused with both listed.
        wave.choices = {QStringLiteral("light"), QStringLiteral("sound")};
        return std::vector<StateKey>{wave};
    }
    return std::nullopt;
}

// A lesson of two steps around one changed piece of text.
QByteArray TwoSteps(const QByteArray& secondStep, const QByteArray& head = R"("format": "aurivel-lesson", "version": 1)")
{
    return "{ " + head + R"(, "title": "Simultaneity",
  "steps": [
    { "screen": "lorentz", "state": { "beta": 0.6, "P": { "ct": 1, "x": -2 } }, "note": "Look at P." },
    )" + secondStep + R"(
  ]
}
)";
}

}  // namespace

class TestLessonFile : public QObject {
    Q_OBJECT

private slots:
    // Reads a lesson using every part a step can have, then writes it out and reads it again to
    // check that nothing is lost on the way.
    void readsEveryPartOfALesson()
    {
        // The second step carries both a relative and an absolute tolerance, and a reveal, which
        // needs the question to be valid.
        const ReadResult read = ParseLesson(TwoSteps(R"({ "screen": "momentum", "state": { "speed": 0.999 },
              "question": { "ask": "How fast?", "kind": "number", "answer": 0.5, "tolerance": 0.05,
                            "tolerance_abs": 0.001, "unit": "c" },
              "reveal": { "speed": 0.5 } })"),
                                            QStringLiteral("a.aurivel"), Screens, Keys);
        // On failure QVERIFY2 prints the parser's own message.
        QVERIFY2(read.lesson, qPrintable(read.error));
        // A clean file gives no warnings at all.
        QVERIFY(read.warnings.isEmpty());
        const auto& lesson = *read.lesson;
        QCOMPARE(lesson.title, QStringLiteral("Simultaneity"));
        QCOMPARE(int(lesson.steps.size()), 2);
        QCOMPARE(lesson.steps[0].screen, QStringLiteral("lorentz"));
        QCOMPARE(lesson.steps[0].state.value(QStringLiteral("beta")).toDouble(), 0.6);
        QCOMPARE(lesson.steps[0].note, QStringLiteral("Look at P."));
        QVERIFY(!lesson.steps[0].question);
        const Question& q = *lesson.steps[1].question;
        QCOMPARE(q.ask, QStringLiteral("How fast?"));
        QCOMPARE(q.answer, 0.5);
        QCOMPARE(q.tolerance, 0.05);
        QCOMPARE(q.toleranceAbs, 0.001);
        QCOMPARE(q.unit, QStringLiteral("c"));
        QCOMPARE(lesson.steps[1].reveal.value(QStringLiteral("speed")).toDouble(), 0.5);

        // Written and read again, it is the same lesson.
        const ReadResult again = ParseLesson(LessonText(lesson), QStringLiteral("b.aurivel"), Screens, Keys);
        QVERIFY2(again.lesson, qPrintable(again.error));
        QCOMPARE(LessonText(*again.lesson), LessonText(lesson));
        QCOMPARE(again.lesson->steps[1].reveal, lesson.steps[1].reveal);
    }

    // Each row pairs a broken text with the start of its message: the file name, then "step N"
    // counted from 1 for step errors, then the quoted key path such as "state.beta". Header errors
    // carry no step, and JSON errors say "not a lesson".
    void refusesBadLessons_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray good = R"({ "screen": "lorentz" })";
        QTest::newRow("not JSON, with line and column")
            << QByteArray("{ \"format\": \"aurivel-lesson\",\n  \"version\": 1,\n  \"steps\": [ { \"screen\" \"lorentz\" } ] }")
            << QStringLiteral("a.aurivel: not a lesson: the JSON text breaks off or is wrong at line 3, column 26 (missing name separator)");
        // Chopping 12 bytes removes the 7-byte closing tail and the last 5 bytes of the step,
        // leaving `{ "screen": "loren` open; after four spaces and 18 characters the string breaks
        // off at column 23.
        QTest::newRow("truncated") << TwoSteps(good).chopped(12)
                                   << QStringLiteral("a.aurivel: not a lesson: the JSON text breaks off or is wrong at line 4, column 23 (unterminated string)");
        QTest::newRow("a list, not an object") << QByteArray("[1, 2]")
                                               << QStringLiteral("a.aurivel: not a lesson: the file holds no JSON object");
        // A present but wrong format and a missing one get separate messages.
        QTest::newRow("another format") << TwoSteps(good, R"("format": "slides", "version": 1)")
                                        << QStringLiteral("a.aurivel, \"format\": is \"slides\", not \"aurivel-lesson\": "
                                                          "this is not a lesson file");
        QTest::newRow("no format") << TwoSteps(good, R"("version": 1)")
                                   << QStringLiteral("a.aurivel, \"format\": missing: this is not a lesson file");
        QTest::newRow("newer version") << TwoSteps(good, R"("format": "aurivel-lesson", "version": 2)")
                                       << QStringLiteral("a.aurivel, \"version\": the lesson was written for a newer "
                                                         "version of the program (lesson version 2; this program reads "
                                                         "version 1)");
        // 1.5 is refused as not whole; the quoted text "1" is refused as not a number at all.
        QTest::newRow("version not whole") << TwoSteps(good, R"("format": "aurivel-lesson", "version": 1.5)")
                                           << QStringLiteral("a.aurivel, \"version\": must be a whole number from 1, not 1.5");
        QTest::newRow("version a text") << TwoSteps(good, R"("format": "aurivel-lesson", "version": "1")")
                                        << QStringLiteral("a.aurivel, \"version\": must be a number, not a text");
        // An empty list and a missing list of steps are told apart in the message.
        QTest::newRow("no steps") << QByteArray(R"({ "format": "aurivel-lesson", "version": 1, "steps": [] })")
                                  << QStringLiteral("a.aurivel, \"steps\": is empty: a lesson has at least one step");
        QTest::newRow("steps missing") << QByteArray(R"({ "format": "aurivel-lesson", "version": 1 })")
                                       << QStringLiteral("a.aurivel, \"steps\": is missing: a lesson has at least one step");
        QTest::newRow("unknown screen") << TwoSteps(R"({ "screen": "optics" })")
                                        << QStringLiteral("a.aurivel, step 2, \"screen\": \"optics\" is not a screen of "
                                                          "this program (lorentz, momentum, doppler, hyperbolic, lab)");
        QTest::newRow("screen missing") << TwoSteps(R"({ "note": "x" })")
                                        << QStringLiteral("a.aurivel, step 2, \"screen\": is missing");
        QTest::newRow("a step that is no object") << TwoSteps(R"(3)")
                                                  << QStringLiteral("a.aurivel, step 2: must be an object, not a number");
        QTest::newRow("wrong type in a state") << TwoSteps(R"({ "screen": "lorentz", "state": { "beta": "fast" } })")
                                               << QStringLiteral("a.aurivel, step 2, \"state.beta\": must be a number, not a text");
        QTest::newRow("wrong type of a toggle")
            << TwoSteps(R"({ "screen": "lorentz", "state": { "hyperbolae": 1 } })")
            << QStringLiteral("a.aurivel, step 2, \"state.hyperbolae\": must be true or false, not a number");
        QTest::newRow("out of range") << TwoSteps(R"({ "screen": "lorentz", "state": { "beta": 1.5 } })")
                                      << QStringLiteral("a.aurivel, step 2, \"state.beta\": β lies between -0.99 and 0.99");
        // speed has highOpen set, so 1 sits at the excluded end and the message says so.
        QTest::newRow("at an open end") << TwoSteps(R"({ "screen": "momentum", "state": { "speed": 1 } })")
                                        << QStringLiteral("a.aurivel, step 2, \"state.speed\": β lies from 0 up to but "
                                                          "not including 1");
        // 0.605 falls between the 0.01 grid points 0.60 and 0.61.
        QTest::newRow("between two steps") << TwoSteps(R"({ "screen": "lorentz", "state": { "beta": 0.605 } })")
                                           << QStringLiteral("a.aurivel, step 2, \"state.beta\": β moves in steps of "
                                                             "0.01; 0.605 is between two steps");
        // 1e400 is beyond what a double holds, so the JSON reader itself refuses it before any
        // range check; column 57 is just past the number.
        QTest::newRow("too large to be finite") << TwoSteps(R"({ "screen": "lorentz", "state": { "P": { "ct": 1e400 } } })")
                                  << QStringLiteral("a.aurivel: not a lesson: the JSON text breaks off or is wrong at line 4, column 57 (illegal number)");
        QTest::newRow("not one of the choices") << TwoSteps(R"({ "screen": "doppler", "state": { "wave": "water" } })")
                                                << QStringLiteral("a.aurivel, step 2, \"state.wave\": \"water\" is not one "
                                                                  "of light, sound");
        // Reveal values are checked against the same key table as state values.
        QTest::newRow("a reveal out of range")
            << TwoSteps(R"({ "screen": "lorentz", "question": { "ask": "?", "kind": "number", "answer": 1 },
                           "reveal": { "beta": -2 } })")
            << QStringLiteral("a.aurivel, step 2, \"reveal.beta\": β lies between -0.99 and 0.99");
        // A reveal is refused on a step that asks nothing.
        QTest::newRow("a reveal without a question") << TwoSteps(R"({ "screen": "lorentz", "reveal": { "beta": 0.1 } })")
                                                     << QStringLiteral("a.aurivel, step 2, \"reveal\": needs a question "
                                                                       "to follow");
        QTest::newRow("a question of no kind")
            << TwoSteps(R"({ "screen": "lorentz", "question": { "ask": "?", "kind": "essay", "answer": 1 } })")
            << QStringLiteral("a.aurivel, step 2, \"question.kind\": \"essay\" is not a kind of question (\"choice\", "
                              "\"number\")");
        // Two choices give valid indices 0 and 1, so 2 is out of range.
        QTest::newRow("a choice past the last")
            << TwoSteps(R"({ "screen": "lorentz", "question": { "ask": "?", "kind": "choice",
                           "choices": ["before", "after"], "answer": 2 } })")
            << QStringLiteral("a.aurivel, step 2, \"question.answer\": must be the index of a choice, 0 to 1, not 2");
        QTest::newRow("a single choice")
            << TwoSteps(R"({ "screen": "lorentz", "question": { "ask": "?", "kind": "choice", "choices": ["yes"],
                           "answer": 0 } })")
            << QStringLiteral("a.aurivel, step 2, \"question.choices\": must offer at least two answers");
        QTest::newRow("a negative tolerance")
            << TwoSteps(R"({ "screen": "lorentz", "question": { "ask": "?", "kind": "number", "answer": 1,
                           "tolerance": -0.1 } })")
            << QStringLiteral("a.aurivel, step 2, \"question.tolerance\": must be 0 or more, not -0.1");
        QTest::newRow("a question without its answer")
            << TwoSteps(R"({ "screen": "lorentz", "question": { "ask": "?", "kind": "number" } })")
            << QStringLiteral("a.aurivel, step 2, \"question.answer\": is missing");
    }

    // startsWith lets a message carry more after the checked part, but it must stay on one line.
    void refusesBadLessons()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        const ReadResult read = ParseLesson(text, QStringLiteral("a.aurivel"), Screens, Keys);
        QVERIFY(!read.lesson);
        QVERIFY2(read.error.startsWith(message), qPrintable(read.error));
        QVERIFY2(!read.error.contains(QLatin1Char('\n')), qPrintable(read.error));
    }

    // The second-step text here holds two steps, giving three in all; unknown keys only produce
    // warnings. "colour" appears in steps 2 and 3 but is warned about once, and "author" in the
    // header is caught as well.
    void reportsUnknownKeysOnceAndReadsTheRest()
    {
        const ReadResult read = ParseLesson(TwoSteps(R"({ "screen": "lorentz", "colour": "red",
                                                         "state": { "beta": 0.1, "gamma": 2 } },
                                                       { "screen": "lorentz", "colour": "blue" })",
                                                   R"("format": "aurivel-lesson", "version": 1, "author": "A.")"),
                                            QStringLiteral("a.aurivel"), Screens, Keys);
        QVERIFY2(read.lesson, qPrintable(read.error));
        QCOMPARE(int(read.lesson->steps.size()), 3);
        // The expected order is header key, then the state key, then "colour", not the order in
        // which the keys appear in the text.
        QCOMPARE(read.warnings,
                 QStringList({QStringLiteral("a.aurivel: \"author\" is not a key this version knows; it is ignored"),
                              QStringLiteral("a.aurivel: \"state.gamma\" is not a key this version knows; it is ignored"),
                              QStringLiteral("a.aurivel: \"colour\" is not a key this version knows; it is ignored")}));
    }

    // The relative tolerance scales with the answer: 5 % of 10 is 0.5, so 9.6 and 10.4 hold and
    // 10.6 does not. An answer of 0 gives a zero-wide relative band, so only toleranceAbs can let
    // -0.005 hold. A NaN never holds.
    void checksNumberAnswersWithinTheirTolerance_data()
    {
        QTest::addColumn<double>("answer");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<double>("toleranceAbs");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("holds");
        QTest::newRow("exact") << 10.0 << 0.0 << 0.0 << 10.0 << true;
        QTest::newRow("within 5 %") << 10.0 << 0.05 << 0.0 << 10.4 << true;
        QTest::newRow("past 5 %") << 10.0 << 0.05 << 0.0 << 10.6 << false;
        QTest::newRow("below, within 5 %") << 10.0 << 0.05 << 0.0 << 9.6 << true;
        QTest::newRow("0 needs an absolute tolerance") << 0.0 << 0.05 << 0.0 << 0.001 << false;
        QTest::newRow("0 within the absolute one") << 0.0 << 0.05 << 0.01 << -0.005 << true;
        QTest::newRow("NaN never holds") << 1.0 << 0.5 << 0.5 << std::nan("") << false;
    }

    void checksNumberAnswersWithinTheirTolerance()
    {
        QFETCH(double, answer);
        QFETCH(double, tolerance);
        QFETCH(double, toleranceAbs);
        QFETCH(double, value);
        QFETCH(bool, holds);
        Question q;
        q.answer = answer;
        q.tolerance = tolerance;
        q.toleranceAbs = toleranceAbs;
        QCOMPARE(NumberHolds(q, value), holds);
    }

    // Each row builds one kind of path that is no readable lesson file; "unreadable" checks only
    // the prefix, since the reason in brackets varies.
    void refusesFilesThatAreNoLesson_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing" << "x.aurivel: no such file";
        QTest::newRow("a folder") << "folder" << "x.aurivel: is a folder, not a lesson file";
        QTest::newRow("a FIFO") << "fifo" << "x.aurivel: is not a regular file";
        QTest::newRow("over 1 MiB") << "large" << "x.aurivel: is larger than 1 MiB";
        QTest::newRow("unreadable") << "unreadable" << "x.aurivel: cannot be read (";
    }

    void refusesFilesThatAreNoLesson()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        // The temporary folder and everything made in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.aurivel"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.aurivel")));
        } else if (kind == QLatin1String("fifo")) {
            // mkfifo makes a named pipe, which exists but is not a regular file.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("large")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A valid lesson padded past the limit with blanks.
            QVERIFY(file.write(TwoSteps(R"({ "screen": "lorentz" })") + QByteArray(MaxLessonBytes, ' ')) > MaxLessonBytes);
        } else if (kind == QLatin1String("unreadable")) {
            // Permission bits do not stop root from reading, so the row cannot fail as intended
            // and is skipped.
            if (geteuid() == 0)
                QSKIP("root reads a file whatever its mode");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(TwoSteps(R"({ "screen": "lorentz" })"));
            file.close();
            // Clearing every permission bit leaves the file unreadable for its owner.
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        }
        const ReadResult read = ReadLessonFile(path, Screens, Keys);
        QVERIFY(!read.lesson);
        QVERIFY2(read.error.startsWith(message), qPrintable(read.error));
    }

    // SaveLessonFile returns an empty string on success and a message on failure; the saved file
    // must read back.
    void savesWholeOrNotAtAll()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.aurivel"));
        Lesson lesson;
        lesson.title = QStringLiteral("Twins");
        lesson.steps.push_back(Step{QStringLiteral("lab"), {}, QStringLiteral("Ben turns."), std::nullopt, {}});
        QCOMPARE(SaveLessonFile(path, lesson), QString());
        const ReadResult read = ReadLessonFile(path, Screens, Keys);
        QVERIFY2(read.lesson, qPrintable(read.error));
        QCOMPARE(read.lesson->steps[0].note, QStringLiteral("Ben turns."));

        // Into a folder that does not exist: a message, and nothing written.
        const QString nowhere = dir.filePath(QStringLiteral("none/saved.aurivel"));
        const QString why = SaveLessonFile(nowhere, lesson);
        // The message names only the file's base name, like the read messages.
        QVERIFY2(why.startsWith(QStringLiteral("saved.aurivel: cannot be written (")), qPrintable(why));
        QVERIFY(!QFile::exists(nowhere));
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestLessonFile)
#include "test_lesson_file.moc"
