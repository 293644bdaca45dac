// Lorentz boosts as hyperbolic rotations of spacetime.
//
// Coordinates (ct, x) as in lorentz/LorentzKinematics.h: time is handled as
// ct, so ct and x share one length unit (the diagram unit). A boost to a
// frame moving with velocity beta * c is written with its rapidity phi,
// beta = tanh phi, gamma = cosh phi, beta gamma = sinh phi: it turns
// spacetime through the hyperbolic angle phi as a rotation turns the plane
// through an angle theta, keeping the hyperbolae x^2 - (ct)^2 = s^2 where a
// rotation keeps circles. Angles are in radians unless a name says degrees.
#pragma once

#include "lorentz/LorentzKinematics.h"

#include <optional>
#include <vector>

namespace aurivel::hyperbolic {

using lorentz::LorentzMatrix;
using lorentz::SpacetimeEvent;
// The hyperbola geometry both diagrams draw, from the Lorentz kinematics.
using lorentz::Branch;
using lorentz::BranchOf;
using lorentz::DiagramBounds;
using lorentz::HyperbolaBranch;

// The rapidity sliders' range (|beta| <= 0.99 to two decimals) and step.
inline constexpr double MaximumRapidity = 2.65;
inline constexpr double RapidityStep = 0.01;

// beta = tanh phi.
double BetaOfRapidity(double rapidity);

// phi = artanh beta = 1/2 ln((1 + beta) / (1 - beta)); infinite at |beta| = 1.
double RapidityOfBeta(double beta);

// gamma = cosh phi.
double GammaOfRapidity(double rapidity);

// beta gamma = sinh phi.
double BetaGammaOfRapidity(double rapidity);

// Angle between the ct axis and the ct' axis in the diagram, atan beta, in degrees.
double AxisAngleDegrees(double beta);

// The boost S -> S' acting on the column vector (x, ct), in the layout of
// LorentzMatrix: [[cosh phi, -sinh phi], [-sinh phi, cosh phi]].
LorentzMatrix BoostMatrix(double rapidity);

// A 2x2 matrix acting on the column vector (x, y) of the plane: M[row][column].
struct RotationMatrix {
    double M[2][2] = {{1.0, 0.0}, {0.0, 1.0}};
};

// The rotation through theta: [[cos theta, -sin theta], [sin theta, cos theta]].
RotationMatrix PlaneRotation(double theta);

// The event's coordinates in the frame reached by a boost through `rapidity`
// (passive view), or equally where the boost carries the event (active view).
SpacetimeEvent Boost(double rapidity, const SpacetimeEvent& event);

// Squared interval of an event from the common origin, x^2 - (ct)^2
// (lorentz::IntervalSquared).
double IntervalSquared(const SpacetimeEvent& event);

// The event's own hyperbolic angle: artanh(x / ct) for a time-like event,
// artanh(ct / x) for a space-like one, with the kind decided as the screens
// decide it (lorentz::ClassifyInterval); none for a light-like event, the
// origin included. A boost through phi lowers it by phi.
std::optional<double> HyperbolicAngle(const SpacetimeEvent& event);

// Two boosts phi1 then phi2 make one boost through phi1 + phi2.
double ComposedRapidity(double rapidity1, double rapidity2);

// Relativistic velocity addition (beta1 + beta2) / (1 + beta1 beta2); equals
// tanh(phi1 + phi2) and stays below 1 for |beta1|, |beta2| < 1.
double ComposedBeta(double beta1, double beta2);

// The Galilean sum beta1 + beta2, which may reach 1 or more.
double GalileanBeta(double beta1, double beta2);

// Area of the hyperbolic sector between the ct axis, the ct' axis and the
// unit hyperbola (ct)^2 - x^2 = 1: phi / 2 (negative for phi < 0).
double HyperbolicSectorArea(double rapidity);

// Area of the circular sector of the unit circle turned through theta: theta / 2.
double CircularSectorArea(double theta);

// Where the x' axis of a frame boosted through `rapidity` cuts the unit
// hyperbola x^2 - (ct)^2 = 1: (x gamma, ct beta gamma), the unit mark x' = 1.
SpacetimeEvent UnitMarkOnXPrimeAxis(double rapidity);

// Where its ct' axis cuts (ct)^2 - x^2 = 1: (x beta gamma, ct gamma), the unit mark ct' = 1.
SpacetimeEvent UnitMarkOnCtPrimeAxis(double rapidity);

// The arc of the unit hyperbola (ct)^2 - x^2 = 1 from the ct axis to the ct'
// axis, `samples` + 1 events (x sinh t, ct cosh t) for t evenly from 0 to phi:
// with the origin it bounds the sector of HyperbolicSectorArea.
std::vector<SpacetimeEvent> HyperbolicSectorArc(double rapidity, int samples);

// The outline of the sector of HyperbolicSectorArea inside `bounds`: the
// origin, the arc up to where it leaves the bounds (samples + 1 events), then
// along the edge of the bounds to the ct' axis (at most two events).
std::vector<SpacetimeEvent> HyperbolicSectorOutline(double rapidity, const DiagramBounds& bounds, int samples);

// The path along which boosts carry an event inside `bounds`: its hyperbola
// branch, for an event exactly on a light line the half light line from the
// origin through it (two events), for the origin nothing.
std::vector<SpacetimeEvent> BoostOrbit(const SpacetimeEvent& event, const DiagramBounds& bounds, int samples);

// The active view of a boost: the event drawn on the turning sheet. When S'
// turns through `rapidityChange` from where the event stood at `start`, the
// event goes to Lambda(rapidityChange)^-1 start, so that its coordinates in
// S' stay what they were, as a point on a turning circle keeps its
// coordinates in the turning frame. Where that would take it out of
// `bounds`, it stops on its orbit (BoostOrbit) at their edge, so that it
// stays within reach; an event that starts outside keeps its start.
SpacetimeEvent CarriedEvent(const SpacetimeEvent& start, double rapidityChange, const DiagramBounds& bounds);

}  // namespace aurivel::hyperbolic
