// The ten classic scenarios of the spacetime lab as scene descriptions.
//
// Each is built exactly as a lesson file states it (units, span, bodies,
// rods, signals and events; a scenario's note and the frame it is first seen
// from belong to the lesson), so that a lesson read from a file can be
// compared with the scene here and the figures a scenario teaches can be
// checked on the scene itself.
#pragma once

#include "spacetime/Scene.h"

#include <array>

namespace aurivel::spacetime {

enum class ClassicScenario {
    TwinParadox,
    TwinParadoxAtOneG,
    PoleAndBarn,
    LightClock,
    LightningAndTrain,
    Muons,
    AddingVelocities,
    RadarAndKFactor,
    Causality,
    AcceleratingRocketHorizon,
};

// Every scenario, in the order of the scenario choice.
inline constexpr std::array<ClassicScenario, 10> ClassicScenarios{
    ClassicScenario::TwinParadox,       ClassicScenario::TwinParadoxAtOneG, ClassicScenario::PoleAndBarn,
    ClassicScenario::LightClock,        ClassicScenario::LightningAndTrain, ClassicScenario::Muons,
    ClassicScenario::AddingVelocities,  ClassicScenario::RadarAndKFactor,   ClassicScenario::Causality,
    ClassicScenario::AcceleratingRocketHorizon};

// The scenario's English title, the key of its translations.
const char* ClassicScenarioTitle(ClassicScenario scenario);

// The scenario's scene.
SceneDescription ClassicScene(ClassicScenario scenario);

}  // namespace aurivel::spacetime
