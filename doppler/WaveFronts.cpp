#include "doppler/WaveFronts.h"

#include <algorithm>
#include <cmath>

namespace aurivel::doppler {

namespace {

// A front leaves once its circle lies wholly outside the view: its radius
// is beyond the farthest corner seen from its centre.
bool Gone(const WavePattern& p, const WaveFront& front)
{
    const double dx = std::max(std::fabs(front.CentreX), std::fabs(p.Width - front.CentreX));
    const double farthest = std::hypot(dx, p.Height / 2.0);
    return FrontRadius(p, front) > farthest;
}

void DropOldFronts(WavePattern& p)
{
    std::erase_if(p.Fronts, [&p](const WaveFront& f) { return Gone(p, f); });
    const auto excess = static_cast<std::ptrdiff_t>(p.Fronts.size()) - WavePattern::MaxFronts;
    if (excess > 0)
        p.Fronts.erase(p.Fronts.begin(), p.Fronts.begin() + excess);
}

}  // namespace

double FrontRadius(const WavePattern& p, const WaveFront& front) { return (p.Time - front.EmittedAt) * p.Spacing; }

void RestartPattern(WavePattern& p, double beta, double emissionPeriod)
{
    p.Beta = beta;
    p.EmissionPeriod = emissionPeriod;
    p.LastEmission = p.Time;
    p.Fronts.clear();
    const double velocity = beta * p.Spacing;
    for (int k = WavePattern::MaxFronts - 1; k >= 0; --k) {
        const double age = k * emissionPeriod;
        p.Fronts.push_back({p.Time - age, p.SourceX - velocity * age});
    }
    DropOldFronts(p);
}

void ResizePattern(WavePattern& p, double width, double height)
{
    if (p.Width > 0.0)
        p.SourceX = p.SourceX / p.Width * width;
    p.Width = width;
    p.Height = height;
    RestartPattern(p, p.Beta, p.EmissionPeriod);
}

void AdvancePattern(WavePattern& p, double periods)
{
    const double velocity = p.Beta * p.Spacing;
    const double end = p.Time + periods;
    // Fronts due in this step leave from where the source was at their time.
    while (p.LastEmission + p.EmissionPeriod <= end) {
        const double at = p.LastEmission + p.EmissionPeriod;
        p.Fronts.push_back({at, p.SourceX + velocity * (at - p.Time)});
        p.LastEmission = at;
    }
    p.SourceX += velocity * periods;
    p.Time = end;
    // A new pass: the source comes in at the other edge, its fronts those of
    // its own approach, none from the pass that ended.
    if (p.Width > 0.0 && (p.SourceX < 0.0 || p.SourceX >= p.Width)) {
        p.SourceX -= std::floor(p.SourceX / p.Width) * p.Width;
        RestartPattern(p, p.Beta, p.EmissionPeriod);
        return;
    }
    DropOldFronts(p);
}

std::optional<ReceivedWave> WaveReceivedAt(const WavePattern& p, double x, double y)
{
    if (!(p.Spacing > 0.0))
        return std::nullopt;
    return WaveReceivedNow(p.Beta, (x - p.SourceX) / p.Spacing, (y - p.Height / 2.0) / p.Spacing);
}

PixelPoint ObserverPlaceFor(const WavePattern& p, double thetaDegrees, double distance)
{
    const Offset d = ObserverOffsetAt(p.Beta, thetaDegrees, distance);
    return {p.SourceX + d.Dx, p.Height / 2.0 + d.Dy};
}

}  // namespace aurivel::doppler
