// Lessons in the main window: every screen's state set through its controls
// comes back whole from a saved lesson (its readouts and its picture), bad
// files are refused with a message naming file, step and key while nothing
// on screen changes, and a lesson dropped on the window opens.
#include "app/LessonHost.h"
#include "app/Unit1.h"
#include "tests/support/MainWindowWalk.h"
#include "toolkit/LessonBar.h"
#include "toolkit/TrackBar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One action of a user: "slider" (a TrackBar's value), "click" (a button),
// "choose" (a row of a combo box), "type" (a typed value and Enter).
struct Action {
    // Any kind other than "slider", "click" or "choose" falls to the typing branch in act, so a
    // misspelled kind types into the control instead of being refused.
    QString kind;
    // The objectName searched for with findChild among all descendants of the open screen, so a
    // name must be unique on that screen to reach the intended control.
    QString control;
    QString value;
};
using Actions = QList<Action>;

}  // namespace

// Registering the list as a metatype is what lets roundTrip_data declare an Actions column and
// roundTrip take it back with QFETCH.
Q_DECLARE_METATYPE(Actions)

using aurivel::LessonScreenName;

// init builds a new main window before every test function and every data row, and cleanup
// destroys it, so nothing on screen carries over; the temporary folder lives as long as the test
// object and is shared by all of them.
class LessonsInWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // Files written here stay for the whole run; write opens with WriteOnly, so a later row that
    // uses the same name replaces the earlier file's text.
    QTemporaryDir dir;

    // The simulation shown in the window; every helper below calls through it, so a test opens a
    // screen before using them.
    QWidget* screen() const { return form->ActiveSimulation.data(); }

    // Drives a control the way a user would, so the screen's own handlers update its readouts and
    // picture; the kind has to match the control's class for the cast to give a usable pointer.
    void act(const Action& a)
    {
        QWidget* control = screen()->findChild<QWidget*>(a.control);
        // The message is the name that was not found; the failure returns from act only, and the
        // calling test goes on with its next step.
        QVERIFY2(control, qPrintable(a.control));
        if (a.kind == QLatin1String("slider")) {
            // For example {"slider", "TrackBar3", "0.45"} on lorentz sets the track bar to 0.45.
            qobject_cast<aurivel::toolkit::TrackBar*>(control)->setValue(a.value.toDouble());
        } else if (a.kind == QLatin1String("click")) {
            qobject_cast<QAbstractButton*>(control)->click();
        } else if (a.kind == QLatin1String("choose")) {
            // Rows count from zero, so the lab row's "3" selects the fourth scenario.
            qobject_cast<QComboBox*>(control)->setCurrentIndex(a.value.toInt());
        } else {
            auto* field = qobject_cast<QLineEdit*>(control);
            field->setFocus();
            // Selecting the old text first makes the typed keys replace it instead of being added
            // to it; Return then commits the value, e.g. "-1.37" into Edit5.
            field->selectAll();
            QTest::keyClicks(field, a.value);
            QTest::keyClick(field, Qt::Key_Return);
        }
    }

    // Every readout of the open screen by name, and which are shown.
    QStringList readouts() const
    {
        QStringList texts;
        // Each field gives "name=text", with " (hidden)" added when it is not visible, so a field
        // that appears or disappears also counts as a change.
        for (const QLineEdit* field : screen()->findChildren<QLineEdit*>())
            texts << field->objectName() + QLatin1Char('=') + field->text()
                         + (field->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        // Sorting removes any dependence on the order findChildren returns, so two lists are equal
        // exactly when every field's name, text and visibility are.
        texts.sort();
        return texts;
    }

    // A grab of the open screen. The lab's state holds its scene, not the
    // scenario it was loaded from, so the scenario choice is left out.
    QImage picture() const
    {
        // grab renders the whole screen widget, children included, into an image that can be
        // compared pixel by pixel.
        QImage image = screen()->grab().toImage();
        // Only a screen with a child named scenarioChoice gets masked; on the other screens the
        // grab is returned unchanged.
        if (const QWidget* choice = screen()->findChild<QWidget*>(QStringLiteral("scenarioChoice"))) {
            QPainter painter(&image);
            // The combo's rectangle is mapped into the screen's coordinates and painted black, so
            // whatever scenario name it shows cannot make two pictures differ.
            painter.fillRect(QRect(choice->mapTo(screen(), QPoint(0, 0)), choice->size()), Qt::black);
        }
        return image;
    }

    // Returns the file's full path inside the temporary folder, or an empty string when the file
    // cannot be opened or fewer bytes are written than given.
    QString write(const char* name, const QByteArray& text)
    {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {};
        return path;
    }

private slots:
    // The recent lessons are remembered in a settings file of the test's own.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8()); }
    // ShowMainWindow receives the owning pointer and fills it, giving each test and each data row
    // its own window.
    void init() { ShowMainWindow(form); }
    // Only the window goes; the settings folder under the temporary folder, and with it the recent
    // lessons, stays for later tests.
    void cleanup() { form.reset(); }

    // Each row names a screen and a sequence of user actions that moves it away from its starting
    // state, so the round trip has something to restore.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<Actions>("actions");
        QTest::newRow("lorentz") << "lorentz"
                                 << Actions{{"slider", "TrackBar3", "0.45"},
                                            {"click", "hyperbolaeToggle", ""},
                                            {"type", "Edit5", "-1.37"},
                                            {"type", "Edit36", "2.5"}};
        QTest::newRow("momentum") << "momentum"
                                  << Actions{{"click", "RadioButton2", ""},
                                             {"click", "RadioButton9", ""},
                                             {"slider", "TrackBar3", "0.87"},
                                             {"click", "SpeedButton2", ""}};
        // A second momentum row reaches the photon case through a different radio button and
        // drives TrackBar1, which the first momentum row leaves alone.
        QTest::newRow("momentum, photon") << "momentum"
                                          << Actions{{"click", "RadioButton7", ""},
                                                     {"slider", "TrackBar1", "2345"},
                                                     {"click", "SpeedButton9", ""}};
        // Covers sound waves, all four sliders, the play/pause button and the charts view, so the
        // saved state must carry both the values and the view choice.
        QTest::newRow("doppler") << "doppler"
                                 << Actions{{"click", "waveSoundRadio", ""},
                                            {"slider", "dopplerSpeedSlider", "1.3"},
                                            {"slider", "emissionSlider", "880"},
                                            {"slider", "observerAngleSlider", "120"},
                                            {"slider", "animationSpeedSlider", "0.4"},
                                            {"click", "playPauseButton", ""},
                                            {"click", "chartsViewRadio", ""}};
        // E carried along by a second change of phi lies off the 0.01 grid.
        QTest::newRow("hyperbolic") << "hyperbolic"
                                    << Actions{{"slider", "rapiditySlider", "0.83"},
                                               {"slider", "secondRapiditySlider", "-0.4"},
                                               {"click", "moveWithBoostToggle", ""},
                                               {"slider", "rapiditySlider", "1.21"}};
        // The lab row changes scenario, viewpoint, viewing speed and time; its picture is compared
        // with scenarioChoice masked.
        QTest::newRow("lab") << "lab"
                             << Actions{{"choose", "scenarioChoice", "3"},
                                        {"click", "viewFromSPrime", ""},
                                        {"slider", "viewBetaSlider", "0.4"},
                                        {"slider", "timeSlider", "1.5"}};
    }
    // Sets a state through the controls, saves it, resets the screen, reopens the lesson and
    // expects the same readouts, then the same pixels once the lesson closes.
    void roundTrip()
    {
        QFETCH(QString, screenName);
        QFETCH(Actions, actions);
        QVERIFY(form->OpenSimulationNamed(screenName));
        // Recorded before any action so the test can show that the actions changed something and,
        // later, that reopening the screen really reset it.
        const QStringList atStart = readouts();
        for (const Action& a : actions)
            act(a);
        const QStringList set = readouts();
        // Without this check a row whose actions did nothing would pass trivially.
        QVERIFY(set != atStart);  // the actions changed what is shown
        // No field keeps the focus frame; the charts have replotted.
        form->setFocus();
        QCoreApplication::processEvents();
        const QImage before = picture();

        const QString path = dir.filePath(screenName + QStringLiteral(".aurivel"));
        // The message from the host is printed when saving fails.
        QVERIFY2(form->Lessons->saveLesson(path), qPrintable(form->Lessons->lastMessage()));
        // After SpeedButton2Click and reopening the screen by name, the readouts must equal
        // atStart, so the later match with set can only come from the file.
        form->SpeedButton2Click();
        QVERIFY(form->OpenSimulationNamed(screenName));
        QCOMPARE(readouts(), atStart);

        QVERIFY2(form->Lessons->openLesson(path), qPrintable(form->Lessons->lastMessage()));
        QVERIFY(form->Lessons->lessonOpen());
        // An empty message means the file opened without any notice, such as unknown keys.
        QCOMPARE(form->Lessons->lastMessage(), QString());
        QCOMPARE(readouts(), set);
        // Esc closes the lesson and gives the screen its whole area back.
        QTest::keyClick(form->Lessons->bar(), Qt::Key_Escape);
        QVERIFY(!form->Lessons->lessonOpen());
        // The screen's size settles through events, so QTRY polls up to 5000 ms until it matches
        // the size of the reference grab.
        QTRY_COMPARE_WITH_TIMEOUT(screen()->size(), before.size(), 5000);
        QCOMPARE(readouts(), set);
        form->setFocus();
        QCoreApplication::processEvents();
        // QImage equality needs the same size, format and every pixel, so the restored picture
        // must be exact.
        QCOMPARE(picture(), before);
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("text");  // the file's text; "<dir>" a folder
        QTest::addColumn<QString>("message");
        // The head leaves "steps" open, so each row appends its own array and the closing brace.
        const QByteArray head = R"({"format": "aurivel-lesson", "version": 1, "title": "t", "steps": )";
        // Builds a valid first step and puts the state under test in the second, so each state
        // error has to be reported as step 2: steps count from one.
        const auto lorentz = [&](const QByteArray& state) {
            return head + R"([{"screen": "lorentz", "state": {"beta": 0.3}}, {"screen": "lorentz", "state": )" + state
                   + "}]}";
        };
        // Text the parser rejects is reported with the parser's line, column and reason, not with
        // a lesson key.
        QTest::newRow("not JSON") << QByteArray("{\n  \"format\": \"aurivel-lesson\",\n  \"version\" 1 }")
                                  << "bad.aurivel: not a lesson: the JSON text breaks off or is wrong at line 3, column 14 (missing name separator)";
        QTest::newRow("another format") << QByteArray(R"({"format": "slides", "version": 1, "steps": []})")
                                        << "bad.aurivel, \"format\": is \"slides\", not \"aurivel-lesson\": this is not a lesson file";
        QTest::newRow("a newer version") << QByteArray(R"({"format": "aurivel-lesson", "version": 2, "steps": []})")
                                         << "bad.aurivel, \"version\": the lesson was written for a newer version of the program (lesson "
                                            "version 2; this program reads version 1)";
        QTest::newRow("unknown screen") << head + R"([{"screen": "optics"}]})"
                                        << "bad.aurivel, step 1, \"screen\": \"optics\" is not a screen of this program (lorentz, "
                                           "momentum, doppler, hyperbolic, lab)";
        QTest::newRow("wrong type") << lorentz(R"({"beta": "fast"})")
                                    << "bad.aurivel, step 2, \"state.beta\": must be a number, not a text";
        QTest::newRow("out of range") << lorentz(R"({"beta": 1.5})")
                                      << "bad.aurivel, step 2, \"state.beta\": β lies between -0.99 and 0.99";
        QTest::newRow("between the slider's steps")
            << lorentz(R"({"beta": 0.333})")
            << "bad.aurivel, step 2, \"state.beta\": β moves in steps of 0.01; 0.333 is between two steps";
        // JSON has no infinity: a number beyond a double is refused as text.
        QTest::newRow("infinite") << lorentz(R"({"P": {"ct": 1e999, "x": 0}})")
                                  << "bad.aurivel: not a lesson: the JSON text breaks off or is wrong at line 1, column "
                                     "164 (illegal number)";
        QTest::newRow("outside the diagram")
            << lorentz(R"({"Q": {"ct": 1, "x": 40}})")
            << "bad.aurivel, step 2, \"Q.x\": x lies between -3.44 and 3.44";
        QTest::newRow("light faster than the screen allows")
            << head + R"([{"screen": "doppler", "state": {"wave": "light", "beta": 1.5}}]})"
            << "bad.aurivel, step 1, \"beta\": β lies between -0.99 and 0.99 for light";
        // One byte over the limit, all spaces: the expected message is the size refusal rather
        // than a JSON error, so the size is checked before any parsing.
        QTest::newRow("over 1 MiB") << QByteArray(1024 * 1024 + 1, ' ')
                                    << "bad.aurivel: is larger than 1 MiB, far more than a lesson needs; it is not read";
        QTest::newRow("no steps") << head + "[]}" << "bad.aurivel, \"steps\": is empty: a lesson has at least one step";
        // Cutting the two-step text at 70 bytes ends it inside a string, and the parser reports
        // column 71, just past the last byte.
        QTest::newRow("truncated") << lorentz(R"({"beta": 0.4})").left(70)
                                   << "bad.aurivel: not a lesson: the JSON text breaks off or is wrong at line 1, column 71 "
                                      "(unterminated string)";
        // The "<dir>" sentinel makes badFiles create a folder named bad.aurivel instead of writing
        // a file.
        QTest::newRow("a folder") << QByteArray("<dir>") << "bad.aurivel: is a folder, not a lesson file";
    }
    // For every bad file, opening must fail with the exact message and leave the lorentz screen's
    // state, readouts and pixels exactly as they were.
    void badFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QVERIFY(form->OpenSimulationNamed(QStringLiteral("lorentz")));
        // Beta 0.25 moves the screen off its defaults, so any partly applied lesson would show as
        // a difference.
        act({"slider", "TrackBar3", "0.25"});
        const QStringList before = readouts();
        const QJsonObject stateBefore = form->ActiveSimulation->lessonState();
        const QImage pictureBefore = screen()->grab().toImage();
        QString path;
        if (text == "<dir>") {
            path = dir.filePath(QStringLiteral("folder/bad.aurivel"));
            QVERIFY(QDir().mkpath(path));
        } else {
            // A folder made by the "<dir>" row is removed before a plain file is written for the
            // other rows.
            QDir(dir.filePath(QStringLiteral("folder"))).removeRecursively();
            path = write("bad.aurivel", text);
        }
        QVERIFY(!form->Lessons->openLesson(path));
        QCOMPARE(form->Lessons->lastMessage(), message);
        QVERIFY(!form->Lessons->lessonOpen());
        QCOMPARE(LessonScreenName(form->ActiveSimulation), QStringLiteral("lorentz"));
        QCOMPARE(form->ActiveSimulation->lessonState(), stateBefore);
        QCOMPARE(readouts(), before);
        // The grab here is unmasked, since lorentz has no scenario choice.
        QCOMPARE(screen()->grab().toImage(), pictureBefore);
    }

    // Saving needs an open screen and a folder that can be written; a
    // refusal says why and leaves no file.
    void saveRefusals()
    {
        // The window from init has no simulation open yet, which is the first refusal case.
        const QString home = dir.filePath(QStringLiteral("home.aurivel"));
        QVERIFY(!form->Lessons->saveLesson(home));
        QCOMPARE(form->Lessons->lastMessage(),
                 QStringLiteral("Open a simulation first: a lesson saves what a simulation shows."));
        QVERIFY(!QFile::exists(home));
        QVERIFY(form->OpenSimulationNamed(QStringLiteral("momentum")));
        // The parent folder does not exist, so the file cannot be created; the message must at
        // least name the file.
        const QString nowhere = dir.filePath(QStringLiteral("no such folder/lesson.aurivel"));
        QVERIFY(!form->Lessons->saveLesson(nowhere));
        QVERIFY2(form->Lessons->lastMessage().contains(QStringLiteral("lesson.aurivel")),
                 qPrintable(form->Lessons->lastMessage()));
        QVERIFY(!QFile::exists(nowhere));
        // A refused save is not added to the recent lessons.
        QVERIFY(!form->Lessons->recentLessons().contains(nowhere));
    }

    // Unknown keys do not stop a lesson from opening; each unknown name appears once in the
    // message even when several steps use it.
    void unknownKeysReportedOnce()
    {
        const QString path = write("extra.aurivel", R"({"format": "aurivel-lesson", "version": 1, "title": "t",
            "steps": [{"screen": "hyperbolic", "state": {"phi": 0.5, "colour": "red"}, "mood": 1},
                      {"screen": "hyperbolic", "state": {"phi": 0.7, "colour": "blue"}}]})");
        QVERIFY(form->Lessons->openLesson(path));
        const QString message = form->Lessons->lastMessage();
        // "colour" sits in both steps' states, yet the message names it only once.
        QCOMPARE(message.count(QStringLiteral("colour")), 1);
        QCOMPARE(message.count(QStringLiteral("mood")), 1);
        // The step's "phi" arrives on the hyperbolic screen as its "rapidity" property, 0.5 from
        // the first step.
        QCOMPARE(form->ActiveSimulation->property("rapidity").toDouble(), 0.5);
    }

    // A step brings its screen and state; a question's answer applies the
    // reveal; a step on another screen opens that screen.
    void stepsAndReveal()
    {
        const QString path = write("steps.aurivel", R"({"format": "aurivel-lesson", "version": 1, "title": "Steps",
            "steps": [{"screen": "lorentz", "state": {"beta": 0.6}, "note": "first",
                       "question": {"ask": "Which?", "kind": "choice", "choices": ["a", "b"], "answer": 1},
                       "reveal": {"hyperbolae": true}},
                      {"screen": "hyperbolic", "state": {"phi": -1.1, "carried": true}}]})");
        QVERIFY(form->Lessons->openLesson(path));
        auto* bar = form->Lessons->bar();
        QCOMPARE(form->ActiveSimulation->property("beta").toDouble(), 0.6);
        // The reveal is not applied on opening; hyperbolae stay off until the answer is checked.
        QCOMPARE(form->ActiveSimulation->lessonState().value("hyperbolae").toBool(), false);
        // The button labelled "b" is chosen because answer 1 is the second choice, counting from
        // zero; the first button is only the fallback.
        auto* choice = bar->findChildren<QAbstractButton*>().value(0);
        for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String("b"))
                choice = b;
        choice->click();
        // invokeMethod calls checkAnswer by name through the meta-object and returns false if the
        // bar has no such invokable method.
        QVERIFY(QMetaObject::invokeMethod(bar, "checkAnswer"));
        QVERIFY(bar->answerHolds());
        QCOMPARE(form->ActiveSimulation->lessonState().value("hyperbolae").toBool(), true);
        // The reveal changes only hyperbolae; the step's beta of 0.6 is unchanged.
        QCOMPARE(form->ActiveSimulation->property("beta").toDouble(), 0.6);  // the rest stays
        // The bar lies below the simulation area, covering none of it.
        QCOMPARE(form->Panel3->geometry().bottom() + 1, bar->geometry().top());
        // PageDown goes to the next step, which opens another screen; the second step's "carried"
        // key sets moveWithBoost.
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QCOMPARE(LessonScreenName(form->ActiveSimulation), QStringLiteral("hyperbolic"));
        QCOMPARE(form->ActiveSimulation->property("rapidity").toDouble(), -1.1);
        QCOMPARE(form->ActiveSimulation->property("moveWithBoost").toBool(), true);
        // Going back reapplies the first step, so lorentz returns with beta 0.6.
        QTest::keyClick(form.get(), Qt::Key_PageUp);
        QCOMPARE(LessonScreenName(form->ActiveSimulation), QStringLiteral("lorentz"));
        QCOMPARE(form->ActiveSimulation->property("beta").toDouble(), 0.6);
    }

    // The drag enter event must be accepted before the drop is sent, as a real drag would require,
    // and the point (640, 400) lies inside the window.
    void droppedFileOpens()
    {
        const QString path = write("dropped.aurivel", R"({"format": "aurivel-lesson", "version": 1, "title": "D",
            "steps": [{"screen": "momentum", "state": {"object": "proton", "speed": 0.5}}]})");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(640, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(640, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        QVERIFY(form->Lessons->lessonOpen());
        QCOMPARE(LessonScreenName(form->ActiveSimulation), QStringLiteral("momentum"));
        QCOMPARE(form->ActiveSimulation->property("SelectedSpeed").toDouble(), 0.5);
        // Recent lessons hold the absolute path of the dropped file.
        QVERIFY(form->Lessons->recentLessons().contains(QFileInfo(path).absoluteFilePath()));
    }

    // Every shipped lesson must open with no message at all, and together their steps must cover
    // all five screens.
    void shippedLessonsOpen()
    {
        const QStringList shipped = aurivel::LessonHost::ShippedLessons();
        QSet<QString> screens;
        for (const QString& path : shipped) {
            QVERIFY2(form->Lessons->openLesson(path), qPrintable(form->Lessons->lastMessage()));
            QCOMPARE(form->Lessons->lastMessage(), QString());
            for (const auto& step : form->Lessons->bar()->lesson().steps)
                screens.insert(step.screen);
        }
        // The extra parentheses keep the braced list's commas from splitting the macro's
        // arguments.
        QCOMPARE(screens, (QSet<QString>{"lorentz", "momentum", "doppler", "hyperbolic", "lab"}));
        // The menu of shipped lessons has one action per lesson returned by ShippedLessons.
        QCOMPARE(form->Lessons->shippedMenu()->actions().size(), shipped.size());
    }

    // The transverse red shift as its lesson shows it: light of 550 nm from
    // a source at beta 0.6, received at 90 degrees, has f = f0 / gamma =
    // 0.8 * c / 550 nm = 4.3606e14 Hz, and stays so (the animation paused).
    void transverseRedShiftLessonShowsOneOverGamma()
    {
        // The lesson comes from the program's resources, the ":/" path, not from the temporary
        // folder.
        QVERIFY(form->Lessons->openLesson(QStringLiteral(":/lessons/transverse-red-shift.aurivel")));
        // PageDown moves to the lesson's second step, where the transverse case is shown.
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        auto* frequency = screen()->findChild<QLineEdit*>(QStringLiteral("observedFrequencyEdit"));
        QVERIFY(frequency);
        // The readout is compared as text, so its format of five significant figures with an
        // upper-case E and a Hz unit is part of the check.
        QCOMPARE(frequency->text(), QStringLiteral("4.3606E+14 Hz"));
        QCOMPARE(screen()->property("theta").toDouble(), 90.0);
        QCOMPARE(screen()->property("animating").toBool(), false);
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn, with init and
// cleanup around every test function and data row.
QTEST_MAIN(LessonsInWindowTest)
#include "test_lessons_in_window.moc"
