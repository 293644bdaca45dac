#include "toolkit/ExplanationPanel.h"
#include "toolkit/Colours.h"
#include "toolkit/SpeedButton.h"

#include <QLabel>
#include <QKeyEvent>
#include <QTextBrowser>

namespace aurivel::toolkit {

namespace {
constexpr int Margin = 12;
constexpr int CloseSize = 48;
}  // namespace

ExplanationPanel::ExplanationPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("explanationPanel"));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setAutoFillBackground(true);
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, colours::DarkOliveGreen);
        setPalette(pal);
    }

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("explanationTitle"));
    {
        QFont f = m_title->font();
        f.setBold(true);
        f.setPixelSize(16);
        m_title->setFont(f);
    }

    // Rich text of the program's own; links are not followed.
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("explanationText"));
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setAccessibleName(QStringLiteral("explanation"));

    m_closeButton = new SpeedButton(this);
    m_closeButton->setObjectName(QStringLiteral("explanationCloseButton"));
    m_closeButton->setLook(SpeedButton::Look::EscapeBordered);
    m_closeButton->resize(CloseSize, CloseSize);
    m_closeButton->setToolTip(QStringLiteral("Close the explanation (Esc)"));
    connect(m_closeButton, &QAbstractButton::clicked, this, &ExplanationPanel::close);

    // Esc closes the panel while the focus is in it (open() puts it there),
    // before any Esc of the window's own.
    m_text->installEventFilter(this);
    m_closeButton->installEventFilter(this);

    hide();
}

QString ExplanationPanel::title() const { return m_title->text(); }

void ExplanationPanel::setTitle(const QString& title) { m_title->setText(title); }

void ExplanationPanel::setHtml(const QString& html)
{
    m_html = html;
    m_text->setHtml(html);
}

QString ExplanationPanel::plainText() const { return m_text->toPlainText(); }

void ExplanationPanel::toggle()
{
    if (isVisible())
        close();
    else
        open();
}

void ExplanationPanel::open()
{
    show();
    raise();
    m_text->setFocus(Qt::OtherFocusReason);
}

void ExplanationPanel::close() { hide(); }

bool ExplanationPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                close();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ExplanationPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_closeButton->move(width() - Margin - CloseSize, Margin);
    m_title->setGeometry(Margin, Margin, width() - 3 * Margin - CloseSize, CloseSize);
    m_text->setGeometry(Margin, Margin + CloseSize + Margin / 2, width() - 2 * Margin,
                        height() - 2 * Margin - CloseSize - Margin / 2);
}

}  // namespace aurivel::toolkit
