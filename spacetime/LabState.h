// The spacetime lab's state as a lesson file holds it: the scene (units,
// span, events, bodies, rods, signals), the frame it is viewed from, the now
// time, the toggles shown and the frame the lattice of clocks rests in. Reading checks every value before anything is
// used and names the key of the first bad one ("bodies[1].legs[0].tau");
// writing gives the JSON that reads back to the same state.
#pragma once

#include "lessons/LessonFile.h"
#include "spacetime/Scene.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace aurivel::spacetime {

struct LabState {
    SceneDescription Scene;
    FrameChoice View;
    // The now time in the viewing frame (a body's proper time when viewing
    // from its rest frame); none keeps the screen's choice.
    std::optional<double> Time;
    // The toggles shown, by name (LabToggleNames).
    QStringList Show;
    // The lattice of clocks is at rest in the viewing frame, else in S.
    bool LatticeInView = false;
};

// The names of the lab's toggles, in the order of the screen's Show box.
QStringList LabToggleNames();

// The keys a lab state may hold, for the lesson reader.
std::vector<lessons::StateKey> LabStateKeys();

// The state in `object`, or none and in `error` the key and why. Keys left
// out keep their defaults (an empty scene seen from S).
std::optional<LabState> ReadLabState(const QJsonObject& object, QString& error);

// The JSON of a state, as ReadLabState reads it back.
QJsonObject LabStateJson(const LabState& state);

}  // namespace aurivel::spacetime
