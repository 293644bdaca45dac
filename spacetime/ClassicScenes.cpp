/*
 * Builds each classic scenario's SceneDescription in code from small helpers for legs, inertial
 * bodies and light signals, and maps a ClassicScenario to its scene and its English title. Each
 * call builds a fresh scene by value, and no state is shared. The figures below are in each
 * scene's own units with c = 1, so a speed is β.
 */
#include "spacetime/ClassicScenes.h"

#include <cmath>

namespace aurivel::spacetime {

namespace {

// A leg of `tau` proper time with proper acceleration `alpha`.
LegDescription LegOf(double tau, double alpha = 0.0) { return LegDescription{std::nullopt, alpha, tau}; }

// A turn to `beta`, then `tau` of inertial motion.
LegDescription TurnTo(double beta, double tau) { return LegDescription{beta, 0.0, tau}; }

// The last leg, inertial or accelerated, to the edge of the span.
LegDescription ToEdge(double alpha = 0.0) { return LegDescription{std::nullopt, alpha, std::nullopt}; }

// A body moving inertially at `beta` from `start` to the edge of the span.
BodyDescription Inertial(const char* label, const char* colour, SpacetimeEvent start, double beta,
                         bool beforeStart = false)
{
    BodyDescription b;
    b.Label = label;
    b.Colour = colour;
    b.Start = start;
    b.Beta = beta;
    b.ExistsBeforeStart = beforeStart;
    // A single ToEdge leg, with no turn and no acceleration, keeps the body at `beta` until the
    // edge of the span.
    b.Legs = {ToEdge()};
    return b;
}

SignalDescription SignalFrom(SpacetimeEvent at, LightDirection direction)
{
    // Body index -1 with proper time 0 marks a signal sent from the fixed event `at`.
    // SignalFromBody leaves the event at its default and names a body and a reading of its clock
    // instead.
    return SignalDescription{at, -1, 0.0, direction};
}

SignalDescription SignalFromBody(int body, double tau, LightDirection direction)
{
    return SignalDescription{SpacetimeEvent{}, body, tau, direction};
}

// Colours are "#rrggbb" strings. The diagram reads them with QColor and draws an unreadable one in
// dark blue.
constexpr const char* Blue = "#1f5fbf";
constexpr const char* Red = "#c0392b";
constexpr const char* Green = "#2e8b57";
constexpr const char* Brown = "#8b5a2b";
constexpr const char* Purple = "#7d3c98";

SceneDescription TwinParadox()
{
    SceneDescription s;
    s.Unit = Units{"ly", "y"};
    s.Area = Span{0.0, 10.5, -1.0, 5.0};
    BodyDescription ada = Inertial("Ada", Blue, {0.0, 0.0}, 0.0);
    ada.Flash = FlashDescription{1.0, true, true};
    BodyDescription ben;
    ben.Label = "Ben";
    ben.Colour = Red;
    ben.Beta = 0.8;
    ben.Flash = FlashDescription{1.0, true, true};
    // Ben's first leg keeps his start speed of 0.8 (γ = 5/3), so 3 years of his time are 5 in S
    // and take him 4 ly out. The turn to −0.8 brings him home at t = 10, having aged 6, inside the
    // span's 10.5.
    ben.Legs = {LegOf(3.0), TurnTo(-0.8, 3.0)};
    s.Bodies = {ada, ben};
    return s;
}

SceneDescription TwinParadoxAtOneG()
{
    SceneDescription s;
    s.Unit = Units{"ly", "y"};
    s.Area = Span{0.0, 16.0, -1.0, 7.0};
    BodyDescription ben;
    ben.Label = "Ben";
    ben.Colour = Red;
    // Accelerate, brake, accelerate back and brake, each for 2 years of proper time at 1.03 ly/y²
    // (about 1 g). Each leg ends at rapidity 2.06 and takes sinh(2.06)/1.03 ≈ 3.75 years of S
    // time, about 15 in all. Ben gets 2 × (cosh 2.06 − 1)/1.03 ≈ 5.8 ly out, so the span runs to
    // 16 and 7.
    ben.Legs = {LegOf(2.0, 1.03), LegOf(2.0, -1.03), LegOf(2.0, -1.03), LegOf(2.0, 1.03)};
    s.Bodies = {Inertial("Ada", Blue, {0.0, 0.0}, 0.0), ben};
    return s;
}

SceneDescription PoleAndBarn()
{
    SceneDescription s;
    s.Unit = Units{"m", "m"};
    s.Area = Span{-20.0, 20.0, -20.0, 30.0};
    s.Bodies = {Inertial("entrance", Brown, {0.0, 0.0}, 0.0, true), Inertial("exit", Brown, {0.0, 10.0}, 0.0, true)};
    // Read as label, start event, β and rest length: at β = √3/2, γ = 2, so the 18 m pole is 9 m
    // long in the barn frame. It fits between the doors at x = 0 and x = 10, whose events both
    // fall at ct = 0.
    s.Rods = {RodDescription{"pole", {0.0, 0.0}, std::sqrt(3.0) / 2.0, 18.0}};
    s.Events = {EventDescription{"entrance shuts", {0.0, 0.0}}, EventDescription{"exit opens", {0.0, 10.0}}};
    return s;
}

SceneDescription LightClock()
{
    SceneDescription s;
    s.Unit = Units{"ls", "s"};
    s.Area = Span{0.0, 6.0, -0.5, 6.0};
    BodyDescription restLower = Inertial("rest clock, lower mirror", Blue, {0.0, 0.0}, 0.0);
    BodyDescription restUpper = Inertial("rest clock, upper mirror", Blue, {0.0, 1.0}, 0.0);
    BodyDescription movingRear = Inertial("moving clock, rear mirror", Red, {0.0, 2.0}, 0.6);
    // Both moving mirrors go at β = 0.6 (γ = 1.25) and stand 0.8 ls apart in S, which is 1 ls at
    // rest.
    BodyDescription movingFront = Inertial("moving clock, front mirror", Red, {0.0, 2.8}, 0.6);
    for (BodyDescription* mirror : {&restLower, &restUpper, &movingRear, &movingFront})
        mirror->Mirror = true;
    s.Bodies = {restLower, restUpper, movingRear, movingFront};
    s.Signals = {SignalFrom({0.0, 0.0}, LightDirection::PositiveX), SignalFrom({0.0, 2.0}, LightDirection::PositiveX)};
    return s;
}

SceneDescription LightningAndTrain()
{
    SceneDescription s;
    s.Unit = Units{"ls", "s"};
    s.Area = Span{-1.0, 11.0, -6.0, 8.0};
    // At β = 0.6 the 10 ls train is 8 ls long in S, running from −4 to 4 at ct = 0, so the two
    // strikes below fall on its ends.
    s.Rods = {RodDescription{"train", {0.0, -4.0}, 0.6, 10.0}};
    s.Bodies = {Inertial("platform observer", Blue, {0.0, 0.0}, 0.0, true),
                Inertial("train observer", Red, {0.0, 0.0}, 0.6, true)};
    s.Events = {EventDescription{"rear strike", {0.0, -4.0}}, EventDescription{"front strike", {0.0, 4.0}}};
    // Each strike sends light both ways, so that it reaches both observers.
    for (const EventDescription& strike : s.Events) {
        s.Signals.push_back(SignalFrom(strike.At, LightDirection::PositiveX));
        s.Signals.push_back(SignalFrom(strike.At, LightDirection::NegativeX));
    }
    return s;
}

SceneDescription Muons()
{
    SceneDescription s;
    s.Unit = Units{"light-µs", "µs"};
    s.Area = Span{0.0, 55.0, 0.0, 55.0};
    // Starting 50 light-µs up at β = −0.995 (γ ≈ 10), the muon lands after about 50.3 µs of S time
    // but only about 5 µs of its own.
    BodyDescription muon = Inertial("muon", Purple, {0.0, 50.0}, -0.995);
    // A tick every 2.2 µs, the muon's mean lifetime, so its clock shows two ticks before it lands.
    muon.Tick = 2.2;
    s.Bodies = {muon};
    return s;
}

SceneDescription AddingVelocities()
{
    SceneDescription s;
    s.Unit = Units{"ly", "y"};
    s.Area = Span{0.0, 6.0, -1.0, 5.0};
    // Rocket B leaves rocket A's worldline at ct 1.25, x 0.75 (0.75/1.25 = 0.6). Its speed of
    // 15/17 = (0.6 + 0.6)/(1 + 0.36) adds 0.6 relative to A to A's 0.6 relative to Earth.
    s.Bodies = {Inertial("Earth", Blue, {0.0, 0.0}, 0.0), Inertial("rocket A", Red, {0.0, 0.0}, 0.6),
                Inertial("rocket B", Green, {1.25, 0.75}, 15.0 / 17.0)};
    return s;
}

SceneDescription RadarAndKFactor()
{
    SceneDescription s;
    s.Unit = Units{"ly", "y"};
    s.Area = Span{0.0, 12.5, -1.0, 8.0};
    BodyDescription ada = Inertial("Ada", Blue, {0.0, 0.0}, 0.0);
    ada.Flash = FlashDescription{1.0, true, false};
    BodyDescription bob = Inertial("Bob", Red, {0.0, 0.0}, 0.6);
    // Bob at 0.6 reflects Ada's flashes: k = √(1.6/0.4) = 2, so a flash Ada sends at t comes back
    // to her at k²t = 4t.
    bob.Mirror = true;
    s.Bodies = {ada, bob};
    return s;
}

SceneDescription Causality()
{
    SceneDescription s;
    s.Unit = Units{"ly", "y"};
    s.Area = Span{-4.0, 4.0, -4.0, 4.0};
    // Seen from O, A (ct 3, x 1) lies inside its light cone, B (ct 1, x 3) lies outside it and C
    // (ct 2, x 2) lies on it.
    s.Events = {EventDescription{"O", {0.0, 0.0}}, EventDescription{"A", {3.0, 1.0}},
                EventDescription{"B", {1.0, 3.0}}, EventDescription{"C", {2.0, 2.0}}};
    return s;
}

SceneDescription AcceleratingRocketHorizon()
{
    SceneDescription s;
    s.Unit = Units{"ly", "y"};
    s.Area = Span{-4.0, 4.0, -1.0, 5.0};
    BodyDescription rocket;
    rocket.Label = "rocket";
    rocket.Colour = Red;
    // (−sinh 2, cosh 2) and −tanh 2 correctly rounded, written out: a maths
    // library's sinh 2 may be one unit in the last place off, and the scene
    // must be the same whichever library or compiler evaluates it.
    rocket.Start = SpacetimeEvent{-3.6268604078470186, 3.7621956910836314};
    rocket.Beta = -0.9640275800758169;
    // With proper acceleration 1 from (ct, x) = (−sinh 2, cosh 2), the rocket follows x² − (ct)² =
    // 1, nearest the observer at ct = 0, and the light line x = ct is its horizon.
    rocket.Legs = {ToEdge(1.0)};
    s.Bodies = {Inertial("observer", Blue, {0.0, 0.0}, 0.0, true), rocket};
    // The observer's light sent at proper time −0.5 meets the rocket where (ct + 0.5)² = 1 +
    // (ct)², at ct = 0.75, x = 1.25. Light sent at +0.5 runs along x = ct − 0.5, parallel to the
    // horizon, and never reaches it.
    s.Signals = {SignalFromBody(0, -0.5, LightDirection::PositiveX), SignalFromBody(0, 0.5, LightDirection::PositiveX)};
    return s;
}

}  // namespace

const char* ClassicScenarioTitle(ClassicScenario scenario)
{
    switch (scenario) {
    case ClassicScenario::TwinParadox:
        return "Twin paradox";
    case ClassicScenario::TwinParadoxAtOneG:
        return "Twin paradox at 1 g";
    case ClassicScenario::PoleAndBarn:
        return "Pole and barn";
    case ClassicScenario::LightClock:
        return "Light clock along the motion";
    case ClassicScenario::LightningAndTrain:
        return "Lightning and the train";
    case ClassicScenario::Muons:
        return "Muons reach the ground";
    case ClassicScenario::AddingVelocities:
        return "Adding velocities";
    case ClassicScenario::RadarAndKFactor:
        return "Radar and the k-factor";
    case ClassicScenario::Causality:
        return "Causality";
    case ClassicScenario::AcceleratingRocketHorizon:
        // This case breaks to the return below, so every path returns a title, and a value outside
        // the enumerators gets this one.
        break;
    }
    return "The horizon of an accelerating rocket";
}

SceneDescription ClassicScene(ClassicScenario scenario)
{
    switch (scenario) {
    case ClassicScenario::TwinParadox:
        return TwinParadox();
    case ClassicScenario::TwinParadoxAtOneG:
        return TwinParadoxAtOneG();
    case ClassicScenario::PoleAndBarn:
        return PoleAndBarn();
    case ClassicScenario::LightClock:
        return LightClock();
    case ClassicScenario::LightningAndTrain:
        return LightningAndTrain();
    case ClassicScenario::Muons:
        return Muons();
    case ClassicScenario::AddingVelocities:
        return AddingVelocities();
    case ClassicScenario::RadarAndKFactor:
        return RadarAndKFactor();
    case ClassicScenario::Causality:
        return Causality();
    case ClassicScenario::AcceleratingRocketHorizon:
        // As in the titles, a value outside the enumerators falls through to the horizon scene.
        break;
    }
    return AcceleratingRocketHorizon();
}

}  // namespace aurivel::spacetime
