#pragma once

#include "toolkit/SimulationFrame.h"

class TFrameRelativisticMomentum : public aurivel::toolkit::SimulationFrame {
    Q_OBJECT

public:
    explicit TFrameRelativisticMomentum(QObject* owner);

public slots:
    void FrameResized() override;
};
