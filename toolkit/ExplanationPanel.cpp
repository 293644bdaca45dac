/*
 * Builds the in-program explanation panel and loads its text from the program's resources.
 * ExplanationHtml() picks the translated file or the English one. setHtml() and setDocumentPath()
 * each store their part and rebuild the shown body through showBody(), so they can be called in
 * either order. A clicked link goes to openDocument(), which either clears the notice or sets it
 * and opens the panel. placeParts() lays the children out by hand whenever the size or the notice
 * changes, and Esc reaches the panel through an event filter on its text and close button.
 */
#include "toolkit/ExplanationPanel.h"
#include "toolkit/Colours.h"
#include "toolkit/DocumentOpener.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/Translation.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>

namespace aurivel::toolkit {

namespace {
constexpr int Margin = 12;
constexpr int CloseSize = 48;
}  // namespace

QString ExplanationHtml(const QString& simulation, const QString& language)
{
    const QString folder = QStringLiteral(":/explanations/%1/").arg(simulation);
    QFile file(folder + QStringLiteral("explanation_%1.html").arg(language));
    // English goes straight to explanation.html, and any other language falls back to it when its
    // own file is absent. For example, simulation pendulum in language nl looks for
    // :/explanations/pendulum/explanation_nl.html first.
    if (language == QLatin1String("en") || !file.exists())
        file.setFileName(folder + QStringLiteral("explanation.html"));
    // A simulation without any explanation file ends here with an empty string.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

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
    // A hidden panel gets its resize event only when shown; the screen's
    // texts are fitted before that, so the title starts as wide as a panel
    // on the smallest window is, not at a label's default width.
    m_title->setGeometry(Margin, Margin, 600, CloseSize);
    {
        QFont f = m_title->font();
        f.setBold(true);
        f.setPixelSize(16);
        m_title->setFont(f);
    }

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("explanationNotice"));
    m_notice->setWordWrap(true);
    // Plain text, so an address or path quoted in the notice is not read as markup.
    m_notice->setTextFormat(Qt::PlainText);
    {
        QPalette pal = m_notice->palette();
        pal.setColor(QPalette::WindowText, colours::Crimson);
        m_notice->setPalette(pal);
    }
    m_notice->hide();

    // Rich text of the program's own; its one link, to the web document,
    // is opened here, through the program's own opener.
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("explanationText"));
    // The browser itself follows no link; every click lands in openDocument(), whatever its
    // target.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setAccessibleName(QStringLiteral("explanation"));
    connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl&) { openDocument(); });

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
    showBody();
}

void ExplanationPanel::setExplanation(const QString& simulation)
{
    m_explanation = simulation;
    setHtml(ExplanationHtml(simulation, CurrentLanguage()));
}

void ExplanationPanel::setDocumentPath(const QString& path)
{
    m_documentPath = path;
    showBody();
}

void ExplanationPanel::showBody()
{
    // Built from m_html every time, so setting the path twice never appends the link twice.
    QString body = m_html;
    // Without a document of its own the panel links none (not the website).
    const QUrl address = m_documentPath.isEmpty() ? QUrl() : WebDocumentAddress(m_documentPath);
    if (!address.isEmpty()) {
        // Escaped because the address goes into both the href attribute and the shown text.
        const QString shown = address.toString().toHtmlEscaped();
        body += QStringLiteral("<p>%1<br><a href=\"%2\">%2</a></p>")
                    .arg(Tr(QStringLiteral("The full text, with figures, as a PDF document on the website:")), shown);
    }
    m_text->setHtml(body);
}

QString ExplanationPanel::notice() const { return m_notice->text(); }

void ExplanationPanel::setNotice(const QString& notice)
{
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
    // The notice's height moves the text below it, so the parts are placed again.
    placeParts();
}

void ExplanationPanel::openDocument()
{
    if (OpenWebDocument(m_documentPath)) {
        setNotice(QString());
        return;
    }
    // An address that cannot be built is shown as the raw path instead.
    const QUrl address = WebDocumentAddress(m_documentPath);
    setNotice(Tr(QStringLiteral("The document %1 could not be opened (no browser or no network?). "
                                "Its explanation follows here."))
                  .arg(address.isEmpty() ? m_documentPath : address.toString()));
    open();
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

void ExplanationPanel::close()
{
    hide();
    // Cleared on hiding, so a later toggle does not show a stale failure.
    setNotice(QString());
}

bool ExplanationPanel::eventFilter(QObject* watched, QEvent* event)
{
    // ShortcutOverride is accepted as well, which keeps a window's own Esc shortcut from firing
    // first. Only the KeyPress closes, so one Esc closes once.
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
    placeParts();
}

void ExplanationPanel::placeParts()
{
    // Worked through for a 400 by 300 panel: the close button sits at x 340, the title is 316
    // wide, and the body starts at y 66 (12 + 48 + 6), leaving the text 222 high. A visible notice
    // pushes the text down by its wrapped height plus 6.
    m_closeButton->move(width() - Margin - CloseSize, Margin);
    m_title->setGeometry(Margin, Margin, width() - 3 * Margin - CloseSize, CloseSize);
    int top = Margin + CloseSize + Margin / 2;
    if (!m_notice->isHidden()) {
        const int w = width() - 2 * Margin;
        const int h = m_notice->heightForWidth(w);
        m_notice->setGeometry(Margin, top, w, h);
        top += h + Margin / 2;
    }
    m_text->setGeometry(Margin, top, width() - 2 * Margin, std::max(0, height() - Margin - top));
}

}  // namespace aurivel::toolkit
