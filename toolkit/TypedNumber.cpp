/*
 * Reads typed text as a number by handing its UTF-8 bytes to ParseNumber; when that gives no value
 * or NaN, it returns nothing and writes the user's reason instead, and on success it leaves
 * `reason` untouched.
 */
#include "toolkit/TypedNumber.h"

#include "text/NumberText.h"
#include "toolkit/Translation.h"

#include <QByteArray>

#include <cmath>
#include <string_view>

namespace aurivel::toolkit {

namespace {

// A typed text shortened for a message that has to fit its line.
QString Shortened(const QString& text)
{
    // A 20-character text becomes its first 11 characters plus the ellipsis, 12 in all.
    return text.size() <= 12 ? text : text.left(11) + QStringLiteral("…");
}

}  // namespace

std::optional<double> TypedNumber(const QString& text, QString& reason)
{
    const QByteArray bytes = text.toUtf8();
    const std::optional<double> value = aurivel::ParseNumber(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (value && !std::isnan(*value))
        return value;
    // Text of spaces only counts as empty here.
    reason = text.trimmed().isEmpty() ? Tr(QStringLiteral("Type a number first"))
                                      : Tr(QStringLiteral("'%1' is not a number")).arg(Shortened(text));
    return std::nullopt;
}

}  // namespace aurivel::toolkit
