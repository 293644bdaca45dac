// AURIVEL_SOAK_SCALE (a fraction, default 1) shortens the repeated parts of
// the long tests for slow builds such as the sanitizer build; the Release
// run keeps the full counts.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace aurivel::testing {

inline double SoakScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("AURIVEL_SOAK_SCALE").toDouble(&ok);
    return ok && scale > 0 && scale < 1 ? scale : 1.0;
}

// A count at the scale, at least 1.
inline int Scaled(int count) { return std::max(1, static_cast<int>(std::lround(count * SoakScale()))); }

}  // namespace aurivel::testing
