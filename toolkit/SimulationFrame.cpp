/*
 * Implements the common base of the simulation screens. It builds a frame at its designed size
 * with no parent, later moves it into a host panel it keeps filling, and hands its document button
 * over to the window's toolbar. One event filter watches three widgets: the host, whose resizes
 * refit the frame; the toolbar, whose resizes re-place the button; and the window the user sees,
 * whose state changes reach shownWindowStateChanged. makeHistoryButtons and makeExportButtons read
 * m_history and m_export, so they must come after makeHistory and makeExport.
 */
#include "toolkit/SimulationFrame.h"

#include "toolkit/DisplayProfile.h"
#include "toolkit/PanelCache.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/ScreenLook.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translation.h"
#include "toolkit/ViewExport.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QTimer>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QResizeEvent>
#include <QToolButton>

namespace aurivel::toolkit {

SimulationFrame::SimulationFrame(QObject* owner, QSize designedSize, const char* name) : QWidget(nullptr)
{
    setObjectName(QLatin1String(name));
    // The owner destroys the frame if it is still alive when the owner goes.
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    setAttribute(Qt::WA_DontShowOnScreen, false);
    // alignToClient later replaces this size with the host's rectangle.
    resize(designedSize);
    // Labels drawn larger in the projector profile are placed anew.
    connect(&DisplayProfile::instance(), &DisplayProfile::changed, this, [this] { FrameResized(); });
}

SimulationFrame::~SimulationFrame()
{
    // QPointer reads null for a host or toolbar that is already destroyed, and such a widget is
    // skipped.
    if (m_host)
        m_host->removeEventFilter(this);
    if (m_toolbar)
        m_toolbar->removeEventFilter(this);
    // The button may by now be a child of the toolbar, where deleting the frame's own children
    // would not reach it. The QPointer is null if the button is already gone, and deleting null
    // does nothing.
    delete m_documentButton.data();
}

SpeedButton* SimulationFrame::makeDocumentButton(QPoint designedPosition, const QString& hint)
{
    auto* button = new SpeedButton(this);
    button->setObjectName(QStringLiteral("SpeedButton1"));
    button->setGeometry(QRect(designedPosition, QSize(48, 48)));
    button->setLook(SpeedButton::Look::InfoBordered);
    button->setToolTip(hint);
    // Only the last button made is remembered; ShowExplanation, showDocumentButtonIn and the
    // destructor all use it.
    m_documentButton = button;
    return button;
}

SpeedButton* SimulationFrame::makeExplanationButton()
{
    // width() - 53 leaves 5 pixels between the 48-wide button and the right edge: a frame 800 wide
    // puts it at x 747, so its right edge is at 795.
    return makeDocumentButton(QPoint(width() - 53, -45), QStringLiteral("Explanation of how this simulation works"));
}

void SimulationFrame::ShowExplanation()
{
    // Does nothing when the screen made no document button.
    if (m_documentButton)
        m_documentButton->click();
}

void SimulationFrame::finishTexts()
{
    // Texts are translated before they are fitted, so fitting measures the text in the language in
    // use.
    TranslateTexts(this);
    CachePanels(this);
    FitAllTexts(this);
    // The value boxes bold where the projector profile is on.
    ApplyValueFonts(this);
}

void SimulationFrame::makeHistory(std::initializer_list<QWidget*> watched)
{
    // The reader and writer call the subclass's virtuals, so settings() must already answer when
    // this runs; its current result is the history's starting point.
    m_history = new ScreenHistory(
        this, [this] { return settings(); }, [this](const QList<double>& s) { writeSettings(s); }, settings());
    for (QWidget* control : watched)
        m_history->watchPointer(control);
}

QList<QToolButton*> SimulationFrame::makeToolRow(QWidget* toolbar, int x, int width,
                                                 std::initializer_list<std::pair<const char*, QAction*>> actions)
{
    QList<QToolButton*> buttons;
    for (const auto& [name, action] : actions) {
        // Each button is as tall as the toolbar, and x moves on by width + 2: starting at x 10
        // with width 30 gives 10, 42 and 74.
        buttons << MakeToolButton(toolbar, QLatin1String(name), QRect(x, 0, width, toolbar->height()), action);
        x += width + 2;
    }
    return buttons;
}

QList<QToolButton*> SimulationFrame::makeHistoryButtons(QWidget* toolbar, int x, int width)
{
    return makeToolRow(toolbar, x, width,
                       {{"undoButton", m_history->undoAction()},
                        {"redoButton", m_history->redoAction()},
                        {"resetButton", m_history->resetAction()}});
}

QList<QToolButton*> SimulationFrame::makeExportButtons(QWidget* toolbar, int x, int width)
{
    return makeToolRow(toolbar, x, width,
                       {{"copyImageButton", m_export->copyImageAction()},
                        {"saveImageButton", m_export->saveImageAction()},
                        {"copyValuesButton", m_export->copyValuesAction()}});
}

void SimulationFrame::makeExport(std::function<ViewPicture()> picture, const QString& name)
{
    m_export = new ViewExport(
        this, std::move(picture), [this] { return readouts(); }, name);
}

void SimulationFrame::runTimer(QTimer* timer, QElapsedTimer& clock, bool run)
{
    // The clock restarts only when a stopped timer starts, so elapsed time counts from the resume.
    // A call with `run` while the timer is already running leaves the clock untouched.
    if (run && !timer->isActive()) {
        clock.start();
        timer->start();
    } else if (!run && timer->isActive()) {
        timer->stop();
    }
}

void SimulationFrame::alignToClient(QWidget* host)
{
    // The previous host stops being watched, so its resizes no longer refit this frame.
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = host;
    // A null host detaches the frame. Qt hides a widget whose parent changes, so the frame has to
    // be shown again afterwards.
    setParent(host);
    if (host) {
        host->installEventFilter(this);
        // This sets the first fit; eventFilter refits the frame on each later host resize.
        setGeometry(host->rect());
    }
}

void SimulationFrame::showDocumentButtonIn(QWidget* toolbar)
{
    if (!m_documentButton || !toolbar)
        return;
    if (m_toolbar)
        m_toolbar->removeEventFilter(this);
    m_toolbar = toolbar;
    // Once the button is in the toolbar, resizeEvent's parent check fails, so the frame's resizes
    // stop moving it.
    m_documentButton->setParent(toolbar);
    toolbar->installEventFilter(this);
    placeDocumentButton();
    // The button is shown again because changing its parent hid it, and raised so the toolbar's
    // other children do not cover it.
    m_documentButton->show();
    m_documentButton->raise();
}

void SimulationFrame::placeDocumentButton()
{
    if (!m_documentButton || !m_toolbar)
        return;
    // 5 pixels inside the right edge, at the top of the toolbar.
    m_documentButton->move(m_toolbar->width() - 5 - m_documentButton->width(), 3);
}

void SimulationFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The button's y, for example the designed -45, is kept; only x follows the right edge while
    // the frame still holds the button.
    if (m_documentButton && m_documentButton->parentWidget() == this)
        m_documentButton->move(width() - 5 - m_documentButton->width(), m_documentButton->y());
    FrameResized();
}

QWidget* SimulationFrame::shownWindow() const
{
    QWidget* own = window();
    // When the frame's window is embedded in a graphics scene, the user sees the window of the
    // scene's first view instead.
    if (const QGraphicsProxyWidget* proxy = own->graphicsProxyWidget())
        if (proxy->scene() && !proxy->scene()->views().isEmpty())
            return proxy->scene()->views().first()->window();
    return own;
}

bool SimulationFrame::shownMinimised() const { return shownWindow()->windowState() & Qt::WindowMinimized; }

void SimulationFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // This is checked on every show, because the shown window can change after the frame is
    // reparented. Only one window is filtered at a time.
    if (QWidget* shown = shownWindow(); shown != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = shown;
        shown->installEventFilter(this);
    }
}

bool SimulationFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::WindowStateChange)
        shownWindowStateChanged();
    if (event->type() == QEvent::Resize) {
        if (watched == m_host)
            setGeometry(m_host->rect());
        else if (watched == m_toolbar)
            placeDocumentButton();
    }
    // Every event is passed on, so the watched widgets still handle their own resizes and state
    // changes.
    return QWidget::eventFilter(watched, event);
}

}  // namespace aurivel::toolkit
