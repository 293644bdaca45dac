#include "momentum/uSRRelativisticMomentum.h"

TFrameRelativisticMomentum::TFrameRelativisticMomentum(QObject* owner) : SimulationFrame(owner, QSize(1256, 733))
{
    setObjectName(QStringLiteral("TFrameRelativisticMomentum"));
    FrameResized();
}

void TFrameRelativisticMomentum::FrameResized() {}
