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
    // Wrapping moves the source, not the fronts it left behind.
    if (p.Width > 0.0 && (p.SourceX < 0.0 || p.SourceX >= p.Width))
        p.SourceX -= std::floor(p.SourceX / p.Width) * p.Width;
    DropOldFronts(p);
}

}  // namespace aurivel::doppler
