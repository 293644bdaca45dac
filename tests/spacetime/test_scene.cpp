// Scenes of the spacetime lab: the refusals, where bodies exist and what
// their clocks read, signals with reflections, the clock lattice, and the
// invariance of intervals, proper times and the speed of light under boosts.
#include "spacetime/Scene.h"

#include "tests/spacetime/GaussLegendre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>

using namespace aurivel::spacetime;

namespace {

// Quiet NaN and infinity serve two purposes: as values that spoil a refusal row, and as the "not
// checked" mark in the origin columns of the frame-choice rows.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The label is always "body", so callers that compare a refusal's Object by name, as the refusal
// rows do with "Ben", must overwrite Label afterwards.
BodyDescription Described(double t, double x, double beta, std::vector<LegDescription> legs)
{
    BodyDescription b;
    b.Label = "body";
    b.Start = SpacetimeEvent{t, x};
    b.Beta = beta;
    b.Legs = std::move(legs);
    return b;
}

// The arguments run in the order duration, acceleration, turn, while the braces fill
// LegDescription in field order: turn beta, acceleration, proper duration. A leg with no turn
// keeps the velocity it inherits.
LegDescription LegOf(double tau, double alpha = 0.0, std::optional<double> turn = std::nullopt)
{
    return LegDescription{turn, alpha, tau};
}

// A leg with no proper duration runs on until the body leaves the span. The "first leg to the
// edge" refusal row shows that such a leg is accepted only as the last one.
LegDescription ToEdge(double alpha = 0.0) { return LegDescription{std::nullopt, alpha, std::nullopt}; }

// A scene with one body "Ben" (a leg of 2, a turn, a leg to the edge), one rod
// and one signal, valid as it stands: each refusal row spoils one value.
SceneDescription ValidScene()
{
    SceneDescription s;
    // The span is given as t from 0 to 10 and x from -5 to 5. The spoil rows make XMax equal to
    // XMin, or TMax NaN, which fixes this field order.
    s.Area = Span{0.0, 10.0, -5.0, 5.0};
    // Ben starts at the origin with beta 0.5, which is rapidity 0.5 ln 3. He accelerates at 0.3
    // for 2 of proper time, reaching rapidity 0.5 ln 3 + 0.6, then turns to beta -0.5 and runs to
    // the edge.
    BodyDescription ben = Described(0.0, 0.0, 0.5, {LegOf(2.0, 0.3), LegDescription{-0.5, 0.0, std::nullopt}});
    ben.Label = "Ben";
    // Every is 1.0 and both directions are on. The "flashes in no direction" row turns both
    // booleans off to get NoFlashDirection.
    ben.Flash = FlashDescription{1.0, true, true};
    s.Bodies = {ben};
    // The rod is labelled "rod", starts at (0, -2), moves at beta 0.3 and has length 2. Its rest
    // frame therefore has rapidity artanh 0.3 = 0.5 ln(1.3/0.7) and origin (0, -2).
    s.Rods = {RodDescription{"rod", SpacetimeEvent{0.0, -2.0}, 0.3, 2.0}};
    s.Events = {EventDescription{"E", SpacetimeEvent{1.0, 1.0}}};
    // FromBody -1 means the signal leaves the fixed event (0, -1) rather than a body's clock.
    // Refusals name it "signal 1", so signals are counted from one in Object.
    s.Signals = {SignalDescription{SpacetimeEvent{0.0, -1.0}, -1, 0.0, LightDirection::PositiveX}};
    return s;
}

}  // namespace

// One refusal row: a spoil that changes exactly one value of the valid scene, plus the expected
// reason, the Object that must carry it, and the leg index. Leg is -1 when the refusal concerns
// the whole object rather than one of its legs.
struct RefusalCase {
    const char* name;
    std::function<void(SceneDescription&)> spoil;
    Refusal reason;
    const char* object;
    int leg;
};

// gtest prints a parameter through PrintTo. Without it a failing row would show as raw bytes
// rather than its name.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalTable : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTable, RefusesTheSceneNamingTheValueAndComputesNothing)
{
    // The untouched scene is asserted to build first, so a refusal can only come from the row's
    // spoil.
    ASSERT_TRUE(BuildScene(ValidScene()).Value);
    SceneDescription s = ValidScene();
    GetParam().spoil(s);
    const Checked<Scene> built = BuildScene(s);
    // An empty Value is the "computes nothing" of the test name. The refusal fields must still
    // point at the spoilt object and leg.
    EXPECT_FALSE(built.Value);
    EXPECT_EQ(built.Refused.Reason, GetParam().reason);
    EXPECT_EQ(built.Refused.Object, GetParam().object);
    EXPECT_EQ(built.Refused.Leg, GetParam().leg);
    EXPECT_STRNE(RefusalText(built.Refused.Reason), "");
}

// NaN and infinity give NotFinite before any range test: beta NaN is never NotSlowerThanLight.
// Beta 1 - 1e-9 is below light, but artanh of it is about 0.5 ln(2e9), roughly 10.7, past the
// limit of 10. Acceleration 6 over a leg of 2 takes Ben from 0.55 to about 12.55. Both are
// therefore RapidityBeyondLimit rather than NotSlowerThanLight.
INSTANTIATE_TEST_SUITE_P(
    BadValues, RefusalTable,
    ::testing::Values(
        RefusalCase{"beta 1", [](SceneDescription& s) { s.Bodies[0].Beta = 1.0; }, Refusal::NotSlowerThanLight, "Ben", -1},
        RefusalCase{"beta -1.5", [](SceneDescription& s) { s.Bodies[0].Beta = -1.5; }, Refusal::NotSlowerThanLight, "Ben", -1},
        RefusalCase{"beta NaN", [](SceneDescription& s) { s.Bodies[0].Beta = NaN; }, Refusal::NotFinite, "Ben", -1},
        RefusalCase{"beta within 1e-9 of 1", [](SceneDescription& s) { s.Bodies[0].Beta = 1.0 - 1e-9; },
                    Refusal::RapidityBeyondLimit, "Ben", -1},
        RefusalCase{"turn to beta -1", [](SceneDescription& s) { s.Bodies[0].Legs[1].TurnBeta = -1.0; },
                    Refusal::NotSlowerThanLight, "Ben", 1},
        RefusalCase{"acceleration beyond rapidity 10", [](SceneDescription& s) { s.Bodies[0].Legs[0].Acceleration = 6.0; },
                    Refusal::RapidityBeyondLimit, "Ben", 0},
        RefusalCase{"acceleration infinite", [](SceneDescription& s) { s.Bodies[0].Legs[0].Acceleration = Infinity; },
                    Refusal::NotFinite, "Ben", 0},
        RefusalCase{"duration 0", [](SceneDescription& s) { s.Bodies[0].Legs[0].ProperDuration = 0.0; },
                    Refusal::DurationNotPositive, "Ben", 0},
        RefusalCase{"duration -1", [](SceneDescription& s) { s.Bodies[0].Legs[0].ProperDuration = -1.0; },
                    Refusal::DurationNotPositive, "Ben", 0},
        RefusalCase{"duration NaN", [](SceneDescription& s) { s.Bodies[0].Legs[0].ProperDuration = NaN; },
                    Refusal::NotFinite, "Ben", 0},
        RefusalCase{"first leg to the edge", [](SceneDescription& s) { s.Bodies[0].Legs[0].ProperDuration.reset(); },
                    Refusal::EdgeLegNotLast, "Ben", 0},
        RefusalCase{"no legs", [](SceneDescription& s) { s.Bodies[0].Legs.clear(); }, Refusal::NoLegs, "Ben", -1},
        RefusalCase{"tick 0", [](SceneDescription& s) { s.Bodies[0].Tick = 0.0; }, Refusal::TickNotPositive, "Ben", -1},
        RefusalCase{"tick 1e-6", [](SceneDescription& s) { s.Bodies[0].Tick = 1e-6; }, Refusal::TooManyTicks, "Ben", -1},
        RefusalCase{"flashes every -1", [](SceneDescription& s) { s.Bodies[0].Flash->Every = -1.0; },
                    Refusal::FlashIntervalNotPositive, "Ben", -1},
        RefusalCase{"flashes in no direction",
                    [](SceneDescription& s) { s.Bodies[0].Flash = FlashDescription{1.0, false, false}; },
                    Refusal::NoFlashDirection, "Ben", -1},
        RefusalCase{"start infinite", [](SceneDescription& s) { s.Bodies[0].Start.X = -Infinity; }, Refusal::NotFinite,
                    "Ben", -1},
        RefusalCase{"rod length 0", [](SceneDescription& s) { s.Rods[0].Length = 0.0; }, Refusal::LengthNotPositive, "rod", -1},
        RefusalCase{"rod beta 1", [](SceneDescription& s) { s.Rods[0].Beta = 1.0; }, Refusal::NotSlowerThanLight, "rod", -1},
        RefusalCase{"event NaN", [](SceneDescription& s) { s.Events[0].At.Ct = NaN; }, Refusal::NotFinite, "E", -1},
        RefusalCase{"empty span", [](SceneDescription& s) { s.Area.XMax = s.Area.XMin; }, Refusal::EmptySpan, "", -1},
        RefusalCase{"span NaN", [](SceneDescription& s) { s.Area.TMax = NaN; }, Refusal::NotFinite, "", -1},
        RefusalCase{"signal from a missing body", [](SceneDescription& s) { s.Signals[0].FromBody = 3; },
                    Refusal::UnknownBody, "signal 1", -1},
        RefusalCase{"signal before its body's start",
                    [](SceneDescription& s) {
                        // A FromBody of 0 makes the signal leave Ben's clock. ValidScene does not
                        // set ExistsBeforeStart for him, and the row expects proper time -0.5 to
                        // be off his worldline.
                        s.Signals[0].FromBody = 0;
                        s.Signals[0].FromProperTime = -0.5;
                    },
                    Refusal::NotOnBody, "signal 1", -1}));

TEST(Refusals, TheCheckOfATypedVelocityOrLengthAcceptsWhatTheSceneAccepts)
{
    // tanh(10) minus 1e-15 passes, so the rapidity limit of 10 is reached but not exceeded.
    EXPECT_EQ(CheckVelocity(0.99), Refusal::None);
    EXPECT_EQ(CheckVelocity(-0.999999), Refusal::None);
    EXPECT_EQ(CheckVelocity(std::tanh(10.0) - 1e-15), Refusal::None);
    EXPECT_EQ(CheckVelocity(-1.0), Refusal::NotSlowerThanLight);
    EXPECT_EQ(CheckVelocity(Infinity), Refusal::NotFinite);
    EXPECT_EQ(CheckPositive(1e-300, Refusal::LengthNotPositive), Refusal::None);
    // Negative zero is refused like zero, while 1e-300 passes: the check asks for strictly
    // positive and sets no lower size.
    EXPECT_EQ(CheckPositive(-0.0, Refusal::LengthNotPositive), Refusal::LengthNotPositive);
    EXPECT_EQ(CheckPositive(NaN, Refusal::LengthNotPositive), Refusal::NotFinite);
}

// One row for ResolveFrame: the requested frame, the refusal expected (None when a frame must come
// back), its rapidity, and its origin where that is pinned.
struct FrameChoiceCase {
    const char* name;
    FrameChoice choice;
    Refusal refusal;
    double rapidity;
    double originT, originX;  // NaN: not checked
};

void PrintTo(const FrameChoiceCase& c, std::ostream* os) { *os << c.name; }

class FrameChoiceTable : public ::testing::TestWithParam<FrameChoiceCase> {};

TEST_P(FrameChoiceTable, NamesAFrameOfTheSceneOrWhyThereIsNone)
{
    const FrameChoiceCase& c = GetParam();
    // Every row resolves against the built ValidScene, so the numbers in the rows are those of Ben
    // and the rod.
    const Checked<Frame> frame = ResolveFrame(*BuildScene(ValidScene()).Value, c.choice);
    EXPECT_EQ(frame.Refused.Reason, c.refusal);
    if (c.refusal != Refusal::None) {
        EXPECT_FALSE(frame.Value);
        return;
    }
    ASSERT_TRUE(frame.Value);
    // Rapidity is compared to 1e-15, while the origin, where checked, is compared exactly, because
    // it is copied from a start event rather than computed.
    EXPECT_NEAR(frame.Value->Rapidity, c.rapidity, 1e-15);
    if (!std::isnan(c.originT)) {
        EXPECT_EQ(frame.Value->Origin.Ct, c.originT);
        EXPECT_EQ(frame.Value->Origin.X, c.originX);
    }
}

// Ben: beta 0.5 from (0, 0), 2 of proper time at alpha 0.3, a turn to -0.5;
// the rod: beta 0.3 from (0, -2).
INSTANTIATE_TEST_SUITE_P(
    Choices, FrameChoiceTable,
    ::testing::Values(
        FrameChoiceCase{"S", FrameChoice{}, Refusal::None, 0.0, 0.0, 0.0},
        FrameChoiceCase{"S' at 0.6", FrameChoice{FrameKind::Moving, 0.6}, Refusal::None, std::log(2.0), 0.0, 0.0},
        FrameChoiceCase{"S' at 1", FrameChoice{FrameKind::Moving, 1.0}, Refusal::NotSlowerThanLight, 0.0, NaN, NaN},
        FrameChoiceCase{"the rod's", FrameChoice{FrameKind::RodRest, 0.0, 0}, Refusal::None,
                        0.5 * std::log(1.3 / 0.7), 0.0, -2.0},
        FrameChoiceCase{"a second rod's", FrameChoice{FrameKind::RodRest, 0.0, 1}, Refusal::UnknownRod, 0.0, NaN, NaN},
        FrameChoiceCase{"Ben's at his start", FrameChoice{FrameKind::BodyRest, 0.0, 0, 0.0}, Refusal::None,
                        0.5 * std::log(3.0), 0.0, 0.0},
        FrameChoiceCase{"Ben's before the turn", FrameChoice{FrameKind::BodyRest, 0.0, 0, 2.0, AtTurn::Before},
                        Refusal::None, 0.5 * std::log(3.0) + 0.6, NaN, NaN},
        FrameChoiceCase{"Ben's after the turn", FrameChoice{FrameKind::BodyRest, 0.0, 0, 2.0, AtTurn::After},
                        Refusal::None, -0.5 * std::log(3.0), NaN, NaN},
        FrameChoiceCase{"Ben's before his start", FrameChoice{FrameKind::BodyRest, 0.0, 0, -1.0}, Refusal::NotOnBody,
                        0.0, NaN, NaN},
        FrameChoiceCase{"Ben's at NaN", FrameChoice{FrameKind::BodyRest, 0.0, 0, NaN}, Refusal::NotFinite, 0.0, NaN, NaN},
        FrameChoiceCase{"a second body's", FrameChoice{FrameKind::BodyRest, 0.0, 1, 0.0}, Refusal::UnknownBody, 0.0,
                        NaN, NaN}));

TEST(Bodies, HaveNoReadingBeforeTheirStartOrAfterTheirLastEventInAnyFrame)
{
    SceneDescription s;
    s.Area = Span{0.0, 10.0, -5.0, 5.0};
    // Gamma 1.25 and beta gamma 0.75 over 2 of proper time carry the body from (1, 0.5) to (1 +
    // 2.5, 0.5 + 1.5).
    s.Bodies = {Described(1.0, 0.5, 0.6, {LegOf(2.0)})};  // gamma 1.25: from (1, 0.5) to (3.5, 2)
    const Scene scene = *BuildScene(s).Value;
    const Body& body = scene.Bodies[0];
    EXPECT_FALSE(BodyAt(body, Frame{}, 0.99));
    EXPECT_EQ(BodyAt(body, Frame{}, 1.0)->ProperTime, 0.0);
    // Frame time 2.25 is 1.25 after the start, which is proper time 1.25 / 1.25 = 1.
    EXPECT_NEAR(BodyAt(body, Frame{}, 2.25)->ProperTime, 1.0, 1e-15);
    EXPECT_NEAR(BodyAt(body, Frame{}, 3.5)->ProperTime, 2.0, 1e-15);
    EXPECT_FALSE(BodyAt(body, Frame{}, 3.51));
    // BodyEventAt takes proper time and is bounded by the same life, here 0 to 2.
    EXPECT_FALSE(BodyEventAt(body, -0.01));
    EXPECT_FALSE(BodyEventAt(body, 2.01));

    // In its own rest frame (origin at its start) it exists from T = 0 to 2.
    const Frame rest = *RestFrameOfBody(body, 0.0);
    EXPECT_FALSE(BodyAt(body, rest, -0.01));
    EXPECT_NEAR(BodyAt(body, rest, 1.5)->ProperTime, 1.5, 1e-14);
    EXPECT_NEAR(BodyAt(body, rest, 1.5)->At.X, 0.0, 1e-14);
    EXPECT_EQ(BodyAt(body, rest, 1.5)->Velocity, 0.0);
    EXPECT_FALSE(BodyAt(body, rest, 2.01));
}

// The test rebuilds the worldline independently, by quadrature of the defining integrals, and
// compares it with BodyAt at frame times chosen from those events. The cases cover times before
// the start, within each leg, at the turn and past the last leg.
TEST(Bodies, ReadTheirClocksInAMovingFrameAsTheDefiningIntegralSays)
{
    // Before its start at beta -0.3; 1.5 at alpha 0.8; a turn to 0.6 and 2 at
    // alpha -0.5; then inertial to the edge.
    SceneDescription s;
    s.Area = Span{-3.0, 12.0, -20.0, 20.0};
    BodyDescription d = Described(0.5, 1.0, -0.3, {LegOf(1.5, 0.8), LegOf(2.0, -0.5, 0.6), ToEdge()});
    d.ExistsBeforeStart = true;
    s.Bodies = {d};
    const Body body = BuildScene(s).Value->Bodies[0];
    // The rapidities are worked in long double so that the reference stays well below the 1e-12
    // tolerances.
    const long double phi0 = std::atanh(-0.3L);
    const long double phi1 = std::atanh(0.6L);
    const auto rapidity = [&](long double tau) {
        if (tau < 0.0L)
            return phi0;
        if (tau < 1.5L)
            return phi0 + 0.8L * tau;
        if (tau < 3.5L)
            return phi1 - 0.5L * (tau - 1.5L);
        // After the second leg the rapidity stays at phi1 - 0.5 * 2 = phi1 - 1.
        return phi1 - 1.0L;
    };
    // The event at tau: the start plus the integrals of cosh and sinh of the
    // rapidity, piece by piece between the turns.
    const reference::GaussLegendre quadrature;
    const auto eventAt = [&](double tau) {
        SpacetimeEvent e{0.5, 1.0};
        // 1e9 closes the last, unbounded piece. For tau of 5, for example, the pieces are 0 to
        // 1.5, 1.5 to 3.5 and 3.5 to 5, and the loop stops once tau is reached.
        const double ends[] = {0.0, 1.5, 3.5, 1e9};
        for (int i = 0; i < 3; ++i) {
            // For a negative tau the integral runs from tau up to the start and is subtracted,
            // walking back along the constant rapidity phi0. At tau of 0 the first piece is empty,
            // so the start itself is returned.
            const double from = tau < 0.0 ? tau : ends[i];
            const double to = tau < 0.0 ? 0.0 : std::min(tau, ends[i + 1]);
            if (to <= from)
                break;
            const double sign = tau < 0.0 ? -1.0 : 1.0;
            e.Ct += sign * quadrature.Integrate([&](long double u) { return std::cosh(rapidity(u)); }, from, to);
            e.X += sign * quadrature.Integrate([&](long double u) { return std::sinh(rapidity(u)); }, from, to);
            if (tau < 0.0)
                break;
        }
        return e;
    };
    // A boost of rapidity 0.7 lowers every rapidity by 0.7, which the rapidity check below relies
    // on.
    const Frame frame{0.7, SpacetimeEvent{1.0, -1.0}};
    for (const double tau : {-2.0, -0.5, 0.0, 0.7, 1.49, 2.9, 3.5, 5.0}) {
        const SpacetimeEvent there = ToFrame(frame, eventAt(tau));
        const std::optional<BodyNow> now = BodyAt(body, frame, there.Ct);
        ASSERT_TRUE(now) << tau;
        EXPECT_NEAR(now->ProperTime, tau, 1e-12 * (1.0 + std::abs(tau)));
        EXPECT_NEAR(now->At.X, there.X, 1e-12 * (1.0 + std::abs(there.X)));
        EXPECT_NEAR(now->Rapidity, static_cast<double>(rapidity(tau) - 0.7L), 1e-12);
    }
    // Nothing before it enters the span at t = -3.
    EXPECT_FALSE(BodyAt(body, frame, ToFrame(frame, SpacetimeEvent{-3.01, 1.0 - 3.51 * -0.3}).Ct));
}

TEST(Bodies, ThatExistBeforeTheirStartReadNegativeTimesBackToTheSpansEdge)
{
    SceneDescription s;
    s.Area = Span{-2.0, 10.0, -5.0, 5.0};
    BodyDescription planet = Described(0.0, 1.0, 0.6, {ToEdge()});
    planet.ExistsBeforeStart = true;
    // Moving at 0.6 from (0, 1) it leaves x = 5 at t = 20/3, and enters at t = -2.
    s.Bodies = {planet};
    const Body body = BuildScene(s).Value->Bodies[0];
    // The line enters at the span's t = -2, at x = 1 - 1.2 = -0.2, and leaves x = 5 at t = 4 /
    // 0.6. Dividing each by gamma 1.25 gives the proper times -1.6 and 5.33.
    EXPECT_NEAR(FirstProperTime(body), -2.0 / 1.25, 1e-14);
    EXPECT_NEAR(LastProperTime(body), (20.0 / 3.0) / 1.25, 1e-14);
    // At t = -1 the proper time is -1 / 1.25 = -0.8, and the position is 1 - 0.6 = 0.4.
    EXPECT_NEAR(BodyAt(body, Frame{}, -1.0)->ProperTime, -0.8, 1e-14);
    EXPECT_NEAR(BodyAt(body, Frame{}, -1.0)->At.X, 0.4, 1e-14);
    EXPECT_FALSE(BodyAt(body, Frame{}, -2.01));
    const std::vector<ClockTick> ticks = ClockTicks(body);
    ASSERT_EQ(ticks.size(), 7u);  // -1, 0, 1, ..., 5 within -1.6 ... 5.33
    EXPECT_EQ(ticks.front().ProperTime, -1.0);
    // The tick at proper time -1 falls at t = -1.25 and x = 1 - 0.75, one proper unit back along
    // the line.
    EXPECT_NEAR(ticks.front().At.Ct, -1.25, 1e-14);
    EXPECT_NEAR(ticks.front().At.X, 1.0 - 0.75, 1e-14);
    EXPECT_EQ(ticks[1].ProperTime, 0.0);
    EXPECT_EQ(ticks[1].At.X, 1.0);
}

TEST(Bodies, TurnJustOnceAndTheirRestFrameJumpsThere)
{
    const Scene scene = *BuildScene(ValidScene()).Value;
    const Body& ben = scene.Bodies[0];
    // Rapidity just before the turn is the start's artanh 0.5 plus 0.3 times the 2 of proper time.
    const double atTurn = 0.5 * std::log(3.0) + 0.6;  // artanh 0.5 + 0.3 * 2
    EXPECT_NEAR(*BodyRapidityAt(ben, 2.0, AtTurn::Before), atTurn, 1e-15);
    EXPECT_NEAR(*BodyRapidityAt(ben, 2.0, AtTurn::After), -0.5 * std::log(3.0), 1e-15);
    EXPECT_EQ(TurnProperTimes(ben), std::vector<double>{2.0});
    const Frame before = *RestFrameOfBody(ben, 2.0, AtTurn::Before);
    const Frame after = *RestFrameOfBody(ben, 2.0, AtTurn::After);
    // Both rest frames sit at the turn event, so their origins agree exactly and only the rapidity
    // jumps.
    EXPECT_EQ(before.Origin.Ct, after.Origin.Ct);
    EXPECT_EQ(before.Origin.X, after.Origin.X);
    EXPECT_NE(before.Rapidity, after.Rapidity);
    // The worldline is continuous through the turn.
    const SpacetimeEvent justBefore = *BodyEventAt(ben, 2.0 - 1e-9);
    const SpacetimeEvent justAfter = *BodyEventAt(ben, 2.0 + 1e-9);
    EXPECT_NEAR(justBefore.Ct, justAfter.Ct, 1e-8);
    EXPECT_NEAR(justBefore.X, justAfter.X, 1e-8);
    // The proper time between the two neighbouring events equals the 2e-9 of proper time that
    // separates them, so the clock runs straight through the turn.
    EXPECT_NEAR(*ProperTimeBetweenOnBody(ben, justBefore, justAfter), 2e-9, 1e-14);
}

TEST(Signals, TurnAtMirrorsEndAtAbsorbersAndAfterAHundredReflections)
{
    SceneDescription s;
    // The span lasts until t = 30. The bouncing signal's end at about 10 therefore comes from the
    // reflection limit, not from the span.
    s.Area = Span{0.0, 30.0, -1.0, 5.0};
    BodyDescription left = Described(0.0, 0.0, 0.0, {ToEdge()});
    BodyDescription right = Described(0.0, 0.1, 0.0, {ToEdge()});
    BodyDescription wall = Described(0.0, 3.0, 0.0, {ToEdge()});
    left.Mirror = right.Mirror = true;
    wall.Absorber = true;
    s.Bodies = {left, right, wall};
    // Between mirrors 0.1 apart a signal turns 300 times in the span; one
    // from beside them runs to the absorber and ends there.
    s.Signals = {SignalDescription{SpacetimeEvent{0.0, 0.0}, -1, 0.0, LightDirection::PositiveX},
                 SignalDescription{SpacetimeEvent{0.0, 0.5}, -1, 0.0, LightDirection::PositiveX}};
    // Mirrors at x = 0 and 0.1 give pieces of 0.1 each. 100 reflections make 101 pieces, ending at
    // t = 10.1. The second signal starts at x = 0.5, past both mirrors, and needs 2.5 to reach the
    // wall at x = 3.
    const Scene scene = *BuildScene(s).Value;
    const Signal& bouncing = scene.Signals[0];
    EXPECT_EQ(bouncing.End, SignalEnd::ReflectionLimit);
    ASSERT_EQ(bouncing.Pieces.size(), 101u);
    EXPECT_NEAR(bouncing.Pieces.back().To.Ct, 10.1, 1e-12);
    EXPECT_NEAR(bouncing.Pieces[1].From.Ct, 0.1, 1e-15);
    EXPECT_EQ(bouncing.Pieces[1].Direction, LightDirection::NegativeX);
    const Signal& absorbed = scene.Signals[1];
    EXPECT_EQ(absorbed.End, SignalEnd::Absorbed);
    ASSERT_EQ(absorbed.Pieces.size(), 1u);
    EXPECT_NEAR(absorbed.Pieces[0].To.Ct, 2.5, 1e-15);
    EXPECT_NEAR(absorbed.Pieces[0].To.X, 3.0, 1e-15);
    // Each reflection is one reception; the lower mirror also receives the
    // signal at its emission (without turning it), the wall its end.
    int leftReceptions = 0;
    int wallReceptions = 0;
    for (const Reception& r : scene.Receptions) {
        leftReceptions += r.SignalIndex == 0 && r.BodyIndex == 0;
        wallReceptions += r.SignalIndex == 1 && r.BodyIndex == 2;
    }
    // The left mirror takes the reflections at t = 0.2, 0.4, ..., 10.0, which is 50, plus the
    // emission at (0, 0), giving 51.
    EXPECT_EQ(leftReceptions, 51);
    EXPECT_EQ(wallReceptions, 1);
}

// One row: the rapidities of the lattice's frame and of the viewing frame, and the spacing and
// reading lag that their relative motion should give.
struct LatticeCase {
    double latticeRapidity, viewRapidity;
    double spacing;       // 1 / gamma of the relative motion
    double neighbourLag;  // reading of clock k + 1 minus that of clock k: -beta
};

void PrintTo(const LatticeCase& c, std::ostream* os)
{
    *os << "lattice " << c.latticeRapidity << " view " << c.viewRapidity;
}

class LatticeTable : public ::testing::TestWithParam<LatticeCase> {};

TEST_P(LatticeTable, NeighboursOneUnitApartDifferByBetaOnTheNowLine)
{
    const LatticeCase& c = GetParam();
    // Both frames have origins away from (0, 0), so the test also covers how the lattice is
    // placed, not only the boost.
    const Frame lattice{c.latticeRapidity, SpacetimeEvent{0.5, -1.0}};
    const Frame view{c.viewRapidity, SpacetimeEvent{-0.25, 2.0}};
    const double T = 1.75;
    // ClockLattice lists the lattice clocks found on the view's now line T = 1.75 within x of -4
    // to 4, with each clock's index, position and reading.
    const std::vector<LatticeClock> clocks = ClockLattice(lattice, view, T, -4.0, 4.0);
    ASSERT_GE(clocks.size(), 5u);
    for (std::size_t i = 0; i < clocks.size(); ++i) {
        const LatticeClock& clock = clocks[i];
        EXPECT_GE(clock.X, -4.0);
        EXPECT_LE(clock.X, 4.0);
        // Independently: the clock's event at the view's time T is at x' = k of
        // the lattice's frame, and its reading is that frame's time there.
        const SpacetimeEvent inLattice = ToFrame(lattice, FromFrame(view, SpacetimeEvent{T, clock.X}));
        // Index is compared as a coordinate: clock k lies at x' = k in the lattice's own frame.
        EXPECT_NEAR(inLattice.X, clock.Index, 1e-12);
        EXPECT_NEAR(inLattice.Ct, clock.Reading, 1e-12);
        if (i > 0) {
            EXPECT_EQ(clock.Index, clocks[i - 1].Index + 1);
            EXPECT_NEAR(clock.X - clocks[i - 1].X, c.spacing, 1e-12);
            EXPECT_NEAR(clock.Reading - clocks[i - 1].Reading, c.neighbourLag, 1e-12);
        }
    }
}

// ln 2: beta 0.6, gamma 1.25; ln 3: beta 0.8, gamma 5/3.
INSTANTIATE_TEST_SUITE_P(Frames, LatticeTable,
                         ::testing::Values(LatticeCase{0.0, 0.0, 1.0, 0.0},
                                           LatticeCase{std::log(2.0), 0.0, 0.8, -0.6},
                                           LatticeCase{0.0, std::log(2.0), 0.8, 0.6},
                                           LatticeCase{std::log(3.0), std::log(3.0), 1.0, 0.0},
                                           LatticeCase{std::log(2.0), -std::log(2.0), 1.0 / (1.0 + 0.6 * 0.6) * (1.0 - 0.6 * 0.6), -2.0 * 0.6 / (1.0 + 0.6 * 0.6)}));

TEST(Rods, AreContractedByGammaInTheViewingFrameAndKeepTheirProperLengthAtRest)
{
    // Rod takes a rapidity rather than a beta: ln 2 is beta 0.6 and gamma 1.25. So the proper
    // length 5 shows as 5 / 1.25 = 4 in S.
    const Rod rod{"rod", SpacetimeEvent{1.0, 2.0}, std::log(2.0), 5.0};
    const RodNow inS = RodAt(rod, Frame{}, 1.0);
    EXPECT_NEAR(inS.XMinus, 2.0, 1e-15);
    EXPECT_NEAR(inS.XPlus - inS.XMinus, 4.0, 1e-14);
    const RodNow later = RodAt(rod, Frame{}, 6.0);
    // Five later at beta 0.6, the near end has moved from 2 to 2 + 3 = 5.
    EXPECT_NEAR(later.XMinus, 5.0, 1e-14);
    // The rod's rest frame has its origin at the start of the near end, so the rod spans 0 to 5
    // there.
    const RodNow atRest = RodAt(rod, RestFrameOfRod(rod), 3.0);
    EXPECT_NEAR(atRest.XMinus, 0.0, 1e-14);
    EXPECT_NEAR(atRest.XPlus, 5.0, 1e-14);
    // The far end's start event is 5 along the rod's own x axis.
    const SpacetimeEvent far = ToFrame(RestFrameOfRod(rod), RodFarEndStart(rod));
    EXPECT_NEAR(far.Ct, 0.0, 1e-14);
    EXPECT_NEAR(far.X, 5.0, 1e-14);
}

TEST(Span, TheTimesAViewingFrameSeesRunBetweenTheCornersOfTheSpan)
{
    const Span span{0.0, 10.0, -5.0, 5.0};
    // With no boost, the times are just the span's own limits.
    const TimeRange inS = SpanTimesIn(span, Frame{});
    EXPECT_EQ(inS.Min, 0.0);
    EXPECT_EQ(inS.Max, 10.0);
    // At beta 0.6: t' = 1.25 t - 0.75 x, lowest at (0, 5), highest at (10, -5).
    const TimeRange moving = SpanTimesIn(span, MovingFrame(std::log(2.0)));
    // Since t' is linear in t and x, its extremes over the rectangle fall at corners: 1.25 * 0 -
    // 0.75 * 5 = -3.75 and 1.25 * 10 + 0.75 * 5 = 16.25.
    EXPECT_NEAR(moving.Min, -3.75, 1e-14);
    EXPECT_NEAR(moving.Max, 16.25, 1e-14);
}

namespace {

// A random scene: three bodies of one to three legs with turns and
// accelerations (the second a mirror, one flashing), two rods, events and
// signals from events and from bodies.
SceneDescription RandomScene(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> duration(0.3, 2.0);
    SceneDescription s;
    s.Area = Span{-2.0, 12.0, -8.0, 8.0};
    for (int b = 0; b < 3; ++b) {
        // Start times within ±1 and positions within ±3 keep each start inside the span, and beta
        // within ±0.8 stays well below the rapidity limit.
        BodyDescription body = Described(unit(random), 3.0 * unit(random), 0.8 * unit(random), {});
        body.Label = "body " + std::to_string(b);
        body.ExistsBeforeStart = b == 0;
        body.Mirror = b == 1;
        // From one to three legs. Only later legs may turn, one leg in three is inertial, and only
        // the last may omit its duration and run to the edge, as the EdgeLegNotLast rule demands.
        const int legs = 1 + static_cast<int>(random() % 3);
        for (int l = 0; l < legs; ++l) {
            LegDescription leg;
            if (l > 0 && random() % 2 == 0)
                leg.TurnBeta = 0.8 * unit(random);
            leg.Acceleration = random() % 3 == 0 ? 0.0 : unit(random);
            if (l + 1 < legs || random() % 2 == 0)
                leg.ProperDuration = duration(random);
            body.Legs.push_back(leg);
        }
        if (b == 2)
            body.Flash = FlashDescription{0.7, true, true};
        s.Bodies.push_back(body);
    }
    for (int r = 0; r < 2; ++r)
        s.Rods.push_back(RodDescription{"rod", SpacetimeEvent{unit(random), 4.0 * unit(random)}, 0.9 * unit(random),
                                        1.0 + unit(random) * 0.5});
    for (int e = 0; e < 4; ++e)
        s.Events.push_back(EventDescription{"event", SpacetimeEvent{5.0 + 5.0 * unit(random), 6.0 * unit(random)}});
    s.Signals = {SignalDescription{SpacetimeEvent{0.0, -6.0}, -1, 0.0, LightDirection::PositiveX},
                 SignalDescription{SpacetimeEvent{1.0, 7.0}, -1, 0.0, LightDirection::NegativeX},
                 SignalDescription{SpacetimeEvent{}, 0, 0.25, LightDirection::PositiveX}};
    return s;
}

// The sum of absolute coordinates scales the absolute tolerances, so large events are compared
// relatively.
double Size(const SpacetimeEvent& e) { return std::abs(e.Ct) + std::abs(e.X); }

}  // namespace

TEST(Invariance, IntervalsProperTimesAndTheSpeedOfLightAreTheSameInEveryFrame)
{
    // A fixed seed makes the 40 scenes and frames the same on every run.
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    int receptionsChecked = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const Checked<Scene> built = BuildScene(RandomScene(random));
        ASSERT_TRUE(built.Value) << RefusalText(built.Refused.Reason) << " " << built.Refused.Object;
        const Scene& scene = *built.Value;
        // A frame rapidity up to ±2, beta up to about 0.96, with an offset origin.
        const Frame frame{2.0 * unit(random), SpacetimeEvent{unit(random), 2.0 * unit(random)}};
        // The comparisons below pair events and receptions by index, so SceneInFrame is expected
        // to keep their order.
        const Scene seen = SceneInFrame(scene, frame);

        // Intervals between the events, the bodies' starts and the receptions.
        std::vector<SpacetimeEvent> inS, inFrame;
        for (std::size_t i = 0; i < scene.Events.size(); ++i) {
            inS.push_back(scene.Events[i].At);
            inFrame.push_back(seen.Events[i].At);
        }
        for (std::size_t i = 0; i < scene.Receptions.size(); ++i) {
            inS.push_back(scene.Receptions[i].At);
            inFrame.push_back(seen.Receptions[i].At);
        }
        for (std::size_t i = 0; i < inS.size(); ++i)
            for (std::size_t j = i + 1; j < inS.size(); ++j) {
                // The interval is read both in S and in the frame, and also taken from the events
                // that SceneInFrame transformed. The tolerance scales with the squared coordinate
                // differences, since the interval is a difference of such squares.
                const IntervalReadout a = IntervalIn(Frame{}, inS[i], inS[j]);
                const IntervalReadout b = IntervalIn(frame, inS[i], inS[j]);
                const double scale = a.Dt * a.Dt + a.Dx * a.Dx + b.Dt * b.Dt + b.Dx * b.Dx;
                EXPECT_NEAR(a.IntervalSquared, b.IntervalSquared, 1e-12 * scale);
                // The kind must match exactly, so even near-light-like pairs must fall on the same
                // side in both frames.
                EXPECT_EQ(a.Kind, b.Kind);
                EXPECT_NEAR(IntervalSquared(inFrame[j].Ct - inFrame[i].Ct, inFrame[j].X - inFrame[i].X),
                            a.IntervalSquared, 1e-12 * scale);
            }

        // Light runs at 1 in both directions, forwards in time.
        for (const Signal& signal : seen.Signals)
            for (const SignalPiece& piece : signal.Pieces) {
                const double dt = piece.To.Ct - piece.From.Ct;
                const double dx = piece.To.X - piece.From.X;
                const double d = piece.Direction == LightDirection::PositiveX ? 1.0 : -1.0;
                // Each piece must run forwards in frame time and cover as much x as t in its own
                // direction, up to rounding.
                EXPECT_GE(dt, -1e-12 * Size(piece.From));
                EXPECT_NEAR(d * dx, dt, 1e-12 * (Size(piece.From) + Size(piece.To)));
            }

        // A reception solved again in the frame gives the same clock reading.
        for (const Reception& r : scene.Receptions) {
            // The reception is re-solved from the body and the piece as seen in the frame. The
            // proper time must match, because a clock's reading at an event does not depend on the
            // frame.
            const SignalPiece& piece = seen.Signals[r.SignalIndex].Pieces[r.PieceIndex];
            const std::optional<Meeting> again = MeetingOfPieceWithBody(seen.Bodies[r.BodyIndex], piece);
            ASSERT_TRUE(again);
            EXPECT_NEAR(again->ProperTime, r.ProperTime, 1e-11 * (1.0 + std::abs(r.ProperTime)));
            EXPECT_NEAR(again->At.Ct, ToFrame(frame, r.At).Ct, 1e-11 * (1.0 + Size(again->At)));
            ++receptionsChecked;
        }

        // Every clock reads the same at the same event, whichever frame's
        // now line the event is found on.
        for (const Body& body : scene.Bodies) {
            const double first = FirstProperTime(body);
            const double last = LastProperTime(body);
            for (const double f : {0.0, 0.3, 0.77, 1.0}) {
                // Four points across each body's whole life, from its first to its last proper
                // time, both ends included.
                const double tau = first + f * (last - first);
                const SpacetimeEvent e = ToFrame(frame, *BodyEventAt(body, tau));
                const std::optional<BodyNow> now = BodyAt(body, frame, e.Ct);
                ASSERT_TRUE(now);
                EXPECT_NEAR(now->ProperTime, tau, 1e-11 * (1.0 + std::abs(tau)));
                EXPECT_NEAR(now->At.X, e.X, 1e-11 * (1.0 + Size(e)));
                // ProperTimeOfEventOnBody gets a looser 1e-9, the only tolerance here above 1e-11.
                EXPECT_NEAR(*ProperTimeOfEventOnBody(body, FromFrame(frame, e)), tau, 1e-9 * (1.0 + std::abs(tau)));
            }
        }
    }
    // Requiring more than 40 receptions in total keeps the reception check from passing with
    // nothing to check.
    EXPECT_GT(receptionsChecked, 40);
}
