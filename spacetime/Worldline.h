// Worldlines of constant proper acceleration in one space dimension, and the
// frames a scene is seen from.
//
// Units with c = 1: t stands for ct throughout, so t and x share one length
// unit L and proper times are in L/c as well; a proper acceleration alpha is
// in 1/L (c^2/L). A leg starts at an event with a rapidity phi0 (beta =
// tanh phi, gamma = cosh phi) and runs for a proper time with constant proper
// acceleration alpha (0 for inertial motion); the rapidity is the state and
// grows as phi0 + alpha s. Every quantity here is a closed form in the proper
// time s along the leg or solved for it in closed form, never stepped in
// time; the forms keep their digits at alpha = 0 and for tiny alpha s.
// Expressions are evaluated in the order written: no fused multiply-add.
#pragma once

#include "lorentz/LorentzKinematics.h"

#include <optional>

namespace aurivel::spacetime {

using lorentz::SpacetimeEvent;

// The largest rapidity a leg may reach: beyond it beta lies within 4e-9 of 1
// and tanh rounds to 1.
inline constexpr double RapidityLimit = 10.0;

// One piece of a worldline: from Start with rapidity StartRapidity, proper
// acceleration Acceleration (its sign is the direction of the push) for
// ProperDuration >= 0 of proper time.
struct Leg {
    SpacetimeEvent Start;
    double StartRapidity = 0.0;
    double Acceleration = 0.0;
    double ProperDuration = 0.0;
};

// A frame: it moves at beta = tanh Rapidity in S and its origin is the S
// event Origin.
struct Frame {
    double Rapidity = 0.0;
    SpacetimeEvent Origin;
};

// The direction a light signal runs in: towards +x or towards -x.
enum class LightDirection { PositiveX = 1, NegativeX = -1 };

// sinh u / u, exactly 1 at u = 0.
double Sinhc(double u);

// The event on the leg after proper time s: t = t0 + h(s) cosh m,
// x = x0 + h(s) sinh m with m = phi0 + alpha s / 2, h(s) = s sinhc(alpha s / 2).
SpacetimeEvent EventAtProperTime(const Leg& leg, double s);

// The rapidity after proper time s: phi0 + alpha s.
double RapidityAtProperTime(const Leg& leg, double s);

// The leg's last event, EventAtProperTime(leg, ProperDuration).
SpacetimeEvent EndEvent(const Leg& leg);

// The light coordinate t - x after proper time s:
// (t0 - x0) + e^-phi0 (-expm1(-alpha s)) / alpha, s e^-phi0 at alpha = 0.
double RetardedLightCoordinate(const Leg& leg, double s);

// The light coordinate t + x after proper time s:
// (t0 + x0) + e^phi0 expm1(alpha s) / alpha, s e^phi0 at alpha = 0.
double AdvancedLightCoordinate(const Leg& leg, double s);

// The proper time s after the leg's start at which it reaches the time T of
// the frame its coordinates are given in; any real s (outside 0 ... the
// duration when T lies outside the leg's time range). Exact at alpha = 0 and
// free of the cancellation of (asinh u - phi0) / alpha for small alpha.
double ProperTimeAtTime(const Leg& leg, double T);

// The smallest proper time s >= 0 (not limited by the duration) at which the
// leg reaches position X, none if it never does (an accelerated leg may reach
// it twice, an inertial one at rest never unless it stands there, which
// counts as s = 0).
std::optional<double> ProperTimeAtPosition(const Leg& leg, double X);

// The proper time at which the leg, extended without limit, meets the light
// line of a signal running in `direction` through the event `onLine` (t - x
// is kept towards +x, t + x towards -x): -log1p(-alpha e^phi0 D) / alpha with
// D the difference of t - x, or log1p(alpha e^-phi0 E) / alpha with E that of
// t + x. None when the accelerated leg never meets it (beyond its horizon).
// The root may lie before the leg's start or after its end.
std::optional<double> ProperTimeMeetingLightLine(const Leg& leg, LightDirection direction,
                                                 const SpacetimeEvent& onLine);

// The horizon of a leg that accelerates without end: for alpha > 0 signals
// towards +x reach it only when they start below t - x = (t0 - x0) + e^-phi0 / alpha,
// for alpha < 0 signals towards -x only below t + x = (t0 + x0) + e^phi0 / |alpha|.
// The value of that light coordinate, none when the leg has no horizon for
// signals in `direction`.
std::optional<double> HorizonLightCoordinate(const Leg& leg, LightDirection direction);

// The coordinates in `frame` of an event given in S:
// t' = cosh psi (t - tF) - sinh psi (x - xF), x' = -sinh psi (t - tF) + cosh psi (x - xF).
SpacetimeEvent ToFrame(const Frame& frame, const SpacetimeEvent& inS);

// The S coordinates of an event given in `frame`, the inverse of ToFrame.
SpacetimeEvent FromFrame(const Frame& frame, const SpacetimeEvent& inFrame);

// The same leg in `frame`: its start transformed, its rapidity lowered by the
// frame's rapidity; acceleration and duration stay.
Leg LegInFrame(const Leg& leg, const Frame& frame);

// The frame moving at rapidity psi with S's origin, as the beta slider gives.
Frame MovingFrame(double rapidity);

// The frame between `from` and `to` a share f (0 ... 1) of the way, for an
// animated change of frames: the rapidity and the origin interpolated, every
// step a real frame.
Frame InterpolatedFrame(const Frame& from, const Frame& to, double f);

// The slope dt/dx, in a viewing frame of rapidity viewRapidity, of the lines
// of simultaneity of a frame of rapidity frameRapidity: tanh(psi - psi_view).
double SimultaneitySlope(double frameRapidity, double viewRapidity);

// The squared interval -dt^2 + dx^2, computed as (dx - dt)(dx + dt).
double IntervalSquared(double dt, double dx);

// The kind of the interval between two events from their S coordinates:
// light-like when |ds^2| <= 1e-9 (dt^2 + dx^2), else by its sign. Decided once
// in S, the same kind is shown in every frame.
lorentz::IntervalKind IntervalKindBetween(const SpacetimeEvent& a, const SpacetimeEvent& b);

}  // namespace aurivel::spacetime
