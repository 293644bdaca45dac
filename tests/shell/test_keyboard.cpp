// The program without a mouse: Tab reaches the menu rows and the tool
// buttons, Enter and Space choose, and the window's keys open the document
// or the information panel (F1), go Back (Alt+Left, Backspace, Ctrl+W, Esc),
// close what is open (Esc), open the About box (Shift+F1), toggle full screen
// (F11) and quit (Ctrl+Q).
#include "app/Unit1.h"
#include "toolkit/DocumentOpener.h"
#include "toolkit/ExplanationPanel.h"
#include "toolkit/SimulationFrame.h"
#include "toolkit/TypedEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

// Each test function gets its own shown and active TForm1 from init, which cleanup destroys, so an
// open simulation, full screen or focus never carries into the next test.
class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // Sends the keys to the focused widget, or to the form when nothing has focus, so a key
    // travels as a real press would: through the focused control first, then the window's
    // shortcuts.
    void press(const QKeySequence& keys)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keySequence(target, keys);
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        // Keyboard focus and window shortcuts only work in the active window; the wait fails the
        // test if the window is never activated.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // From the form itself, six Tabs must visit the five simulation rows in menu order and then
    // the information button, passing the group header by; a Tab that leaves nothing focused
    // records an empty name.
    void tabReachesTheMenuRowsInOrder()
    {
        QStringList reached;
        form->setFocus();
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key_Tab);
            reached << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        QCOMPARE(reached, QStringList({"ListBoxItem23", "ListBoxItem24", "ListBoxItem8", "ListBoxItem28",
                                       "ListBoxItem29", "SpeedButton1"}));
    }

    void enterOrSpaceOpensTheFocusedRow_data()
    {
        QTest::addColumn<QString>("row");
        // Stored as an int and cast back to Qt::Key when pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("screen");
        QTest::newRow("Lorentz, Enter") << "ListBoxItem23" << int(Qt::Key_Return) << "TFrameLorentztransformations";
        QTest::newRow("momentum, Space") << "ListBoxItem24" << int(Qt::Key_Space) << "TFrameRelativisticMomentum";
    }
    void enterOrSpaceOpensTheFocusedRow()
    {
        QFETCH(QString, row);
        QFETCH(int, key);
        QFETCH(QString, screen);
        auto* item = form->findChild<QWidget*>(row);
        // The row gets focus as if Tab had reached it, and the key goes straight to the row rather
        // than through press.
        item->setFocus(Qt::TabFocusReason);
        QTest::keyClick(item, Qt::Key(key));
        QVERIFY(form->activeSimulation());
        QCOMPARE(form->activeSimulation()->objectName(), screen);
    }

    void keysGoBack_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Alt+Left") << QKeySequence(Qt::ALT | Qt::Key_Left);
        QTest::newRow("Backspace") << QKeySequence(Qt::Key_Backspace);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
        QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    }
    void keysGoBack()
    {
        QFETCH(QKeySequence, keys);
        // Opened through its handler, so only the Back key itself is under test.
        form->ListBoxItem23Click();
        QVERIFY(form->activeSimulation());
        press(keys);
        QVERIFY(!form->activeSimulation());
        QVERIFY(form->Panel1->isVisible());
        // On the home screen they leave the window as it is.
        press(keys);
        // The second press finds no simulation to leave, and must leave the window shown.
        QVERIFY(form->isVisible());
        QVERIFY(form->Panel1->isVisible());
    }

    // Keys pressed in a text field stay with the field: Esc restores it,
    // Backspace edits it, neither leaves the simulation.
    void keysInATextFieldStayThere()
    {
        form->ListBoxItem23Click();
        auto* field = form->findChild<QWidget*>(QStringLiteral("Edit6"));
        field->setFocus();
        // The keys go to the field itself; Esc comes twice, so the second one, with nothing left
        // to restore, must still stay with the field.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Backspace})
            QTest::keyClick(field, key);
        QVERIFY(form->activeSimulation());
        // Alt+Left, sent to whatever holds focus now, still leaves the simulation.
        press(QKeySequence(Qt::ALT | Qt::Key_Left));
        QVERIFY(!form->activeSimulation());
    }

    void f1OpensTheDocumentOrTheInformationPanel()
    {
        // On the home screen F1 opens the information panel and Esc closes it again.
        press(QKeySequence(Qt::Key_F1));
        QVERIFY(form->Panel2->isVisible());
        press(QKeySequence(Qt::Key_Escape));
        QVERIFY(!form->Panel2->isVisible());

        // On a simulation F1 opens its explanation inside the program, even
        // offline; the document button opens the web document.
        QStringList opened;
        // setUrlOpener returns the opener it replaces; the recorder keeps only each URL's path, so
        // the check does not depend on the website's base address.
        const auto previous = aurivel::toolkit::setUrlOpener([&](const QUrl& url) { opened << url.path(); });
        form->ListBoxItem24Click();
        press(QKeySequence(Qt::Key_F1));
        auto* panel = form->ActiveSimulation->findChild<aurivel::toolkit::ExplanationPanel*>();
        QVERIFY(panel && panel->isVisible());
        // F1 must not have gone through the URL opener.
        QCOMPARE(opened, QStringList());
        // Esc first closes the explanation panel; the simulation stays open.
        press(QKeySequence(Qt::Key_Escape));
        QVERIFY(!panel->isVisible());
        QVERIFY(form->ActiveSimulation);
        form->ActiveSimulation->documentButton()->click();
        // The previous opener is put back before the comparison, which reads only the captured
        // list.
        aurivel::toolkit::setUrlOpener(previous);
        QCOMPARE(opened, QStringList({"/wp-content/uploads/2026/12/SRRelativisticMomentumAndEnergy.pdf"}));
    }

    void shiftF1OpensTheAboutBox_data()
    {
        QTest::addColumn<bool>("afterASimulation");
        QTest::newRow("home screen") << false;
        // Esc leaves the focus on the information button, which once had a
        // Shift+F1 of its own that made the key do nothing.
        QTest::newRow("focus on the information button after Esc") << true;
    }
    void shiftF1OpensTheAboutBox()
    {
        QFETCH(bool, afterASimulation);
        // Opens Doppler, leaves it with Esc and focuses the information button, so Shift+F1 is
        // pressed while that button holds focus.
        if (afterASimulation) {
            form->ListBoxItem8Click();
            press(QKeySequence(Qt::Key_Escape));
            QVERIFY(!form->activeSimulation());
            form->SpeedButton1->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), form->SpeedButton1);
        }
        QString shown;
        // The About box is modal and blocks inside press; this zero-delay timer runs in its event
        // loop, collects the box's object name and each label's text, one per line, and closes it
        // so press returns. With no box, shown stays empty and is printed below.
        QTimer::singleShot(0, this, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                shown = box->objectName();
                for (const QLabel* line : box->findChildren<QLabel*>())
                    shown += QLatin1Char('\n') + line->text();
                box->close();
            }
        });
        press(QKeySequence(Qt::SHIFT | Qt::Key_F1));
        QVERIFY2(shown.startsWith(QLatin1String("aboutDialog")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("\nVersion 1.0")));
        QVERIFY(shown.contains(QStringLiteral("\nLicence: GPL-3.0-or-later")));
        // qVersion gives the Qt version in use at run time.
        QVERIFY(shown.contains(QStringLiteral("Qt ") + QLatin1String(qVersion())));
        QVERIFY(shown.contains(QStringLiteral("QCustomPlot 2.")));
    }

    // Tab stops at the controls and the typed-value fields of a simulation,
    // never at a readout; a readout still takes a click, to select and copy
    // its text.
    void tabPassesReadoutsBy_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("readouts");
        QTest::newRow("lorentz") << "ListBoxItem23Click" << QStringList{"Edit21", "Edit2", "Edit30", "Edit44"};
        QTest::newRow("momentum") << "ListBoxItem24Click" << QStringList{"Edit16", "Edit19", "Edit1"};
        QTest::newRow("doppler") << "ListBoxItem8Click"
                                 << QStringList{"gammaEdit", "observedFrequencyEdit", "aheadRatioEdit"};
        QTest::newRow("hyperbolic") << "ListBoxItem28Click"
                                    << QStringList{"gammaValue", "betaValue", "eventXSPrime", "galileanSumValue"};
        QTest::newRow("lab") << "ListBoxItem29Click" << QStringList{"velocityValue", "intervalValue", "alongBodyValue"};
    }

    void tabPassesReadoutsBy()
    {
        QFETCH(QString, opener);
        QFETCH(QStringList, readouts);
        // Calls the handler by name; it fails, and so does the check, if no such invokable method
        // exists.
        QVERIFY(QMetaObject::invokeMethod(form.get(), qPrintable(opener)));
        aurivel::toolkit::SimulationFrame* screen = form->ActiveSimulation;
        QVERIFY(screen);
        // A typed-value field is a line edit with a TypedEntry as a direct child.
        QList<QLineEdit*> typed;
        for (QLineEdit* field : screen->findChildren<QLineEdit*>())
            if (field->findChild<aurivel::toolkit::TypedEntry*>(QString(), Qt::FindDirectChildrenOnly))
                typed << field;

        // One whole Tab cycle of the window, from its first stop on the screen.
        QWidget* start = screen->nextInFocusChain();
        // Walks the focus chain after the screen to the first visible, enabled widget that takes
        // Tab focus; arriving back at the screen means there is none.
        while (start != screen && !(start->isVisible() && start->isEnabled() && start->focusPolicy() & Qt::TabFocus))
            start = start->nextInFocusChain();
        QVERIFY(start != screen);
        start->setFocus(Qt::TabFocusReason);
        QList<QWidget*> stops;
        // Tabs until focus returns to a widget already recorded; the 200-press cap ends the loop
        // if the cycle never closes.
        for (int i = 0; i < 200 && !stops.contains(QApplication::focusWidget()); ++i) {
            stops << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The cycle must close at its first stop.
        QCOMPARE(QApplication::focusWidget(), start);
        for (QWidget* stop : stops) {
            auto* field = qobject_cast<QLineEdit*>(stop);
            // A line edit on the Tab path must be a typed-value field, so a tabbable readout fails
            // here with its name.
            QVERIFY2(!field || typed.contains(field), qPrintable(stop->objectName()));
        }
        for (QLineEdit* field : typed)
            QVERIFY2(stops.contains(field), qPrintable(field->objectName()));

        for (const QString& name : readouts) {
            auto* readout = screen->findChild<QLineEdit*>(name);
            // Each named readout exists, is read-only, is no Tab stop and carries an accessible
            // name.
            QVERIFY2(readout && readout->isReadOnly() && !stops.contains(readout), qPrintable(name));
            QVERIFY2(!readout->accessibleName().isEmpty(), qPrintable(name));
            if (!readout->isEnabled())
                continue;  // the momentum readouts show their values greyed, as designed
            // An enabled readout still takes focus from a mouse click, which lets its text be
            // selected and copied.
            QTest::mouseClick(readout, Qt::LeftButton);
            QVERIFY2(readout->hasFocus(), qPrintable(name));
        }
    }

    void f11TogglesFullScreenAndCtrlQQuits()
    {
        // F11 sets and then clears the full-screen bit of the window state.
        press(QKeySequence(Qt::Key_F11));
        QVERIFY(form->windowState() & Qt::WindowFullScreen);
        press(QKeySequence(Qt::Key_F11));
        QVERIFY(!(form->windowState() & Qt::WindowFullScreen));
        press(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(!form->isVisible());
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around it
// and its _data function feeding its rows.
QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
