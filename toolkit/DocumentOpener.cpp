#include "toolkit/DocumentOpener.h"

#include "Settings.h"

#include <QDesktopServices>

namespace aurivel {

namespace {
toolkit::UrlOpener& currentOpener()
{
    static toolkit::UrlOpener opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}
}  // namespace

QString WebsiteBaseAddress() { return QString::fromUtf8(settings::WebsiteBaseAddress); }

void OpenWebDocument(const QString& path)
{
    const QUrl url(WebsiteBaseAddress() + path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return;
    if (const auto& opener = currentOpener())
        opener(url);
}

toolkit::UrlOpener toolkit::setUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(currentOpener());
    currentOpener() = std::move(opener);
    return previous;
}

}  // namespace aurivel
