// The figures each classic scenario teaches, found on the scenario's own
// scene: ages, receptions, lengths and times in both frames, seen clock
// rates, the causal order and the horizon.
#include "spacetime/ClassicScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

using namespace aurivel::spacetime;
using aurivel::lorentz::IntervalKind;

namespace {

// Absolute tolerance for figures of order one; where a figure grows, as Ada's age of about 15 or
// the muon's 50 / 0.995, the tests multiply it by that figure so the check stays relative.
constexpr double Tight = 1e-12;

// Records a failure naming the scenario and the refusal's text when the scene is refused, and
// returns an empty Scene so the test runs on and fails at its own checks instead of stopping here.
Scene Build(ClassicScenario scenario)
{
    const Checked<Scene> built = BuildScene(ClassicScene(scenario));
    EXPECT_TRUE(built.Value) << ClassicScenarioTitle(scenario) << ": " << RefusalText(built.Refused.Reason);
    return built.Value ? *built.Value : Scene{};
}

// Index of the first body with this label. On no match it records a failure and returns 0, so the
// caller indexes body 0 instead of running past the end of Bodies.
int BodyNamed(const Scene& scene, const std::string& label)
{
    for (std::size_t i = 0; i < scene.Bodies.size(); ++i)
        if (scene.Bodies[i].Label == label)
            return static_cast<int>(i);
    ADD_FAILURE() << "no body " << label;
    return 0;
}

// Returns a reference into `scene`, so the scene must outlive it. On a missing label it records a
// failure and falls back to the first event.
const SpacetimeEvent& EventNamed(const Scene& scene, const std::string& label)
{
    for (const EventDescription& e : scene.Events)
        if (e.Label == label)
            return e.At;
    ADD_FAILURE() << "no event " << label;
    return scene.Events.front().At;
}

// The distinct values, in order, closer than 1e-9 counting once.
std::vector<double> Distinct(std::vector<double> values)
{
    // Sorting comes first because each value is compared only with the last one kept; without it
    // equal values apart in the list would both survive. For {2.0, 1.0, 1.0 + 5e-10} the sorted
    // list keeps {1.0, 2.0}.
    std::sort(values.begin(), values.end());
    std::vector<double> kept;
    for (const double v : values)
        if (kept.empty() || v - kept.back() > 1e-9)
            kept.push_back(v);
    return kept;
}

// The clock readings (or the times t) at which a body receives the signals
// emitted by `source` (-1 for signals from events).
std::vector<double> Receptions(const Scene& scene, int body, int source, bool properTime)
{
    // A signal whose source is an event carries SourceBody -1, so source -1 selects exactly those.
    // Receptions of one signal that coincide, such as a mirror receiving at the emission itself,
    // collapse to one value in Distinct.
    std::vector<double> values;
    for (const Reception& r : scene.Receptions)
        if (r.BodyIndex == body && scene.Signals[r.SignalIndex].SourceBody == source)
            values.push_back(properTime ? r.ProperTime : r.At.Ct);
    return Distinct(values);
}

// ASSERT_EQ on a size mismatch returns only from this helper, so the test keeps running but no
// element is compared against a list of the wrong length.
void ExpectValues(const std::vector<double>& got, const std::vector<double>& want, double tolerance)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tolerance) << "value " << i;
}

// NAN when the body does not exist at T, so the caller's EXPECT_NEAR fails without dereferencing
// an empty optional.
double ReadingAt(const Body& body, const Frame& frame, double T)
{
    const std::optional<BodyNow> now = aurivel::spacetime::BodyAt(body, frame, T);
    EXPECT_TRUE(now);
    return now ? now->ProperTime : NAN;
}

}  // namespace

// The set holds each title once, so its size equals the number of scenarios only when no two
// titles are the same.
TEST(ClassicScenes, EveryScenarioIsAValidSceneWithItsTitle)
{
    std::set<std::string> titles;
    for (const ClassicScenario scenario : ClassicScenarios) {
        EXPECT_TRUE(BuildScene(ClassicScene(scenario)).Value) << ClassicScenarioTitle(scenario);
        titles.insert(ClassicScenarioTitle(scenario));
    }
    EXPECT_EQ(titles.size(), ClassicScenarios.size());
}

// Each scenario is compared with every scenario, itself included; then one field is changed at a
// time, a leg's proper duration and the direction of a flash, to show that equality looks at each
// of them.
TEST(ClassicScenes, ASceneEqualsItselfAndNoOtherSoThatALessonCanBeComparedWithIt)
{
    for (const ClassicScenario a : ClassicScenarios)
        for (const ClassicScenario b : ClassicScenarios)
            EXPECT_EQ(ClassicScene(a) == ClassicScene(b), a == b) << ClassicScenarioTitle(a) << ", " << ClassicScenarioTitle(b);
    SceneDescription twins = ClassicScene(ClassicScenario::TwinParadox);
    twins.Bodies[1].Legs[1].ProperDuration = 3.01;
    EXPECT_FALSE(twins == ClassicScene(ClassicScenario::TwinParadox));
    twins = ClassicScene(ClassicScenario::TwinParadox);
    twins.Bodies[0].Flash->TowardsNegativeX = false;
    EXPECT_FALSE(twins == ClassicScene(ClassicScenario::TwinParadox));
}

// Ben's speed is 0.8, so each leg of 3 years of his time takes 3 × 5/3 = 5 years in S, and he is
// home at (10, 0). The Doppler factor is sqrt(1.8 / 0.2) = 3: Ben's flashes at his years 1, 2, 3
// reach Ada at 3, 6 and 9, and those at 4, 5, 6 arrive a third of a year apart, at 28/3, 29/3 and
// 10.
TEST(TwinParadox, BenAgesSixYearsAndAdaTenAndEachReceivesTheOthersFlashes)
{
    const Scene scene = Build(ClassicScenario::TwinParadox);
    const int ada = BodyNamed(scene, "Ada");
    const int ben = BodyNamed(scene, "Ben");
    const Body& benBody = scene.Bodies[ben];
    const SpacetimeEvent home = *BodyEventAt(benBody, LastProperTime(benBody));
    EXPECT_EQ(LastProperTime(benBody), 6.0);
    EXPECT_EQ(TurnProperTimes(benBody), std::vector<double>{3.0});
    EXPECT_TRUE(TurnProperTimes(scene.Bodies[ada]).empty());
    EXPECT_NEAR(home.Ct, 10.0, Tight);
    EXPECT_NEAR(home.X, 0.0, Tight);
    EXPECT_NEAR(*ProperTimeOfEventOnBody(scene.Bodies[ada], home), 10.0, Tight);

    // Ben: at the turn, then every third of a year up to his return.
    ExpectValues(Receptions(scene, ben, ada, true),
                 {3.0, 10.0 / 3.0, 11.0 / 3.0, 4.0, 13.0 / 3.0, 14.0 / 3.0, 5.0, 16.0 / 3.0, 17.0 / 3.0, 6.0}, Tight);
    ExpectValues(Receptions(scene, ada, ben, false), {3.0, 6.0, 9.0, 28.0 / 3.0, 29.0 / 3.0, 10.0}, Tight);
}

// Ben's turn is at (ct, x) = (5, 4). Ada's clock at T = 0 reads 5 - 0.8·4 = 1.8 on his outbound
// line of simultaneity and 5 + 0.8·4 = 8.2 on his inbound one, a jump of 6.4 years. The light he
// receives changes only its rate: a factor 1/3 outbound (1.5 / 3 = 0.5) and 3 inbound (1 + 3·1.5 =
// 5.5).
TEST(TwinParadox, OnBensLineOfSimultaneityAdasClockJumpsWhileTheClockHeSeesOnlyChangesItsRate)
{
    const Scene scene = Build(ClassicScenario::TwinParadox);
    const Body& ada = scene.Bodies[BodyNamed(scene, "Ada")];
    const int ben = BodyNamed(scene, "Ben");
    const Frame outbound = *RestFrameOfBody(scene.Bodies[ben], 3.0, AtTurn::Before);
    const Frame inbound = *RestFrameOfBody(scene.Bodies[ben], 3.0, AtTurn::After);
    EXPECT_NEAR(ReadingAt(ada, outbound, 0.0), 1.8, Tight);
    EXPECT_NEAR(ReadingAt(ada, inbound, 0.0), 8.2, Tight);

    // Ben sees only Ada, so exactly one clock is expected. If none comes back, a default SeenClock
    // keeps the comparisons from reading an empty vector.
    const auto seen = [&](double tau, AtTurn side) {
        const std::vector<SeenClock> all = WhatBodySees(scene, ben, tau, side);
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? SeenClock{} : all.front();
    };
    // Outbound he sees a third of his time pass on her clock, inbound three times his.
    EXPECT_NEAR(seen(1.5, AtTurn::After).ProperTime, 0.5, Tight);
    EXPECT_NEAR(seen(1.5, AtTurn::After).Rate, 1.0 / 3.0, Tight);
    EXPECT_NEAR(seen(2.5, AtTurn::After).ProperTime - seen(1.5, AtTurn::After).ProperTime, 1.0 / 3.0, Tight);
    EXPECT_NEAR(seen(4.5, AtTurn::After).ProperTime, 5.5, Tight);
    EXPECT_NEAR(seen(4.5, AtTurn::After).Rate, 3.0, Tight);
    EXPECT_NEAR(seen(5.5, AtTurn::After).ProperTime - seen(4.5, AtTurn::After).ProperTime, 3.0, Tight);
    // At the turn the seen clock reads 1 year on both sides: no jump.
    EXPECT_NEAR(seen(3.0, AtTurn::Before).ProperTime, 1.0, Tight);
    EXPECT_NEAR(seen(3.0, AtTurn::After).ProperTime, 1.0, Tight);
    EXPECT_NEAR(seen(3.0, AtTurn::Before).Rate, 1.0 / 3.0, Tight);
    EXPECT_NEAR(seen(3.0, AtTurn::After).Rate, 3.0, Tight);
    // What Ada sees of Ben at t = 9: his turn at (5, 4), his clock at 3.
    const std::vector<SeenClock> adaSees = WhatBodySees(scene, BodyNamed(scene, "Ada"), 9.0);
    ASSERT_EQ(adaSees.size(), 1u);
    EXPECT_NEAR(adaSees[0].ProperTime, 3.0, Tight);
    EXPECT_NEAR(adaSees[0].At.X, 4.0, Tight);
}

// Four stretches of 2 years of Ben's time at a push of 1.03 give 8 years in all, with rapidity
// 1.03 × 2 = 2.06 at the end of each stretch. Each stretch adds sinh(2.06) / 1.03 to t and
// (cosh(2.06) - 1) / 1.03 to the distance, so Ada ages 4 sinh(2.06) / 1.03 ≈ 14.99 years and the
// far point lies at 2 (cosh(2.06) - 1) / 1.03 ≈ 5.80.
TEST(TwinParadoxAtOneG, BenAgesEightYearsAdaAboutFifteenAndHeTurnsAtFivePointEightLightYears)
{
    const Scene scene = Build(ClassicScenario::TwinParadoxAtOneG);
    const Body& ada = scene.Bodies[BodyNamed(scene, "Ada")];
    const Body& ben = scene.Bodies[BodyNamed(scene, "Ben")];
    EXPECT_NEAR(LastProperTime(ben), 8.0, Tight);
    EXPECT_TRUE(TurnProperTimes(ben).empty());  // its pushes change, its velocity never jumps
    const SpacetimeEvent home = *BodyEventAt(ben, 8.0);
    const double adaAges = 4.0 * std::sinh(2.06) / 1.03;
    EXPECT_NEAR(home.Ct, adaAges, Tight * adaAges);
    EXPECT_NEAR(home.X, 0.0, 1e-12);
    EXPECT_NEAR(*ProperTimeOfEventOnBody(ada, home), adaAges, Tight * adaAges);
    EXPECT_NEAR(adaAges, 14.99, 0.005);
    const double far = 2.0 * (std::cosh(2.06) - 1.0) / 1.03;
    EXPECT_NEAR(BodyEventAt(ben, 4.0)->X, far, Tight * far);
    EXPECT_NEAR(far, 5.80, 0.005);
    EXPECT_NEAR(std::tanh(*BodyRapidityAt(ben, 2.0)), std::tanh(2.06), Tight);
    EXPECT_NEAR(std::tanh(2.06), 0.968, 0.0005);
}

// The 18-long pole measures 9 in the barn's frame, so gamma is 2 and beta sqrt(3)/2. The doors are
// 10 apart and act together in S. In the pole's frame the barn measures 10 / 2 = 5, and Dt' =
// -gamma·beta·10 = -10 sqrt 3. The interval stays 10² - 0² = 20² - 300 = 100, positive and so
// space-like.
TEST(PoleAndBarn, TheNineLongPoleIsInsideTheBarnInItsFrameAndTheFiveLongBarnInsideNothingInThePoles)
{
    const Scene scene = Build(ClassicScenario::PoleAndBarn);
    const Body& entrance = scene.Bodies[BodyNamed(scene, "entrance")];
    const Body& exit = scene.Bodies[BodyNamed(scene, "exit")];
    const Rod& pole = scene.Rods.at(0);
    const SpacetimeEvent& shuts = EventNamed(scene, "entrance shuts");
    const SpacetimeEvent& opens = EventNamed(scene, "exit opens");

    // The barn's frame: both doors act at t = 0 with the pole from 0 to 9.
    const RodNow inBarn = RodAt(pole, Frame{}, 0.0);
    EXPECT_NEAR(inBarn.XMinus, 0.0, Tight);
    EXPECT_NEAR(inBarn.XPlus, 9.0, Tight);
    // Exact equality, because both door events stand at t = 0 in S and their difference there is
    // computed without rounding.
    EXPECT_EQ(IntervalIn(Frame{}, shuts, opens).Dt, 0.0);
    EXPECT_LE(aurivel::spacetime::BodyAt(entrance, Frame{}, 0.0)->At.X, inBarn.XMinus);
    EXPECT_GE(aurivel::spacetime::BodyAt(exit, Frame{}, 0.0)->At.X, inBarn.XPlus);

    // The pole's frame: the barn is 5 long and the exit opens 10 sqrt 3 earlier.
    const Frame poleFrame = RestFrameOfRod(pole);
    const RodNow atRest = RodAt(pole, poleFrame, 0.0);
    EXPECT_NEAR(atRest.XPlus - atRest.XMinus, 18.0, Tight);
    const double barn = aurivel::spacetime::BodyAt(exit, poleFrame, 0.0)->At.X -
                        aurivel::spacetime::BodyAt(entrance, poleFrame, 0.0)->At.X;
    EXPECT_NEAR(barn, 5.0, Tight);
    const IntervalReadout doors = IntervalIn(poleFrame, shuts, opens);
    EXPECT_NEAR(doors.Dt, -10.0 * std::sqrt(3.0), Tight);
    EXPECT_NEAR(doors.Dt, -17.3, 0.05);
    EXPECT_EQ(doors.Kind, IntervalKind::SpaceLike);
    EXPECT_NEAR(doors.IntervalSquared, 100.0, 1e-12);
}

// The moving clock travels at 0.6, so gamma is 1.25 and its proper length of 1 measures 0.8. Light
// goes forward in 0.8 / 0.4 = 2 and back in 0.8 / 1.6 = 0.5, a tick of 2.5 in S that reads 2.5 /
// 1.25 = 2 on the clock itself, the same as the rest clock's 1 + 1.
TEST(LightClock, TheRestClockTicksEveryTwoAndTheMovingOneEveryTwoAndAHalfInS)
{
    const Scene scene = Build(ClassicScenario::LightClock);
    const int restLower = BodyNamed(scene, "rest clock, lower mirror");
    const int movingRear = BodyNamed(scene, "moving clock, rear mirror");
    const int movingFront = BodyNamed(scene, "moving clock, front mirror");
    // The signals come from events; the lower mirrors receive theirs at the
    // emission too.
    ExpectValues(Receptions(scene, restLower, -1, false), {0.0, 2.0, 4.0, 6.0}, Tight);
    ExpectValues(Receptions(scene, movingFront, -1, false), {2.0, 4.5}, Tight);
    ExpectValues(Receptions(scene, movingRear, -1, false), {0.0, 2.5, 5.0}, Tight);
    // 2 forward and 0.5 back; on the moving clock's own time the tick is 2.
    ExpectValues(Receptions(scene, movingRear, -1, true), {0.0, 2.0, 4.0}, Tight);
    const double length = aurivel::spacetime::BodyAt(scene.Bodies[movingFront], Frame{}, 1.0)->At.X -
                          aurivel::spacetime::BodyAt(scene.Bodies[movingRear], Frame{}, 1.0)->At.X;
    EXPECT_NEAR(length, 0.8, Tight);
}

TEST(LightningAndTrain, ThePlatformSeesBothStrikesAtOnceTheTrainTheFrontOneFirst)
{
    const Scene scene = Build(ClassicScenario::LightningAndTrain);
    const int platform = BodyNamed(scene, "platform observer");
    const int train = BodyNamed(scene, "train observer");
    const RodNow carriage = RodAt(scene.Rods.at(0), Frame{}, 0.0);
    EXPECT_NEAR(carriage.XMinus, -4.0, Tight);
    EXPECT_NEAR(carriage.XPlus, 4.0, Tight);

    std::vector<double> platformTimes;
    for (const Reception& r : scene.Receptions) {
        // The first piece's start is the emission, so its sign of x tells the front strike from
        // the rear one.
        const SpacetimeEvent from = scene.Signals[r.SignalIndex].Pieces.front().From;
        if (r.BodyIndex == platform)
            platformTimes.push_back(r.At.Ct);
        if (r.BodyIndex == train && from.X > 0.0) {
            EXPECT_NEAR(r.At.Ct, 2.5, Tight);
            EXPECT_NEAR(r.ProperTime, 2.0, Tight);
        }
        if (r.BodyIndex == train && from.X < 0.0) {
            EXPECT_NEAR(r.At.Ct, 10.0, Tight);
            EXPECT_NEAR(r.ProperTime, 8.0, Tight);
        }
    }
    ASSERT_EQ(platformTimes.size(), 2u);
    EXPECT_NEAR(platformTimes[0], 4.0, Tight);
    EXPECT_NEAR(platformTimes[1], 4.0, Tight);
    EXPECT_EQ(Receptions(scene, train, -1, false).size(), 2u);

    // At the observer's tau 0 the train's frame shares S's origin, so t' = gamma(t - beta·x) =
    // 1.25·(-0.6·4) = -3 for the front strike and +3 for the rear. The difference, 6, is beta
    // times the carriage's proper length of 10.
    const Frame trainFrame = *RestFrameOfBody(scene.Bodies[train], 0.0);
    const double front = ToFrame(trainFrame, EventNamed(scene, "front strike")).Ct;
    const double rear = ToFrame(trainFrame, EventNamed(scene, "rear strike")).Ct;
    EXPECT_NEAR(front, -3.0, Tight);
    EXPECT_NEAR(rear, 3.0, Tight);
    EXPECT_NEAR(rear - front, 0.6 * 10.0, Tight);
}

// At 0.995 gamma is about 10.01. The 50 units of atmosphere take 50 / 0.995 ≈ 50.25 in S but only
// about 5.02 of the muon's time: 2.28 mean lives of 2.2 rather than 22.8.
TEST(Muons, TheMuonReachesTheGroundAfterFivePointZeroTwoMicrosecondsOfItsOwnTime)
{
    const Scene scene = Build(ClassicScenario::Muons);
    const Body& muon = scene.Bodies.at(0);
    const double gamma = 1.0 / std::sqrt(1.0 - 0.995 * 0.995);
    const SpacetimeEvent ground = *BodyEventAt(muon, LastProperTime(muon));
    EXPECT_NEAR(ground.X, 0.0, 1e-12);
    EXPECT_NEAR(ground.Ct, 50.0 / 0.995, 1e-12 * 50.0);
    EXPECT_NEAR(LastProperTime(muon), 50.0 / 0.995 / gamma, 1e-12 * 5.0);
    EXPECT_NEAR(LastProperTime(muon), 5.02, 0.005);
    EXPECT_NEAR(LastProperTime(muon) / 2.2, 2.28, 0.005);
    EXPECT_NEAR(ground.Ct / 2.2, 22.8, 0.05);
    EXPECT_EQ(ClockTicks(muon).size(), 3u);  // 0, 2.2 and 4.4 mean lives
    // In its own frame the atmosphere, 50 of S's units, is 50 / gamma thick.
    const Frame own = *RestFrameOfBody(muon, 0.0);
    // The lattice of clocks at rest in S, seen from the muon's frame at its T = 0. Clocks 0 and 50
    // mark the atmosphere's bottom and top, and their distance is length-contracted to 50 / gamma
    // ≈ 4.99.
    const std::vector<LatticeClock> ground0to50 = ClockLattice(Frame{}, own, 0.0, -100.0, 100.0);
    double top = NAN, bottom = NAN;
    for (const LatticeClock& c : ground0to50) {
        if (c.Index == 0)
            bottom = c.X;
        if (c.Index == 50)
            top = c.X;
    }
    EXPECT_NEAR(top - bottom, 50.0 / gamma, 1e-12 * 5.0);
    EXPECT_NEAR(top - bottom, 4.99, 0.005);
}

// Rocket B leaves A at A's tau 1, at 0.6 relative to A. Adding velocities gives (0.6 + 0.6) / (1 +
// 0.36) = 15/17 ≈ 0.882 in S, not 1.2. From A's frame Earth and B move at -0.6 and +0.6, and A
// itself stands still exactly.
TEST(AddingVelocities, RocketBMovesAtFifteenSeventeenthsNotOnePointTwo)
{
    const Scene scene = Build(ClassicScenario::AddingVelocities);
    const Body& earth = scene.Bodies[BodyNamed(scene, "Earth")];
    const Body& a = scene.Bodies[BodyNamed(scene, "rocket A")];
    const Body& b = scene.Bodies[BodyNamed(scene, "rocket B")];
    EXPECT_NEAR(*ProperTimeOfEventOnBody(a, b.StartEvent), 1.0, Tight);
    EXPECT_NEAR(aurivel::spacetime::BodyAt(b, Frame{}, 3.0)->Velocity, (0.6 + 0.6) / (1.0 + 0.6 * 0.6), Tight);
    EXPECT_NEAR(aurivel::spacetime::BodyAt(b, Frame{}, 3.0)->Velocity, 0.882, 0.0005);
    const Frame fromA = *RestFrameOfBody(a, 1.0);
    EXPECT_NEAR(aurivel::spacetime::BodyAt(earth, fromA, 0.5)->Velocity, -0.6, Tight);
    EXPECT_NEAR(aurivel::spacetime::BodyAt(b, fromA, 0.5)->Velocity, 0.6, Tight);
    EXPECT_EQ(aurivel::spacetime::BodyAt(a, fromA, 0.5)->Velocity, 0.0);
}

// Bob moves at 0.6, so the k-factor is sqrt(1.6 / 0.4) = 2. A signal reaching Bob at t = 2.5 comes
// from Ada's t1 = 1, arrives at his tau 2.5 / 1.25 = 2, and its echo is back at t2 = k² t1 = 4.
TEST(RadarAndKFactor, BobReceivesEveryTwoYearsOfHisTimeAndTheEchoesReturnEveryFour)
{
    const Scene scene = Build(ClassicScenario::RadarAndKFactor);
    const int ada = BodyNamed(scene, "Ada");
    const int bob = BodyNamed(scene, "Bob");
    ExpectValues(Receptions(scene, bob, ada, false), {2.5, 5.0, 7.5, 10.0, 12.5}, Tight);
    ExpectValues(Receptions(scene, bob, ada, true), {2.0, 4.0, 6.0, 8.0, 10.0}, Tight);
    ExpectValues(Receptions(scene, ada, ada, false), {4.0, 8.0, 12.0}, Tight);
    EXPECT_NEAR(std::sqrt((1.0 + 0.6) / (1.0 - 0.6)), 2.0, Tight);
    // Ada's radar events ((t1 + t2) / 2, (t2 - t1) / 2) are Bob's receptions.
    for (const Reception& r : scene.Receptions) {
        if (r.BodyIndex != bob)
            continue;
        // Light leaving Ada at t1 meets Bob's worldline x = 0.6t at t = 2.5 t1, which is why the
        // emission is recovered by dividing by 2.5.
        const double t1 = r.At.Ct / 2.5;
        const double t2 = 4.0 * t1;
        EXPECT_NEAR(r.At.Ct, (t1 + t2) / 2.0, Tight);
        EXPECT_NEAR(r.At.X, (t2 - t1) / 2.0, Tight);
    }
}

// In a frame at beta, Dt' = gamma(Dt - beta·Dx). For the space-like pair O, B this turns negative
// once beta exceeds B's Dt/Dx, here 1/3. A stays later in every frame because it is time-like, and
// C because it is light-like, with its kind kept too.
TEST(Causality, BHappensBeforeOFromBetaOneThirdOnAndAAndCNeverDo)
{
    const Scene scene = Build(ClassicScenario::Causality);
    const SpacetimeEvent& o = EventNamed(scene, "O");
    const SpacetimeEvent& a = EventNamed(scene, "A");
    const SpacetimeEvent& b = EventNamed(scene, "B");
    const SpacetimeEvent& c = EventNamed(scene, "C");
    EXPECT_EQ(IntervalKindBetween(o, a), IntervalKind::TimeLike);
    EXPECT_EQ(IntervalKindBetween(o, b), IntervalKind::SpaceLike);
    EXPECT_EQ(IntervalKindBetween(o, c), IntervalKind::LightLike);
    // Beta runs over ±0.99 in steps of 0.01. No step falls on 1/3, so the comparison with beta >
    // 1/3 never meets the tie.
    for (int step = -99; step <= 99; ++step) {
        const double beta = step * 0.01;
        const Frame sPrime = MovingFrame(std::atanh(beta));
        EXPECT_GT(IntervalIn(sPrime, o, a).Dt, 0.0) << beta;
        EXPECT_GT(IntervalIn(sPrime, o, c).Dt, 0.0) << beta;
        EXPECT_EQ(IntervalIn(sPrime, o, b).Dt < 0.0, beta > 1.0 / 3.0) << beta;
        EXPECT_EQ(IntervalIn(sPrime, o, c).Kind, IntervalKind::LightLike);
    }
}

// The rocket follows x² - t² = 1 at unit push, with x = cosh(tau - 2) and t = sinh(tau - 2). A
// signal from (-0.5, 0) along x = t + 0.5 meets it where t + 0.25 = 1: at (0.75, 1.25), tau 2 +
// asinh(0.75) = 2 + ln 2. The second signal runs along x = t - 0.5, behind the horizon t = x, and
// never arrives.
TEST(AcceleratingRocketHorizon, TheFirstSignalArrivesAtTwoPlusLnTwoAndTheSecondNever)
{
    const Scene scene = Build(ClassicScenario::AcceleratingRocketHorizon);
    const int rocket = BodyNamed(scene, "rocket");
    const int observer = BodyNamed(scene, "observer");
    ASSERT_EQ(scene.Signals.size(), 2u);
    EXPECT_NEAR(scene.Signals[0].Pieces.front().From.Ct, -0.5, Tight);
    EXPECT_NEAR(scene.Signals[1].Pieces.front().From.Ct, 0.5, Tight);
    std::vector<Reception> atRocket;
    for (const Reception& r : scene.Receptions)
        if (r.BodyIndex == rocket)
            atRocket.push_back(r);
    ASSERT_EQ(atRocket.size(), 1u);
    EXPECT_EQ(atRocket[0].SignalIndex, 0);
    EXPECT_NEAR(atRocket[0].At.Ct, 0.75, Tight);
    EXPECT_NEAR(atRocket[0].At.X, 1.25, Tight);
    EXPECT_NEAR(atRocket[0].ProperTime, 2.0 + std::numbers::ln2, Tight);
    // The worldline x^2 - t^2 = 1 and its horizon, the light line t = x.
    const Body& ship = scene.Bodies[rocket];
    for (const double tau : {0.0, 1.0, 2.0, 3.0})
        EXPECT_NEAR(IntervalSquared(BodyEventAt(ship, tau)->Ct, BodyEventAt(ship, tau)->X), 1.0, Tight);
    // The horizon is the light line t = x, so its light coordinate in the +x direction is 0.
    EXPECT_NEAR(*HorizonLightCoordinate(ship.Legs.back().Path, LightDirection::PositiveX), 0.0, Tight);
    // At t = 1 the observer sees the rocket at its closest, (0, 1), at its tau = 2.
    const std::vector<SeenClock> seen = WhatBodySees(scene, observer, 1.0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].ProperTime, 2.0, Tight);
    EXPECT_NEAR(seen[0].At.X, 1.0, Tight);
    EXPECT_NEAR(seen[0].At.Ct, 0.0, Tight);
}
