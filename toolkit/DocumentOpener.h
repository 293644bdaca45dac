// Opening documents and pages of the author's website in the user's browser.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace aurivel {

// Scheme and host of the author's website, without a trailing slash.
QString WebsiteBaseAddress();

// WebsiteBaseAddress() + path as an address to open; empty (invalid) unless
// it is an http or https address with a host.
QUrl WebDocumentAddress(const QString& path);

// Hands WebsiteBaseAddress() + path to the desktop's default handler and
// returns at once. Only http and https addresses are ever handed over;
// false when the address is not one or the desktop would not take it (no
// handler to start). Whether a browser then shows it is not known here.
bool OpenWebDocument(const QString& path);

namespace toolkit {
// The function that hands an address to the desktop (QDesktopServices::openUrl
// by default). Tests replace it to see the address instead of opening it.
using UrlOpener = std::function<void(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);  // returns the previous one
// The same with the desktop's answer: false when the address was not taken.
using CheckedUrlOpener = std::function<bool(const QUrl&)>;
CheckedUrlOpener setCheckedUrlOpener(CheckedUrlOpener opener);  // returns the previous one
}  // namespace toolkit

}  // namespace aurivel
