/*
 * Gives closed forms for a worldline leg of constant proper acceleration, and the Lorentz boosts
 * between S and a viewing frame. EventAtProperTime, the two light coordinates and
 * RapidityAtProperTime map a proper time s forward to a place on the leg. ProperTimeAtTime,
 * ProperTimeAtPosition and ProperTimeMeetingLightLine map the other way, from a time, a place or a
 * light line back to s. LegInFrame builds on ToFrame, so every inversion works the same in any
 * frame. No state is shared; each function is pure.
 */
#include "spacetime/Worldline.h"

#include <algorithm>
#include <cmath>

namespace aurivel::spacetime {

// At u = 0 the quotient would be 0/0; 1 keeps h(s) finite for inertial legs.
double Sinhc(double u) { return u == 0.0 ? 1.0 : std::sinh(u) / u; }

SpacetimeEvent EventAtProperTime(const Leg& leg, double s)
{
    // m is the mean rapidity over the leg so far, so the chord from the start has length h along
    // that direction. For example, alpha = 0, phi0 = 0, s = 2 gives m = 0, h = 2 and the event (t0
    // + 2, x0).
    const double m = leg.StartRapidity + leg.Acceleration * s / 2.0;
    const double h = s * Sinhc(leg.Acceleration * s / 2.0);
    return SpacetimeEvent{leg.Start.Ct + h * std::cosh(m), leg.Start.X + h * std::sinh(m)};
}

double RapidityAtProperTime(const Leg& leg, double s) { return leg.StartRapidity + leg.Acceleration * s; }

SpacetimeEvent EndEvent(const Leg& leg) { return EventAtProperTime(leg, leg.ProperDuration); }

double RetardedLightCoordinate(const Leg& leg, double s)
{
    const double a = leg.Acceleration;
    // grown is the integral of e^(-alpha s'); expm1 keeps its digits when alpha s is tiny.
    const double grown = a == 0.0 ? s : -std::expm1(-a * s) / a;
    return (leg.Start.Ct - leg.Start.X) + std::exp(-leg.StartRapidity) * grown;
}

double AdvancedLightCoordinate(const Leg& leg, double s)
{
    const double a = leg.Acceleration;
    const double grown = a == 0.0 ? s : std::expm1(a * s) / a;
    return (leg.Start.Ct + leg.Start.X) + std::exp(leg.StartRapidity) * grown;
}

double ProperTimeAtTime(const Leg& leg, double T)
{
    const double a = leg.Acceleration;
    const double b = std::sinh(leg.StartRapidity);
    const double c = std::cosh(leg.StartRapidity);
    const double delta = T - leg.Start.Ct;
    if (a == 0.0)
        return delta / c;
    // sinh(phi0 + a s) = b + a delta.
    const double u = b + a * delta;
    // When u and b share a sign, asinh u - asinh b cancels. The rewrite uses c^2 - b^2 = 1, so
    // that u^2 - b^2 = a delta (u + b) is never formed by subtraction. With b = 0 the direct form
    // is exact.
    if (u * b > 0.0)
        return std::asinh(a * delta * (u + b) / (u * c + b * std::sqrt(1.0 + u * u))) / a;
    return (std::asinh(u) - leg.StartRapidity) / a;
}

std::optional<double> ProperTimeAtPosition(const Leg& leg, double X)
{
    const double a = leg.Acceleration;
    const double b = std::sinh(leg.StartRapidity);
    const double c = std::cosh(leg.StartRapidity);
    const double dx = X - leg.Start.X;
    // The start event counts as reached, at rest or not.
    if (dx == 0.0)
        return 0.0;
    if (a == 0.0) {
        if (b == 0.0)
            return std::nullopt;
        const double s = dx / b;
        return s >= 0.0 ? std::optional<double>(s) : std::nullopt;
    }
    // cosh(phi0 + a s) = w = c + a dx; sinh(phi0 + a s) = +-sqrt(w^2 - 1), and
    // w^2 - 1 = a dx (w + c) + b^2 without the cancellation near w = 1.
    const double w = c + a * dx;
    const double q = a * dx * (w + c) + b * b;
    // w below 1 is a cosh the leg never attains; q below 0 is the same case reached through
    // rounding.
    if (w < 1.0 || q < 0.0)
        return std::nullopt;
    const double r = std::sqrt(q);
    std::optional<double> best;
    // Both signs of the final sinh are tried because an accelerated leg can turn back. For
    // example, phi0 = 0, alpha = 1, dx = 1 gives w = 2 and r = sqrt 3. The + branch gives s =
    // asinh(sqrt 3) ≈ 1.317; the - branch is negative and dropped.
    for (const double sign : {1.0, -1.0}) {
        // sinh(a s) = sinh(phi - phi0) = sign r c - w b; on the branch of
        // phi0's own sign it is rewritten as a dx (w + c) / (sign r c + w b).
        const bool sameBranch = b != 0.0 && (sign > 0.0) == (b > 0.0);
        const double sinhAs = sameBranch ? a * dx * (w + c) / (sign * r * c + w * b) : sign * r * c - w * b;
        const double s = std::asinh(sinhAs) / a;
        if (s >= 0.0 && (!best || s < *best))
            best = s;
    }
    return best;
}

std::optional<double> ProperTimeMeetingLightLine(const Leg& leg, LightDirection direction,
                                                 const SpacetimeEvent& onLine)
{
    const double a = leg.Acceleration;
    if (direction == LightDirection::PositiveX) {
        const double d = (onLine.Ct - onLine.X) - (leg.Start.Ct - leg.Start.X);
        const double growth = std::exp(leg.StartRapidity) * d;
        if (a == 0.0)
            return growth;
        // Here 1 - e^(-alpha s) would have to reach or pass 1, which no finite s does: the line
        // lies beyond the horizon.
        if (a * growth >= 1.0)
            return std::nullopt;
        return -std::log1p(-a * growth) / a;
    }
    const double e = (onLine.Ct + onLine.X) - (leg.Start.Ct + leg.Start.X);
    const double growth = std::exp(-leg.StartRapidity) * e;
    if (a == 0.0)
        return growth;
    // Same bound for -x, where 1 + alpha e^(-phi0) E must stay positive.
    if (a * growth <= -1.0)
        return std::nullopt;
    return std::log1p(a * growth) / a;
}

std::optional<double> HorizonLightCoordinate(const Leg& leg, LightDirection direction)
{
    const double a = leg.Acceleration;
    if (direction == LightDirection::PositiveX && a > 0.0)
        return (leg.Start.Ct - leg.Start.X) + std::exp(-leg.StartRapidity) / a;
    if (direction == LightDirection::NegativeX && a < 0.0)
        return (leg.Start.Ct + leg.Start.X) + std::exp(leg.StartRapidity) / -a;
    return std::nullopt;
}

SpacetimeEvent ToFrame(const Frame& frame, const SpacetimeEvent& inS)
{
    const double ch = std::cosh(frame.Rapidity);
    const double sh = std::sinh(frame.Rapidity);
    const double dt = inS.Ct - frame.Origin.Ct;
    const double dx = inS.X - frame.Origin.X;
    return SpacetimeEvent{ch * dt - sh * dx, -sh * dt + ch * dx};
}

SpacetimeEvent FromFrame(const Frame& frame, const SpacetimeEvent& inFrame)
{
    const double ch = std::cosh(frame.Rapidity);
    const double sh = std::sinh(frame.Rapidity);
    return SpacetimeEvent{frame.Origin.Ct + (ch * inFrame.Ct + sh * inFrame.X),
                          frame.Origin.X + (sh * inFrame.Ct + ch * inFrame.X)};
}

Leg LegInFrame(const Leg& leg, const Frame& frame)
{
    Leg moved = leg;
    moved.Start = ToFrame(frame, leg.Start);
    // Rapidities add along one line, so a frame's own rapidity is subtracted.
    moved.StartRapidity = leg.StartRapidity - frame.Rapidity;
    return moved;
}

Frame MovingFrame(double rapidity) { return Frame{rapidity, SpacetimeEvent{}}; }

Frame InterpolatedFrame(const Frame& from, const Frame& to, double f)
{
    // Rapidity, not beta, is interpolated, so any f gives a frame slower than light.
    const double g = 1.0 - f;
    return Frame{g * from.Rapidity + f * to.Rapidity,
                 SpacetimeEvent{g * from.Origin.Ct + f * to.Origin.Ct, g * from.Origin.X + f * to.Origin.X}};
}

double SimultaneitySlope(double frameRapidity, double viewRapidity)
{
    return std::tanh(frameRapidity - viewRapidity);
}

// The factored form gives exactly 0 when dx = dt, where dx^2 - dt^2 could leave rounding.
double IntervalSquared(double dt, double dx) { return (dx - dt) * (dx + dt); }

lorentz::IntervalKind IntervalKindBetween(const SpacetimeEvent& a, const SpacetimeEvent& b)
{
    // Scaled by the larger of the two differences, so that pairs far out,
    // whose square overflows, are still told apart.
    const double t = std::abs(b.Ct - a.Ct);
    const double x = std::abs(b.X - a.X);
    const double larger = std::max(t, x);
    if (larger == 0.0)
        return lorentz::IntervalKind::LightLike;
    // After scaling the larger difference is 1, so nothing overflows. For example, t = 3, x = 5
    // gives dt = 0.6, dx = 1 and s2 = 0.64, which is space-like.
    const double dt = t / larger;
    const double dx = x / larger;
    const double s2 = IntervalSquared(dt, dx);
    if (std::abs(s2) <= 1e-9 * (dt * dt + dx * dx))
        return lorentz::IntervalKind::LightLike;
    return s2 < 0.0 ? lorentz::IntervalKind::TimeLike : lorentz::IntervalKind::SpaceLike;
}

}  // namespace aurivel::spacetime
