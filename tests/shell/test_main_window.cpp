// The main window: design, navigation between the home screen and the
// simulations, the information panel and its links, and resizing.
#include "Settings.h"
#include "app/DisplayScale.h"
#include "app/Unit1.h"
#include "tests/support/MainWindowWalk.h"
#include "toolkit/DocumentOpener.h"

#include "tests/support/SoakScale.h"

#include <QPlainTextEdit>
#include <QSequentialAnimationGroup>
#include <QScrollBar>
#include <QToolTip>
#include <QAction>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <clocale>
#include <memory>

namespace {

// The two titles differ only in spacing before the dash: checkHomeState takes StartTitle while no
// simulation has been opened yet, HomeTitle once Back has returned from one.
const QString StartTitle = QStringLiteral("Aurivel - Special Relativity  - Home");
const QString HomeTitle = QStringLiteral("Aurivel - Special Relativity - Home");

// Replaces the desktop's URL handler for the lifetime of the object.
class UrlRecorder {
public:
    UrlRecorder()
    {
        // Keeps the opener that was in place and records each URL in full.
        m_previous = aurivel::toolkit::setUrlOpener([this](const QUrl& url) { urls.append(url.toString()); });
    }
    // Puts the previous opener back on every way out of a test, including a failed check that
    // returns early.
    ~UrlRecorder() { aurivel::toolkit::setUrlOpener(m_previous); }
    QStringList urls;

private:
    aurivel::toolkit::UrlOpener m_previous;
};

void click(QWidget* widget)
{
    QVERIFY(widget);
    // Presses at the widget's centre, in its own coordinates, where a real click on a button would
    // land.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// One row for each simulation's menu handler, in the column named.
void addMenuHandlerRows(const char* column)
{
    QTest::addColumn<QString>(column);
    QTest::newRow("Lorentz") << "ListBoxItem23Click";
    QTest::newRow("momentum") << "ListBoxItem24Click";
    QTest::newRow("Doppler") << "ListBoxItem8Click";
    QTest::newRow("hyperbolic") << "ListBoxItem28Click";
    QTest::newRow("lab") << "ListBoxItem29Click";
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    template <typename T = QWidget>
    T* control(const char* name)
    {
        // Finds a child of the window by object name and type, QWidget unless given; null if there
        // is none.
        return form->findChild<T*>(QLatin1String(name));
    }

    // Everything the state table of the main window lists.
    void checkHomeState(const QString& title)
    {
        // Home state: home panel shown, simulation panel hidden, Back disabled, information button
        // shown and enabled, and no simulation through either the field or the accessor.
        QCOMPARE(form->Label1->text(), title);
        QVERIFY(form->Panel1->isVisible());
        QVERIFY(!form->Panel3->isVisible());
        QVERIFY(!form->SpeedButton2->isEnabled());
        QVERIFY(form->SpeedButton1->isVisible());
        QVERIFY(form->SpeedButton1->isEnabled());
        QVERIFY(form->ActiveSimulation.isNull());
        QVERIFY(form->activeSimulation() == nullptr);
    }

private slots:
    // Each test starts from the window ShowMainWindow puts in form; cleanup destroys it, so panels
    // and simulations never carry over.
    void init() { ShowMainWindow(form); }
    void cleanup() { form.reset(); }

    void windowAtStart()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Aurivel - Special Relativity"));
        // The window opens at its minimum size, 1280 by 800.
        QCOMPARE(form->size(), QSize(1280, 800));
        QCOMPARE(form->minimumSize(), QSize(1280, 800));
        checkHomeState(StartTitle);
        QVERIFY(!form->Panel2->isVisible());
        QVERIFY(form->ListBox2->isEnabled());
        // Back is disabled at start but already carries its tooltip.
        QCOMPARE(form->SpeedButton2->toolTip(), QStringLiteral("Back to mainscreen"));
        QCOMPARE(form->Label1->font().bold(), true);
        QCOMPARE(form->Label1->font().underline(), true);
        QCOMPARE(form->Label1->palette().color(QPalette::WindowText), QColor(0x55, 0x6B, 0x2F));
        QCOMPARE(form->Label11->palette().color(QPalette::WindowText), QColor(0xF0, 0xFF, 0xFF));
        QCOMPARE(form->Label11->text(), QStringLiteral("Simulations and models to choose (only in red are yet available)"));
        // Alpha 0xDC is 220 of 255, so the home rectangle is partly see-through.
        QCOMPARE(form->Rectangle1->fillColor(), QColor(0x06, 0x5B, 0x79, 0xDC));
        QCOMPARE(form->Rectangle1->strokeColor(), QColor(Qt::white));
        QCOMPARE(form->Rectangle1->strokeThickness(), 3.0);
        QCOMPARE(form->Rectangle1->cornerRadius(), 9.0);
    }

    void numberFormatIsPinnedWhateverTheLocale()
    {
        // A user locale with a decimal comma and a grouping full stop.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const bool cLibraryGerman = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        // Creating a window must pin both Qt's default locale and the C library's numeric locale
        // to a point with no grouping: 0.95 stays "0.95", not "0,95", and 1234567.5 stays
        // "1234567.5", not "1.234.567,5".
        TForm1 another;
        QCOMPARE(QLocale().toString(0.95), QStringLiteral("0.95"));
        QCOMPARE(QLocale().toString(1234567.5, 'f', 1), QStringLiteral("1234567.5"));
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral("."));
        if (!cLibraryGerman)
            qInfo("no German C locale installed; only Qt's default locale was changed");
    }

    void stackingOrder()
    {
        QStringList top;
        // children() lists the child widgets in stacking order, lowest first, so the expected list
        // runs from the toolbar at the bottom to SimulationScroll on top.
        for (QObject* child : form->children())
            if (child->isWidgetType())
                top.append(child->objectName());
        QCOMPARE(top, (QStringList{"ToolBar1", "Panel1", "Panel3", "Panel2", "lessonBar", "SimulationScroll"}));
        QStringList onRectangle;
        for (QObject* child : form->Rectangle1->children())
            if (child->isWidgetType())
                onRectangle.append(child->objectName());
        // On the home rectangle the logo is lowest and Label11 on top.
        QCOMPARE(onRectangle, (QStringList{"Viewport3D1", "ListBox2", "Label11"}));
    }

    void designGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("ToolBar1") << "ToolBar1" << "Form1" << QRect(0, 0, 1280, 48);
        QTest::newRow("SpeedButton2") << "SpeedButton2" << "ToolBar1" << QRect(0, 0, 48, 48);
        // The information button sits flush right: 1232 + 48 = 1280.
        QTest::newRow("SpeedButton1") << "SpeedButton1" << "ToolBar1" << QRect(1232, 0, 48, 48);
        QTest::newRow("Label1") << "Label1" << "ToolBar1" << QRect(340, 12, 599, 23);
        QTest::newRow("Panel1") << "Panel1" << "Form1" << QRect(0, 48, 1280, 752);
        QTest::newRow("Rectangle1") << "Rectangle1" << "Panel1" << QRect(0, 0, 1280, 752);
        // The logo fills the top-left 305 by 229 of the home rectangle.
        QTest::newRow("Viewport3D1") << "Viewport3D1" << "Rectangle1" << QRect(0, 0, 305, 229);
        QTest::newRow("Label11") << "Label11" << "Rectangle1" << QRect(325, 32, 393, 17);
        QTest::newRow("ListBox2") << "ListBox2" << "Rectangle1" << QRect(325, 62, 600, 120);
        QTest::newRow("Panel3") << "Panel3" << "Form1" << QRect(0, 48, 1280, 752);
        QTest::newRow("Panel2") << "Panel2" << "Form1" << QRect(144, 229, 430, 469);
        QTest::newRow("Memo1") << "Memo1" << "Panel2" << QRect(0, 0, 353, 469);
        QTest::newRow("SpeedButton3") << "SpeedButton3" << "Panel2" << QRect(366, 412, 48, 48);
        QTest::newRow("SpeedButton13") << "SpeedButton13" << "Panel2" << QRect(352, 238, 78, 30);
        QTest::newRow("SpeedButton4") << "SpeedButton4" << "Panel2" << QRect(352, 276, 78, 30);
        QTest::newRow("SpeedButton5") << "SpeedButton5" << "Panel2" << QRect(352, 374, 78, 44);
    }
    void designGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget);
        // Checks both the direct parent, by object name, and the geometry relative to it.
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
    }

    void menuRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        // Row 0 is the group header; the five simulations follow in menu order.
        QTest::newRow("header") << "ListBoxGroupHeader5" << 0 << "Special Relativity" << QColor(0x55, 0x6B, 0x2F)
                                << true << true;
        QTest::newRow("Lorentz") << "ListBoxItem23" << 1 << "   Lorentztranformations in the Minkowski spacetime"
                                 << QColor(0xDC, 0x14, 0x3C) << false << false;
        QTest::newRow("momentum") << "ListBoxItem24" << 2
                                  << QString::fromUtf8("   Relativistic Momentum and Energy - Energy versus Mass: E = mc\u00B2")
                                  << QColor(0xDC, 0x14, 0x3C) << true << false;
        QTest::newRow("Doppler") << "ListBoxItem8" << 3 << "   Classic and Relativistic Dopplereffects"
                                 << QColor(0xDC, 0x14, 0x3C) << false << false;
        QTest::newRow("hyperbolic") << "ListBoxItem28" << 4
                                    << "   Lorentztranformations and hyperbolic spacetime rotations"
                                    << QColor(0xDC, 0x14, 0x3C) << false << false;
        QTest::newRow("lab") << "ListBoxItem29" << 5
                             << "   Spacetime lab: worldlines, light signals, clocks and paradoxes"
                             << QColor(0xDC, 0x14, 0x3C) << false << false;
    }
    void menuRows()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        auto* item = form->findChild<aurivel::ListBoxItem*>(name);
        QVERIFY(item);
        QCOMPARE(item->text(), text);
        QCOMPARE(item->textColor(), colour);
        QCOMPARE(item->bold(), bold);
        QCOMPARE(item->underline(), underline);
        QCOMPARE(form->ListBox2->rowOf(item), row);
        // Rows are 19 pixels apart.
        QCOMPARE(item->y() - form->ListBoxGroupHeader5->y(), 19 * row);
        // Rows 19 apart and 19 high leave no gap between them.
        QCOMPARE(item->height(), 19);
    }

    void openAndBack_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("frameClass");
        QTest::newRow("Lorentz") << "ListBoxItem23"
                                 << "Aurivel - Special Relativity - Lorentztransformations in the Minkowski spacetime"
                                 << "TFrameLorentztransformations";
        QTest::newRow("momentum") << "ListBoxItem24"
                                  << "Aurivel - Special Relativity - Relativistic Momentum and Energy"
                                  << "TFrameRelativisticMomentum";
        QTest::newRow("Doppler") << "ListBoxItem8"
                                 << "Aurivel - Special Relativity - Classic and Relativistic Dopplereffects"
                                 << "aurivel::doppler::DopplerScreen";
        QTest::newRow("hyperbolic")
            << "ListBoxItem28"
            << "Aurivel - Special Relativity - Lorentztransformations and hyperbolic spacetime rotations"
            << "aurivel::hyperbolic::HyperbolicScreen";
        QTest::newRow("lab")
            << "ListBoxItem29"
            << "Aurivel - Special Relativity - Spacetime lab: worldlines, light signals, clocks and paradoxes"
            << "aurivel::spacetime::SpacetimeLabScreen";
    }
    void openAndBack()
    {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, frameClass);
        // A QPointer turns null when its object is destroyed, so the list shows each visit's frame
        // gone after Back.
        QList<QPointer<aurivel::toolkit::SimulationFrame>> visits;
        // Each row is opened twice: the second visit shows that a simulation reopened after Back
        // gets a new frame that behaves the same.
        for (int visit = 0; visit < 2; ++visit) {
            click(form->findChild<QWidget*>(item));
            QCOMPARE(form->Label1->text(), title);
            QVERIFY(form->SpeedButton2->isEnabled());
            QVERIFY(!form->SpeedButton1->isVisible());
            QVERIFY(!form->Panel1->isVisible());
            QVERIFY(form->Panel3->isVisible());
            aurivel::toolkit::SimulationFrame* frame = form->ActiveSimulation.data();
            QVERIFY(frame);
            QCOMPARE(form->activeSimulation(), frame);
            // The class is read from the frame's meta-object, so the check names the exact screen
            // type.
            QCOMPARE(QString::fromLatin1(frame->metaObject()->className()), frameClass);
            QCOMPARE(frame->parentWidget(), form->Panel3);
            QCOMPARE(frame->geometry(), form->Panel3->rect());
            QVERIFY(frame->isVisible());

            // The simulation's own document button stands at the toolbar's
            // right end, 5 pixels inside, where the information button was.
            QAbstractButton* documentButton = frame->documentButton();
            QVERIFY(documentButton);
            QCOMPARE(documentButton->parentWidget(), form->ToolBar1);
            QVERIFY(documentButton->isVisible());
            // right() is left + width - 1, so adding 1 gives the right edge: 1275 at the designed
            // width of 1280; the top is 3, written as 48 - 45.
            QCOMPARE(documentButton->geometry().right() + 1, form->ToolBar1->width() - 5);
            QCOMPARE(documentButton->y(), 48 - 45);
            // A point 10 pixels from the toolbar's right end, at half its height, must land on the
            // document button.
            QCOMPARE(form->ToolBar1->childAt(form->ToolBar1->width() - 10, 24), documentButton);

            // With a simulation open the information panel cannot be opened.
            form->SpeedButton1Click();
            QVERIFY(!form->Panel2->isVisible());

            visits.append(frame);
            QPointer<QAbstractButton> button(documentButton);
            // After Back both guarded pointers are null by the time the click returns, so the
            // frame and its document button are destroyed, not just hidden.
            click(form->SpeedButton2);
            checkHomeState(HomeTitle);
            QVERIFY(visits.back().isNull());  // destroyed by Back
            QVERIFY(button.isNull());         // with its document button
        }
    }

    // Opening a simulation while one is open replaces it: one screen under
    // the toolbar, one document button, and Back goes straight home.
    void openingReplacesTheOpenSimulation_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("frameClass");
        QTest::newRow("Lorentz, then Doppler") << "lorentz" << "doppler" << "aurivel::doppler::DopplerScreen";
        QTest::newRow("Doppler twice") << "doppler" << "doppler" << "aurivel::doppler::DopplerScreen";
        QTest::newRow("hyperbolic, then momentum") << "hyperbolic" << "momentum" << "TFrameRelativisticMomentum";
    }
    void openingReplacesTheOpenSimulation()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, frameClass);
        // OpenSimulationNamed takes a short name and must return true for each row.
        QVERIFY(form->OpenSimulationNamed(first));
        QPointer<aurivel::toolkit::SimulationFrame> replaced = form->ActiveSimulation;
        QVERIFY(form->OpenSimulationNamed(second));
        // The first frame is destroyed even when the same kind opens again, as in the
        // Doppler-twice row.
        QVERIFY(replaced.isNull());
        const auto frames = form->findChildren<aurivel::toolkit::SimulationFrame*>();
        // Exactly one simulation frame remains under the window, of the second kind.
        QCOMPARE(frames.size(), 1);
        QCOMPARE(QString::fromLatin1(frames.first()->metaObject()->className()), frameClass);
        QCOMPARE(form->activeSimulation(), frames.first());
        int shownButtons = 0;
        // The document button also bears the name SpeedButton1; counting the visible ones shows
        // only the new document button, with the information button hidden and none left from the
        // replaced screen.
        for (const QWidget* button : form->ToolBar1->findChildren<QWidget*>(QStringLiteral("SpeedButton1")))
            shownButtons += button->isVisible() ? 1 : 0;
        QCOMPARE(shownButtons, 1);
        click(form->SpeedButton2);
        checkHomeState(HomeTitle);
        // Back leaves no frame behind.
        QVERIFY(form->findChildren<aurivel::toolkit::SimulationFrame*>().isEmpty());
    }

    void resizeFollowsHost()
    {
        form->ListBoxItem23Click();
        QPointer<aurivel::toolkit::SimulationFrame> frame = form->ActiveSimulation;
        QVERIFY(frame);
        form->resize(1500, 950);
        // Panel3 takes the window's size less the 48-pixel toolbar, 950 - 48 = 902; the document
        // button's right edge moves to 1500 - 5 = 1495.
        QCOMPARE(form->Panel3->size(), QSize(1500, 902));
        QCOMPARE(frame->size(), form->Panel3->size());
        QCOMPARE(frame->documentButton()->geometry().right() + 1, 1500 - 5);
    }

    // Every item row opens its simulation; the group header is no choice.
    void groupHeaderIsNoChoice()
    {
        // itemIndex -1 means no row is selected; clicking the header must leave it so and open
        // nothing.
        QCOMPARE(form->ListBox2->itemIndex(), -1);
        click(form->ListBoxGroupHeader5);
        QCOMPARE(form->ListBox2->itemIndex(), -1);
        QVERIFY(!form->ActiveSimulation);
        // No simulation was opened, so the title is still StartTitle.
        checkHomeState(StartTitle);
    }

    void informationPanel()
    {
        click(form->SpeedButton1);
        QVERIFY(form->Panel2->isVisible());
        // The open panel disables the menu and keeps Back disabled; the title does not change.
        QVERIFY(!form->ListBox2->isEnabled());
        QCOMPARE(form->Label1->text(), StartTitle);
        QVERIFY(!form->SpeedButton2->isEnabled());

        // Twice in a row: still open, menu still disabled.
        click(form->SpeedButton1);
        // The button only opens the panel: a second click does not close it.
        QVERIFY(form->Panel2->isVisible());
        QVERIFY(!form->ListBox2->isEnabled());

        // The menu cannot open a simulation now.
        click(form->ListBoxItem23);
        click(form->ListBoxItem24);
        click(form->ListBoxItem8);
        QVERIFY(form->ActiveSimulation.isNull());
        QVERIFY(form->Panel1->isVisible());
        QCOMPARE(form->Label1->text(), StartTitle);

        // SpeedButton3 closes the panel and enables the menu again.
        click(form->SpeedButton3);
        QVERIFY(!form->Panel2->isVisible());
        QVERIFY(form->ListBox2->isVisible());
        QVERIFY(form->ListBox2->isEnabled());
        QVERIFY(form->Label11->isVisible());
        checkHomeState(StartTitle);

        // After closing, the red items open their simulations again.
        click(form->ListBoxItem8);
        QCOMPARE(QString::fromLatin1(form->ActiveSimulation->metaObject()->className()),
                 QStringLiteral("aurivel::doppler::DopplerScreen"));
        click(form->SpeedButton2);
        // Each reopening comes after Back, so it starts from the home screen.
        click(form->ListBoxItem24);
        QCOMPARE(QString::fromLatin1(form->ActiveSimulation->metaObject()->className()),
                 QStringLiteral("TFrameRelativisticMomentum"));
        click(form->SpeedButton2);
        click(form->ListBoxItem23);
        QCOMPARE(QString::fromLatin1(form->ActiveSimulation->metaObject()->className()),
                 QStringLiteral("TFrameLorentztransformations"));
    }

    void informationPanelControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::newRow("close") << "SpeedButton3" << "" << "Close window";
        QTest::newRow("Dutch") << "SpeedButton13" << "Dutch" << "PDF in Dutch";
        QTest::newRow("English") << "SpeedButton4" << "Englisch" << "PDF in Englisch";
        QTest::newRow("contact") << "SpeedButton5" << "Contact" << "Contact form";
    }
    void informationPanelControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        auto* button = form->findChild<aurivel::SpeedButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->toolTip(), hint);
        // Only captioned buttons have a text colour to check; the close button has no caption.
        if (!text.isEmpty())
            QCOMPARE(button->textColor(), QColor(0xDC, 0x14, 0x3C));
    }

    void hintsShowAsTooltips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Back") << "SpeedButton2" << "Back to mainscreen";
        QTest::newRow("close") << "SpeedButton3" << "Close window";
        QTest::newRow("Dutch") << "SpeedButton13" << "PDF in Dutch";
        QTest::newRow("English") << "SpeedButton4" << "PDF in Englisch";
        QTest::newRow("contact") << "SpeedButton5" << "Contact form";
    }
    void hintsShowAsTooltips()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        // Opened first, because the panel's buttons are hidden until then and each widget must be
        // visible.
        click(form->SpeedButton1);
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget && widget->isVisible());
        const QPoint at = widget->rect().center();
        // A tooltip help event sent straight to the widget at its centre shows the tooltip at
        // once, with no hover delay.
        QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
        // Hidden again so the next row starts with no tooltip up.
        QToolTip::hideText();
    }

    void linksOpenAddressesAndLeavePanelOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("Dutch") << "SpeedButton13" << "/wp-content/uploads/2026/12/SRSpecialRelativityNed.pdf";
        QTest::newRow("English") << "SpeedButton4" << "/wp-content/uploads/2026/12/SRSpecialRelativityEng.pdf";
        QTest::newRow("contact") << "SpeedButton5" << "/contact/";
    }
    void linksOpenAddressesAndLeavePanelOpen()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        // Declared first so it outlives the clicks and restores the handler when the test ends.
        UrlRecorder recorder;
        click(form->SpeedButton1);
        auto* button = form->findChild<QWidget*>(name);
        // Two clicks must open the same address twice, the website's base address plus the row's
        // path, and leave the panel open and the menu disabled.
        click(button);
        click(button);
        const QString address = QString::fromUtf8(aurivel::settings::WebsiteBaseAddress) + path;
        QCOMPARE(recorder.urls, (QStringList{address, address}));
        QVERIFY(form->Panel2->isVisible());
        QVERIFY(!form->ListBox2->isEnabled());
    }

    void memoText_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        const QString base = QString::fromUtf8(aurivel::settings::WebsiteBaseAddress);
        // The 27 expected lines, built from the same settings as the program's text; several keep
        // a trailing space, which the comparison counts.
        const QStringList lines = {
            "About these Simulations",
            "This menu provides access to several interactive simulations",
            "designed to bring the laws of physics to life. ",
            "While the controls are designed to be intuitive and ",
            "self-explanatory, a brief explanation of the specific ",
            "mechanics is available within each individual simulation.",
            "",
            "Supporting theory",
            "While extensive information on these topics is widely ",
            "available online or through AI, I have summarized the",
            "key principles with a specific focus on these interactive",
            "models. ",
            "This summary serves as a practical starting point or a ",
            "concise supplement, helping you to quickly grasp the ",
            "essential concepts behind the simulations.",
            "",
            "You can view this concise theory here by clicking ",
            "a link for the Dutch or English version (pdf).  ",
            "",
            "Your feedback is highly valued. If you encounter",
            "any bugs, have suggestions for new features, or wish",
            "to share a general comment, please let me know. ",
            "You can reach out directly via the contact page on my ",
            "website (" + base + "/contact/), ",
            "clicking contact on the right. ",
            "",
            "Aurivel - " + QString::fromUtf8(aurivel::settings::AuthorName),
        };
        for (int i = 0; i < lines.size(); ++i)
            QTest::addRow("line %d", i + 1) << i + 1 << lines[i];
    }
    void memoText()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QStringList lines = form->Memo1->toPlainText().split(QLatin1Char('\n'));
        // Splitting on newlines gives 27 lines; the row's number, counted from 1, picks its line.
        QCOMPARE(lines.size(), 27);
        QCOMPARE(lines.at(line - 1), text);
    }

    void memoIsDisabledOliveText()
    {
        QVERIFY(!form->Memo1->isEnabled());
        QVERIFY(form->Memo1->isReadOnly());
        // While disabled the memo draws its text in the olive also used for Label1.
        QCOMPARE(form->Memo1->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x55, 0x6B, 0x2F));
        // All 27 lines show in full: nothing to scroll either way.
        click(form->SpeedButton1);
        // The panel is opened first so the memo has its real size; a scroll-bar maximum of 0 means
        // no vertical scrolling, and each line, measured in the memo's font, is narrower than the
        // viewport.
        QCOMPARE(form->Memo1->verticalScrollBar()->maximum(), 0);
        const QFontMetrics metrics(form->Memo1->font());
        for (const QString& line : form->Memo1->toPlainText().split(QLatin1Char('\n')))
            QVERIFY2(metrics.horizontalAdvance(line) < form->Memo1->viewport()->width(), qPrintable(line));
    }

    void resizeKeepsHomeContentInPlace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("designed") << QSize(1280, 800);
        QTest::newRow("larger") << QSize(1600, 1000);
        QTest::newRow("wider only") << QSize(1900, 800);
        QTest::newRow("smaller than the minimum") << QSize(900, 600);
    }
    void resizeKeepsHomeContentInPlace()
    {
        QFETCH(QSize, size);
        form->resize(size);
        // The window never shrinks below its minimum: 900 by 600 becomes 1280 by 800, while 1900
        // by 800 stays.
        const QSize expected = size.expandedTo(QSize(1280, 800));
        QCOMPARE(form->size(), expected);
        QCOMPARE(form->Viewport3D1->pos(), QPoint(0, 0));
        QCOMPARE(form->Label11->pos(), QPoint(325, 32));
        QCOMPARE(form->ListBox2->pos(), QPoint(325, 62));
        // Panel1 spans the width and the height below the 48-pixel toolbar, e.g. 952 high at 1600
        // by 1000; Panel3 takes the same rectangle.
        QCOMPARE(form->Panel1->geometry(), QRect(0, 48, expected.width(), expected.height() - 48));
        QCOMPARE(form->Rectangle1->geometry(), form->Panel1->rect());
        QCOMPARE(form->Panel3->geometry(), form->Panel1->geometry());
        QCOMPARE(form->ToolBar1->width(), expected.width());
        // QRect::center().x() is (left + right) / 2, so a centred title at width 1600 gives 799.
        QCOMPARE(form->Label1->geometry().center().x(), (expected.width() - 1) / 2);
        QCOMPARE(form->SpeedButton1->geometry().right(), expected.width() - 1);
        // The information panel keeps its designed position at every size.
        QCOMPARE(form->Panel2->pos(), QPoint(144, 229));
    }

    void openingAndClosingLeavesNoObjectsBehind_data()
    {
        addMenuHandlerRows("item");
    }
    void openingAndClosingLeavesNoObjectsBehind()
    {
        QFETCH(QString, item);
        // Counts every object under the window, at any depth, before the rounds begin.
        const qsizetype before = form->findChildren<QObject*>().size();
        // Fewer rounds in slow builds such as the sanitizer build.
        const int rounds = aurivel::testing::Scaled(300);
        for (int i = 0; i < rounds; ++i) {
            // Each round opens the row's simulation through its handler and leaves through the
            // Back handler, both called by name.
            QVERIFY(QMetaObject::invokeMethod(form.get(), item.toLatin1().constData()));
            QVERIFY(form->ActiveSimulation);
            QVERIFY(QMetaObject::invokeMethod(form.get(), "SpeedButton2Click"));
        }
        // Deletes the objects waiting on deleteLater, so deferred deletions are not counted as
        // leftovers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The same count as before means the open-and-close rounds left no object behind.
        QCOMPARE(form->findChildren<QObject*>().size(), before);
        checkHomeState(HomeTitle);
    }

    // The window's keys wait while a window opened over it is up: an Esc
    // that reaches the main window then leaves the simulation open.
    void keysWaitWhileAModalWindowIsUp()
    {
        QVERIFY(form->OpenSimulationNamed(QStringLiteral("lorentz")));
        QPointer<QObject> screen = form->activeSimulation();
        bool triggered = false;
        // ShowAbout runs a modal box and returns once it closes; this zero-delay timer fires
        // inside the box's event loop, triggers the Esc, Back and Backspace actions, each skipped
        // if not found, and then closes the box.
        QTimer::singleShot(0, form.get(), [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            for (const char* key : {"escapeKey", "backKey", "backspaceKey"})
                if (auto* action = control<QAction>(key))
                    action->trigger();
            triggered = true;
            modal->close();
        });
        form->ShowAbout();
        // triggered shows the keys really fired while the box was up; the same simulation object
        // must still be open.
        QVERIFY(triggered);
        QVERIFY(!screen.isNull());
        QCOMPARE(form->activeSimulation(), screen.data());
        // Without the box, Esc closes the simulation as before.
        control<QAction>("escapeKey")->trigger();
        QVERIFY(form->activeSimulation() == nullptr);
    }

    void closingTheWindowDestroysTheOpenSimulation()
    {
        form->ListBoxItem24Click();
        QPointer<aurivel::toolkit::SimulationFrame> frame = form->ActiveSimulation;
        QVERIFY(frame);
        // Destroying the window must also destroy its open simulation and clear the global Form1.
        form.reset();
        QVERIFY(frame.isNull());
        QVERIFY(Form1 == nullptr);
    }

    // The home screen's logo turns, and repaints, only while it can be seen.
    void logoRestsWhileASimulationCoversIt_data()
    {
        addMenuHandlerRows("open");
    }
    void logoRestsWhileASimulationCoversIt()
    {
        QFETCH(QString, open);
        aurivel::LogoViewport* logo = form->Viewport3D1;
        // Running at home; opening a simulation pauses the turn, and over 100 ms the logo paints
        // nothing.
        QCOMPARE(logo->animation()->state(), QAbstractAnimation::Running);
        QVERIFY(QMetaObject::invokeMethod(form.get(), open.toLatin1().constData()));
        QCOMPARE(logo->animation()->state(), QAbstractAnimation::Paused);
        const quint64 painted = logo->paintCount();
        QTest::qWait(100);
        QCOMPARE(logo->paintCount(), painted);

        // Back resumes the turn, and QTRY_VERIFY waits until the logo has painted again.
        click(form->SpeedButton2);
        QCOMPARE(logo->animation()->state(), QAbstractAnimation::Running);
        QTRY_VERIFY(logo->paintCount() > painted);
    }

    void logoRestsWhileTheWindowIsMinimised_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("own window") << 1.0;
        QTest::newRow("scaled view") << 0.75;
    }
    void logoRestsWhileTheWindowIsMinimised()
    {
        QFETCH(double, scale);
        // Replaces the window from init with one not yet shown, so it can be shown directly or,
        // for the 0.75 row, inside a ScaledWindow.
        form = std::make_unique<TForm1>();
        std::unique_ptr<aurivel::ScaledWindow> view;
        QWidget* shown = form.get();
        if (scale < 1.0) {
            view = std::make_unique<aurivel::ScaledWindow>(form.get(), scale);
            shown = view.get();
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QAbstractAnimation* turn = form->Viewport3D1->animation();
        QCOMPARE(turn->state(), QAbstractAnimation::Running);
        // Minimising whichever window is shown pauses the turn, and restoring it resumes it.
        shown->showMinimized();
        QCOMPARE(turn->state(), QAbstractAnimation::Paused);
        shown->showNormal();
        QCOMPARE(turn->state(), QAbstractAnimation::Running);
    }

    void handlersAreSlots_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"FormCreate", "FormResize", "ListBoxItem23Click", "ListBoxItem24Click",
                                 "ListBoxItem8Click",
                                 "SpeedButton2Click", "SpeedButton1Click", "SpeedButton3Click", "SpeedButton13Click",
                                 "SpeedButton4Click", "SpeedButton5Click", "ListBoxItem28Click", "ListBoxItem29Click"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void handlersAreSlots()
    {
        QFETCH(QString, name);
        // indexOfSlot takes the signature with its parentheses and gives -1 when there is no such
        // slot; the slot must also be public, so it can be called and connected by name.
        const int index = form->metaObject()->indexOfSlot((name + "()").toLatin1().constData());
        QVERIFY(index >= 0);
        QCOMPARE(form->metaObject()->method(index).access(), QMetaMethod::Public);
    }
};

// Runs each private slot as a test, with init and cleanup around it.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
