// Physics of boosts as hyperbolic rotations: rapidity and velocity, the
// matrices, composition, invariance of the interval, the unit marks, the
// sectors and the hyperbolae the diagram draws.
#include "hyperbolic/Rapidity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>

using namespace aurivel::hyperbolic;
using aurivel::lorentz::SpacetimeEvent;

namespace {

constexpr double Tight = 1e-12;

void PrintEvent(const SpacetimeEvent& e, std::ostream* os) { *os << "(x " << e.X << ", ct " << e.Ct << ")"; }

}  // namespace

struct RapidityCase {
    double rapidity;
    double beta, gamma, betaGamma;  // to 15 digits
};

void PrintTo(const RapidityCase& c, std::ostream* os) { *os << "phi " << c.rapidity; }

class RapidityTable : public ::testing::TestWithParam<RapidityCase> {};

TEST_P(RapidityTable, GivesTanhCoshSinhOnTheUnitHyperbola)
{
    const RapidityCase& c = GetParam();
    const double beta = BetaOfRapidity(c.rapidity);
    const double gamma = GammaOfRapidity(c.rapidity);
    const double betaGamma = BetaGammaOfRapidity(c.rapidity);
    EXPECT_NEAR(beta, c.beta, 1e-14);
    EXPECT_NEAR(gamma, c.gamma, 1e-13);
    EXPECT_NEAR(betaGamma, c.betaGamma, 1e-13);

    // gamma = 1 / sqrt(1 - beta^2), beta gamma over gamma is beta, and back.
    EXPECT_NEAR(gamma, 1.0 / std::sqrt(1.0 - beta * beta), 1e-11);
    EXPECT_NEAR(gamma * gamma - betaGamma * betaGamma, 1.0, 1e-12);
    EXPECT_NEAR(betaGamma / gamma, beta, Tight);
    EXPECT_NEAR(RapidityOfBeta(beta), c.rapidity, 1e-12);
    EXPECT_NEAR(RapidityOfBeta(beta), 0.5 * std::log((1.0 + beta) / (1.0 - beta)), 1e-12);

    // The matrix holds the same numbers with the signs of a boost.
    const LorentzMatrix m = BoostMatrix(c.rapidity);
    EXPECT_EQ(m.M[0][0], gamma);
    EXPECT_EQ(m.M[1][1], gamma);
    EXPECT_EQ(m.M[0][1], -betaGamma);
    EXPECT_EQ(m.M[1][0], -betaGamma);
    // The rotation through the same number differs in cos/sin and one sign.
    const RotationMatrix r = PlaneRotation(c.rapidity);
    EXPECT_EQ(r.M[0][0], std::cos(c.rapidity));
    EXPECT_EQ(r.M[0][1], -std::sin(c.rapidity));
    EXPECT_EQ(r.M[1][0], std::sin(c.rapidity));
    EXPECT_EQ(r.M[1][1], std::cos(c.rapidity));
}

INSTANTIATE_TEST_SUITE_P(
    SliderPositions, RapidityTable,
    ::testing::Values(RapidityCase{0.0, 0.0, 1.0, 0.0},
                      RapidityCase{0.5, 0.462117157260010, 1.12762596520638, 0.521095305493747},
                      RapidityCase{-0.5, -0.462117157260010, 1.12762596520638, -0.521095305493747},
                      RapidityCase{2.65, 0.990066396699886, 7.11234492921812, 7.04169371615769},
                      RapidityCase{-2.65, -0.990066396699886, 7.11234492921812, -7.04169371615769}));

TEST(Rapidity, AtRestTheBoostIsTheIdentityAndTheSectorIsEmpty)
{
    const SpacetimeEvent e = Boost(0.0, SpacetimeEvent{1.25, -0.75});
    EXPECT_EQ(e.Ct, 1.25);
    EXPECT_EQ(e.X, -0.75);
    EXPECT_EQ(HyperbolicSectorArea(0.0), 0.0);
    EXPECT_EQ(AxisAngleDegrees(0.0), 0.0);
}

TEST(Rapidity, TheAxisAngleIsAtanBetaInDegreesAndNeverReachesFortyFive)
{
    EXPECT_NEAR(AxisAngleDegrees(BetaOfRapidity(0.5)), 24.8024687104, 1e-9);
    EXPECT_LT(AxisAngleDegrees(BetaOfRapidity(MaximumRapidity)), 45.0);
    EXPECT_EQ(AxisAngleDegrees(1.0), 45.0);
}

class Composition : public ::testing::TestWithParam<std::tuple<double, double>> {};

TEST_P(Composition, TheRapiditySumAndTheVelocityAdditionAgree)
{
    const auto [phi1, phi2] = GetParam();
    const double beta1 = BetaOfRapidity(phi1);
    const double beta2 = BetaOfRapidity(phi2);
    const double fromSum = BetaOfRapidity(ComposedRapidity(phi1, phi2));
    const double fromFormula = ComposedBeta(beta1, beta2);
    EXPECT_NEAR(fromSum, fromFormula, Tight);
    EXPECT_LT(std::fabs(fromFormula), 1.0);
    EXPECT_EQ(GalileanBeta(beta1, beta2), beta1 + beta2);

    // Boosting twice is boosting once through the sum.
    const SpacetimeEvent e{0.75, -1.5};
    const SpacetimeEvent twice = Boost(phi2, Boost(phi1, e));
    const SpacetimeEvent once = Boost(ComposedRapidity(phi1, phi2), e);
    EXPECT_NEAR(twice.X, once.X, 1e-11 * std::cosh(phi1 + phi2) + 1e-11);
    EXPECT_NEAR(twice.Ct, once.Ct, 1e-11 * std::cosh(phi1 + phi2) + 1e-11);
}

INSTANTIATE_TEST_SUITE_P(SliderGrid, Composition,
                         ::testing::Combine(::testing::Values(-2.65, -1.37, -0.5, -0.01, 0.0, 0.5, 1.0, 2.65),
                                            ::testing::Values(-2.65, -0.83, -0.01, 0.0, 0.01, 0.5, 1.91, 2.65)));

TEST(Composition, TheGalileanSumPassesOneWhereTheRelativisticOneCannot)
{
    const double beta = BetaOfRapidity(2.65);
    EXPECT_GT(GalileanBeta(beta, beta), 1.9);
    EXPECT_LT(ComposedBeta(beta, beta), 1.0);
}

struct RoundTripCase {
    SpacetimeEvent event;
    double rapidity;
};

void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    PrintEvent(c.event, os);
    *os << " by " << c.rapidity;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ABoostThereAndBackReturnsTheEvent)
{
    const RoundTripCase& c = GetParam();
    const SpacetimeEvent there = Boost(c.rapidity, c.event);
    const SpacetimeEvent back = Boost(-c.rapidity, there);
    const double scale = std::cosh(2.0 * c.rapidity) * (std::fabs(c.event.X) + std::fabs(c.event.Ct) + 1.0);
    EXPECT_NEAR(back.X, c.event.X, Tight * scale);
    EXPECT_NEAR(back.Ct, c.event.Ct, Tight * scale);
    EXPECT_NEAR(IntervalSquared(there), IntervalSquared(c.event), Tight * scale * scale);
}

INSTANTIATE_TEST_SUITE_P(Table, RoundTrip,
                         ::testing::Values(RoundTripCase{{1.0, 0.0}, 0.5}, RoundTripCase{{0.0, 1.0}, -0.5},
                                           RoundTripCase{{2.0, 1.0}, 2.65}, RoundTripCase{{-1.5, 0.25}, -2.65},
                                           RoundTripCase{{1.0, 1.0}, 1.2}, RoundTripCase{{0.0, 0.0}, 2.65}));

TEST(Invariance, RandomBoostsKeepTheIntervalOfRandomEvents)
{
    std::mt19937 random(20261216u);
    std::uniform_real_distribution<double> coordinate(-4.0, 4.0);
    std::uniform_real_distribution<double> rapidity(-MaximumRapidity, MaximumRapidity);
    for (int i = 0; i < 1000; ++i) {
        const SpacetimeEvent e{coordinate(random), coordinate(random)};
        const double phi = rapidity(random);
        const SpacetimeEvent moved = Boost(phi, e);
        EXPECT_NEAR(IntervalSquared(moved), IntervalSquared(e), 1e-12 * std::cosh(2.0 * phi) * 32.0)
            << "phi " << phi << " x " << e.X << " ct " << e.Ct;
    }
}

class UnitMarks : public ::testing::TestWithParam<double> {};

TEST_P(UnitMarks, LieOnTheUnitHyperbolaeAndOnTheMovingAxes)
{
    const double phi = GetParam();
    const SpacetimeEvent onX = UnitMarkOnXPrimeAxis(phi);
    const SpacetimeEvent onCt = UnitMarkOnCtPrimeAxis(phi);
    EXPECT_EQ(onX.X, GammaOfRapidity(phi));
    EXPECT_EQ(onX.Ct, BetaGammaOfRapidity(phi));
    EXPECT_EQ(onCt.X, BetaGammaOfRapidity(phi));
    EXPECT_EQ(onCt.Ct, GammaOfRapidity(phi));
    EXPECT_NEAR(IntervalSquared(onX), 1.0, 1e-12);
    EXPECT_NEAR(IntervalSquared(onCt), -1.0, 1e-12);

    // In S' they are x' = 1 and ct' = 1 on its axes.
    const SpacetimeEvent xPrime = Boost(phi, onX);
    const SpacetimeEvent ctPrime = Boost(phi, onCt);
    EXPECT_NEAR(xPrime.X, 1.0, 1e-12);
    EXPECT_NEAR(xPrime.Ct, 0.0, 1e-12);
    EXPECT_NEAR(ctPrime.X, 0.0, 1e-12);
    EXPECT_NEAR(ctPrime.Ct, 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(SliderPositions, UnitMarks, ::testing::Values(0.0, 0.5, -0.5, 1.37, 2.65, -2.65));

class SectorArea : public ::testing::TestWithParam<double> {};

TEST_P(SectorArea, IsHalfTheRapidityAsACircularSectorIsHalfTheAngle)
{
    const double phi = GetParam();
    EXPECT_EQ(HyperbolicSectorArea(phi), phi / 2.0);
    EXPECT_EQ(CircularSectorArea(phi), phi / 2.0);

    // The polygon origin + arc (shoelace formula) has that area; its sign
    // follows the turn from the ct axis towards x.
    const std::vector<SpacetimeEvent> arc = HyperbolicSectorArc(phi, 4000);
    ASSERT_EQ(arc.size(), 4001u);
    double twiceArea = 0.0;
    for (size_t i = 0; i + 1 < arc.size(); ++i)
        twiceArea += arc[i].X * arc[i + 1].Ct - arc[i + 1].X * arc[i].Ct;
    EXPECT_NEAR(-twiceArea / 2.0, HyperbolicSectorArea(phi), 1e-6 * std::cosh(phi) * std::cosh(phi));
    for (const SpacetimeEvent& e : arc)
        EXPECT_NEAR(IntervalSquared(e), -1.0, 1e-12 * std::cosh(2.0 * phi));
    EXPECT_EQ(arc.front().X, 0.0);
    EXPECT_EQ(arc.front().Ct, 1.0);
    EXPECT_EQ(arc.back().X, UnitMarkOnCtPrimeAxis(phi).X);
    EXPECT_EQ(arc.back().Ct, UnitMarkOnCtPrimeAxis(phi).Ct);
}

INSTANTIATE_TEST_SUITE_P(SliderPositions, SectorArea, ::testing::Values(0.5, -0.5, 1.0, 2.65, -2.65));

struct AngleCase {
    SpacetimeEvent event;
    std::optional<double> angle;
};

void PrintTo(const AngleCase& c, std::ostream* os) { PrintEvent(c.event, os); }

class EventAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(EventAngle, IsTheRapidityThatBringsTheEventOntoAnAxis)
{
    const AngleCase& c = GetParam();
    const std::optional<double> angle = HyperbolicAngle(c.event);
    ASSERT_EQ(angle.has_value(), c.angle.has_value());
    if (!angle)
        return;
    EXPECT_NEAR(*angle, *c.angle, Tight);
    // Boosting through its angle puts the event on the ct' or x' axis, and
    // any boost lowers the angle by its rapidity.
    const SpacetimeEvent onAxis = Boost(*angle, c.event);
    EXPECT_NEAR(std::fabs(c.event.Ct) > std::fabs(c.event.X) ? onAxis.X : onAxis.Ct, 0.0, 1e-12);
    const std::optional<double> boosted = HyperbolicAngle(Boost(0.5, c.event));
    ASSERT_TRUE(boosted.has_value());
    EXPECT_NEAR(*boosted, *angle - 0.5, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EventAngle,
    ::testing::Values(AngleCase{{1.0, 0.0}, 0.0},                    // on the ct axis
                      AngleCase{{0.0, 2.0}, 0.0},                    // on the x axis
                      AngleCase{{2.0, 1.0}, std::atanh(0.5)},        // time-like, future
                      AngleCase{{-2.0, -1.0}, std::atanh(0.5)},      // time-like, past
                      AngleCase{{1.0, -2.0}, std::atanh(-0.5)},      // space-like, left
                      AngleCase{{1.0, 1.0}, std::nullopt},           // on a light line
                      AngleCase{{-1.5, 1.5}, std::nullopt},          // on the other one
                      AngleCase{{0.0, 0.0}, std::nullopt},           // the origin
                      AngleCase{{0.0, 0.07}, std::nullopt}));        // s^2 shows as 0.00

struct BranchCase {
    double intervalSquared;
    Branch branch;
    DiagramBounds bounds;
    bool drawn;
};

void PrintTo(const BranchCase& c, std::ostream* os) { *os << "s^2 " << c.intervalSquared << " branch " << int(c.branch); }

class Hyperbolae : public ::testing::TestWithParam<BranchCase> {};

TEST_P(Hyperbolae, AreSampledOnTheCurveAndClippedToTheDiagram)
{
    const BranchCase& c = GetParam();
    const std::vector<SpacetimeEvent> points = HyperbolaBranch(c.intervalSquared, c.branch, c.bounds, 64);
    ASSERT_EQ(points.empty(), !c.drawn);
    if (points.empty())
        return;
    EXPECT_EQ(points.size(), 65u);
    const DiagramBounds& b = c.bounds;
    for (const SpacetimeEvent& e : points) {
        EXPECT_GE(e.X, b.XMin);
        EXPECT_LE(e.X, b.XMax);
        EXPECT_GE(e.Ct, b.CtMin);
        EXPECT_LE(e.Ct, b.CtMax);
        EXPECT_NEAR(IntervalSquared(e), c.intervalSquared, 1e-9 * (b.XMax - b.XMin) * (b.CtMax - b.CtMin));
        EXPECT_EQ(BranchOf(e), c.branch);
    }
    // Both ends lie on the edge of the diagram.
    const auto onEdge = [&](const SpacetimeEvent& e) {
        const double tolerance = 1e-9;
        return std::fabs(e.X - b.XMin) < tolerance || std::fabs(e.X - b.XMax) < tolerance ||
               std::fabs(e.Ct - b.CtMin) < tolerance || std::fabs(e.Ct - b.CtMax) < tolerance;
    };
    EXPECT_TRUE(onEdge(points.front()));
    EXPECT_TRUE(onEdge(points.back()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Hyperbolae,
    ::testing::Values(BranchCase{1.0, Branch::Right, {-4, 4, -4, 4}, true},
                      BranchCase{1.0, Branch::Left, {-4, 4, -4, 4}, true},
                      BranchCase{-1.0, Branch::Future, {-4, 4, -4, 4}, true},
                      BranchCase{-9.0, Branch::Past, {-4, 4, -4, 4}, true},
                      BranchCase{9.0, Branch::Right, {-2, 5, -1, 3}, true},    // cut by the bottom and top
                      BranchCase{4.0, Branch::Left, {-4, 4, -4, 4}, true},
                      BranchCase{-1.0, Branch::Right, {-4, 4, -4, 4}, false},  // wrong sign
                      BranchCase{1.0, Branch::Future, {-4, 4, -4, 4}, false},
                      BranchCase{0.0, Branch::Right, {-4, 4, -4, 4}, false},
                      BranchCase{25.0, Branch::Right, {-4, 4, -4, 4}, false},  // beyond the diagram
                      BranchCase{-16.0, Branch::Future, {-4, 4, -4, 4}, true}));  // touches the top only

struct OrbitCase {
    SpacetimeEvent event;
    size_t points;
};

void PrintTo(const OrbitCase& c, std::ostream* os) { PrintEvent(c.event, os); }

class Orbit : public ::testing::TestWithParam<OrbitCase> {};

TEST_P(Orbit, IsTheHyperbolaBranchTheLightLineOrNothing)
{
    const OrbitCase& c = GetParam();
    const DiagramBounds bounds{-4, 4, -3, 3};
    const std::vector<SpacetimeEvent> orbit = BoostOrbit(c.event, bounds, 32);
    ASSERT_EQ(orbit.size(), c.points);
    for (const SpacetimeEvent& e : orbit)
        EXPECT_NEAR(IntervalSquared(e), IntervalSquared(c.event), 1e-9);
    // Boosts carry the event along it: the boosted event stays on the same branch or ray.
    if (!orbit.empty()) {
        const SpacetimeEvent moved = Boost(0.3, c.event);
        EXPECT_EQ(BranchOf(moved), BranchOf(c.event));
        EXPECT_EQ(std::signbit(moved.Ct), std::signbit(c.event.Ct));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Orbit,
                         ::testing::Values(OrbitCase{{1.0, 0.5}, 33u}, OrbitCase{{-0.5, 2.0}, 33u},
                                           OrbitCase{{1.0, 1.0}, 2u}, OrbitCase{{-1.0, 1.0}, 2u},
                                           OrbitCase{{0.0, 0.0}, 0u}));

struct OutlineCase {
    double rapidity;
    DiagramBounds bounds;
    size_t points;  // origin, arc, edge
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << "phi " << c.rapidity; }

class SectorOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(SectorOutline, IsTheSectorCutToTheDiagram)
{
    const OutlineCase& c = GetParam();
    const std::vector<SpacetimeEvent> outline = HyperbolicSectorOutline(c.rapidity, c.bounds, 32);
    ASSERT_EQ(outline.size(), c.points);
    EXPECT_EQ(outline.front().X, 0.0);
    EXPECT_EQ(outline.front().Ct, 0.0);
    for (const SpacetimeEvent& e : outline) {
        EXPECT_LE(e.X, c.bounds.XMax + 1e-12);
        EXPECT_GE(e.X, c.bounds.XMin - 1e-12);
        EXPECT_LE(e.Ct, c.bounds.CtMax + 1e-12);
    }
    // It closes on the ct' axis.
    EXPECT_NEAR(outline.back().X, BetaOfRapidity(c.rapidity) * outline.back().Ct, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SectorOutline,
    ::testing::Values(OutlineCase{0.5, {-4, 4, -4, 4}, 34u},        // the whole sector fits
                      OutlineCase{2.65, {-4, 4, -4, 4}, 35u},       // cut by the top edge
                      OutlineCase{-2.65, {-4, 4, -4, 4}, 35u},
                      OutlineCase{2.65, {-2, 2, -8, 8}, 35u},       // arc and axis leave by the side
                      OutlineCase{2.65, {-1.4, 1.4, -1.5, 1.5}, 36u}));  // arc by the top, axis by the side

// The active view: E drawn on the turning sheet keeps its coordinates in S'
// and stops at the diagram's edge on its own orbit.
struct CarriedCase {
    const char* name;
    SpacetimeEvent start;
    double change;          // of the rapidity since E stood at start
    SpacetimeEvent carried; // literal, to 1e-4
    bool stopped;           // at the edge of the bounds
};

void PrintTo(const CarriedCase& c, std::ostream* os) { *os << c.name; }

class Carried : public ::testing::TestWithParam<CarriedCase> {};

TEST_P(Carried, KeepsItsCoordinatesInTheTurningFrameUntilTheEdge)
{
    const CarriedCase& c = GetParam();
    const DiagramBounds bounds{-4, 4, -4, 4};
    const SpacetimeEvent e = CarriedEvent(c.start, c.change, bounds);
    EXPECT_NEAR(e.Ct, c.carried.Ct, 1e-4);
    EXPECT_NEAR(e.X, c.carried.X, 1e-4);
    // On its own hyperbola (or light line), inside the bounds.
    EXPECT_NEAR(IntervalSquared(e), IntervalSquared(c.start), 1e-9);
    EXPECT_EQ(BranchOf(e), BranchOf(c.start));
    EXPECT_TRUE(e.X >= bounds.XMin && e.X <= bounds.XMax && e.Ct >= bounds.CtMin && e.Ct <= bounds.CtMax);
    const bool onEdge = std::fabs(e.X) == 4.0 || std::fabs(e.Ct) == 4.0;
    EXPECT_EQ(onEdge, c.stopped);
    if (!c.stopped) {
        // Seen from the frame turned by `change`, it stands where it stood.
        const SpacetimeEvent seen = Boost(c.change, e);
        EXPECT_NEAR(seen.Ct, c.start.Ct, 1e-12);
        EXPECT_NEAR(seen.X, c.start.X, 1e-12);
    }
}

// x = x0 cosh d + ct0 sinh d, ct = x0 sinh d + ct0 cosh d, worked by hand.
INSTANTIATE_TEST_SUITE_P(
    Table, Carried,
    ::testing::Values(CarriedCase{"no change", {2.0, 1.0}, 0.0, {2.0, 1.0}, false},
                      // 1.1276 + 2 (0.5211), 0.5211 + 2 (1.1276)
                      CarriedCase{"time-like, forwards", {2.0, 1.0}, 0.5, {2.7763, 2.1698}, false},
                      CarriedCase{"time-like, backwards", {2.0, 1.0}, -0.5, {1.7342, 0.0854}, false},
                      // ct = 4 on x^2 - ct^2 = -3: x = sqrt(13)
                      CarriedCase{"time-like, stopped at the top", {2.0, 1.0}, 1.5, {4.0, 3.6056}, true},
                      // x = -4 on x^2 - ct^2 = 1.3125: ct = sqrt(14.6875)
                      CarriedCase{"space-like, stopped at the left", {0.5, -1.25}, -3.0, {3.8324, -4.0}, true},
                      // the light line scales by e^-1, then stops at the corner
                      CarriedCase{"light-like", {1.5, -1.5}, 1.0, {0.5518, -0.5518}, false},
                      CarriedCase{"light-like, stopped", {1.5, -1.5}, -1.0, {4.0, -4.0}, true},
                      CarriedCase{"the origin", {0.0, 0.0}, 2.0, {0.0, 0.0}, false}));

