/*
 * Builds a checked scene from its description and answers questions about it as seen from any
 * frame. BuildScene checks the span, builds each body leg by leg, each leg starting where and at
 * the proper time the last one ended, then builds rods, gathers emissions from listed signals and
 * from the bodies' flashes, and traces each one past mirrors and absorbers, recording where bodies
 * receive it. Building stops at the first bad value and returns a refusal naming the object's
 * label and, for a leg, its index. The queries take a built scene and a Frame and move coordinates
 * with ToFrame or LegInFrame. Their tolerances grow with the size of the numbers.
 */
#include "spacetime/Scene.h"

#include <algorithm>
#include <cmath>

namespace aurivel::spacetime {

namespace {

// Closed forms put an event that lies exactly on a worldline or a light line
// there to a few units in the last place; comparisons of events and of
// proper times allow this share of the numbers' size.
constexpr double Closeness = 1e-10;

// Grows with the event's coordinates: near the origin it is 1e-10, and for (ct 100, x -50) it is
// 1e-10 × 151 = 1.51e-8.
double EventTolerance(const SpacetimeEvent& e) { return Closeness * (1.0 + std::abs(e.Ct) + std::abs(e.X)); }

// Stays at 1e-10 for durations up to 1 and grows in proportion above that; a duration of 250
// allows 2.5e-8.
double DurationTolerance(double duration) { return Closeness * std::max(1.0, duration); }

// A NaN or infinite coordinate in either place makes this false.
bool Finite(const SpacetimeEvent& e) { return std::isfinite(e.Ct) && std::isfinite(e.X); }

// A leg of -1 means the refusal concerns the whole object rather than one of its legs.
SceneRefusal Refuse(Refusal reason, const std::string& object, int leg = -1)
{
    return SceneRefusal{reason, object, leg};
}

// The body's legs holding proper time tau, first the one that ends there.
const BodyLeg* LegAt(const Body& body, double tau, AtTurn side)
{
    // Every leg is tested. Before returns the first match, which is the leg ending at a turn.
    // After keeps overwriting `found`, so it returns the last match, which is the leg starting
    // there. With legs over [0,2] and [2,5], tau = 2 gives the first leg for Before and the second
    // for After. A tau outside every leg gives null.
    const BodyLeg* found = nullptr;
    for (const BodyLeg& leg : body.Legs) {
        const double tolerance = DurationTolerance(leg.Path.ProperDuration);
        const double s = tau - leg.StartProperTime;
        // The slack lets a proper time a few units in the last place past a leg's end still land
        // on that leg.
        if (s >= -tolerance && s <= leg.Path.ProperDuration + tolerance) {
            if (side == AtTurn::Before)
                return &leg;
            found = &leg;
        }
    }
    return found;
}

// Clamping keeps a tau accepted through LegAt's slack from evaluating the path beyond either end.
double ClampedProperTime(const BodyLeg& leg, double tau)
{
    return std::clamp(tau - leg.StartProperTime, 0.0, leg.Path.ProperDuration);
}

// The proper time of the first crossing of x = edge moving outwards, none
// when it starts beyond it or never leaves there.
std::optional<double> ProperTimeLeavingAt(const Leg& leg, double edge, double outwards)
{
    // `outwards` is +1 for the right edge and -1 for the left. A positive product means the start
    // lies strictly beyond the edge: edge 10, start x 12, outwards +1 gives 2 > 0, so none. A
    // start exactly on the edge goes on.
    if ((leg.Start.X - edge) * outwards > 0.0)
        return std::nullopt;
    const std::optional<double> s = ProperTimeAtPosition(leg, edge);
    // A leg that reaches the edge while moving inwards, or at rest there, does not leave through
    // it.
    if (!s || RapidityAtProperTime(leg, *s) * outwards <= 0.0)
        return std::nullopt;
    return s;
}

// The inertial leg from where a body's start line enters the span up to its
// start, for a body that exists before its start.
std::optional<Leg> BackwardExtension(const SpacetimeEvent& start, double rapidity, const Span& span)
{
    // Per unit of proper time an inertial body moves sinh(rapidity) in x and cosh(rapidity) in ct.
    // `back` starts as the proper time since it crossed TMin. It is cut where it would have
    // crossed the x edge behind it. For a start at (5, 2), rapidity 0 and TMin 0, `back` is 5 and
    // the extension runs from (0, 2).
    const double b = std::sinh(rapidity);
    double back = (start.Ct - span.TMin) / std::cosh(rapidity);
    if (b > 0.0 && start.X >= span.XMin)
        back = std::min(back, (start.X - span.XMin) / b);
    if (b < 0.0 && start.X <= span.XMax)
        back = std::min(back, (start.X - span.XMax) / b);
    // A start on or before TMin gives a `back` of zero or less and so no extension; the negated
    // test also turns away NaN.
    if (!(back > 0.0))
        return std::nullopt;
    // Steps back from the start along an unaccelerated leg; the extension found this way ends
    // exactly at the start.
    const Leg toStart{start, rapidity, 0.0, 0.0};
    return Leg{EventAtProperTime(toStart, -back), rapidity, 0.0, back};
}

// The checks run in a fixed order: start, velocity, tick, flash settings, then legs. The refusal
// therefore names the first of these that fails.
Checked<Body> BuildBody(const BodyDescription& d, const Span& span)
{
    Checked<Body> result;
    if (!Finite(d.Start))
        return {std::nullopt, Refuse(Refusal::NotFinite, d.Label)};
    if (const Refusal r = CheckVelocity(d.Beta); r != Refusal::None)
        return {std::nullopt, Refuse(r, d.Label)};
    if (const Refusal r = CheckPositive(d.Tick, Refusal::TickNotPositive); r != Refusal::None)
        return {std::nullopt, Refuse(r, d.Label)};
    if (d.Flash) {
        if (const Refusal r = CheckPositive(d.Flash->Every, Refusal::FlashIntervalNotPositive); r != Refusal::None)
            return {std::nullopt, Refuse(r, d.Label)};
        if (!d.Flash->TowardsPositiveX && !d.Flash->TowardsNegativeX)
            return {std::nullopt, Refuse(Refusal::NoFlashDirection, d.Label)};
    }
    if (d.Legs.empty())
        return {std::nullopt, Refuse(Refusal::NoLegs, d.Label)};

    Body body;
    body.Label = d.Label;
    body.Colour = d.Colour;
    body.StartEvent = d.Start;
    body.Tick = d.Tick;
    body.Flash = d.Flash;
    body.Mirror = d.Mirror;
    body.Absorber = d.Absorber;
    body.ExistsBeforeStart = d.ExistsBeforeStart;

    // CheckVelocity has already kept |β| below 1, so atanh is finite here.
    double rapidity = std::atanh(d.Beta);
    // The extension's StartProperTime is minus its duration, so the clock reads 0 at the start
    // event and negative before it.
    if (d.ExistsBeforeStart) {
        if (const std::optional<Leg> before = BackwardExtension(d.Start, rapidity, span))
            body.Legs.push_back(BodyLeg{*before, -before->ProperDuration});
    }
    // `at` and `tau` carry each leg's end into the next leg, so the worldline and the proper time
    // run on without gaps.
    SpacetimeEvent at = d.Start;
    double tau = 0.0;
    for (std::size_t i = 0; i < d.Legs.size(); ++i) {
        const LegDescription& ld = d.Legs[i];
        const int index = static_cast<int>(i);
        // A TurnBeta jumps to a new velocity at the leg's start. Without one, the leg starts with
        // the rapidity the previous leg ended with.
        if (ld.TurnBeta) {
            if (const Refusal r = CheckVelocity(*ld.TurnBeta); r != Refusal::None)
                return {std::nullopt, Refuse(r, d.Label, index)};
            rapidity = std::atanh(*ld.TurnBeta);
        }
        if (!std::isfinite(ld.Acceleration))
            return {std::nullopt, Refuse(Refusal::NotFinite, d.Label, index)};
        Leg leg{at, rapidity, ld.Acceleration, 0.0};
        // A leg with no duration runs to the span's edge, which only the last leg may do.
        if (ld.ProperDuration) {
            if (const Refusal r = CheckPositive(*ld.ProperDuration, Refusal::DurationNotPositive); r != Refusal::None)
                return {std::nullopt, Refuse(r, d.Label, index)};
            leg.ProperDuration = *ld.ProperDuration;
        } else {
            if (i + 1 != d.Legs.size())
                return {std::nullopt, Refuse(Refusal::EdgeLegNotLast, d.Label, index)};
            // This can be 0 when the leg starts on or past an edge it is leaving through.
            leg.ProperDuration = ProperTimeToSpanEdge(leg, span);
        }
        const double endRapidity = RapidityAtProperTime(leg, leg.ProperDuration);
        // The negated comparison also refuses a NaN end rapidity.
        if (!(std::abs(endRapidity) <= RapidityLimit))
            return {std::nullopt, Refuse(Refusal::RapidityBeyondLimit, d.Label, index)};
        at = EndEvent(leg);
        if (!Finite(at))
            return {std::nullopt, Refuse(Refusal::NotFinite, d.Label, index)};
        body.Legs.push_back(BodyLeg{leg, tau});
        tau += leg.ProperDuration;
        rapidity = endRapidity;
    }
    // The lifetime includes any backward extension: lifetime 12 with tick 0.5 gives 24 ticks, and
    // it is the count, not the tick, that is held against MaximumTicks.
    const double lifetime = LastProperTime(body) - FirstProperTime(body);
    if (lifetime / d.Tick > MaximumTicks || (d.Flash && lifetime / d.Flash->Every > MaximumTicks))
        return {std::nullopt, Refuse(Refusal::TooManyTicks, d.Label)};
    result.Value = std::move(body);
    return result;
}

// Checks the same way as bodies and stores the rapidity atanh(β) in place of β.
Checked<Rod> BuildRod(const RodDescription& d)
{
    if (!Finite(d.Start))
        return {std::nullopt, Refuse(Refusal::NotFinite, d.Label)};
    if (const Refusal r = CheckVelocity(d.Beta); r != Refusal::None)
        return {std::nullopt, Refuse(r, d.Label)};
    if (const Refusal r = CheckPositive(d.Length, Refusal::LengthNotPositive); r != Refusal::None)
        return {std::nullopt, Refuse(r, d.Label)};
    return {Rod{d.Label, d.Start, std::atanh(d.Beta), d.Length}, {}};
}

// The piece from `from` in `direction` up to the edge of the span.
SignalPiece PieceToEdge(const SpacetimeEvent& from, LightDirection direction, const Span& span)
{
    // Light covers equal amounts of ct and x, so `run` is the smaller of the time left to TMax and
    // the distance to the edge ahead. It is floored at 0 for a start beyond the edge. From (2, 3)
    // towards +x with TMax 10 and XMax 5, run is min(8, 2) = 2, ending at (4, 5).
    const double d = direction == LightDirection::PositiveX ? 1.0 : -1.0;
    double run = span.TMax - from.Ct;
    run = std::min(run, d > 0.0 ? span.XMax - from.X : from.X - span.XMin);
    run = std::max(run, 0.0);
    return SignalPiece{from, SpacetimeEvent{from.Ct + run, from.X + d * run}, direction};
}

// Follows one signal from its emission through its reflections, adding it
// and its receptions to the scene.
void TraceSignal(Scene& scene, const SpacetimeEvent& emission, LightDirection direction, int sourceBody,
                 double sourceProperTime)
{
    // The signal is pushed only at the end, so `signalIndex` is the index it will get; its
    // receptions use it before that.
    Signal signal;
    signal.SourceBody = sourceBody;
    signal.SourceProperTime = sourceProperTime;
    const int signalIndex = static_cast<int>(scene.Signals.size());
    SpacetimeEvent from = emission;
    // The current source (the emitter, then each mirror in turn) is left out of the search so it
    // does not at once catch its own light.
    int source = sourceBody;
    int reflections = 0;
    // `emitted` holds only on the first pass, for the piece leaving the emission event.
    for (bool emitted = true;; emitted = false) {
        SignalPiece piece = PieceToEdge(from, direction, scene.Area);
        const double tolerance = EventTolerance(from);
        struct Found {
            int Body;
            Meeting At;
            bool AtStart;
        };
        std::vector<Found> found;
        for (std::size_t j = 0; j < scene.Bodies.size(); ++j) {
            if (static_cast<int>(j) == source)
                continue;
            const std::optional<Meeting> m = MeetingOfPieceWithBody(scene.Bodies[j], piece);
            if (!m)
                continue;
            // A meeting within tolerance of the piece's start counts as at the start.
            const bool atStart = m->At.Ct - from.Ct <= tolerance;
            // A body at the emission receives the signal there but does not
            // turn or end it; at a reflection the incoming piece had it.
            if (atStart && !emitted)
                continue;
            found.push_back(Found{static_cast<int>(j), *m, atStart});
        }
        // The first mirror or absorber met ends the piece.
        std::optional<Found> stopper;
        for (const Found& f : found) {
            const Body& b = scene.Bodies[f.Body];
            // Only meetings after the start can stop the piece; of those, the earliest mirror or
            // absorber wins.
            if (!f.AtStart && (b.Mirror || b.Absorber) && (!stopper || f.At.At.Ct < stopper->At.At.Ct))
                stopper = f;
        }
        if (stopper)
            piece.To = stopper->At.At;
        // Stable sorting keeps meetings at equal times in body order, so their receptions keep
        // that order.
        std::stable_sort(found.begin(), found.end(),
                         [](const Found& a, const Found& b) { return a.At.At.Ct < b.At.At.Ct; });
        // Taken before the push, this is the index the piece is about to get.
        const int pieceIndex = static_cast<int>(signal.Pieces.size());
        for (const Found& f : found) {
            // Meetings were found on the full piece up to the edge; those after the stopper are
            // dropped, while one at the stopper's own time still receives.
            if (stopper && f.At.At.Ct > stopper->At.At.Ct + tolerance)
                continue;
            scene.Receptions.push_back(Reception{signalIndex, pieceIndex, f.Body, f.At.At, f.At.ProperTime});
        }
        signal.Pieces.push_back(piece);
        if (!stopper) {
            signal.End = SignalEnd::SpanEdge;
            break;
        }
        const Body& turner = scene.Bodies[stopper->Body];
        if (turner.Absorber) {
            signal.End = SignalEnd::Absorbed;
            break;
        }
        // The check comes before the count rises, so a signal has at most MaximumReflections + 1
        // pieces and ends at the mirror where the limit is reached.
        if (reflections == MaximumReflections) {
            signal.End = SignalEnd::ReflectionLimit;
            break;
        }
        ++reflections;
        // The next piece starts at the mirror, runs back the other way and leaves that mirror out
        // of its search.
        from = piece.To;
        direction = direction == LightDirection::PositiveX ? LightDirection::NegativeX : LightDirection::PositiveX;
        source = stopper->Body;
    }
    scene.Signals.push_back(std::move(signal));
}

}  // namespace

// Exact comparison without tolerance, so two descriptions are equal only when their coordinates
// match bit for bit in value.
bool SameEvent(const SpacetimeEvent& a, const SpacetimeEvent& b) { return a.Ct == b.Ct && a.X == b.X; }

bool EventDescription::operator==(const EventDescription& other) const
{
    return Label == other.Label && SameEvent(At, other.At);
}

// Flash and Legs are compared by their own equality operators.
bool BodyDescription::operator==(const BodyDescription& other) const
{
    return Label == other.Label && Colour == other.Colour && SameEvent(Start, other.Start) && Beta == other.Beta &&
           ExistsBeforeStart == other.ExistsBeforeStart && Tick == other.Tick && Flash == other.Flash &&
           Mirror == other.Mirror && Absorber == other.Absorber && Legs == other.Legs;
}

bool RodDescription::operator==(const RodDescription& other) const
{
    return Label == other.Label && SameEvent(Start, other.Start) && Beta == other.Beta && Length == other.Length;
}

bool SignalDescription::operator==(const SignalDescription& other) const
{
    return SameEvent(From, other.From) && FromBody == other.FromBody && FromProperTime == other.FromProperTime &&
           Direction == other.Direction;
}

// Each refusal maps to a fixed sentence for the screen; None gives an empty string.
const char* RefusalText(Refusal reason)
{
    switch (reason) {
    case Refusal::None:
        return "";
    case Refusal::NotFinite:
        return "The value must be a finite number.";
    case Refusal::NotSlowerThanLight:
        return "The speed must be below the speed of light: |β| < 1.";
    case Refusal::DurationNotPositive:
        return "The duration must be greater than 0.";
    case Refusal::TickNotPositive:
        return "The clock's tick must be greater than 0.";
    case Refusal::FlashIntervalNotPositive:
        return "The time between flashes must be greater than 0.";
    case Refusal::LengthNotPositive:
        return "The length must be greater than 0.";
    case Refusal::RapidityBeyondLimit:
        return "The rapidity would exceed 10 (β within 4e-9 of 1).";
    case Refusal::EmptySpan:
        return "The span must run from a smaller to a larger value in t and in x.";
    case Refusal::NoLegs:
        return "A body needs at least one leg.";
    case Refusal::EdgeLegNotLast:
        return "Only the last leg may run to the edge.";
    case Refusal::NoFlashDirection:
        return "Flashes need a direction.";
    case Refusal::TooManyTicks:
        return "The clock's ticks or flashes are too close together.";
    case Refusal::UnknownBody:
        return "There is no such body.";
    case Refusal::UnknownRod:
        return "There is no such rod.";
    case Refusal::NotOnBody:
        return "The body does not exist at that proper time.";
    }
    // Reached only for a value outside the listed refusals.
    return "";
}

// Checks in order: finite, then |β| < 1, then the rapidity within RapidityLimit. A β of exactly 1
// gives NotSlowerThanLight, and a NaN gives NotFinite.
Refusal CheckVelocity(double beta)
{
    if (!std::isfinite(beta))
        return Refusal::NotFinite;
    if (!(std::abs(beta) < 1.0))
        return Refusal::NotSlowerThanLight;
    if (!(std::abs(std::atanh(beta)) <= RapidityLimit))
        return Refusal::RapidityBeyondLimit;
    return Refusal::None;
}

Refusal CheckPositive(double value, Refusal whenNotPositive)
{
    if (!std::isfinite(value))
        return Refusal::NotFinite;
    // Zero and negative values fail here; NaN and infinities were already refused as NotFinite.
    if (!(value > 0.0))
        return whenNotPositive;
    return Refusal::None;
}

// Takes the earliest of reaching TMax and leaving through either x edge, floored at 0. A body at
// rest never leaves through an x edge, because its rapidity is 0, so it simply runs to TMax.
double ProperTimeToSpanEdge(const Leg& leg, const Span& span)
{
    double s = ProperTimeAtTime(leg, span.TMax);
    if (const std::optional<double> right = ProperTimeLeavingAt(leg, span.XMax, 1.0))
        s = std::min(s, *right);
    if (const std::optional<double> left = ProperTimeLeavingAt(leg, span.XMin, -1.0))
        s = std::min(s, *left);
    return std::max(s, 0.0);
}

// The span is checked first and its refusal carries an empty name. Events, bodies, rods and
// signals are then checked in that order, and the first refusal is returned.
Checked<Scene> BuildScene(const SceneDescription& description)
{
    const Span& span = description.Area;
    if (!std::isfinite(span.TMin) || !std::isfinite(span.TMax) || !std::isfinite(span.XMin) ||
        !std::isfinite(span.XMax))
        return {std::nullopt, Refuse(Refusal::NotFinite, "")};
    if (!(span.TMin < span.TMax) || !(span.XMin < span.XMax))
        return {std::nullopt, Refuse(Refusal::EmptySpan, "")};

    Scene scene;
    scene.Unit = description.Unit;
    scene.Area = span;
    for (const EventDescription& e : description.Events) {
        if (!Finite(e.At))
            return {std::nullopt, Refuse(Refusal::NotFinite, e.Label)};
        scene.Events.push_back(e);
    }
    for (const BodyDescription& d : description.Bodies) {
        Checked<Body> body = BuildBody(d, span);
        if (!body.Value)
            return {std::nullopt, body.Refused};
        scene.Bodies.push_back(std::move(*body.Value));
    }
    for (const RodDescription& d : description.Rods) {
        Checked<Rod> rod = BuildRod(d);
        if (!rod.Value)
            return {std::nullopt, rod.Refused};
        scene.Rods.push_back(std::move(*rod.Value));
    }

    // All emissions are checked before any signal is traced.
    struct Emission {
        SpacetimeEvent At;
        LightDirection Direction;
        int Body;
        double ProperTime;
    };
    std::vector<Emission> emissions;
    for (std::size_t i = 0; i < description.Signals.size(); ++i) {
        const SignalDescription& d = description.Signals[i];
        // Signals have no label, so they are named by their position counting from 1.
        const std::string name = "signal " + std::to_string(i + 1);
        if (d.Direction != LightDirection::PositiveX && d.Direction != LightDirection::NegativeX)
            return {std::nullopt, Refuse(Refusal::NoFlashDirection, name)};
        // A negative FromBody is a free emission at From; it records body -1 and proper time 0.
        if (d.FromBody < 0) {
            if (!Finite(d.From))
                return {std::nullopt, Refuse(Refusal::NotFinite, name)};
            emissions.push_back(Emission{d.From, d.Direction, -1, 0.0});
            continue;
        }
        if (d.FromBody >= static_cast<int>(scene.Bodies.size()))
            return {std::nullopt, Refuse(Refusal::UnknownBody, name)};
        if (!std::isfinite(d.FromProperTime))
            return {std::nullopt, Refuse(Refusal::NotFinite, name)};
        // A body's emission event comes from its proper time; one outside the body's life is
        // refused as NotOnBody.
        const std::optional<SpacetimeEvent> at = BodyEventAt(scene.Bodies[d.FromBody], d.FromProperTime);
        if (!at)
            return {std::nullopt, Refuse(Refusal::NotOnBody, name)};
        emissions.push_back(Emission{*at, d.Direction, d.FromBody, d.FromProperTime});
    }
    // Flashes come at k × Every for k from 1, so there is none at proper time 0 and none on a
    // backward extension. With Every 2 and a last proper time of 7 they fall at 2, 4 and 6.
    for (std::size_t j = 0; j < scene.Bodies.size(); ++j) {
        const Body& body = scene.Bodies[j];
        if (!body.Flash)
            continue;
        const double last = LastProperTime(body);
        const double every = body.Flash->Every;
        for (int k = 1; k * every <= last + DurationTolerance(last); ++k) {
            const double tau = k * every;
            const std::optional<SpacetimeEvent> at = BodyEventAt(body, tau);
            if (!at)
                break;
            // A body flashing both ways gives two emissions at each instant, the +x one first.
            if (body.Flash->TowardsPositiveX)
                emissions.push_back(Emission{*at, LightDirection::PositiveX, static_cast<int>(j), tau});
            if (body.Flash->TowardsNegativeX)
                emissions.push_back(Emission{*at, LightDirection::NegativeX, static_cast<int>(j), tau});
        }
    }
    // Tracing waits until every body is built, so any body can receive or turn any signal. Signal
    // indices follow this order: listed signals first, then flashes by body.
    for (const Emission& e : emissions)
        TraceSignal(scene, e.At, e.Direction, e.Body, e.ProperTime);
    return {std::move(scene), {}};
}

// This is negative when a backward extension exists; a body with no legs gives 0.
double FirstProperTime(const Body& body) { return body.Legs.empty() ? 0.0 : body.Legs.front().StartProperTime; }

double LastProperTime(const Body& body)
{
    return body.Legs.empty() ? 0.0 : body.Legs.back().StartProperTime + body.Legs.back().Path.ProperDuration;
}

// A turn is where a leg starts with a rapidity different from the one the previous leg ended with.
// Legs without a TurnBeta start with exactly that end rapidity, so they are not listed, and
// neither is a TurnBeta equal to it.
std::vector<double> TurnProperTimes(const Body& body)
{
    std::vector<double> turns;
    for (std::size_t i = 1; i < body.Legs.size(); ++i) {
        const Leg& before = body.Legs[i - 1].Path;
        if (RapidityAtProperTime(before, before.ProperDuration) != body.Legs[i].Path.StartRapidity)
            turns.push_back(body.Legs[i].StartProperTime);
    }
    return turns;
}

std::optional<SpacetimeEvent> BodyEventAt(const Body& body, double tau)
{
    // Legs join at turns, so either side gives the same event.
    const BodyLeg* leg = LegAt(body, tau, AtTurn::After);
    if (!leg)
        return std::nullopt;
    return EventAtProperTime(leg->Path, ClampedProperTime(*leg, tau));
}

// At a turn Before gives the rapidity arriving there and After the one leaving.
std::optional<double> BodyRapidityAt(const Body& body, double tau, AtTurn side)
{
    const BodyLeg* leg = LegAt(body, tau, side);
    if (!leg)
        return std::nullopt;
    return RapidityAtProperTime(leg->Path, ClampedProperTime(*leg, tau));
}

// The tolerance, 1e-9 relative, is looser than Closeness. For each leg it finds the proper time at
// the event's ct, skips legs that do not cover it, then requires the position to match. The first
// leg that matches wins.
std::optional<double> ProperTimeOfEventOnBody(const Body& body, const SpacetimeEvent& event)
{
    const double tolerance = 1e-9 * (1.0 + std::abs(event.Ct) + std::abs(event.X));
    for (const BodyLeg& leg : body.Legs) {
        const double s = ProperTimeAtTime(leg.Path, event.Ct);
        const double slack = DurationTolerance(leg.Path.ProperDuration);
        if (s < -slack || s > leg.Path.ProperDuration + slack)
            continue;
        const double clamped = std::clamp(s, 0.0, leg.Path.ProperDuration);
        const SpacetimeEvent on = EventAtProperTime(leg.Path, clamped);
        if (std::abs(on.X - event.X) <= tolerance && std::abs(on.Ct - event.Ct) <= tolerance)
            return leg.StartProperTime + clamped;
    }
    return std::nullopt;
}

// The result is negative when b comes before a on the body; none if either event is off the body.
std::optional<double> ProperTimeBetweenOnBody(const Body& body, const SpacetimeEvent& a, const SpacetimeEvent& b)
{
    const std::optional<double> ta = ProperTimeOfEventOnBody(body, a);
    const std::optional<double> tb = ProperTimeOfEventOnBody(body, b);
    if (!ta || !tb)
        return std::nullopt;
    return *tb - *ta;
}

// The frame moves with the body's rapidity at tau and has its origin at the body's event then.
std::optional<Frame> RestFrameOfBody(const Body& body, double tau, AtTurn side)
{
    const BodyLeg* leg = LegAt(body, tau, side);
    if (!leg)
        return std::nullopt;
    const double s = ClampedProperTime(*leg, tau);
    return Frame{RapidityAtProperTime(leg->Path, s), EventAtProperTime(leg->Path, s)};
}

// The rod's frame has its origin at the start event of the rod's near end.
Frame RestFrameOfRod(const Rod& rod) { return Frame{rod.Rapidity, rod.Start}; }

// S gives the default Frame. Moving checks β. RodRest checks the index. BodyRest, and any Kind
// outside these, falls through to the body case below the switch.
Checked<Frame> ResolveFrame(const Scene& scene, const FrameChoice& choice)
{
    switch (choice.Kind) {
    case FrameKind::S:
        return {Frame{}, {}};
    case FrameKind::Moving:
        if (const Refusal r = CheckVelocity(choice.Beta); r != Refusal::None)
            return {std::nullopt, Refuse(r, "")};
        return {MovingFrame(std::atanh(choice.Beta)), {}};
    case FrameKind::RodRest:
        if (choice.Index < 0 || choice.Index >= static_cast<int>(scene.Rods.size()))
            return {std::nullopt, Refuse(Refusal::UnknownRod, "")};
        return {RestFrameOfRod(scene.Rods[choice.Index]), {}};
    case FrameKind::BodyRest:
        break;
    }
    if (choice.Index < 0 || choice.Index >= static_cast<int>(scene.Bodies.size()))
        return {std::nullopt, Refuse(Refusal::UnknownBody, "")};
    const Body& body = scene.Bodies[choice.Index];
    if (!std::isfinite(choice.ProperTime))
        return {std::nullopt, Refuse(Refusal::NotFinite, body.Label)};
    const std::optional<Frame> rest = RestFrameOfBody(body, choice.ProperTime, choice.Side);
    if (!rest)
        return {std::nullopt, Refuse(Refusal::NotOnBody, body.Label)};
    return {*rest, {}};
}

// Each leg is moved into the view, and the first leg whose view ct range holds T is used. At a
// turn this means the earlier leg's rapidity.
std::optional<BodyNow> BodyAt(const Body& body, const Frame& view, double T)
{
    for (const BodyLeg& leg : body.Legs) {
        const Leg path = LegInFrame(leg.Path, view);
        const double first = path.Start.Ct;
        const double last = EndEvent(path).Ct;
        const double tolerance = Closeness * (1.0 + std::abs(first) + std::abs(last));
        if (T < first - tolerance || T > last + tolerance)
            continue;
        const double s = std::clamp(ProperTimeAtTime(path, T), 0.0, path.ProperDuration);
        BodyNow now;
        // Setting ct to T itself, rather than the evaluated value, keeps the point exactly on the
        // now line.
        now.At = SpacetimeEvent{T, EventAtProperTime(path, s).X};
        now.ProperTime = leg.StartProperTime + s;
        now.Rapidity = RapidityAtProperTime(path, s);
        now.Velocity = std::tanh(now.Rapidity);
        now.Gamma = std::cosh(now.Rapidity);
        return now;
    }
    return std::nullopt;
}

// Ticks fall at whole multiples of Tick between the first and last proper times, negative ones
// included. With first -3.5, last 4 and Tick 2, k starts at ceil(-1.75) = -1, giving -2, 0, 2 and
// 4. The list is capped at MaximumTicks entries.
std::vector<ClockTick> ClockTicks(const Body& body)
{
    std::vector<ClockTick> ticks;
    const double first = FirstProperTime(body);
    const double last = LastProperTime(body);
    const double slack = DurationTolerance(std::max(std::abs(first), std::abs(last)));
    for (double k = std::ceil((first - slack) / body.Tick); k * body.Tick <= last + slack; k += 1.0) {
        if (static_cast<int>(ticks.size()) == MaximumTicks)
            break;
        const double tau = k * body.Tick;
        if (const std::optional<SpacetimeEvent> at = BodyEventAt(body, tau))
            ticks.push_back(ClockTick{tau, *at});
    }
    return ticks;
}

// The far end lies at the proper length along the rod's own x axis, so it is simultaneous with the
// start in the rod's frame.
SpacetimeEvent RodFarEndStart(const Rod& rod)
{
    return SpacetimeEvent{rod.Start.Ct + rod.ProperLength * std::sinh(rod.Rapidity),
                          rod.Start.X + rod.ProperLength * std::cosh(rod.Rapidity)};
}

// The near end moves from its view position at the relative velocity, and the length shows
// contracted by cosh. For β 0.6 (cosh 1.25) a rod of 2 shows as 1.6.
RodNow RodAt(const Rod& rod, const Frame& view, double T)
{
    const double relative = rod.Rapidity - view.Rapidity;
    const double beta = std::tanh(relative);
    const SpacetimeEvent start = ToFrame(view, rod.Start);
    const double xMinus = start.X + beta * (T - start.Ct);
    return RodNow{xMinus, xMinus + rod.ProperLength / std::cosh(relative)};
}

// The first piece whose view ct range holds T is used; at a reflection both pieces hold it and
// give the same point.
std::optional<SpacetimeEvent> SignalAt(const Signal& signal, const Frame& view, double T)
{
    for (const SignalPiece& piece : signal.Pieces) {
        const SpacetimeEvent from = ToFrame(view, piece.From);
        const SpacetimeEvent to = ToFrame(view, piece.To);
        if (T < from.Ct || T > to.Ct)
            continue;
        const double d = piece.Direction == LightDirection::PositiveX ? 1.0 : -1.0;
        return SpacetimeEvent{T, from.X + d * (T - from.Ct)};
    }
    return std::nullopt;
}

// For each leg it finds where the whole light line through From crosses it. A timelike worldline
// crosses a light line at most once, so the first leg with a crossing in range decides the answer.
std::optional<Meeting> MeetingOfPieceWithBody(const Body& body, const SignalPiece& piece)
{
    const double tolerance = EventTolerance(piece.From);
    for (const BodyLeg& leg : body.Legs) {
        const std::optional<double> s = ProperTimeMeetingLightLine(leg.Path, piece.Direction, piece.From);
        if (!s)
            continue;
        const double slack = DurationTolerance(leg.Path.ProperDuration);
        if (*s < -slack || *s > leg.Path.ProperDuration + slack)
            continue;
        const double clamped = std::clamp(*s, 0.0, leg.Path.ProperDuration);
        const SpacetimeEvent at = EventAtProperTime(leg.Path, clamped);
        // Only the signal's own stretch counts, not its backward extension.
        if (at.Ct < piece.From.Ct - tolerance || at.Ct > piece.To.Ct + tolerance)
            return std::nullopt;
        return Meeting{at, leg.StartProperTime + clamped};
    }
    return std::nullopt;
}

// Dt and Dx are read in the view, while the kind is taken from the events themselves, since it is
// the same in every frame.
IntervalReadout IntervalIn(const Frame& view, const SpacetimeEvent& a, const SpacetimeEvent& b)
{
    const SpacetimeEvent pa = ToFrame(view, a);
    const SpacetimeEvent pb = ToFrame(view, b);
    IntervalReadout r;
    r.Dt = pb.Ct - pa.Ct;
    r.Dx = pb.X - pa.X;
    r.IntervalSquared = IntervalSquared(r.Dt, r.Dx);
    r.Kind = IntervalKindBetween(a, b);
    return r;
}

// The line passes through the event as seen in the view; its slope depends on the frame's rapidity
// relative to the view's.
SimultaneityLine LineOfSimultaneity(double frameRapidity, const SpacetimeEvent& through, const Frame& view)
{
    return SimultaneityLine{ToFrame(view, through), SimultaneitySlope(frameRapidity, view.Rapidity)};
}

// Returns an empty list when the observer index or tau is off the scene. Each other body gives at
// most one seen clock, and the -x direction is searched only if +x found nothing.
std::vector<SeenClock> WhatBodySees(const Scene& scene, int observer, double tau, AtTurn side)
{
    std::vector<SeenClock> seen;
    if (observer < 0 || observer >= static_cast<int>(scene.Bodies.size()))
        return seen;
    const Body& me = scene.Bodies[observer];
    const std::optional<SpacetimeEvent> eye = BodyEventAt(me, tau);
    const std::optional<double> myRapidity = BodyRapidityAt(me, tau, side);
    if (!eye || !myRapidity)
        return seen;
    const double tolerance = EventTolerance(*eye);
    for (std::size_t j = 0; j < scene.Bodies.size(); ++j) {
        if (static_cast<int>(j) == observer)
            continue;
        const Body& other = scene.Bodies[j];
        // Light from a body at smaller x arrives running towards +x, from one
        // at larger x towards -x; a timelike worldline crosses the past
        // light cone at most once.
        for (const LightDirection direction : {LightDirection::PositiveX, LightDirection::NegativeX}) {
            std::optional<SeenClock> hit;
            for (const BodyLeg& leg : other.Legs) {
                const std::optional<double> s = ProperTimeMeetingLightLine(leg.Path, direction, *eye);
                if (!s)
                    continue;
                const double slack = DurationTolerance(leg.Path.ProperDuration);
                if (*s < -slack || *s > leg.Path.ProperDuration + slack)
                    continue;
                const double clamped = std::clamp(*s, 0.0, leg.Path.ProperDuration);
                const SpacetimeEvent at = EventAtProperTime(leg.Path, clamped);
                // A crossing later than the eye is on the future half of the light line; the
                // worldline has no other crossing, so the search on this body's legs stops.
                if (at.Ct > eye->Ct + tolerance)
                    break;
                const double difference = RapidityAtProperTime(leg.Path, clamped) - *myRapidity;
                // The Doppler rate is exp(±Δrapidity). Light running +x comes from a source at
                // smaller x, so a source faster than the observer by ln 3 is seen ticking 3 times
                // as fast.
                const double rate = direction == LightDirection::PositiveX ? std::exp(difference) : std::exp(-difference);
                hit = SeenClock{static_cast<int>(j), at, leg.StartProperTime + clamped, rate};
                break;
            }
            if (hit) {
                seen.push_back(*hit);
                break;
            }
        }
    }
    return seen;
}

std::vector<LatticeClock> ClockLattice(const Frame& lattice, const Frame& view, double T, double xMin, double xMax)
{
    std::vector<LatticeClock> clocks;
    const double relative = lattice.Rapidity - view.Rapidity;
    const double ch = std::cosh(relative);
    const double sh = std::sinh(relative);
    const SpacetimeEvent origin = ToFrame(view, lattice.Origin);
    // Clock k's worldline is x' = k of the lattice's frame; at the view's
    // time T it stands at base + k / gamma and reads (T - t0 - k sinh) / cosh.
    const double base = origin.X + std::tanh(relative) * (T - origin.Ct);
    // A non-finite base or a reversed x range gives no clocks.
    if (!std::isfinite(base) || !(xMin <= xMax))
        return clocks;
    // Solving x = base + k / cosh for k gives the bounds of clock indices inside [xMin, xMax].
    // kLast is also capped at kFirst + MaximumTicks.
    const double kFirst = std::ceil((xMin - base) * ch);
    const double kLast = std::min(std::floor((xMax - base) * ch), kFirst + MaximumTicks);
    // Clock indices are ints; a range that far from the lattice's origin has none.
    if (!(std::abs(kFirst) < 1e9 && std::abs(kLast) < 1e9))
        return clocks;
    for (double k = kFirst; k <= kLast && static_cast<int>(clocks.size()) < MaximumTicks; k += 1.0) {
        const double x = base + k / ch;
        // Rounding can put an end clock just outside the range, so each clock's position is
        // checked again.
        if (x < xMin || x > xMax)
            continue;
        // With no relative motion (cosh 1, sinh 0), clock k stands at origin.X + k and reads T −
        // origin.Ct.
        clocks.push_back(LatticeClock{static_cast<int>(k), x, (T - origin.Ct - sh * k) / ch});
    }
    return clocks;
}

// The transform is linear, so the view's extreme times over the span's rectangle fall at its four
// corners.
TimeRange SpanTimesIn(const Span& span, const Frame& view)
{
    TimeRange range{INFINITY, -INFINITY};
    for (const double t : {span.TMin, span.TMax})
        for (const double x : {span.XMin, span.XMax}) {
            const double tv = ToFrame(view, SpacetimeEvent{t, x}).Ct;
            range.Min = std::min(range.Min, tv);
            range.Max = std::max(range.Max, tv);
        }
    return range;
}

// Every event, leg, rod, signal piece and reception is re-expressed in the frame. Rod rapidities
// drop by the frame's rapidity, since rapidities add under boosts. Proper times are left as they
// are, because they are the same in every frame. Area is copied unchanged.
Scene SceneInFrame(const Scene& scene, const Frame& frame)
{
    Scene moved = scene;
    for (EventDescription& e : moved.Events)
        e.At = ToFrame(frame, e.At);
    for (Body& body : moved.Bodies) {
        body.StartEvent = ToFrame(frame, body.StartEvent);
        for (BodyLeg& leg : body.Legs)
            leg.Path = LegInFrame(leg.Path, frame);
    }
    for (Rod& rod : moved.Rods) {
        rod.Start = ToFrame(frame, rod.Start);
        rod.Rapidity -= frame.Rapidity;
    }
    for (Signal& signal : moved.Signals)
        for (SignalPiece& piece : signal.Pieces) {
            piece.From = ToFrame(frame, piece.From);
            piece.To = ToFrame(frame, piece.To);
        }
    for (Reception& r : moved.Receptions)
        r.At = ToFrame(frame, r.At);
    return moved;
}

}  // namespace aurivel::spacetime
