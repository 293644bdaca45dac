// Worldlines of constant proper acceleration: the closed forms against the
// integrals that define them, their inverses, the horizon, frames, lines of
// simultaneity and the interval's kind.
#include "spacetime/Worldline.h"

#include "tests/spacetime/GaussLegendre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

using namespace aurivel::spacetime;
using aurivel::lorentz::IntervalKind;

namespace {

// A shared numerical reference, so the closed forms are tested against integrals rather than
// against themselves.
const reference::GaussLegendre Quadrature;

// dt = cosh phi(s) ds, dx = sinh phi(s) ds, d(t -+ x) = e^-+phi(s) ds with phi(s) = phi0 + alpha s.
struct Integrals {
    double T, X, Retarded, Advanced;
};

Integrals DefiningIntegrals(double phi0, double alpha, double s)
{
    // The rapidity is formed in long double, so phi0 + alpha u adds no rounding of its own at the
    // 1e-12 level.
    const auto phi = [&](long double u) { return static_cast<long double>(phi0) + alpha * u; };
    return Integrals{Quadrature.Integrate([&](long double u) { return std::cosh(phi(u)); }, 0.0, s),
                     Quadrature.Integrate([&](long double u) { return std::sinh(phi(u)); }, 0.0, s),
                     Quadrature.Integrate([&](long double u) { return std::exp(-phi(u)); }, 0.0, s),
                     Quadrature.Integrate([&](long double u) { return std::exp(phi(u)); }, 0.0, s)};
}

void ExpectRelative(double got, double want, double relative, const char* what)
{
    // A relative bound around zero admits only zero, so that case is an exact comparison with a
    // clearer message.
    if (want == 0.0)
        EXPECT_EQ(got, 0.0) << what;
    else
        EXPECT_LE(std::abs(got - want), relative * std::abs(want)) << what << ": " << got << " against " << want;
}

constexpr double Relative = 1e-12;

}  // namespace

struct LegCase {
    double phi0, alpha, s;
};

void PrintTo(const LegCase& c, std::ostream* os) { *os << "phi0 " << c.phi0 << ", alpha " << c.alpha << ", s " << c.s; }

class LegTable : public ::testing::TestWithParam<LegCase> {
protected:
    // The fields run in the order start event, start rapidity, acceleration and proper duration,
    // as the boost test's checks of StartRapidity, Acceleration and ProperDuration show.
    Leg FromOrigin() const { return Leg{SpacetimeEvent{0.0, 0.0}, GetParam().phi0, GetParam().alpha, GetParam().s}; }
};

TEST_P(LegTable, PositionAndLightCoordinatesAreTheDefiningIntegrals)
{
    const LegCase& c = GetParam();
    const Leg leg = FromOrigin();
    const Integrals want = DefiningIntegrals(c.phi0, c.alpha, c.s);
    const SpacetimeEvent at = EventAtProperTime(leg, c.s);
    ExpectRelative(at.Ct, want.T, Relative, "t");
    ExpectRelative(at.X, want.X, Relative, "x");
    ExpectRelative(RetardedLightCoordinate(leg, c.s), want.Retarded, Relative, "t - x");
    ExpectRelative(AdvancedLightCoordinate(leg, c.s), want.Advanced, Relative, "t + x");
    // Rapidity is linear in proper time, and the test expects exactly phi0 + alpha s.
    EXPECT_EQ(RapidityAtProperTime(leg, c.s), c.phi0 + c.alpha * c.s);
    // The event stays inside the future light cone of the start.
    EXPECT_GT(at.Ct, std::abs(at.X));
}

// ProperTimeAtTime must invert the t integral to relative 1e-12, and give exactly 0 at the leg's
// start time.
TEST_P(LegTable, TheProperTimeAtAFrameTimeInvertsTheIntegralOfDt)
{
    const LegCase& c = GetParam();
    const Integrals want = DefiningIntegrals(c.phi0, c.alpha, c.s);
    ExpectRelative(ProperTimeAtTime(FromOrigin(), want.T), c.s, Relative, "s at t");
    EXPECT_EQ(ProperTimeAtTime(FromOrigin(), 0.0), 0.0);
}

TEST_P(LegTable, SignalsMeetTheLegWhereTheirLightCoordinateIsReached)
{
    const LegCase& c = GetParam();
    const Integrals want = DefiningIntegrals(c.phi0, c.alpha, c.s);
    // Emitted before the leg's start on the light lines through its event at
    // s, at events whose t -+ x is exact: -L + 2L = L.
    const SpacetimeEvent towardsPlus{-want.Retarded, -2.0 * want.Retarded};
    const SpacetimeEvent towardsMinus{-want.Advanced, 2.0 * want.Advanced};
    const std::optional<double> plus = ProperTimeMeetingLightLine(FromOrigin(), LightDirection::PositiveX, towardsPlus);
    const std::optional<double> minus =
        ProperTimeMeetingLightLine(FromOrigin(), LightDirection::NegativeX, towardsMinus);
    ASSERT_TRUE(plus && minus);
    ExpectRelative(*plus, c.s, Relative, "meeting towards +x");
    ExpectRelative(*minus, c.s, Relative, "meeting towards -x");
}

// The inertial rows sit beside rows with alpha 1e-13 and 1e-10, so agreement is checked both at
// zero acceleration and just off it. {-2, 1, 3} takes the rapidity through zero from -2 to 1, and
// {0.1, 0.5, 1e-6} is a very short leg.
INSTANTIATE_TEST_SUITE_P(
    Legs, LegTable,
    ::testing::Values(LegCase{0.0, 0.0, 2.5}, LegCase{0.7, 0.0, 1.3}, LegCase{-1.2, 0.0, 0.4},
                      LegCase{0.5, 1e-13, 1.0}, LegCase{0.0, 1e-13, 1.0}, LegCase{-0.3, -1e-13, 1.0},
                      LegCase{0.5, 1e-10, 1.0}, LegCase{0.2, 1.03, 2.0}, LegCase{0.0, -1.03, 2.0},
                      LegCase{2.06, -1.03, 2.0}, LegCase{-2.0, 1.0, 3.0}, LegCase{-1.0, 2.5, 4.0},
                      LegCase{1.5, -2.0, 5.0}, LegCase{0.1, 0.5, 1e-6}));

struct PositionCase {
    double phi0, alpha, s;
};

void PrintTo(const PositionCase& c, std::ostream* os)
{
    *os << "phi0 " << c.phi0 << ", alpha " << c.alpha << ", s " << c.s;
}

class PositionTable : public ::testing::TestWithParam<PositionCase> {};

// Legs whose rapidity keeps its sign reach each position once.
TEST_P(PositionTable, TheProperTimeAtAPositionInvertsTheIntegralOfDx)
{
    const PositionCase& c = GetParam();
    // Every row keeps the rapidity's sign over the leg. {2.06, -1.03, 1.5}, for example, ends at
    // 0.515, while the LegTable row with s of 2 would end at 0.
    const Leg leg{SpacetimeEvent{0.0, 0.0}, c.phi0, c.alpha, c.s};
    const Integrals want = DefiningIntegrals(c.phi0, c.alpha, c.s);
    const std::optional<double> s = ProperTimeAtPosition(leg, want.X);
    ASSERT_TRUE(s);
    ExpectRelative(*s, c.s, Relative, "s at x");
}

INSTANTIATE_TEST_SUITE_P(Legs, PositionTable,
                         ::testing::Values(PositionCase{0.7, 0.0, 1.3}, PositionCase{-1.2, 0.0, 0.4},
                                           PositionCase{0.5, 1e-13, 1.0}, PositionCase{0.0, 1e-13, 1.0},
                                           PositionCase{-0.3, -1e-13, 1.0}, PositionCase{0.2, 1.03, 2.0},
                                           PositionCase{0.0, -1.03, 2.0}, PositionCase{2.06, -1.03, 1.5},
                                           PositionCase{0.5, -0.1, 2.0}, PositionCase{-1.0, -2.5, 3.0}));

TEST(ProperTimeAtPosition, AnAcceleratedLegThatTurnsBackGivesItsFirstVisitAndARestingOneNone)
{
    // From rapidity -1 pushed towards +x at 1: x = cosh(-1 + s) - cosh 1,
    // back at the start after s = 2, never below 1 - cosh 1.
    const Leg turning{SpacetimeEvent{0.0, 0.0}, -1.0, 1.0, 5.0};
    // At s = 0.5 the leg is still moving towards -x. The same x comes back at s = 1.5, and the
    // first visit, 0.5, is the one expected.
    const double xAtHalf = std::cosh(-0.5) - std::cosh(1.0);
    EXPECT_NEAR(*ProperTimeAtPosition(turning, xAtHalf), 0.5, 1e-12);
    // Solving cosh(s - 1) - cosh 1 = 1 gives s = 1 + acosh(1 + cosh 1), about 2.6, inside the
    // leg's 5.
    EXPECT_NEAR(*ProperTimeAtPosition(turning, 1.0), 1.0 + std::acosh(1.0 + std::cosh(1.0)), 1e-12);
    // The lowest x, at s = 1, is 1 - cosh 1, about -0.54, so -0.6 is never reached.
    EXPECT_FALSE(ProperTimeAtPosition(turning, -0.6));

    const Leg resting{SpacetimeEvent{0.0, 2.0}, 0.0, 0.0, 5.0};
    EXPECT_FALSE(ProperTimeAtPosition(resting, 3.0));
    // A resting leg is at its own position, and only there, from proper time 0.
    EXPECT_EQ(*ProperTimeAtPosition(resting, 2.0), 0.0);
    // Moving away from a position behind it: never.
    EXPECT_FALSE(ProperTimeAtPosition(Leg{SpacetimeEvent{0.0, 0.0}, 0.5, 0.0, 5.0}, -1.0));
}

struct HorizonCase {
    double phi0, alpha;
    LightDirection direction;
    // The horizon is the light coordinate t - x for signals towards +x, or t + x for signals
    // towards -x, beyond which no signal reaches the leg.
    double horizon;  // the light coordinate t -+ x beyond which signals never arrive
};

void PrintTo(const HorizonCase& c, std::ostream* os) { *os << "phi0 " << c.phi0 << ", alpha " << c.alpha; }

class HorizonTable : public ::testing::TestWithParam<HorizonCase> {};

TEST_P(HorizonTable, SignalsSentBeforeTheHorizonArriveAndLaterOnesNever)
{
    const HorizonCase& c = GetParam();
    // The leg lasts 100 of proper time, so the signals that arrive below the horizon meet it
    // within the leg.
    const Leg leg{SpacetimeEvent{0.0, 1.0}, c.phi0, c.alpha, 100.0};
    const std::optional<double> horizon = HorizonLightCoordinate(leg, c.direction);
    ASSERT_TRUE(horizon);
    EXPECT_NEAR(*horizon, c.horizon, 1e-12);
    const double sign = c.direction == LightDirection::PositiveX ? -1.0 : 1.0;
    for (const double below : {0.25, 1e-3}) {
        // An event with t -+ x = horizon - below, on the far side of the leg.
        const SpacetimeEvent early{c.horizon - below - 3.0, sign * 3.0};
        const std::optional<double> s = ProperTimeMeetingLightLine(leg, c.direction, early);
        ASSERT_TRUE(s) << below;
        EXPECT_GT(*s, 0.0);
        const double reached = c.direction == LightDirection::PositiveX ? RetardedLightCoordinate(leg, *s)
                                                                        : AdvancedLightCoordinate(leg, *s);
        EXPECT_NEAR(reached, c.horizon - below, 1e-9);
    }
    for (const double above : {1e-9, 1e-3, 2.0}) {
        const SpacetimeEvent late{c.horizon + above - 3.0, sign * 3.0};
        // Even 1e-9 above the horizon must give no meeting at all.
        EXPECT_FALSE(ProperTimeMeetingLightLine(leg, c.direction, late)) << above;
    }
    // Signals the other way and legs without acceleration have no horizon.
    const LightDirection other =
        c.direction == LightDirection::PositiveX ? LightDirection::NegativeX : LightDirection::PositiveX;
    // Only the direction the leg accelerates away from has a horizon. The inertial copy of the leg
    // has none.
    EXPECT_FALSE(HorizonLightCoordinate(leg, other));
    EXPECT_FALSE(HorizonLightCoordinate(Leg{leg.Start, c.phi0, 0.0, 1.0}, c.direction));
}

// From (0, 1): t - x = -1 + e^-phi0 / alpha, t + x = 1 + e^phi0 / |alpha|.
INSTANTIATE_TEST_SUITE_P(Legs, HorizonTable,
                         ::testing::Values(HorizonCase{0.0, 1.0, LightDirection::PositiveX, 0.0},
                                           HorizonCase{-2.0, 0.5, LightDirection::PositiveX, -1.0 + 2.0 * std::exp(2.0)},
                                           HorizonCase{0.0, -2.0, LightDirection::NegativeX, 1.5},
                                           HorizonCase{1.0, -1.0, LightDirection::NegativeX, 1.0 + std::exp(1.0)}));

TEST(Frames, ABoostMapsALegToALegWithItsRapidityLowered)
{
    const Frame frame{0.9, SpacetimeEvent{1.0, -2.0}};
    for (const Leg& leg : {Leg{SpacetimeEvent{0.3, 0.4}, 0.2, 1.03, 2.0}, Leg{SpacetimeEvent{-1.0, 2.0}, -0.7, 0.0, 3.0},
                           Leg{SpacetimeEvent{2.0, 1.0}, 1.5, -2.0, 1.5}}) {
        const Leg moved = LegInFrame(leg, frame);
        // Equality is exact: the frame's rapidity is simply subtracted. The acceleration and
        // duration carry over unchanged.
        EXPECT_EQ(moved.StartRapidity, leg.StartRapidity - 0.9);
        EXPECT_EQ(moved.Acceleration, leg.Acceleration);
        EXPECT_EQ(moved.ProperDuration, leg.ProperDuration);
        for (const double s : {0.0, 0.4, 1.1, 1.5}) {
            const SpacetimeEvent want = ToFrame(frame, EventAtProperTime(leg, s));
            const SpacetimeEvent got = EventAtProperTime(moved, s);
            EXPECT_NEAR(got.Ct, want.Ct, 1e-12 * (1.0 + std::abs(want.Ct)));
            EXPECT_NEAR(got.X, want.X, 1e-12 * (1.0 + std::abs(want.X)));
            // The moved leg's time inversion must land on the same proper time as the original
            // leg.
            EXPECT_NEAR(ProperTimeAtTime(moved, want.Ct), s, 1e-12 * (1.0 + s));
        }
    }
}

struct FrameCase {
    double rapidity, originT, originX;
    // The event is (t, x) in S, and (tPrime, xPrime) are its coordinates in the frame, worked by
    // hand.
    double t, x;            // an event in S
    double tPrime, xPrime;  // its coordinates in the frame, worked by hand
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << "psi " << c.rapidity << " event (" << c.t << ", " << c.x << ")"; }

class FrameTable : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTable, TransformsAndTransformsBack)
{
    const FrameCase& c = GetParam();
    const Frame frame{c.rapidity, SpacetimeEvent{c.originT, c.originX}};
    const SpacetimeEvent there = ToFrame(frame, SpacetimeEvent{c.t, c.x});
    EXPECT_NEAR(there.Ct, c.tPrime, 1e-13);
    EXPECT_NEAR(there.X, c.xPrime, 1e-13);
    const SpacetimeEvent back = FromFrame(frame, there);
    EXPECT_NEAR(back.Ct, c.t, 1e-13);
    EXPECT_NEAR(back.X, c.x, 1e-13);
    // Intervals are measured from the frame's origin, which maps to (0, 0) in the frame.
    EXPECT_NEAR(IntervalSquared(there.Ct, there.X), IntervalSquared(c.t - c.originT, c.x - c.originX), 1e-12);
}

// ln 2: beta 0.6, gamma 1.25, beta gamma 0.75; ln 3: beta 0.8, gamma 5/3, beta gamma 4/3.
INSTANTIATE_TEST_SUITE_P(Events, FrameTable,
                         ::testing::Values(FrameCase{0.0, 0.0, 0.0, 1.5, -2.0, 1.5, -2.0},
                                           FrameCase{std::log(2.0), 0.0, 0.0, 5.0, 3.0, 4.0, 0.0},
                                           FrameCase{std::log(2.0), 0.0, 0.0, 0.0, 4.0, -3.0, 5.0},
                                           FrameCase{std::log(3.0), 5.0, 4.0, 1.8, 0.0, 0.0, -2.4},
                                           FrameCase{-std::log(3.0), 5.0, 4.0, 8.2, 0.0, 0.0, -2.4}));

TEST(Frames, AnInterpolatedFrameStartsAndEndsExactlyAtItsEnds)
{
    const Frame from{0.3, SpacetimeEvent{1.0, 2.0}};
    const Frame to{-1.1, SpacetimeEvent{-0.5, 4.0}};
    const Frame start = InterpolatedFrame(from, to, 0.0);
    const Frame end = InterpolatedFrame(from, to, 1.0);
    const Frame middle = InterpolatedFrame(from, to, 0.5);
    // The ends are compared exactly, so the interpolation must reproduce them without rounding.
    // The middle is the average of the rapidities and the origins: (0.3 - 1.1) / 2 = -0.4.
    EXPECT_EQ(start.Rapidity, 0.3);
    EXPECT_EQ(start.Origin.Ct, 1.0);
    EXPECT_EQ(end.Rapidity, -1.1);
    EXPECT_EQ(end.Origin.X, 4.0);
    EXPECT_NEAR(middle.Rapidity, -0.4, 1e-15);
    EXPECT_NEAR(middle.Origin.Ct, 0.25, 1e-15);
    EXPECT_NEAR(middle.Origin.X, 3.0, 1e-15);
}

TEST(Simultaneity, TheSlopeInAViewingFrameIsTanhOfTheRapiditiesDifference)
{
    // The slope is tanh of the first rapidity minus the second: tanh ln 3 = 0.8, and tanh(-ln 2) =
    // -0.6.
    EXPECT_NEAR(SimultaneitySlope(std::log(3.0), 0.0), 0.8, 1e-15);
    EXPECT_EQ(SimultaneitySlope(0.7, 0.7), 0.0);
    EXPECT_NEAR(SimultaneitySlope(0.0, std::log(2.0)), -0.6, 1e-15);
    EXPECT_NEAR(SimultaneitySlope(std::log(3.0), -std::log(3.0)), std::tanh(2.0 * std::log(3.0)), 1e-15);
}

TEST(Intervals, TheSquareIsFactoredSoThatLargeNearlyEqualTimesAndPlacesKeepTheirDifference)
{
    // The square is x² - t², since 3, 5 gives 25 - 9. Squared directly, (1e8 + 1)² is 1e16 + 2e8 +
    // 1, past 2^53, so the final 1 would be lost. The factors (x - t)(x + t) are -1 and 2e8 + 1,
    // both exact.
    EXPECT_EQ(IntervalSquared(1e8 + 1.0, 1e8), -200000001.0);
    EXPECT_EQ(IntervalSquared(3.0, 5.0), 16.0);
    EXPECT_EQ(IntervalSquared(2.0, -2.0), 0.0);
}

struct KindCase {
    double t, x;
    IntervalKind kind;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << "(" << c.t << ", " << c.x << ")"; }

class KindTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindTable, IsDecidedInSWithARelativeToleranceForLightLikePairs)
{
    const KindCase& c = GetParam();
    const SpacetimeEvent a{1.0, -1.0};
    // The kind must not depend on which event comes first.
    EXPECT_EQ(IntervalKindBetween(a, SpacetimeEvent{a.Ct + c.t, a.X + c.x}), c.kind);
    EXPECT_EQ(IntervalKindBetween(SpacetimeEvent{a.Ct + c.t, a.X + c.x}, a), c.kind);
}

// Rows with a 1e-12 mismatch between |x| and t still count as light-like, while a mismatch of 1e-8
// tips to space-like or time-like.
INSTANTIATE_TEST_SUITE_P(Pairs, KindTable,
                         ::testing::Values(KindCase{0.0, 0.0, IntervalKind::LightLike},
                                           KindCase{2.0, 2.0, IntervalKind::LightLike},
                                           KindCase{2.0, -2.0 * (1.0 + 1e-12), IntervalKind::LightLike},
                                           KindCase{2.0, 2.0 * (1.0 + 1e-8), IntervalKind::SpaceLike},
                                           KindCase{2.0, 2.0 * (1.0 - 1e-8), IntervalKind::TimeLike},
                                           KindCase{3.0, 1.0, IntervalKind::TimeLike},
                                           KindCase{1.0, -3.0, IntervalKind::SpaceLike},
                                           // Squares past the largest double.
                                           KindCase{1e300, 3e299, IntervalKind::TimeLike},
                                           KindCase{-2e299, 1e300, IntervalKind::SpaceLike},
                                           KindCase{1e300, -1e300, IntervalKind::LightLike}));
