#pragma once

#include "toolkit/SimulationFrame.h"

class TFrameLorentztransformations : public aurivel::toolkit::SimulationFrame {
    Q_OBJECT

public:
    explicit TFrameLorentztransformations(QObject* owner);

public slots:
    void FrameResized() override;
};
