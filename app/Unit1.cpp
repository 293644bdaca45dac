#include "app/Unit1.h"
#include "app/AboutDialog.h"
#include "app/DisplayScale.h"
#include "app/Simulations.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Colours.h"
#include "toolkit/DesignFont.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/LessonBar.h"
#include "app/WindowSettings.h"

#include "Settings.h"
#include "toolkit/DocumentOpener.h"
#include "toolkit/ExplanationPanel.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translation.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <clocale>
#include <cstdio>
#include <memory>

TForm1* Form1 = nullptr;

namespace {

using aurivel::SpeedButton;

constexpr int ToolBarHeight = 48;
constexpr int ButtonSize = 48;
using namespace aurivel::colours;

const QString HomeTitleAtStart = QStringLiteral("Aurivel - Special Relativity  - Home");
const QString HomeTitle = QStringLiteral("Aurivel - Special Relativity - Home");

// The information panel's text, line by line (trailing blanks included).
QString InformationText()
{
    const QStringList lines = {
        QStringLiteral("About these Simulations"),
        QStringLiteral("This menu provides access to several interactive simulations"),
        QStringLiteral("designed to bring the laws of physics to life. "),
        QStringLiteral("While the controls are designed to be intuitive and "),
        QStringLiteral("self-explanatory, a brief explanation of the specific "),
        QStringLiteral("mechanics is available within each individual simulation."),
        QString(),
        QStringLiteral("Supporting theory"),
        QStringLiteral("While extensive information on these topics is widely "),
        QStringLiteral("available online or through AI, I have summarized the"),
        QStringLiteral("key principles with a specific focus on these interactive"),
        QStringLiteral("models. "),
        QStringLiteral("This summary serves as a practical starting point or a "),
        QStringLiteral("concise supplement, helping you to quickly grasp the "),
        QStringLiteral("essential concepts behind the simulations."),
        QString(),
        QStringLiteral("You can view this concise theory here by clicking "),
        QStringLiteral("a link for the Dutch or English version (pdf).  "),
        QString(),
        QStringLiteral("Your feedback is highly valued. If you encounter"),
        QStringLiteral("any bugs, have suggestions for new features, or wish"),
        QStringLiteral("to share a general comment, please let me know. "),
        QStringLiteral("You can reach out directly via the contact page on my "),
        QStringLiteral("website (%1/contact/), "),
        QStringLiteral("clicking contact on the right. "),
        QString(),
        QStringLiteral("Aurivel - %1"),
    };
    // Each line in the language in use, with its own breaks.
    QStringList shown;
    for (const QString& line : lines)
        shown << (line.isEmpty() ? line : aurivel::toolkit::Tr(line));
    shown[23] = shown[23].arg(aurivel::WebsiteBaseAddress());
    shown[26] = shown[26].arg(QString::fromUtf8(aurivel::settings::AuthorName));
    return shown.join(QLatin1Char('\n'));
}

SpeedButton* MakeToolButton(QWidget* parent, const char* name, SpeedButton::Look look)
{
    auto* b = new SpeedButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setLook(look);
    b->resize(ButtonSize, ButtonSize);
    return b;
}

SpeedButton* MakeLinkButton(QWidget* parent, const char* name, const QString& text, const QString& hint, QRect geometry)
{
    auto* b = new SpeedButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setTextColor(Crimson);
    b->setToolTip(hint);
    b->setGeometry(geometry);
    return b;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    buildDesign();
    FormCreate();
    layoutDesign();
    FormResize();
    installKeys();
    installLessons();
    aurivel::toolkit::TranslateTexts(this);
    aurivel::toolkit::FitAllTexts(this);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::buildDesign()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Aurivel - Special Relativity"));
    // The window's size is its client area: the designed layout (toolbar 48
    // plus home screen 752 high, 1280 wide) fits it exactly.
    setMinimumSize(1280, 800);
    setFont(aurivel::toolkit::DesignFont(12));

    ToolBar1 = new aurivel::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, 1280, ToolBarHeight);

    SpeedButton1 = MakeToolButton(ToolBar1, "SpeedButton1", SpeedButton::Look::InfoBordered);
    connect(SpeedButton1, &QAbstractButton::clicked, this, &TForm1::SpeedButton1Click);

    SpeedButton2 = MakeToolButton(ToolBar1, "SpeedButton2", SpeedButton::Look::ArrowLeft);
    SpeedButton2->setEnabled(false);
    SpeedButton2->setToolTip(QStringLiteral("Back to mainscreen"));
    connect(SpeedButton2, &QAbstractButton::clicked, this, &TForm1::SpeedButton2Click);

    Label1 = new QLabel(HomeTitleAtStart, ToolBar1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->resize(599, 23);
    Label1->setAlignment(Qt::AlignCenter);
    {
        QFont f = Label1->font();
        f.setBold(true);
        f.setUnderline(true);
        Label1->setFont(f);
        QPalette pal = Label1->palette();
        pal.setColor(QPalette::WindowText, DarkOliveGreen);
        Label1->setPalette(pal);
    }

    Panel1 = new aurivel::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));

    Rectangle1 = new aurivel::RoundedRectangle(Panel1);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setFillColor(QColor(0x06, 0x5B, 0x79, 0xDC));
    Rectangle1->setStrokeColor(Qt::white);
    Rectangle1->setStrokeThickness(3);
    Rectangle1->setCornerRadius(9);

    Viewport3D1 = new aurivel::LogoViewport(Rectangle1);
    Viewport3D1->setObjectName(QStringLiteral("Viewport3D1"));
    Viewport3D1->resize(305, 229);
    Viewport3D1->prepareFirstFrame();

    ListBox2 = new aurivel::ListBox(Rectangle1);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(325, 62, 553, 112);

    ListBoxGroupHeader5 = ListBox2->addItem(QStringLiteral("ListBoxGroupHeader5"), true);
    ListBoxGroupHeader5->setText(QStringLiteral("Special Relativity"));
    ListBoxGroupHeader5->setTextColor(DarkOliveGreen);
    ListBoxGroupHeader5->setBold(true);
    ListBoxGroupHeader5->setUnderline(true);

    // One row per simulation, in the table's order. A row the design names
    // calls its handler slot; a later one opens its simulation directly.
    for (const aurivel::Simulation& simulation : aurivel::Simulations()) {
        aurivel::ListBoxItem* row = ListBox2->addItem(QLatin1String(simulation.menuRow));
        row->setText(QString::fromUtf8(simulation.menuText));
        row->setTextColor(Crimson);
        const QString name = QLatin1String(simulation.shortName);
        const char* handler = simulation.handler;
        connect(row, &aurivel::ListBoxItem::clicked, this, [this, name, handler] {
            if (handler)
                QMetaObject::invokeMethod(this, handler);
            else
                OpenSimulationNamed(name);
        });
    }
    ListBoxItem23 = ListBox2->findChild<aurivel::ListBoxItem*>(QStringLiteral("ListBoxItem23"));
    ListBoxItem24 = ListBox2->findChild<aurivel::ListBoxItem*>(QStringLiteral("ListBoxItem24"));
    ListBoxItem8 = ListBox2->findChild<aurivel::ListBoxItem*>(QStringLiteral("ListBoxItem8"));
    ListBoxItem28 = ListBox2->findChild<aurivel::ListBoxItem*>(QStringLiteral("ListBoxItem28"));
    ListBoxItem29 = ListBox2->findChild<aurivel::ListBoxItem*>(QStringLiteral("ListBoxItem29"));
    ListBoxItem24->setBold(true);
    // The designed box holds the header and four rows; a longer table makes
    // it tall enough for every row.
    {
        const int rows = 1 + int(aurivel::Simulations().size());
        ListBox2->resize(ListBox2->width(), std::max(ListBox2->height(), rows * aurivel::ListBox::RowHeight + 6));
    }

    Label11 = new QLabel(QStringLiteral("Simulations and models to choose (only in red are yet available)"), Rectangle1);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setGeometry(325, 32, 393, 17);
    {
        QPalette pal = Label11->palette();
        pal.setColor(QPalette::WindowText, Azure);
        Label11->setPalette(pal);
    }

    Panel3 = new aurivel::Panel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->hide();

    Panel2 = new aurivel::Panel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(144, 229, 430, 469);
    Panel2->hide();

    Memo1 = new QPlainTextEdit(Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, 353, 469);
    Memo1->setPlainText(InformationText());
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        // The lines keep their designed breaks: the font is made just small
        // enough for the longest line to fit the memo's width.
        QFont f = Memo1->font();
        const int room = Memo1->width() - 2 * Memo1->frameWidth()
                         - 2 * int(Memo1->document()->documentMargin()) - 4;
        for (int px = 12; px >= 9; --px) {
            f.setPixelSize(px);
            const QFontMetrics metrics(f);
            int widest = 0;
            for (const QString& line : Memo1->toPlainText().split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            if (widest <= room)
                break;
        }
        Memo1->setFont(f);
    }
    Memo1->setEnabled(false);
    {
        QPalette pal = Memo1->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Text, DarkOliveGreen);
            pal.setColor(group, QPalette::Base, Qt::white);
        }
        Memo1->setPalette(pal);
    }

    SpeedButton3 = MakeToolButton(Panel2, "SpeedButton3", SpeedButton::Look::EscapeBordered);
    SpeedButton3->move(366, 412);
    SpeedButton3->setToolTip(QStringLiteral("Close window"));
    connect(SpeedButton3, &QAbstractButton::clicked, this, &TForm1::SpeedButton3Click);

    SpeedButton13 = MakeLinkButton(Panel2, "SpeedButton13", QStringLiteral("Dutch"), QStringLiteral("PDF in Dutch"),
                                   QRect(352, 238, 78, 30));
    connect(SpeedButton13, &QAbstractButton::clicked, this, &TForm1::SpeedButton13Click);
    SpeedButton4 = MakeLinkButton(Panel2, "SpeedButton4", QStringLiteral("Englisch"),
                                  QStringLiteral("PDF in Englisch"), QRect(352, 276, 78, 30));
    connect(SpeedButton4, &QAbstractButton::clicked, this, &TForm1::SpeedButton4Click);
    // Designed at y 374.04; whole pixels here.
    SpeedButton5 = MakeLinkButton(Panel2, "SpeedButton5", QStringLiteral("Contact"), QStringLiteral("Contact form"),
                                  QRect(352, 374, 78, 44));
    connect(SpeedButton5, &QAbstractButton::clicked, this, &TForm1::SpeedButton5Click);
}

void TForm1::installKeys()
{
    // Every action has a key. Shortcuts of the window as a whole: they act
    // from wherever the focus is (a text being typed keeps Backspace).
    const struct {
        const char* name;
        QList<QKeySequence> keys;
        void (TForm1::*action)();
    } keys[] = {
        {"documentKey", {QKeySequence(Qt::Key_F1)}, &TForm1::ShowDocument},
        {"aboutKey", {QKeySequence(Qt::SHIFT | Qt::Key_F1)}, &TForm1::ShowAbout},
        {"backKey", {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::CTRL | Qt::Key_W)},
         &TForm1::SpeedButton2Click},
        {"backspaceKey", {QKeySequence(Qt::Key_Backspace)}, &TForm1::BackUnlessTyping},
        {"escapeKey", {QKeySequence(Qt::Key_Escape)}, &TForm1::Escape},
        {"fullScreenKey", {QKeySequence(Qt::Key_F11)}, &TForm1::ToggleFullScreen},
        {"quitKey", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &TForm1::Quit},
    };
    for (const auto& key : keys) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(key.name));
        action->setShortcuts(key.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // A window opened over this one (the About box, a file dialog)
        // takes its own keys: an Esc meant for it, reaching this window
        // before it is active, must not also close the simulation.
        connect(action, &QAction::triggered, this, [this, run = key.action] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->window() != window())
                return;
            (this->*run)();
        });
        addAction(action);
    }

    // The information button's menu (right click, or the menu key once it
    // has the focus) opens the About box as Shift+F1 does. The key stays
    // the window's alone: a second Shift+F1 live on the focused button
    // would make the key ambiguous, and Qt then runs neither.
    auto* about = new QAction(QStringLiteral("About Aurivel…"), SpeedButton1);
    about->setObjectName(QStringLiteral("aboutAction"));
    connect(about, &QAction::triggered, this, &TForm1::ShowAbout);
    SpeedButton1->addAction(about);
    SpeedButton1->setContextMenuPolicy(Qt::ActionsContextMenu);

    aurivel::toolkit::Describe(this, {
                                         {"SpeedButton1", QStringLiteral("information about these simulations")},
                                         {"Memo1", QStringLiteral("About these Simulations")},
                                         {"ListBox2", QStringLiteral("simulation menu")},
                                     });
    Memo1->verticalScrollBar()->setAccessibleName(QStringLiteral("scrolls the information text"));

    // Tab walks the menu rows from the top, then the information button.
    QList<QWidget*> order;
    for (const aurivel::Simulation& simulation : aurivel::Simulations())
        order << ListBox2->findChild<aurivel::ListBoxItem*>(QLatin1String(simulation.menuRow));
    order << SpeedButton1 << SpeedButton2;
    QWidget* previous = nullptr;
    for (QWidget* next : order) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void TForm1::installLessons()
{
    Lessons = new aurivel::LessonHost(this);

    // Only shown where a lesson's bar leaves the simulation less than its
    // designed height and the window cannot grow (full screen).
    SimulationScroll = new QScrollBar(Qt::Vertical, this);
    SimulationScroll->setObjectName(QStringLiteral("SimulationScroll"));
    SimulationScroll->setAccessibleName(QStringLiteral("scrolls the simulation"));
    SimulationScroll->hide();
    connect(SimulationScroll, &QScrollBar::valueChanged, this, [this] { layoutDesign(); });
    connect(Lessons, &aurivel::LessonHost::barChanged, this, [this] {
        makeRoomForLessonBar();
        layoutDesign();
        FormResize();
    });
    // Under the information button, after "About Aurivel…".
    SpeedButton1->addAction(Lessons->openAction());
    SpeedButton1->addAction(Lessons->shippedMenu()->menuAction());
    SpeedButton1->addAction(Lessons->recentMenu()->menuAction());

    // Beside the lessons, the profile a teacher presents with. The key is
    // the window's: it works on every screen, where the button is hidden.
    auto& profile = aurivel::toolkit::DisplayProfile::instance();
    ProjectorAction = new QAction(aurivel::toolkit::Tr(QStringLiteral("Projector profile")), this);
    ProjectorAction->setObjectName(QStringLiteral("projectorProfileAction"));
    ProjectorAction->setCheckable(true);
    ProjectorAction->setChecked(profile.projector());
    ProjectorAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    ProjectorAction->setShortcutContext(Qt::WindowShortcut);
    ProjectorAction->setToolTip(aurivel::toolkit::Tr(
        QStringLiteral("Thicker lines, larger handles and labels, bold values for a projector (Ctrl+Shift+P)")));
    // Only the user's own toggle is saved; the check mark follows the
    // profile whoever switches it.
    connect(ProjectorAction, &QAction::triggered, this, &TForm1::SetProjectorProfile);
    connect(&profile, &aurivel::toolkit::DisplayProfile::changed, ProjectorAction, &QAction::setChecked);
    addAction(ProjectorAction);
    SpeedButton1->insertAction(Lessons->recentMenu()->menuAction(), ProjectorAction);
}

void TForm1::SetProjectorProfile(bool on)
{
    aurivel::toolkit::DisplayProfile::instance().setProjector(on);
    QString refusal;
    const std::unique_ptr<QSettings> settings = aurivel::OpenSettings(&refusal);
    if (settings)
        refusal = aurivel::RememberProjector(*settings, on);
    if (!refusal.isEmpty())
        std::fprintf(stderr, "aurivel: the projector profile was not saved: %s\n", qUtf8Printable(refusal));
}

QWidget* TForm1::shownWindow() const { return aurivel::ShownWindow(this); }

void TForm1::ShowDocument()
{
    // A simulation's explanation, or on the home screen the information panel.
    if (ActiveSimulation) {
        ActiveSimulation->ShowExplanation();
        return;
    }
    SpeedButton1Click();
}

void TForm1::ShowAbout()
{
    AboutDialog about(shownWindow());
    about.exec();
}

bool TForm1::typing() const
{
    // Keys pressed in a text field belong to the field, even once it shows
    // its value again (a second Esc after the one that restored it).
    return qobject_cast<const QLineEdit*>(QApplication::focusWidget()) != nullptr;
}

void TForm1::BackUnlessTyping()
{
    if (!typing())
        SpeedButton2Click();
}

void TForm1::Escape()
{
    // The innermost thing open closes first: a simulation's explanation
    // panel, then the simulation itself; on the home screen the information
    // panel.
    if (ActiveSimulation) {
        for (auto* panel : ActiveSimulation->findChildren<aurivel::toolkit::ExplanationPanel*>()) {
            if (panel->isVisible()) {
                panel->close();
                return;
            }
        }
        if (Lessons && Lessons->lessonOpen() && !typing()) {
            Lessons->closeLesson();
            return;
        }
        BackUnlessTyping();
        return;
    }
    if (Panel2->isVisible())
        SpeedButton3Click();
}

void TForm1::ToggleFullScreen()
{
    QWidget* window = shownWindow();
    window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
}

void TForm1::Quit() { shownWindow()->close(); }

void TForm1::FormCreate()
{
    // Numbers are written and read with "." and no grouping whatever the
    // user's locale: the program's own conversions never look at the locale,
    // and the C library and Qt's default locale are pinned to match.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    resize(width(), 800);
    resize(1280, height());
    ListBox2->resize(600, ListBox2->height());
    ListBoxItem24->setText(QStringLiteral("   Relativistic Momentum and Energy - Energy versus Mass: E = mc\u00B2"));
}

void TForm1::layoutDesign()
{
    // Toolbar across the top with Back at its left end, the information
    // button at its right end and the title centred; the home screen and the
    // simulation host fill the rest, the home rectangle fills its panel.
    const int w = width();
    const int h = height();
    ToolBar1->setGeometry(0, 0, w, ToolBarHeight);
    SpeedButton2->move(0, 0);
    SpeedButton1->move(w - ButtonSize, 0);
    Label1->move((w - Label1->width()) / 2, (ToolBarHeight - Label1->height()) / 2);
    Panel1->setGeometry(0, ToolBarHeight, w, h - ToolBarHeight);
    Rectangle1->setGeometry(Panel1->rect());
    // An open lesson's bar runs along the simulation area's bottom. The
    // simulation keeps its designed height: where the window could not grow
    // enough for the bar, its area scrolls, under the toolbar and the bar.
    const QRect area(0, ToolBarHeight, w, h - ToolBarHeight);
    const QRect left = Lessons ? Lessons->placeBar(area) : area;
    const int least = aurivel::DesignedClientSize.height() - ToolBarHeight;
    const int shortBy = least - left.height();
    if (shortBy > 0 && SimulationScroll) {
        const int across = SimulationScroll->sizeHint().width();
        SimulationScroll->setRange(0, shortBy);
        SimulationScroll->setPageStep(left.height());
        SimulationScroll->setSingleStep(20);
        SimulationScroll->setGeometry(w - across, left.top(), across, left.height());
        SimulationScroll->show();
        Panel3->setGeometry(0, left.top() - SimulationScroll->value(), w - across, least);
        ToolBar1->raise();
        SimulationScroll->raise();
        if (Lessons)
            Lessons->bar()->raise();
    } else {
        if (SimulationScroll && !SimulationScroll->isHidden()) {
            SimulationScroll->hide();
            SimulationScroll->setValue(0);
            ToolBar1->stackUnder(Panel1);  // the designed order again
        }
        Panel3->setGeometry(left);
    }
    m_laidOutFor = size();
}

void TForm1::makeRoomForLessonBar()
{
    QWidget* shown = shownWindow();
    const bool free = !(shown->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
    const int bar = Lessons ? Lessons->barHeight(width()) : 0;
    if (bar == 0) {
        // The lesson closed: the window goes back to its height before, if
        // the user has not resized it meanwhile.
        if (m_grownBy > 0 && free && shown->height() == m_grownTo)
            shown->resize(shown->width(), shown->height() - m_grownBy);
        m_grownBy = 0;
        return;
    }
    const int wanted = aurivel::DesignedClientSize.height() + bar;
    if (!free || height() >= wanted)
        return;
    // The shown window may be a scaled view of this one.
    const double factor = double(shown->height()) / double(std::max(1, height()));
    int grow = int(std::ceil((wanted - height()) * factor));
    // No further than the screen's free area, where the window lies within it.
    if (const QScreen* screen = shown->screen()) {
        const QRect room = screen->availableGeometry();
        const QRect frame = shown->frameGeometry();
        if (room.contains(frame))
            grow = std::min(grow, room.bottom() - frame.bottom());
    }
    if (grow <= 0)
        return;
    m_grownBy += grow;
    m_grownTo = shown->height() + grow;
    shown->resize(shown->width(), m_grownTo);
}

void TForm1::wheelEvent(QWheelEvent* event)
{
    // A wheel turned over the simulation that nothing in it takes scrolls
    // its area while that scrolls.
    if (SimulationScroll && SimulationScroll->isVisible()) {
        QCoreApplication::sendEvent(SimulationScroll, event);
        return;
    }
    QWidget::wheelEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size() == m_laidOutFor)
        return;
    layoutDesign();
    FormResize();
}

void TForm1::FormResize()
{
    Viewport3D1->move(0, 0);
    Label11->move(Viewport3D1->width() + 20, Label11->y());
    ListBox2->move(Label11->x(), Label11->y() + 30);
}

void TForm1::closeSimulation()
{
    if (ActiveSimulation) {
        aurivel::toolkit::SimulationFrame* frame = ActiveSimulation.data();
        ActiveSimulation = nullptr;
        delete frame;
    }
}

void TForm1::openSimulation(const aurivel::Simulation& simulation)
{
    // One screen at a time: a second opening (keys that arrive before the
    // window is active reach the menu too) replaces the open one.
    closeSimulation();
    Label1->setText(aurivel::toolkit::Tr(QString::fromUtf8(simulation.title)));
    SpeedButton2->setEnabled(true);
    SpeedButton1->hide();
    Panel1->hide();
    aurivel::toolkit::SimulationFrame* frame = simulation.create(this);
    frame->alignToClient(Panel3);
    ActiveSimulation = frame;
    Panel3->show();
    frame->showDocumentButtonIn(ToolBar1);
}

void TForm1::ListBoxItem23Click() { OpenSimulationNamed(QStringLiteral("lorentz")); }

void TForm1::ListBoxItem24Click() { OpenSimulationNamed(QStringLiteral("momentum")); }

void TForm1::ListBoxItem8Click() { OpenSimulationNamed(QStringLiteral("doppler")); }

bool TForm1::OpenSimulationNamed(const QString& name)
{
    const aurivel::Simulation* simulation = aurivel::FindSimulation(name);
    if (!simulation)
        return false;
    openSimulation(*simulation);
    return true;
}

void TForm1::SpeedButton2Click()
{
    if (Lessons)
        Lessons->closeLesson();
    closeSimulation();
    Label1->setText(aurivel::toolkit::Tr(HomeTitle));
    SpeedButton1->show();
    SpeedButton1->setEnabled(true);
    SpeedButton2->setEnabled(false);
    Panel1->show();
    Panel3->hide();
}

void TForm1::SpeedButton1Click()
{
    if (Panel1->isHidden())  // its own setting, also before the window is shown
        return;
    ListBox2->setEnabled(false);
    Panel2->show();
}

void TForm1::SpeedButton3Click()
{
    ListBox2->setVisible(true);
    ListBox2->setEnabled(true);
    Label11->setVisible(true);
    Panel2->hide();
}

void TForm1::SpeedButton13Click()
{
    aurivel::OpenWebDocument(QStringLiteral("/wp-content/uploads/2026/12/SRSpecialRelativityNed.pdf"));
}

void TForm1::SpeedButton4Click()
{
    aurivel::OpenWebDocument(QStringLiteral("/wp-content/uploads/2026/12/SRSpecialRelativityEng.pdf"));
}

void TForm1::SpeedButton5Click() { aurivel::OpenWebDocument(QStringLiteral("/contact/")); }

void TForm1::ListBoxItem28Click() { OpenSimulationNamed(QStringLiteral("hyperbolic")); }

void TForm1::ListBoxItem29Click() { OpenSimulationNamed(QStringLiteral("lab")); }
