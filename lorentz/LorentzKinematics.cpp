/*
 * Derives the frame state from a slider velocity, maps events into the moving frame S', classifies
 * intervals by their shown text, snaps dragged positions and samples hyperbola branches inside
 * diagram bounds. SetVelocity fills Forward and Backward, which ToMovingFrame then reads, so the
 * primed events must be derived after the velocity is set, as InitialLorentzState does.
 */
#include "lorentz/LorentzKinematics.h"

#include "text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace aurivel::lorentz {

LorentzState InitialLorentzState()
{
    LorentzState state;
    SetVelocity(state, 0.2);
    state.PPrime = ToMovingFrame(state.Forward, state.P);
    state.QPrime = ToMovingFrame(state.Forward, state.Q);
    return state;
}

void SetVelocity(LorentzState& state, double sliderValue)
{
    // The velocity is rounded to two decimals first, so the matrices match the value shown; 0.2
    // gives gamma = 1/sqrt(0.96), about 1.0206.
    const double beta = RoundToDecimals(sliderValue, 2);
    const double gamma = 1.0 / std::sqrt(1.0 - beta * beta);

    LorentzMatrix forward;
    forward.M[0][0] = gamma;
    forward.M[0][1] = (-beta) * gamma;
    forward.M[1][0] = (-beta) * gamma;
    forward.M[1][1] = gamma;

    // The determinant is gamma^2 (1 - beta^2), 1 up to rounding; the adjugate over it is the
    // inverse, the boost by +beta.
    const double d = forward.M[0][0] * forward.M[1][1] - forward.M[0][1] * forward.M[1][0];
    LorentzMatrix backward;
    backward.M[0][0] = forward.M[1][1] / d;
    backward.M[0][1] = -forward.M[0][1] / d;
    backward.M[1][0] = -forward.M[1][0] / d;
    backward.M[1][1] = forward.M[0][0] / d;

    state.Beta = beta;
    state.Gamma = gamma;
    state.Forward = forward;
    state.Backward = backward;
}

SpacetimeEvent ToMovingFrame(const LorentzMatrix& forward, const SpacetimeEvent& event)
{
    SpacetimeEvent moved;
    // x' = gamma (x - beta ct) and ct' = gamma (ct - beta x).
    moved.X = forward.M[0][0] * event.X + forward.M[0][1] * event.Ct;
    moved.Ct = forward.M[1][0] * event.X + forward.M[1][1] * event.Ct;
    return moved;
}

// Positive for space-like separations from O, negative for time-like ones.
double IntervalSquared(double dx, double dct) { return dx * dx - dct * dct; }

namespace {
std::string InvalidNumberMessage(std::string_view text)
{
    std::string message(1, '\'');
    message.append(text);
    message.append("' is not a valid floating point value");
    return message;
}
}  // namespace

InvalidNumberText::InvalidNumberText(std::string_view text) : std::runtime_error(InvalidNumberMessage(text)) {}

IntervalKind ClassifyInterval(double intervalSquared)
{
    // Classified by its two-decimal text, so an interval shown as 0.00 counts as light-like even
    // when its value is slightly off zero.
    return ClassifyInterval(FormatFixed(intervalSquared, 5, 2));
}

IntervalKind ClassifyInterval(std::string_view intervalText)
{
    const std::optional<double> value = ParseNumber(intervalText);
    // Unparsable text throws, with the text quoted in the message.
    if (!value)
        throw InvalidNumberText(intervalText);
    if (*value > 0.0)
        return IntervalKind::SpaceLike;
    if (*value < 0.0)
        return IntervalKind::TimeLike;
    return IntervalKind::LightLike;
}

const char* IntervalKindText(IntervalKind kind)
{
    switch (kind) {
    case IntervalKind::TimeLike:
        return "Time-like";
    case IntervalKind::SpaceLike:
        return "Space-like";
    case IntervalKind::LightLike:
        // Falls through to the final return, so any other value also reads "Light-like".
        break;
    }
    return "Light-like";
}

SpacetimeEvent SnapEventPosition(double u, double w)
{
    // Rounding to the nearest integer with ties to even (the default
    // rounding mode), then a true division by 100.
    double a = std::nearbyint(u * 100.0) / 100.0;
    double b = std::nearbyint(w * 100.0) / 100.0;

    // Coordinates within 0.06 of an axis snap onto it; u = 1.234 and w = 1.187 first round to 1.23
    // and 1.19.
    if (std::fabs(a) <= 0.06)
        a = 0.0;
    if (std::fabs(b) <= 0.06)
        b = 0.0;

    // Within 0.06 of a light line the event snaps onto it: 1.19 against 1.23 differs by 0.04, so
    // ct becomes 1.23.
    if (std::fabs(b - a) <= 0.06)
        b = a;
    else if (std::fabs(b + a) <= 0.06)
        b = -a;

    return SpacetimeEvent{.Ct = b, .X = a};
}

std::optional<Branch> BranchOf(const SpacetimeEvent& event)
{
    const double x = std::fabs(event.X);
    const double ct = std::fabs(event.Ct);
    // Events on a light line, the origin among them, lie on no branch.
    if (x == ct)
        return std::nullopt;
    if (x > ct)
        return event.X > 0.0 ? Branch::Right : Branch::Left;
    return event.Ct > 0.0 ? Branch::Future : Branch::Past;
}

std::vector<SpacetimeEvent> HyperbolaBranch(double intervalSquared, Branch branch, const DiagramBounds& bounds,
                                            int samples)
{
    const bool spaceLike = branch == Branch::Right || branch == Branch::Left;
    if (!(spaceLike ? intervalSquared > 0.0 : intervalSquared < 0.0))
        return {};
    const double a = std::sqrt(std::fabs(intervalSquared));

    // The branch is (along, across) = (sign a cosh t, a sinh t): `along` is
    // x for the space-like branches and ct for the time-like ones.
    const double sign = branch == Branch::Right || branch == Branch::Future ? 1.0 : -1.0;
    const double alongMin = spaceLike ? bounds.XMin : bounds.CtMin;
    const double alongMax = spaceLike ? bounds.XMax : bounds.CtMax;
    const double acrossMin = spaceLike ? bounds.CtMin : bounds.XMin;
    const double acrossMax = spaceLike ? bounds.CtMax : bounds.XMax;
    // The farthest extent of the bounds on the branch's side; below a, the vertex itself lies
    // outside and nothing is drawn.
    const double reach = sign > 0.0 ? alongMax : -alongMin;
    if (!(reach >= a))
        return {};
    // The rapidity is bounded by both extents: with a = 1 and an along reach of 2, t stays within
    // plus or minus acosh 2, about 1.317.
    const double tReach = std::acosh(reach / a);
    const double t0 = std::max(-tReach, std::asinh(acrossMin / a));
    const double t1 = std::min(tReach, std::asinh(acrossMax / a));
    if (!(t0 <= t1))
        return {};

    std::vector<SpacetimeEvent> points;
    // At least one step, so a non-empty range always yields n + 1 points evenly spaced in t.
    const int n = std::max(1, samples);
    points.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = t0 + (t1 - t0) * i / n;
        // Kept inside the bounds against the last binary digit of cosh(acosh(v)).
        const double along = std::clamp(sign * a * std::cosh(t), alongMin, alongMax);
        const double across = std::clamp(a * std::sinh(t), acrossMin, acrossMax);
        points.push_back(spaceLike ? SpacetimeEvent{.Ct = across, .X = along}
                                   : SpacetimeEvent{.Ct = along, .X = across});
    }
    return points;
}

}  // namespace aurivel::lorentz
