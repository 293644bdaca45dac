// Physics of the Lorentz simulation: velocity, matrices, transformation,
// intervals, their classification and the snapping of dragged events.
#include "lorentz/LorentzKinematics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

using namespace aurivel::lorentz;

namespace {

// Builds the state a slider move would give. The velocity is set from the slider value, then both
// events are carried into the moving frame with the new Forward matrix, so PPrime and QPrime match
// it.
LorentzState StateAt(double sliderValue)
{
    LorentzState state = InitialLorentzState();
    SetVelocity(state, sliderValue);
    state.PPrime = ToMovingFrame(state.Forward, state.P);
    state.QPrime = ToMovingFrame(state.Forward, state.Q);
    return state;
}

}  // namespace

TEST(LorentzState, StartsAtBetaPointTwoWithTheTwoEvents)
{
    const LorentzState s = InitialLorentzState();
    // The comparison is bit for bit. The start velocity is 20 hundredths taken as 20 * 0.01, the
    // same rounding SetVelocity applies, and gamma is the plain formula applied to that beta.
    EXPECT_EQ(s.Beta, 20 * 0.01);
    EXPECT_EQ(s.Gamma, 1.0 / std::sqrt(1.0 - s.Beta * s.Beta));
    EXPECT_EQ(s.P.Ct, 1.0);
    EXPECT_EQ(s.P.X, -2.0);
    EXPECT_EQ(s.Q.Ct, 2.0);
    EXPECT_EQ(s.Q.X, -1.0);

    // The two events mirror each other through the light line x = -ct.
    EXPECT_EQ(s.PPrime.Ct, -s.QPrime.X);
    EXPECT_EQ(s.PPrime.X, -s.QPrime.Ct);

    // IntervalSquared takes x first and ct second and gives x² - ct². For P (x -2, ct 1) that is 4
    // - 1 = 3, for Q (x -1, ct 2) it is 1 - 4 = -3, and for P - Q (-1, -1) it is 1 - 1 = 0.
    EXPECT_EQ(IntervalSquared(s.P.X, s.P.Ct), 3.0);
    EXPECT_EQ(IntervalSquared(s.Q.X, s.Q.Ct), -3.0);
    EXPECT_EQ(IntervalSquared(s.P.X - s.Q.X, s.P.Ct - s.Q.Ct), 0.0);
    // In S′ the same intervals hold only up to rounding, hence the 1e-12 tolerance.
    EXPECT_NEAR(IntervalSquared(s.PPrime.X, s.PPrime.Ct), 3.0, 1e-12);
    EXPECT_NEAR(IntervalSquared(s.QPrime.X, s.QPrime.Ct), -3.0, 1e-12);
    EXPECT_NEAR(IntervalSquared(s.PPrime.X - s.QPrime.X, s.PPrime.Ct - s.QPrime.Ct), 0.0, 1e-12);
}

TEST(SetVelocity, RoundsTheSliderValueByMultiplyingWithOneHundredth)
{
    LorentzState s;
    // The slider value is rounded to a whole number of hundredths and rebuilt by multiplying with
    // 0.01, so any input that rounds to 20 hundredths gives exactly 20 * 0.01.
    SetVelocity(s, 0.35);
    EXPECT_EQ(s.Beta, 35 * 0.01);  // the double just above the one nearest 0.35
    EXPECT_NE(s.Beta, 0.35);
    SetVelocity(s, 0.2000000001);
    EXPECT_EQ(s.Beta, 20 * 0.01);
}

TEST(SetVelocity, AtRestTheMatricesAreTheIdentityWithANegativeZero)
{
    const LorentzState s = StateAt(0.0);
    EXPECT_EQ(s.Gamma, 1.0);
    // With beta 0 the forward off-diagonal is (-0.0) * 1, a negative zero. The backward one, the
    // negation of that over the determinant, is a positive zero. EXPECT_EQ cannot tell them apart,
    // so signbit is checked.
    EXPECT_EQ(s.Forward.M[0][0], 1.0);
    EXPECT_EQ(s.Forward.M[1][1], 1.0);
    EXPECT_EQ(s.Forward.M[0][1], 0.0);
    EXPECT_TRUE(std::signbit(s.Forward.M[0][1]));
    EXPECT_TRUE(std::signbit(s.Forward.M[1][0]));
    EXPECT_EQ(s.Backward.M[0][0], 1.0);
    EXPECT_EQ(s.Backward.M[1][1], 1.0);
    EXPECT_FALSE(std::signbit(s.Backward.M[0][1]));
    EXPECT_FALSE(std::signbit(s.Backward.M[1][0]));
    EXPECT_EQ(s.PPrime.Ct, s.P.Ct);
    EXPECT_EQ(s.PPrime.X, s.P.X);
    EXPECT_EQ(s.QPrime.Ct, s.Q.Ct);
    EXPECT_EQ(s.QPrime.X, s.Q.X);

    // A state built without InitialLorentzState() is this state at rest, bit
    // for bit (signed zeros included): its parts belong together.
    const LorentzState fresh;
    // memcmp compares every byte, so a positive zero where the at-rest state holds a negative one
    // would already fail.
    EXPECT_EQ(std::memcmp(&fresh, &s, sizeof s), 0);
}

TEST(SetVelocity, AtPointSixGammaIsExactlyOneAndAQuarter)
{
    const LorentzState s = StateAt(0.6);
    // 1 - 0.36 = 0.64, whose root is 0.8, so gamma is 1.25 with no rounding and the off-diagonal
    // is -0.6 * 1.25 = -0.75 exactly.
    EXPECT_EQ(s.Gamma, 1.25);
    EXPECT_EQ(s.Forward.M[0][1], -0.75);
    EXPECT_EQ(s.Forward.M[1][0], -0.75);
}

TEST(SetVelocity, AtMinusOneHalfPLiesOnTheXPrimeAxisAndQOnTheCtPrimeAxis)
{
    // For beta -0.5, P gets ct′ = γ(1 - (-0.5)(-2)) = 0 and Q gets x′ = γ(-1 - (-0.5)(2)) = 0,
    // both exact.
    const LorentzState s = StateAt(-0.5);
    EXPECT_EQ(s.PPrime.Ct, 0.0);
    EXPECT_EQ(s.QPrime.X, 0.0);
}

class ExtremeVelocity : public ::testing::TestWithParam<double> {};

// At ±0.99 gamma is 1/sqrt(0.0199), about 7.089. The rounded forward matrix has a determinant a
// little off 1, and Backward is its adjugate divided by that determinant, so Backward's diagonal
// differs from gamma in the last bits while staying within 1e-12.
TEST_P(ExtremeVelocity, BackwardIsTheGeneralInverseNotTheMatrixWithMinusBeta)
{
    const LorentzState s = StateAt(GetParam());
    EXPECT_NEAR(s.Gamma, 7.0888120500833, 1e-12);
    const LorentzMatrix& f = s.Forward;
    const double d = f.M[0][0] * f.M[1][1] - f.M[0][1] * f.M[1][0];
    EXPECT_NE(d, 1.0);
    EXPECT_EQ(s.Backward.M[0][0], f.M[1][1] / d);
    EXPECT_EQ(s.Backward.M[0][1], -f.M[0][1] / d);
    EXPECT_EQ(s.Backward.M[1][0], -f.M[1][0] / d);
    EXPECT_EQ(s.Backward.M[1][1], f.M[0][0] / d);
    EXPECT_NE(s.Backward.M[0][0], s.Gamma);
    EXPECT_NEAR(s.Backward.M[0][0], s.Gamma, 1e-12);
    // The forward off-diagonal is the negated beta times gamma, computed in that order.
    EXPECT_EQ(s.Forward.M[0][1], (-s.Beta) * s.Gamma);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, ExtremeVelocity, ::testing::Values(0.99, -0.99));

// Row 0 of the matrix gives X and row 1 gives Ct, with column 0 applied to X and column 1 to Ct.
// The event here has Ct 11 and X 13, so X = 26 + 33 = 59 and Ct = 65 + 77 = 142.
TEST(ToMovingFrame, AppliesTheMatrixToXFirstAndCtSecond)
{
    LorentzMatrix m;
    m.M[0][0] = 2.0;
    m.M[0][1] = 3.0;
    m.M[1][0] = 5.0;
    m.M[1][1] = 7.0;
    const SpacetimeEvent e = ToMovingFrame(m, SpacetimeEvent{11.0, 13.0});
    EXPECT_EQ(e.X, 2.0 * 13.0 + 3.0 * 11.0);
    EXPECT_EQ(e.Ct, 5.0 * 13.0 + 7.0 * 11.0);
}

struct ClassificationCase {
    double intervalSquared;
    IntervalKind kind;
    const char* text;
};

// Gives googletest a readable name for each row in its failure output.
void PrintTo(const ClassificationCase& c, std::ostream* os) { *os << c.intervalSquared << " -> " << c.text; }

class Classification : public ::testing::TestWithParam<ClassificationCase> {};

// The kind follows the interval as shown with two decimals. 0.004 and -0.004 show as 0.00 and are
// light-like, while 0.006 shows as 0.01 and is space-like. 0.07 squared is 0.0049, which also
// shows as 0.00.
TEST_P(Classification, FollowsTheValueAsDisplayedWithTwoDecimals)
{
    const ClassificationCase& c = GetParam();
    EXPECT_EQ(ClassifyInterval(c.intervalSquared), c.kind);
    EXPECT_STREQ(IntervalKindText(ClassifyInterval(c.intervalSquared)), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Classification,
    ::testing::Values(ClassificationCase{3.0, IntervalKind::SpaceLike, "Space-like"},
                      ClassificationCase{-3.0, IntervalKind::TimeLike, "Time-like"},
                      ClassificationCase{0.0, IntervalKind::LightLike, "Light-like"},
                      ClassificationCase{-0.0, IntervalKind::LightLike, "Light-like"},
                      ClassificationCase{0.004, IntervalKind::LightLike, "Light-like"},
                      ClassificationCase{0.006, IntervalKind::SpaceLike, "Space-like"},
                      ClassificationCase{-0.004, IntervalKind::LightLike, "Light-like"},
                      ClassificationCase{-0.006, IntervalKind::TimeLike, "Time-like"},
                      // An unsnapped event at ct = 0, x = 0.07.
                      ClassificationCase{IntervalSquared(0.07, 0.0), IntervalKind::LightLike, "Light-like"}));

TEST(Classification, ReadsTheDisplayedText)
{
    // The string overload classifies the text as it is displayed, such as a field's contents.
    EXPECT_EQ(ClassifyInterval(std::string_view("3.00")), IntervalKind::SpaceLike);
    EXPECT_EQ(ClassifyInterval(std::string_view("-0.01")), IntervalKind::TimeLike);
    EXPECT_EQ(ClassifyInterval(std::string_view("0.00")), IntervalKind::LightLike);
}

TEST(Classification, ATextThatIsNotANumberIsAnError)
{
    // A comma is not read as a decimal point, and the empty text fails like any other non-number.
    // Each must throw with the text quoted in the message.
    for (const std::string text : {"abc", "", "1,5"}) {
        try {
            ClassifyInterval(std::string_view(text));
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
        }
    }
}

struct SnapCase {
    double u, w;          // proposed x and ct
    double x, ct;         // stored coordinates
};

void PrintTo(const SnapCase& c, std::ostream* os)
{
    *os << "(" << c.u << ", " << c.w << ") -> (" << c.x << ", " << c.ct << ")";
}

class Snapping : public ::testing::TestWithParam<SnapCase> {};

// Coordinates are first rounded to hundredths. A value within 0.06 of an axis becomes 0. Where x
// and ct, or x and -ct, lie within 0.06 of each other, ct is set to match x and x is kept, as the
// rows show.
TEST_P(Snapping, RoundsToHundredthsThenSnapsToAxesAndLightLines)
{
    const SnapCase& c = GetParam();
    const SpacetimeEvent e = SnapEventPosition(c.u, c.w);
    EXPECT_EQ(e.X, c.x);
    EXPECT_EQ(e.Ct, c.ct);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Snapping,
    ::testing::Values(SnapCase{0.04, 1.2, 0.0, 1.2},         // onto the ct axis
                      SnapCase{0.5, 0.05, 0.5, 0.0},         // onto the x axis
                      SnapCase{0.03, -0.02, 0.0, 0.0},       // onto O
                      SnapCase{1.0, 1.05, 1.0, 1.0},         // onto x = ct
                      SnapCase{1.0, -0.97, 1.0, -1.0},       // onto x = -ct
                      SnapCase{-1.5, 1.46, -1.5, 1.5},       // onto x = -ct, left half
                      SnapCase{0.125, 2.0, 0.12, 2.0},       // a tie rounds to even
                      SnapCase{0.135, 2.0, 0.14, 2.0},       // u * 100 just above the half
                      SnapCase{-0.06, 0.5, 0.0, 0.5},        // the bound is inclusive
                      SnapCase{0.07, 0.5, 0.07, 0.5},        // just outside it
                      SnapCase{0.30, 0.36, 0.30, 0.30},      // 0.06 apart, snaps
                      SnapCase{1.00, 1.06, 1.00, 1.06},      // 0.06 apart, just above, stays
                      SnapCase{-2.004, 0.996, -2.0, 1.0}));  // plain rounding

TEST(Snapping, NeverLeavesANegativeZero)
{
    // Both -0.04 and -0.05 snap to the axes, and the zeros left behind must be positive zeros.
    const SpacetimeEvent e = SnapEventPosition(-0.04, -0.05);
    EXPECT_FALSE(std::signbit(e.X));
    EXPECT_FALSE(std::signbit(e.Ct));
}
