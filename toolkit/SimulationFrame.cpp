#include "toolkit/SimulationFrame.h"

#include "toolkit/DisplayProfile.h"
#include "toolkit/PanelCache.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translation.h"

#include <QAbstractButton>
#include <QEvent>
#include <QResizeEvent>

namespace aurivel::toolkit {

SimulationFrame::SimulationFrame(QObject* owner, QSize designedSize) : QWidget(nullptr)
{
    // The owner destroys the frame if it is still alive when the owner goes.
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    setAttribute(Qt::WA_DontShowOnScreen, false);
    resize(designedSize);
    // Labels drawn larger in the projector profile are placed anew.
    connect(&DisplayProfile::instance(), &DisplayProfile::changed, this, [this] { FrameResized(); });
}

SimulationFrame::~SimulationFrame()
{
    if (m_host)
        m_host->removeEventFilter(this);
    if (m_toolbar)
        m_toolbar->removeEventFilter(this);
    delete m_documentButton.data();
}

SpeedButton* SimulationFrame::makeDocumentButton(QPoint designedPosition, const QString& hint)
{
    auto* button = new SpeedButton(this);
    button->setObjectName(QStringLiteral("SpeedButton1"));
    button->setGeometry(QRect(designedPosition, QSize(48, 48)));
    button->setLook(SpeedButton::Look::InfoBordered);
    button->setToolTip(hint);
    m_documentButton = button;
    return button;
}

void SimulationFrame::ShowExplanation()
{
    if (m_documentButton)
        m_documentButton->click();
}

void SimulationFrame::finishTexts()
{
    TranslateTexts(this);
    CachePanels(this);
    FitAllTexts(this);
    // The value boxes bold where the projector profile is on.
    ApplyValueFonts(this);
}

void SimulationFrame::alignToClient(QWidget* host)
{
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = host;
    setParent(host);
    if (host) {
        host->installEventFilter(this);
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
    m_documentButton->setParent(toolbar);
    toolbar->installEventFilter(this);
    placeDocumentButton();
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
    if (m_documentButton && m_documentButton->parentWidget() == this)
        m_documentButton->move(width() - 5 - m_documentButton->width(), m_documentButton->y());
    FrameResized();
}

bool SimulationFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_host)
            setGeometry(m_host->rect());
        else if (watched == m_toolbar)
            placeDocumentButton();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace aurivel::toolkit
