// What a screen reader finds on every screen: the home screen, the
// information panel and every simulation the menu opens (found by clicking
// the menu rows). Each control a student can reach with the keyboard or read
// a value from has a name, unique on its screen; sliders tell their value.
#include "app/Unit1.h"
#include "tests/support/MainWindowWalk.h"
#include "toolkit/TrackBar.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include <memory>

// Each slot gets a freshly shown main window from init and drops it in cleanup, so no screen
// opened by one test is still open in the next.
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // Every nameless or twice-named control shown in `root`'s window.
    static QStringList problems(const QWidget* root, const QString& screen)
    {
        // Problems are gathered rather than asserted one by one, so a single run lists every
        // nameless or twice-named control on the screen.
        QStringList found;
        QHash<QString, QString> named;  // name -> objectName
        for (QWidget* w : root->findChildren<QWidget*>()) {
            // Controls of screens not on show stay in the widget tree; asking visibility against
            // the top window keeps only what this screen shows.
            if (!w->isVisibleTo(root->window()))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (!a)
                continue;
            // Reachable means both enabled and in the Tab order; a policy that gives focus on
            // click only does not count.
            const bool reachable = w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
            // Line edits count even when they cannot be reached, so a read-only readout still
            // needs a name.
            const bool carriesValue = a->valueInterface() || qobject_cast<QLineEdit*>(w);
            if (!reachable && !carriesValue)
                continue;
            const QString name = a->text(QAccessible::Name);
            // A name made only of spaces counts as none.
            if (name.trimmed().isEmpty()) {
                found << QStringLiteral("%1: %2 (%3) has no name").arg(screen, w->objectName(),
                                                                       QString::fromLatin1(w->metaObject()->className()));
                continue;
            }
            // The hash keeps the last holder of each name, so with three alike the third is
            // reported against the second.
            if (named.contains(name))
                found << QStringLiteral("%1: %2 and %3 are both named \"%4\"").arg(screen, named.value(name),
                                                                                  w->objectName(), name);
            named.insert(name, w->objectName());
            // For sliders, the value the screen reader reports must equal the slider's own value
            // exactly, compared as doubles.
            if (auto* slider = qobject_cast<aurivel::toolkit::TrackBar*>(w)) {
                if (!a->valueInterface() || a->valueInterface()->currentValue().toDouble() != slider->value())
                    found << QStringLiteral("%1: slider %2 does not report its value").arg(screen, w->objectName());
            }
        }
        return found;
    }

    static void report(const QStringList& found) { ReportProblems(found, QStringLiteral("problems")); }

private slots:
    void init() { ShowMainWindow(form); }
    void cleanup() { form.reset(); }

    void homeScreenAndInformationPanel()
    {
        // The home screen is checked before the button switches to the information panel, so each
        // screen label covers only what was shown at that moment.
        QStringList found = problems(form.get(), QStringLiteral("home"));
        form->SpeedButton1Click();
        found << problems(form.get(), QStringLiteral("information panel"));
        report(found);
    }

    void everySimulationTheMenuOpens()
    {
        // Every row reads its text, those of simulations still to come too.
        for (aurivel::ListBoxItem* row : form->ListBox2->findChildren<aurivel::ListBoxItem*>()) {
            if (!row->isGroupHeader())
                QCOMPARE(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name), row->text().trimmed());
        }
        QStringList found;
        const int opened = ForEachSimulation(*form, [&](QWidget* screen) {
            found << problems(form.get(), screen->objectName());
        });
        // Requiring at least two opened screens guards against a walk that opens nothing and so
        // reports no problems.
        QVERIFY(opened >= 2);
        report(found);
    }

    // The names read what a sighted student reads beside the control.
    void namesOfTheLorentzScreen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("P ct") << "Edit6" << "P, ct in rest frame S";
        QTest::newRow("Q x′") << "Edit39" << "Q, x′ in moving frame S′";
        QTest::newRow("slider") << "TrackBar3" << "velocity of S′ as a fraction of c";
        QTest::newRow("Back") << "SpeedButton2" << "Back to mainscreen";
    }
    void namesOfTheLorentzScreen()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // The screen is opened anew for each data row, since init gives every row a new window.
        form->ListBoxItem23Click();
        auto* w = form->findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), name);
    }

    void momentumReadoutsNameTheSelectedObject()
    {
        form->ListBoxItem24Click();
        auto* readout = form->findChild<QWidget*>(QStringLiteral("Edit19"));
        QCOMPARE(readout->accessibleName(), QStringLiteral("relativistic momentum of the electron"));
        // The click lands at (8, 9) in the radio button's own coordinates, near its left edge; the
        // readout's name must then follow the new selection.
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("RadioButton1")), Qt::LeftButton, {},
                          QPoint(8, 9));
        QCOMPARE(readout->accessibleName(), QStringLiteral("relativistic momentum of the Sun"));
        auto* slider = form->findChild<aurivel::toolkit::TrackBar*>(QStringLiteral("TrackBar3"));
        slider->setValue(0.5);
        QCOMPARE(QAccessible::queryAccessibleInterface(slider)->valueInterface()->currentValue().toDouble(), 0.5);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
