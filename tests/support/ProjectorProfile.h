// The projector profile switched on or off for one test, and back to the
// designed look when the test ends, passed or failed.
#pragma once

#include "toolkit/DisplayProfile.h"

#include <QScopeGuard>

[[nodiscard]] inline auto ProjectorProfileFor(bool on)
{
    aurivel::toolkit::DisplayProfile::instance().setProjector(on);
    return qScopeGuard([] { aurivel::toolkit::DisplayProfile::instance().setProjector(false); });
}
