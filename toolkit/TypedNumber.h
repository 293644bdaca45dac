// The number a typed text stands for, with the reason for the user when it
// stands for none. A screen's typed values (TypedEntry) all read their text
// through this, so that the same text gets the same answer everywhere.
#pragma once

#include <QString>

#include <optional>

namespace aurivel::toolkit {

// The number `text` stands for (as aurivel::ParseNumber reads it), or none
// and in `reason` why: "Type a number first" for an empty text, "'…' is not
// a number" otherwise (a long text shortened to fit a message line).
std::optional<double> TypedNumber(const QString& text, QString& reason);

}  // namespace aurivel::toolkit
