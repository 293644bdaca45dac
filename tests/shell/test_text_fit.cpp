// Every text the program shows is whole: on the home screen, in the
// information panel and on every simulation the menu opens (found by
// clicking each menu row, not from a list), at the designed size and after
// each slider has been swept to both of its ends, for every label, button,
// group-box title, line edit and grid cell: the text is no wider than the
// room its control gives it, and no text-bearing control is cut by the edge
// of the control that holds it. Run at scale factor 1 and 2, as designed and
// in the projector profile (bold values, larger labels).
#include "app/Unit1.h"
#include "tests/support/MainWindowWalk.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/TextFit.h"
#include "toolkit/TrackBar.h"

#include <QtTest>

#include <memory>

class TextFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // Every shown text of `root` that does not fit, one line each.
    static QStringList clippedTexts(const QWidget* root, const QString& when)
    {
        QStringList clipped;
        for (const QWidget* w : root->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(root->window()))
                continue;
            for (const aurivel::toolkit::TextRoom& room : aurivel::toolkit::TextRooms(w)) {
                if (!room.fits())
                    clipped << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5 px")
                                   .arg(when, w->objectName(), room.text)
                                   .arg(room.needed, 0, 'f', 2)
                                   .arg(room.room, 0, 'f', 2);
            }
            // A text-bearing control must not reach past its holder's edges.
            const QString text = w->property("text").toString();
            const QWidget* holder = w->parentWidget();
            if (!text.isEmpty() && holder && !w->isWindow() && !holder->rect().contains(w->geometry()))
                clipped << QStringLiteral("%1: %2 \"%3\" at (%4, %5, %6 x %7) reaches past %8 (%9 x %10)")
                               .arg(when, w->objectName(), text)
                               .arg(w->x())
                               .arg(w->y())
                               .arg(w->width())
                               .arg(w->height())
                               .arg(holder->objectName())
                               .arg(holder->width())
                               .arg(holder->height());
        }
        return clipped;
    }

    static void report(const QStringList& clipped) { ReportProblems(clipped, QStringLiteral("texts are cut")); }

private slots:
    void init() { ShowMainWindow(form); }
    void cleanup()
    {
        form.reset();
        aurivel::toolkit::DisplayProfile::instance().setProjector(false);
    }

    static void profiles()
    {
        QTest::addColumn<bool>("projector");
        QTest::newRow("designed") << false;
        QTest::newRow("projector") << true;
    }

    void homeScreenAndInformationPanel_data() { profiles(); }
    void homeScreenAndInformationPanel()
    {
        QFETCH(bool, projector);
        aurivel::toolkit::DisplayProfile::instance().setProjector(projector);
        QStringList clipped = clippedTexts(form.get(), QStringLiteral("home"));
        form->SpeedButton1->click();
        QVERIFY(form->Panel2->isVisible());
        clipped << clippedTexts(form.get(), QStringLiteral("information panel"));
        report(clipped);
    }

    void everySimulationTheMenuOpens_data() { profiles(); }
    void everySimulationTheMenuOpens()
    {
        QFETCH(bool, projector);
        aurivel::toolkit::DisplayProfile::instance().setProjector(projector);
        QStringList clipped;
        const int opened = ForEachSimulation(*form, [&](QWidget* screen) {
            const QString name = screen->objectName();
            clipped << clippedTexts(form.get(), name);
            for (auto* slider : screen->findChildren<aurivel::toolkit::TrackBar*>()) {
                if (!slider->isVisibleTo(form.get()))
                    continue;
                const double start = slider->value();
                for (double end : {slider->minimum(), slider->maximum()}) {
                    slider->setValue(end);
                    clipped << clippedTexts(form.get(), QStringLiteral("%1, %2 at %3")
                                                            .arg(name, slider->objectName())
                                                            .arg(end));
                }
                slider->setValue(start);
            }
            // Every toggle of the screen's toolbars once, so that what they
            // show is measured too.
            for (auto* button : screen->findChildren<QAbstractButton*>()) {
                if (!button->isVisibleTo(form.get()) || button == form->SpeedButton1)
                    continue;
                if (button->parentWidget() && button->parentWidget()->objectName().startsWith(QLatin1String("ToolBar"))) {
                    button->click();
                    clipped << clippedTexts(form.get(), QStringLiteral("%1 after %2").arg(name, button->objectName()));
                    button->click();
                }
            }
        });
        QVERIFY(opened >= 2);
        report(clipped);
    }
};

QTEST_MAIN(TextFitTest)
#include "test_text_fit.moc"
