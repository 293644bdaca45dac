// Opening documents and pages of the author's website in the user's browser.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace aurivel {

// Scheme and host of the author's website, without a trailing slash.
QString WebsiteBaseAddress();

// Hands WebsiteBaseAddress() + path to the desktop's default handler and
// returns at once; the outcome is not reported. Only http and https
// addresses are ever handed over; anything else is dropped silently.
void OpenWebDocument(const QString& path);

namespace toolkit {
// The function that hands an address to the desktop (QDesktopServices::openUrl
// by default). Tests replace it to see the address instead of opening it.
using UrlOpener = std::function<void(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);  // returns the previous one
}  // namespace toolkit

}  // namespace aurivel
