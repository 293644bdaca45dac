#include "lorentz/uSRLorentztransformations.h"

TFrameLorentztransformations::TFrameLorentztransformations(QObject* owner) : SimulationFrame(owner, QSize(1445, 804))
{
    setObjectName(QStringLiteral("TFrameLorentztransformations"));
    FrameResized();
}

void TFrameLorentztransformations::FrameResized() {}
