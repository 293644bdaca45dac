// The lab's state in lesson files: every shipped scenario reads back to its
// classic scene, a state written as JSON reads back to itself, and bad
// values are refused naming their key.
#include "lessons/LessonFile.h"
#include "spacetime/ClassicScenes.h"
#include "spacetime/LabState.h"
#include "spacetime/SpacetimeLabScreen.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

using namespace aurivel::spacetime;

namespace {

// Key lookup handed to ParseLesson: only the screen named "lab" has keys, LabStateKeys(); any
// other screen name yields nullopt.
std::optional<std::vector<aurivel::lessons::StateKey>> Keys(const QString& screen)
{
    if (screen == QLatin1String("lab"))
        return LabStateKeys();
    return std::nullopt;
}

// The lesson file at `path`, its one step's state read.
std::optional<LabState> ReadScenario(const QString& path, QString& title, QString& note, QString& error)
{
    // A file that cannot be opened fails with a message naming its path, before anything is
    // parsed.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open ") + path;
        return std::nullopt;
    }
    const aurivel::lessons::ReadResult read =
        aurivel::lessons::ParseLesson(file.readAll(), path, {QStringLiteral("lab")}, Keys);
    // A lesson that does not parse at all hands back the parser's own error.
    if (!read.lesson) {
        error = read.error;
        return std::nullopt;
    }
    // A shipped scenario must read cleanly: any warning, or a step count other than exactly one,
    // counts as failure, with the warnings joined by spaces as the message.
    if (!read.warnings.isEmpty() || read.lesson->steps.size() != 1) {
        error = read.warnings.join(QLatin1Char(' '));
        return std::nullopt;
    }
    title = read.lesson->title;
    note = read.lesson->steps.front().note;
    // Title and note are filled before the state is read, so they are set even when ReadLabState
    // refuses the state and fills error.
    return ReadLabState(read.lesson->steps.front().state, error);
}

}  // namespace

// Checks lab states three ways: shipped scenario files against their classic scenes, JSON round
// trips of written states, and the exact message for each refused value.
class LabStateTest : public QObject {
    Q_OBJECT

private slots:
    void shippedScenarioIsItsClassicScene_data();
    void shippedScenarioIsItsClassicScene();
    void writtenStateReadsBackUnchanged();
    void badValueIsRefusedNamingItsKey_data();
    void badValueIsRefusedNamingItsKey();
};

void LabStateTest::shippedScenarioIsItsClassicScene_data()
{
    QTest::addColumn<int>("index");
    // One row per classic scenario, named by its title and carrying its position, so a failure
    // names the scenario.
    for (std::size_t i = 0; i < ClassicScenarios.size(); ++i)
        QTest::newRow(ClassicScenarioTitle(ClassicScenarios[i])) << int(i);
}

void LabStateTest::shippedScenarioIsItsClassicScene()
{
    QFETCH(int, index);
    const QStringList files = ScenarioFiles();
    // Files are matched to scenarios by position, so the shipped files must number exactly as many
    // as ClassicScenarios and lie in the same order.
    QCOMPARE(files.size(), qsizetype(ClassicScenarios.size()));
    QString title, note, error;
    const std::optional<LabState> state = ReadScenario(files.at(index), title, note, error);
    QVERIFY2(state.has_value(), qPrintable(error));
    const ClassicScenario scenario = ClassicScenarios[std::size_t(index)];
    QCOMPARE(title, QString::fromLatin1(ClassicScenarioTitle(scenario)));
    // The step's note must be real text, more than 80 characters.
    QVERIFY(note.size() > 80);
    QVERIFY(state->Scene == ClassicScene(scenario));
    // Matching the classic scene is not enough; the scene must also build into a value.
    QVERIFY(BuildScene(state->Scene).Value.has_value());
}

void LabStateTest::writtenStateReadsBackUnchanged()
{
    for (const ClassicScenario scenario : ClassicScenarios) {
        LabState state;
        state.Scene = ClassicScene(scenario);
        // View, time and toggles are set away from their defaults, so a round trip that dropped
        // any of them would show.
        state.View = FrameChoice{FrameKind::Moving, 0.34, -1, 0.0};
        state.Time = 1.25;
        state.Show = {QStringLiteral("ticks"), QStringLiteral("sees")};
        // True for the twin paradox only, so the loop checks both values of the flag.
        state.LatticeInView = scenario == ClassicScenario::TwinParadox;
        // Through the text, as a saved file would go.
        const QByteArray text = QJsonDocument(LabStateJson(state)).toJson();
        QString error;
        const std::optional<LabState> back = ReadLabState(QJsonDocument::fromJson(text).object(), error);
        QVERIFY2(back.has_value(), qPrintable(error));
        QVERIFY(back->Scene == state.Scene);
        QVERIFY(back->View == state.View);
        QCOMPARE(back->Time, state.Time);
        QCOMPARE(back->Show, state.Show);
        QCOMPARE(back->LatticeInView, state.LatticeInView);
    }
    // A lesson written before the lattice could rest in the viewing frame.
    QString error;
    // An object with no lattice_frame key must still read, with the lattice not in the view and
    // the show list kept as given.
    const std::optional<LabState> old = ReadLabState(
        QJsonDocument::fromJson(R"({"show": ["lattice"], "time": 2})").object(), error);
    QVERIFY2(old.has_value(), qPrintable(error));
    QVERIFY(!old->LatticeInView);
    QCOMPARE(old->Show, QStringList{QStringLiteral("lattice")});
}

void LabStateTest::badValueIsRefusedNamingItsKey_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    // A valid body used as bodies[0], so the faulty body sits at index 1 and the path in the
    // message must count from 0 across the list.
    const QByteArray body = R"({"label": "A", "start": {"ct": 0, "x": 0}, "legs": [{"to_edge": true}]})";
    QTest::newRow("a leg's duration of 0")
        << QByteArray(R"({"bodies": [)" + body + R"(, {"start": {"ct": 0, "x": 0}, "legs": [{"tau": 0}, {"to_edge": true}]}]})")
        << QStringLiteral("bodies[1].legs[0].tau: The duration must be greater than 0.");
    QTest::newRow("a body at the speed of light")
        << QByteArray(R"({"bodies": [{"start": {"ct": 0, "x": 0}, "beta": 1, "legs": [{"to_edge": true}]}]})")
        << QStringLiteral("bodies[0].beta: The speed must be below the speed of light: |β| < 1.");
    // The second leg turns to β = -1.5; the sign does not matter, since the rule is on |β|.
    QTest::newRow("a turn beyond the speed of light")
        << QByteArray(R"({"bodies": [{"start": {"ct": 0, "x": 0}, "legs": [{"tau": 1}, {"beta": -1.5, "to_edge": true}]}]})")
        << QStringLiteral("bodies[0].legs[1].beta: The speed must be below the speed of light: |β| < 1.");
    // to_edge on the first of two legs is refused; it is allowed only on the last leg.
    QTest::newRow("a leg to the edge before the last")
        << QByteArray(R"({"bodies": [{"start": {"ct": 0, "x": 0}, "legs": [{"to_edge": true}, {"tau": 1}]}]})")
        << QStringLiteral("bodies[0].legs[0].to_edge: Only the last leg may run to the edge.");
    QTest::newRow("a body without legs")
        << QByteArray(R"({"bodies": [{"start": {"ct": 0, "x": 0}, "legs": []}]})")
        << QStringLiteral("bodies[0].legs: A body needs at least one leg.");
    QTest::newRow("a negative tick")
        << QByteArray(R"({"bodies": [{"start": {"ct": 0, "x": 0}, "tick": -1, "legs": [{"to_edge": true}]}]})")
        << QStringLiteral("bodies[0].tick: The clock's tick must be greater than 0.");
    QTest::newRow("a rod of no length")
        << QByteArray(R"({"rods": [{"start": {"ct": 0, "x": 0}, "beta": 0.5, "length": 0}]})")
        << QStringLiteral("rods[0].length: The length must be greater than 0.");
    QTest::newRow("an event without x")
        << QByteArray(R"({"events": [{"label": "O", "ct": 0}]})") << QStringLiteral("events[0].x: a number is missing");
    QTest::newRow("an empty span")
        << QByteArray(R"({"span": {"t": [2, 2], "x": [0, 1]}})")
        << QStringLiteral("span.t: The span must run from a smaller to a larger value in t and in x.");
    QTest::newRow("a signal's direction")
        << QByteArray(R"({"signals": [{"from": {"ct": 0, "x": 0}, "direction": 2}]})")
        << QStringLiteral("signals[0].direction: must be +1 or -1");
    // A signal may start on a body given by its label; a label that matches no object is refused,
    // quoting the label.
    QTest::newRow("a signal from a body that is not there")
        << QByteArray(R"({"signals": [{"from": {"body": "Ben", "tau": 1}, "direction": 1}]})")
        << QStringLiteral("signals[0].from.body: there is no object \"Ben\"");
    QTest::newRow("a frame of a rod that is not there")
        << QByteArray(R"({"view": {"frame": {"rod": 0}}})") << QStringLiteral("view.frame.rod: there is no such object");
    // 0.333 lies between the slider steps 0.33 and 0.34, so it is refused even though it is well
    // within ±0.99.
    QTest::newRow("S' between two steps of its slider")
        << QByteArray(R"({"view": {"frame": {"beta": 0.333}}})")
        << QStringLiteral("view.frame.beta: β lies between -0.99 and 0.99 in steps of 0.01");
    QTest::newRow("an unknown toggle")
        << QByteArray(R"({"show": ["ticks", "everything"]})")
        << QStringLiteral("show: must be a list of light_cones, simultaneity, ticks, lattice, sees");
    // A text naming a frame that is not offered and a value that is not text at all get the same
    // message.
    QTest::newRow("a lattice at rest in a frame not offered")
        << QByteArray(R"({"lattice_frame": "S'"})") << QStringLiteral("lattice_frame: must be \"S\" or \"view\"");
    QTest::newRow("a lattice frame that is not a text")
        << QByteArray(R"({"lattice_frame": true})") << QStringLiteral("lattice_frame: must be \"S\" or \"view\"");
}

void LabStateTest::badValueIsRefusedNamingItsKey()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    // Guards the row itself: malformed JSON text would parse to an empty object. The failure
    // message shows the offending text.
    QVERIFY2(!object.isEmpty(), json.constData());
    QString reason;
    QVERIFY(!ReadLabState(object, reason).has_value());
    // The whole message is compared, so both the key path before the colon and the wording after
    // it are fixed.
    QCOMPARE(reason, error);
}

// QTEST_MAIN supplies main(). The moc include is needed because a Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(LabStateTest)
#include "test_lab_state.moc"
