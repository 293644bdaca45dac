#include "hyperbolic/Rapidity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aurivel::hyperbolic {

double BetaOfRapidity(double rapidity) { return std::tanh(rapidity); }

double RapidityOfBeta(double beta) { return std::atanh(beta); }

double GammaOfRapidity(double rapidity) { return std::cosh(rapidity); }

double BetaGammaOfRapidity(double rapidity) { return std::sinh(rapidity); }

double AxisAngleDegrees(double beta) { return std::atan(beta) * (180.0 / std::numbers::pi); }

LorentzMatrix BoostMatrix(double rapidity)
{
    const double c = std::cosh(rapidity);
    const double s = std::sinh(rapidity);
    LorentzMatrix m;
    m.M[0][0] = c;
    m.M[0][1] = -s;
    m.M[1][0] = -s;
    m.M[1][1] = c;
    return m;
}

RotationMatrix PlaneRotation(double theta)
{
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    RotationMatrix m;
    m.M[0][0] = c;
    m.M[0][1] = -s;
    m.M[1][0] = s;
    m.M[1][1] = c;
    return m;
}

SpacetimeEvent Boost(double rapidity, const SpacetimeEvent& event)
{
    return lorentz::ToMovingFrame(BoostMatrix(rapidity), event);
}

double IntervalSquared(const SpacetimeEvent& event) { return lorentz::IntervalSquared(event.X, event.Ct); }

std::optional<double> HyperbolicAngle(const SpacetimeEvent& event)
{
    switch (lorentz::ClassifyInterval(IntervalSquared(event))) {
    case lorentz::IntervalKind::TimeLike:
        return std::atanh(event.X / event.Ct);
    case lorentz::IntervalKind::SpaceLike:
        return std::atanh(event.Ct / event.X);
    case lorentz::IntervalKind::LightLike:
        break;
    }
    return std::nullopt;
}

double ComposedRapidity(double rapidity1, double rapidity2) { return rapidity1 + rapidity2; }

double ComposedBeta(double beta1, double beta2) { return (beta1 + beta2) / (1.0 + beta1 * beta2); }

double GalileanBeta(double beta1, double beta2) { return beta1 + beta2; }

double HyperbolicSectorArea(double rapidity) { return rapidity / 2.0; }

double CircularSectorArea(double theta) { return theta / 2.0; }

SpacetimeEvent UnitMarkOnXPrimeAxis(double rapidity)
{
    return SpacetimeEvent{.Ct = std::sinh(rapidity), .X = std::cosh(rapidity)};
}

SpacetimeEvent UnitMarkOnCtPrimeAxis(double rapidity)
{
    return SpacetimeEvent{.Ct = std::cosh(rapidity), .X = std::sinh(rapidity)};
}

std::vector<SpacetimeEvent> HyperbolicSectorArc(double rapidity, int samples)
{
    std::vector<SpacetimeEvent> arc;
    const int n = std::max(1, samples);
    arc.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = rapidity * i / n;
        arc.push_back(SpacetimeEvent{.Ct = std::cosh(t), .X = std::sinh(t)});
    }
    return arc;
}

std::vector<SpacetimeEvent> HyperbolicSectorOutline(double rapidity, const DiagramBounds& bounds, int samples)
{
    // The arc leaves the bounds through the top edge (ct = cosh t) or a side
    // (|x| = sinh |t|), whichever comes first.
    const double side = rapidity >= 0.0 ? bounds.XMax : -bounds.XMin;
    const double reach = std::min(bounds.CtMax >= 1.0 ? std::acosh(bounds.CtMax) : 0.0, std::asinh(side));
    const double end = std::clamp(rapidity, -reach, reach);
    std::vector<SpacetimeEvent> outline{SpacetimeEvent{.Ct = 0.0, .X = 0.0}};
    const std::vector<SpacetimeEvent> arc = HyperbolicSectorArc(end, samples);
    outline.insert(outline.end(), arc.begin(), arc.end());
    if (end != rapidity) {
        // Along the edge to where the ct' axis x = beta ct leaves the bounds,
        // through the corner when the two leave through different edges.
        const double sign = rapidity >= 0.0 ? 1.0 : -1.0;
        const double beta = std::tanh(rapidity);
        const double axisCt = std::min(bounds.CtMax, side / std::fabs(beta));
        const bool arcOnTop = arc.back().Ct >= bounds.CtMax;
        const bool axisOnTop = axisCt >= bounds.CtMax;
        if (arcOnTop != axisOnTop)
            outline.push_back(SpacetimeEvent{.Ct = bounds.CtMax, .X = sign * side});
        outline.push_back(SpacetimeEvent{.Ct = axisCt, .X = beta * axisCt});
    }
    return outline;
}

std::vector<SpacetimeEvent> BoostOrbit(const SpacetimeEvent& event, const DiagramBounds& bounds, int samples)
{
    const std::optional<Branch> branch = BranchOf(event);
    if (branch)
        return HyperbolaBranch(IntervalSquared(event), *branch, bounds, samples);
    if (event.X == 0.0 && event.Ct == 0.0)
        return {};
    // The half light line: (x, ct) = k (sx, sct) for k from 0 to the edge.
    const double sx = event.X > 0.0 ? 1.0 : -1.0;
    const double sct = event.Ct > 0.0 ? 1.0 : -1.0;
    const double k = std::min(sx > 0.0 ? bounds.XMax : -bounds.XMin, sct > 0.0 ? bounds.CtMax : -bounds.CtMin);
    return {SpacetimeEvent{.Ct = 0.0, .X = 0.0}, SpacetimeEvent{.Ct = sct * k, .X = sx * k}};
}

namespace {

bool Inside(const SpacetimeEvent& e, const DiagramBounds& b)
{
    return e.X >= b.XMin && e.X <= b.XMax && e.Ct >= b.CtMin && e.Ct <= b.CtMax;
}

}  // namespace

SpacetimeEvent CarriedEvent(const SpacetimeEvent& start, double rapidityChange, const DiagramBounds& bounds)
{
    const SpacetimeEvent carried = Boost(-rapidityChange, start);
    if (Inside(carried, bounds))
        return carried;
    if (!Inside(start, bounds))
        return start;
    const std::optional<Branch> branch = BranchOf(start);
    if (!branch) {
        // On a light line the boost scales the event: scaled back to the edge
        // it leaves through.
        double k = 1.0;
        if (carried.X > bounds.XMax)
            k = std::min(k, bounds.XMax / carried.X);
        if (carried.X < bounds.XMin)
            k = std::min(k, bounds.XMin / carried.X);
        if (carried.Ct > bounds.CtMax)
            k = std::min(k, bounds.CtMax / carried.Ct);
        if (carried.Ct < bounds.CtMin)
            k = std::min(k, bounds.CtMin / carried.Ct);
        return SpacetimeEvent{.Ct = carried.Ct * k, .X = carried.X * k};
    }
    // On the branch (along, across) = (sign a cosh t, a sinh t) as in
    // HyperbolaBranch, the part inside the bounds is one interval of t that
    // holds the start: the carried event stops at its end.
    const std::vector<SpacetimeEvent> inside = HyperbolaBranch(IntervalSquared(start), *branch, bounds, 1);
    const bool spaceLike = *branch == Branch::Right || *branch == Branch::Left;
    const auto across = [spaceLike](const SpacetimeEvent& e) { return spaceLike ? e.Ct : e.X; };
    const double outside = across(carried);
    const SpacetimeEvent& low = inside.front();
    const SpacetimeEvent& high = inside.back();
    // across grows with t along every branch, so the end passed is the one
    // on the carried event's side.
    return outside > across(high) ? high : low;
}

}  // namespace aurivel::hyperbolic
