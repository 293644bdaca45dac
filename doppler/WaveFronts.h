// The wave fronts of a moving source, as the waves view draws them.
//
// A top view in pixels: the source moves along the horizontal centre line
// with velocity beta * w, where the wave speed w is Spacing pixels per rest
// period T0 of the source; time is counted in those periods. Every front is
// a circle centred where the source was when it emitted it, its radius
// growing at w. Fronts leave every EmissionPeriod of the observer's time:
// gamma periods for light (the moving clock runs slow), one for sound. The
// source wraps around at the view's edges; fronts stay where they were
// emitted, and leave once they no longer touch the view or when more than
// MaxFronts are alive. Each pass of the source across the view begins at
// one edge with the fronts of its own steady motion (emitted before it came
// into view), never with those of the last pass.
#pragma once

#include "doppler/DopplerShift.h"

#include <optional>
#include <vector>

namespace aurivel::doppler {

// One front: when and where it was emitted.
struct WaveFront {
    double EmittedAt = 0.0;  // in rest periods
    double CentreX = 0.0;    // in pixels
};

struct WavePattern {
    static constexpr int MaxFronts = 40;
    double Spacing = 45.0;         // pixels the waves travel in one rest period
    double Beta = 0.0;
    double EmissionPeriod = 1.0;   // rest periods between two fronts
    double Width = 800.0;          // the view, in pixels
    double Height = 600.0;
    double Time = 0.0;             // rest periods since the pattern started
    double SourceX = 400.0;        // pixels, in [0, Width)
    double LastEmission = 0.0;     // time of the newest front
    std::vector<WaveFront> Fronts; // oldest first
};

// The radius of a front at the pattern's time.
double FrontRadius(const WavePattern& pattern, const WaveFront& front);

// Starts the motion anew with `beta` and `emissionPeriod` from the source's
// present place, with the fronts it would have left had it always moved so
// (the steady pattern), so that the view is complete at once.
void RestartPattern(WavePattern& pattern, double beta, double emissionPeriod);

// Changes the view's size; the source keeps its place relative to the
// width and the pattern starts anew.
void ResizePattern(WavePattern& pattern, double width, double height);

// Lets `periods` rest periods pass: the source moves, new fronts leave on
// time, fronts that left the view are dropped. A source that leaves the view
// begins its next pass at the edge it moves in from, with the steady
// pattern of that pass only.
void AdvancePattern(WavePattern& pattern, double periods);

// The wave an observer at rest at (x, y) in the view's pixels (y down, the
// line of motion at Height / 2) receives at the pattern's time: its delay in
// rest periods and its angle at emission (see WaveReceivedNow). For light
// the picture is that of the observer's frame: the same geometry.
std::optional<ReceivedWave> WaveReceivedAt(const WavePattern& pattern, double x, double y);

// The place, in pixels, of an observer above the line of motion that
// receives now the wave the source sent at the angle theta, `distance`
// pixels away (see ObserverOffsetAt).
struct PixelPoint {
    double X = 0.0;
    double Y = 0.0;
};
PixelPoint ObserverPlaceFor(const WavePattern& pattern, double thetaDegrees, double distance);

}  // namespace aurivel::doppler
