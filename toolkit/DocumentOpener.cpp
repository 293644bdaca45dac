#include "toolkit/DocumentOpener.h"

#include "Settings.h"

#include <QDesktopServices>

namespace aurivel {

namespace {
toolkit::CheckedUrlOpener& currentOpener()
{
    static toolkit::CheckedUrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

// An opener without an answer, seen as one that always takes the address;
// handed back as it was given, so that restoring it restores it exactly.
struct AlwaysTaken {
    toolkit::UrlOpener opener;
    bool operator()(const QUrl& url) const
    {
        if (opener)
            opener(url);
        return true;
    }
};

// A checked opener handed out where an unchecked one is asked for.
struct AnswerIgnored {
    toolkit::CheckedUrlOpener opener;
    void operator()(const QUrl& url) const
    {
        if (opener)
            opener(url);
    }
};
}  // namespace

QString WebsiteBaseAddress() { return QString::fromUtf8(settings::WebsiteBaseAddress); }

QUrl WebDocumentAddress(const QString& path)
{
    const QUrl url(WebsiteBaseAddress() + path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return QUrl();
    return url;
}

bool OpenWebDocument(const QString& path)
{
    const QUrl url = WebDocumentAddress(path);
    if (url.isEmpty())
        return false;
    const auto& opener = currentOpener();
    return opener && opener(url);
}

toolkit::UrlOpener toolkit::setUrlOpener(UrlOpener opener)
{
    CheckedUrlOpener previous = setCheckedUrlOpener(AlwaysTaken{std::move(opener)});
    if (const auto* plain = previous.target<AlwaysTaken>())
        return plain->opener;
    return AnswerIgnored{std::move(previous)};
}

toolkit::CheckedUrlOpener toolkit::setCheckedUrlOpener(CheckedUrlOpener opener)
{
    if (const auto* plain = opener.target<AnswerIgnored>())
        opener = plain->opener;
    CheckedUrlOpener previous = std::move(currentOpener());
    currentOpener() = std::move(opener);
    return previous;
}

}  // namespace aurivel
