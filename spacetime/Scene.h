// Scenes of the spacetime lab: events, bodies, rods and light signals in one
// space dimension, seen from any frame.
//
// Units as in spacetime/Worldline.h: c = 1, t stands for ct, t and x share
// the scene's length unit and every proper time is in its time unit (the
// scene names the pair, "ly" and "y" for example). A scene is written as a
// SceneDescription, the values a user types or a lesson file holds (beta,
// durations, lengths); BuildScene checks it and solves it once: each body's
// legs in S with the rapidity as their state, the path of every light signal
// through its reflections and every reception. Everything a screen shows at
// a time of a viewing frame is then one closed-form call away. Bad values are
// refused with a reason and never computed with.
#pragma once

#include "spacetime/Worldline.h"

#include <optional>
#include <string>
#include <vector>

namespace aurivel::spacetime {

// Why a value or a scene was refused.
enum class Refusal {
    None,
    NotFinite,
    NotSlowerThanLight,
    DurationNotPositive,
    TickNotPositive,
    FlashIntervalNotPositive,
    LengthNotPositive,
    RapidityBeyondLimit,
    EmptySpan,
    NoLegs,
    EdgeLegNotLast,
    NoFlashDirection,
    TooManyTicks,
    UnknownBody,
    UnknownRod,
    NotOnBody,
};

// The English sentence for a refusal, the key of its translations.
const char* RefusalText(Refusal reason);

// A refusal and where it was found: the object's label (empty for the span)
// and the leg's index counted from 0 (-1 when not a leg's value).
struct SceneRefusal {
    Refusal Reason = Refusal::None;
    std::string Object;
    int Leg = -1;
};

// A value, or the refusal that stands in its place.
template <typename T>
struct Checked {
    std::optional<T> Value;
    SceneRefusal Refused;
};

// NotFinite for NaN or an infinity, NotSlowerThanLight for |beta| >= 1,
// RapidityBeyondLimit when artanh beta exceeds RapidityLimit, else None.
Refusal CheckVelocity(double beta);

// NotFinite, `whenNotPositive` for a value <= 0, else None: the rule for
// durations, ticks, flash intervals and lengths.
Refusal CheckPositive(double value, Refusal whenNotPositive);

// Two events are the same when both coordinates are equal.
bool SameEvent(const SpacetimeEvent& a, const SpacetimeEvent& b);

// The names of the scene's length and time units.
struct Units {
    std::string Length = "ly";
    std::string Time = "y";
    bool operator==(const Units&) const = default;
};

// The rectangle of S the scene is about.
struct Span {
    double TMin = 0.0;
    double TMax = 10.0;
    double XMin = -5.0;
    double XMax = 5.0;
    bool operator==(const Span&) const = default;
};

// A labelled event, in S.
struct EventDescription {
    std::string Label;
    SpacetimeEvent At;
    bool operator==(const EventDescription& other) const;
};

// A leg of a body as typed: an optional instantaneous turn to a new velocity
// (beta in S), then a constant proper acceleration for a proper duration;
// without a duration the leg runs to the edge of the span (the last leg only).
struct LegDescription {
    std::optional<double> TurnBeta;
    double Acceleration = 0.0;
    std::optional<double> ProperDuration;
    bool operator==(const LegDescription&) const = default;
};

// Light signals a body emits at its proper times k Every, k = 1, 2, ...
struct FlashDescription {
    double Every = 1.0;
    bool TowardsPositiveX = true;
    bool TowardsNegativeX = true;
    bool operator==(const FlashDescription&) const = default;
};

// An observer, a rocket, a planet, a particle or a mirror: its clock reads 0
// at Start, where it moves at Beta; it may exist before its start (the first
// leg extended backwards at Beta to the edge of the span).
struct BodyDescription {
    std::string Label;
    std::string Colour;
    SpacetimeEvent Start;
    double Beta = 0.0;
    bool ExistsBeforeStart = false;
    double Tick = 1.0;
    std::optional<FlashDescription> Flash;
    bool Mirror = false;
    bool Absorber = false;
    std::vector<LegDescription> Legs;
    bool operator==(const BodyDescription& other) const;
};

// A rod moving inertially at Beta with proper length Length; Start is an
// event of its -x end, and the rod exists over the whole span.
struct RodDescription {
    std::string Label;
    SpacetimeEvent Start;
    double Beta = 0.0;
    double Length = 1.0;
    bool operator==(const RodDescription& other) const;
};

// A light signal emitted at the event From, or, when FromBody names a body
// (its index, >= 0), by that body at its proper time FromProperTime.
struct SignalDescription {
    SpacetimeEvent From;
    int FromBody = -1;
    double FromProperTime = 0.0;
    LightDirection Direction = LightDirection::PositiveX;
    bool operator==(const SignalDescription& other) const;
};

// Everything a scene is made of, as a user or a lesson gives it.
struct SceneDescription {
    Units Unit;
    Span Area;
    std::vector<EventDescription> Events;
    std::vector<BodyDescription> Bodies;
    std::vector<RodDescription> Rods;
    std::vector<SignalDescription> Signals;
    bool operator==(const SceneDescription&) const = default;
};

// A leg of a solved body, with the body's clock reading at its start.
struct BodyLeg {
    Leg Path;
    double StartProperTime = 0.0;
};

// A solved body: its legs in time order (the backward extension first when
// it exists before its start); between its first and its last event it has
// a clock reading, outside them it does not exist.
struct Body {
    std::string Label;
    std::string Colour;
    SpacetimeEvent StartEvent;
    std::vector<BodyLeg> Legs;
    double Tick = 1.0;
    std::optional<FlashDescription> Flash;
    bool Mirror = false;
    bool Absorber = false;
    bool ExistsBeforeStart = false;
};

// A solved rod: its rapidity is the state, beta = tanh Rapidity.
struct Rod {
    std::string Label;
    SpacetimeEvent Start;
    double Rapidity = 0.0;
    double ProperLength = 1.0;
};

// A straight piece of a light signal from one event to a later one.
struct SignalPiece {
    SpacetimeEvent From;
    SpacetimeEvent To;
    LightDirection Direction = LightDirection::PositiveX;
};

// How a signal's last piece ends.
enum class SignalEnd { SpanEdge, Absorbed, ReflectionLimit };

// A light signal's whole path: one piece, then one more after each
// reflection. SourceBody is the emitting body (-1 for a signal from an
// event), SourceProperTime its clock reading at the emission.
struct Signal {
    int SourceBody = -1;
    double SourceProperTime = 0.0;
    std::vector<SignalPiece> Pieces;
    SignalEnd End = SignalEnd::SpanEdge;
};

// A signal met by a body: where, and the body's clock reading there.
struct Reception {
    int SignalIndex = 0;
    int PieceIndex = 0;
    int BodyIndex = 0;
    SpacetimeEvent At;
    double ProperTime = 0.0;
};

// A scene solved in S. Signals hold the described signals first, in their
// order, then each body's flashes in the order of bodies and proper times
// (towards +x before towards -x); receptions are in the order of signals,
// pieces and time.
struct Scene {
    Units Unit;
    Span Area;
    std::vector<EventDescription> Events;
    std::vector<Body> Bodies;
    std::vector<Rod> Rods;
    std::vector<Signal> Signals;
    std::vector<Reception> Receptions;
};

// A signal turns back at most this often, then ends at the next mirror.
inline constexpr int MaximumReflections = 100;

// A body may have at most this many clock ticks and flashes.
inline constexpr int MaximumTicks = 10000;

// Checks a description and solves it, or names the first bad value.
Checked<Scene> BuildScene(const SceneDescription& description);

// The proper time a leg runs from its start until the worldline leaves the
// span: reaches t = TMax, or reaches x = XMax moving towards +x or x = XMin
// moving towards -x; 0 when it starts after TMax.
double ProperTimeToSpanEdge(const Leg& leg, const Span& span);

// The body's clock readings at its first and its last event.
double FirstProperTime(const Body& body);
double LastProperTime(const Body& body);

// At an instantaneous turn a proper time has two legs: the one that ends
// there or the one that starts there.
enum class AtTurn { Before, After };

// The proper times of the body's instantaneous turns, where its rapidity
// (and with it its rest frame) jumps, in order.
std::vector<double> TurnProperTimes(const Body& body);

// The body's event in S at its proper time tau, none where it does not exist.
std::optional<SpacetimeEvent> BodyEventAt(const Body& body, double tau);

// The body's rapidity in S at its proper time tau (at a turn the side's),
// none where it does not exist.
std::optional<double> BodyRapidityAt(const Body& body, double tau, AtTurn side = AtTurn::After);

// The body's clock reading at an event of S on its worldline, none when the
// event is not on it (to 1e-9 of the coordinates' size).
std::optional<double> ProperTimeOfEventOnBody(const Body& body, const SpacetimeEvent& event);

// The proper time from event a to event b along the body, when both lie on it.
std::optional<double> ProperTimeBetweenOnBody(const Body& body, const SpacetimeEvent& a, const SpacetimeEvent& b);

// The body's rest frame at its proper time tau: its rapidity there (at a
// turn the side's: the frame truly jumps) and its event there as origin; for
// an accelerated body the momentarily co-moving frame.
std::optional<Frame> RestFrameOfBody(const Body& body, double tau, AtTurn side = AtTurn::After);

// A rod's rest frame: its rapidity, the origin at its start event.
Frame RestFrameOfRod(const Rod& rod);

// The frames a scene can be viewed from.
enum class FrameKind { S, Moving, RodRest, BodyRest };

// A viewing frame as a user chooses it: S; S' moving at Beta with S's
// origin; the rest frame of rod Index; the rest frame of body Index at its
// proper time ProperTime (at a turn the side's).
struct FrameChoice {
    FrameKind Kind = FrameKind::S;
    double Beta = 0.0;
    int Index = -1;
    double ProperTime = 0.0;
    AtTurn Side = AtTurn::After;
    bool operator==(const FrameChoice&) const = default;
};

// The frame a choice names in the scene, or why it cannot be had: a bad
// beta, no such rod or body, a proper time at which the body does not exist.
Checked<Frame> ResolveFrame(const Scene& scene, const FrameChoice& choice);

// A body at the time T of a viewing frame: its event and rapidity in that
// frame, its velocity tanh(phi - psi) and gamma cosh(phi - psi) there, its
// clock reading.
struct BodyNow {
    SpacetimeEvent At;
    double ProperTime = 0.0;
    double Rapidity = 0.0;
    double Velocity = 0.0;
    double Gamma = 1.0;
};

// Where the body is at the time T of `view` and what its clock reads, solved
// in closed form; none when it does not exist then (before its start, after
// its last event). BodyAt(clock, frame, 0) is the clock's reading on the line
// of simultaneity of `frame` through its origin.
std::optional<BodyNow> BodyAt(const Body& body, const Frame& view, double T);

// A tick of a body's clock, in S.
struct ClockTick {
    double ProperTime = 0.0;
    SpacetimeEvent At;
};

// The ticks of the body's clock at every multiple of its Tick while it exists
// (negative ones before its start, none beyond MaximumTicks).
std::vector<ClockTick> ClockTicks(const Body& body);

// A rod's +x end at the rod's start event, simultaneous with it in the rod's
// rest frame: (t + l sinh phi, x + l cosh phi).
SpacetimeEvent RodFarEndStart(const Rod& rod);

// A rod at the time T of a viewing frame: its ends; XPlus - XMinus is its
// length in that frame, the proper length over cosh(phi - psi).
struct RodNow {
    double XMinus = 0.0;
    double XPlus = 0.0;
};
RodNow RodAt(const Rod& rod, const Frame& view, double T);

// Where a signal is at the time T of a viewing frame (the event in that
// frame), none before its emission or after its end.
std::optional<SpacetimeEvent> SignalAt(const Signal& signal, const Frame& view, double T);

// Where a body meets a straight piece of signal: the event and its clock
// reading. The root counts from the piece's first event (inclusive) to its
// last; a meeting exactly at a turn or at the body's last event is found once.
struct Meeting {
    SpacetimeEvent At;
    double ProperTime = 0.0;
};
std::optional<Meeting> MeetingOfPieceWithBody(const Body& body, const SignalPiece& piece);

// The interval between two events given in S, seen in a viewing frame: dt,
// dx there, ds^2 from them and the kind decided in S.
struct IntervalReadout {
    double Dt = 0.0;
    double Dx = 0.0;
    double IntervalSquared = 0.0;
    lorentz::IntervalKind Kind = lorentz::IntervalKind::LightLike;
};
IntervalReadout IntervalIn(const Frame& view, const SpacetimeEvent& a, const SpacetimeEvent& b);

// A line of simultaneity in a viewing frame: an event on it and its slope dt/dx.
struct SimultaneityLine {
    SpacetimeEvent Through;
    double Slope = 0.0;
};

// The line of simultaneity of a frame of rapidity frameRapidity through the
// S event `through`, in the viewing frame.
SimultaneityLine LineOfSimultaneity(double frameRapidity, const SpacetimeEvent& through, const Frame& view);

// What an observer sees of another body: the event (in S) where that body's
// worldline crosses the observer's past light cone, the clock reading seen
// there, and the rate at which the seen clock runs against the observer's
// own: e^(phi_seen - phi_observer) for a body seen towards -x,
// e^(phi_observer - phi_seen) towards +x.
struct SeenClock {
    int BodyIndex = 0;
    SpacetimeEvent At;
    double ProperTime = 0.0;
    double Rate = 1.0;
};

// What the observer (a body index) sees at its proper time tau: one entry per
// other body whose worldline crosses its past light cone, in body order. At a
// turn the observer's rapidity on `side` gives the rate.
std::vector<SeenClock> WhatBodySees(const Scene& scene, int observer, double tau, AtTurn side = AtTurn::After);

// A clock of a lattice at rest in a frame, at the time T of a viewing frame:
// its index k (it stands at x = k of its own frame), its position in the
// viewing frame and its reading, the time of its own frame.
struct LatticeClock {
    int Index = 0;
    double X = 0.0;
    double Reading = 0.0;
};

// A lattice of clocks at rest in `lattice`, one per unit of its length, each
// synchronised in it, at the time T of `view`, from xMin to xMax of the view:
// they stand 1/gamma apart, and the one further along the lattice's direction
// of motion reads beta less. At most MaximumTicks clocks, from xMin on.
std::vector<LatticeClock> ClockLattice(const Frame& lattice, const Frame& view, double T, double xMin, double xMax);

// The times of a viewing frame the span covers: its corners' earliest and
// latest, the range of the time slider.
struct TimeRange {
    double Min = 0.0;
    double Max = 0.0;
};
TimeRange SpanTimesIn(const Span& span, const Frame& view);

// The whole scene in the coordinates of `frame`: events, legs, rods, signal
// pieces and receptions transformed; every rapidity lowered by the frame's,
// proper times, accelerations and lengths kept. The span stays S's.
Scene SceneInFrame(const Scene& scene, const Frame& frame);

}  // namespace aurivel::spacetime
