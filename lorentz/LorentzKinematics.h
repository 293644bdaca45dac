// Kinematics of two inertial frames in one space dimension.
//
// The rest frame S has coordinates (ct, x), the frame S' moves along x with
// velocity beta * c; both origins coincide. Time is always handled as ct, so
// ct and x share one length unit (the diagram unit). Every expression is
// evaluated in the order written here: the texts on screen come from these
// exact doubles.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace aurivel::lorentz {

// An event's coordinates in one frame. Written with the names of its fields
// (SpacetimeEvent{.Ct = 1.0, .X = -2.0}), so that ct and x cannot be swapped
// unseen: the compiler refuses designators out of order.
struct SpacetimeEvent {
    double Ct = 0.0;
    double X = 0.0;
};

// A 2x2 matrix acting on the column vector (x, ct): M[row][column].
struct LorentzMatrix {
    double M[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
};

// The whole state of the simulation. Gamma, Forward and Backward always
// belong to Beta (SetVelocity sets all four); PPrime and QPrime are
// refreshed by every screen update. A screen starts from
// InitialLorentzState() (beta 0.2); the member defaults are the same state
// at rest, exactly as SetVelocity(state, 0) and an update would leave it.
struct LorentzState {
    double Beta = 0.0;
    double Gamma = 1.0;
    LorentzMatrix Forward{{{1.0, -0.0}, {-0.0, 1.0}}};
    LorentzMatrix Backward{{{1.0, 0.0}, {0.0, 1.0}}};
    SpacetimeEvent P{.Ct = 1.0, .X = -2.0};
    SpacetimeEvent Q{.Ct = 2.0, .X = -1.0};
    SpacetimeEvent PPrime{.Ct = 1.0, .X = -2.0};
    SpacetimeEvent QPrime{.Ct = 2.0, .X = -1.0};
};

enum class IntervalKind { TimeLike, SpaceLike, LightLike };

// The state a new screen starts from: beta 0.2, P = (ct 1, x -2),
// Q = (ct 2, x -1), and S' coordinates derived from them.
LorentzState InitialLorentzState();

// Sets Beta from the velocity slider's value (rounded to two decimals, ties
// to even) and recomputes Gamma, Forward and Backward. Backward is the
// general 2x2 inverse of Forward, so it differs from the matrix with -beta in
// the last binary digits.
void SetVelocity(LorentzState& state, double sliderValue);

// The event in S' for an event in S: x' = M00 x + M01 ct, ct' = M10 x + M11 ct.
SpacetimeEvent ToMovingFrame(const LorentzMatrix& forward, const SpacetimeEvent& event);

// Squared interval -(c dt)^2 + dx^2, computed as dx*dx - dct*dct.
double IntervalSquared(double dx, double dct);

// Raised when a text to classify is not a number.
class InvalidNumberText : public std::runtime_error {
public:
    explicit InvalidNumberText(std::string_view text);
};

// Kind of an interval as the screen shows it: the value is written with two
// decimals, read back, and its sign decides (a text "0.00" is light-like).
IntervalKind ClassifyInterval(double intervalSquared);

// Kind of an interval from its displayed text; throws InvalidNumberText with
// the message "'<text>' is not a valid floating point value" when the text is
// not a number.
IntervalKind ClassifyInterval(std::string_view intervalText);

// "Time-like", "Space-like" or "Light-like".
const char* IntervalKindText(IntervalKind kind);

// Turns a proposed position (u = x, w = ct, diagram units) of a dragged event
// into its stored coordinates: rounded to 0.01 (ties to even), snapped onto
// an axis within 0.06, then onto a light line within 0.06 (time moves only).
SpacetimeEvent SnapEventPosition(double u, double w);

// A rectangle of the diagram that holds the origin.
struct DiagramBounds {
    double XMin = -1.0;
    double XMax = 1.0;
    double CtMin = -1.0;
    double CtMax = 1.0;
};

// The four branches of the hyperbolae x^2 - (ct)^2 = s^2: Right and Left for
// s^2 > 0 (space-like), Future and Past for s^2 < 0 (time-like).
enum class Branch { Right, Left, Future, Past };

// The branch an event lies on, from its exact coordinates; none for an event
// exactly on a light line (the origin included).
std::optional<Branch> BranchOf(const SpacetimeEvent& event);

// One branch of x^2 - (ct)^2 = s^2 inside `bounds`: samples + 1 events
// evenly spaced in the hyperbolic angle, the first and last on the edge of
// the bounds. Empty when the branch does not belong to s^2's sign or misses
// the bounds.
std::vector<SpacetimeEvent> HyperbolaBranch(double intervalSquared, Branch branch, const DiagramBounds& bounds,
                                            int samples);

}  // namespace aurivel::lorentz
