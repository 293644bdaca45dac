// Physics of the Doppler simulation: the frequency ratios of light and
// sound, where sound has none, wavelength and red shift, the Mach cone, the
// colour of a wavelength and the wave fronts of the animated view.
#include "doppler/DopplerShift.h"
#include "doppler/WaveFronts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

using namespace aurivel::doppler;

namespace {

constexpr double Exactly = 0.0;

// A ratio expected to an absolute tolerance, or no ratio at all.
struct Expected {
    std::optional<double> value;
    double tolerance = 1e-12;
};

void ExpectRatio(const std::optional<double>& got, const Expected& want)
{
    ASSERT_EQ(got.has_value(), want.value.has_value());
    if (want.value) {
        if (want.tolerance == Exactly)
            EXPECT_EQ(*got, *want.value);
        else
            EXPECT_NEAR(*got, *want.value, want.tolerance);
    }
}

}  // namespace

// ------------------------------------------------------------------ light

struct LightCase {
    double beta;
    double theta;
    Expected relativistic;
    Expected sourceMoving;
    Expected observerMoving;
};

std::ostream& operator<<(std::ostream& os, const LightCase& c) { return os << "beta " << c.beta << ", theta " << c.theta; }

class LightRatios : public ::testing::TestWithParam<LightCase> {};

TEST_P(LightRatios, FollowTheRelativisticAndBothClassicFormulas)
{
    const LightCase& c = GetParam();
    ExpectRatio(RelativisticRatio(c.beta, c.theta), c.relativistic);
    ExpectRatio(ObservedRatio(WaveKind::Light, c.beta, c.theta), c.relativistic);
    ExpectRatio(SourceMovingRatio(c.beta, c.theta), c.sourceMoving);
    ExpectRatio(ObserverMovingRatio(c.beta, c.theta), c.observerMoving);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LightRatios,
    ::testing::Values(
        // At rest every ratio is exactly 1, in every direction.
        LightCase{0.0, 0.0, {1.0, Exactly}, {1.0, Exactly}, {1.0, Exactly}},
        LightCase{0.0, 90.0, {1.0, Exactly}, {1.0, Exactly}, {1.0, Exactly}},
        LightCase{0.0, 37.0, {1.0, Exactly}, {1.0, Exactly}, {1.0, Exactly}},
        LightCase{0.0, 180.0, {1.0, Exactly}, {1.0, Exactly}, {1.0, Exactly}},
        // Ahead sqrt(3), behind 1/sqrt(3), across 1/gamma = sqrt(0.75).
        LightCase{0.5, 0.0, {std::sqrt(3.0)}, {2.0, Exactly}, {1.5, Exactly}},
        LightCase{0.5, 90.0, {std::sqrt(0.75)}, {1.0, Exactly}, {1.0, Exactly}},
        LightCase{0.5, 180.0, {1.0 / std::sqrt(3.0)}, {2.0 / 3.0}, {0.5, Exactly}},
        LightCase{-0.5, 0.0, {1.0 / std::sqrt(3.0)}, {2.0 / 3.0}, {0.5, Exactly}},
        LightCase{-0.5, 180.0, {std::sqrt(3.0)}, {2.0, Exactly}, {1.5, Exactly}},
        // At 60 degrees cos theta = 1/2: 1 / (gamma * 3/4).
        LightCase{0.5, 60.0, {std::sqrt(0.75) / 0.75}, {4.0 / 3.0}, {1.25}},
        // Near the speed of light: ahead sqrt(199), behind 1/sqrt(199).
        LightCase{0.99, 0.0, {14.106735979665885, 1e-11}, {100.0, 1e-11}, {1.99}},
        LightCase{0.99, 180.0, {0.070888120500833, 1e-14}, {1.0 / 1.99}, {0.01, 1e-15}},
        LightCase{-0.99, 0.0, {0.070888120500833, 1e-14}, {1.0 / 1.99}, {0.01, 1e-15}},
        LightCase{-0.99, 180.0, {14.106735979665885, 1e-11}, {100.0, 1e-11}, {1.99}},
        LightCase{0.99, 90.0, {std::sqrt(1.0 - 0.99 * 0.99)}, {1.0, Exactly}, {1.0, Exactly}}));

class StraightAhead : public ::testing::TestWithParam<double> {};

TEST_P(StraightAhead, RelativisticRatioIsTheGeometricMeanOfTheClassicOnes)
{
    const double beta = GetParam();
    const double mean = std::sqrt(*SourceMovingRatio(beta, 0.0) * *ObserverMovingRatio(beta, 0.0));
    EXPECT_NEAR(RelativisticRatio(beta, 0.0), mean, 1e-12 * mean);
    EXPECT_NEAR(RelativisticRatio(beta, 0.0), std::sqrt((1.0 + beta) / (1.0 - beta)), 1e-12 * mean);
    // Ahead and behind are reciprocal.
    EXPECT_NEAR(RelativisticRatio(beta, 0.0) * RelativisticRatio(beta, 180.0), 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Table, StraightAhead, ::testing::Values(-0.99, -0.5, 0.0, 0.01, 0.5, 0.9, 0.99));

// ------------------------------------------------------------------ sound

struct SoundCase {
    double beta;
    double theta;
    Expected ratio;
};

std::ostream& operator<<(std::ostream& os, const SoundCase& c) { return os << "beta " << c.beta << ", theta " << c.theta; }

class SoundRatios : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundRatios, HaveNoValueWhereTheSourceOutrunsItsWaves)
{
    const SoundCase& c = GetParam();
    ExpectRatio(ObservedRatio(WaveKind::Sound, c.beta, c.theta), c.ratio);
    ExpectRatio(SourceMovingRatio(c.beta, c.theta), c.ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoundRatios,
    ::testing::Values(SoundCase{0.0, 0.0, {1.0, Exactly}},
                      SoundCase{0.5, 0.0, {2.0, Exactly}},
                      SoundCase{0.5, 90.0, {1.0, Exactly}},
                      SoundCase{0.5, 180.0, {2.0 / 3.0}},
                      SoundCase{1.0, 0.0, {std::nullopt}},
                      SoundCase{1.0, 45.0, {1.0 / (1.0 - std::sqrt(0.5))}},
                      SoundCase{1.0, 90.0, {1.0, Exactly}},
                      SoundCase{1.0, 180.0, {0.5, Exactly}},
                      SoundCase{2.0, 0.0, {std::nullopt}},
                      SoundCase{2.0, 59.0, {std::nullopt}},  // inside the cone: cos 59° > 1/2
                      SoundCase{2.0, 61.0, {1.0 / (1.0 - 2.0 * std::cos(61.0 * M_PI / 180.0)), 1e-9}},
                      SoundCase{2.0, 90.0, {1.0, Exactly}},
                      SoundCase{2.0, 180.0, {1.0 / 3.0}},
                      SoundCase{-2.0, 0.0, {1.0 / 3.0}},
                      SoundCase{-2.0, 180.0, {std::nullopt}},
                      // On the cone of |beta| = 2: 1 - beta cos theta is exactly 0.
                      SoundCase{2.0, 60.0, {std::nullopt}},
                      SoundCase{-2.0, 120.0, {std::nullopt}},
                      SoundCase{-2.0, 119.0, {1.0 / (1.0 + 2.0 * std::cos(119.0 * M_PI / 180.0)), 1e-9}}));

// The simple values of the cosine are exact (not 0.5000000000000001 or
// -0.4999999999999998), the others as the library gives them.
class ExactCosine : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(ExactCosine, AtTheSimpleAngles)
{
    EXPECT_EQ(CosDegrees(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Table, ExactCosine,
                         ::testing::Values(std::pair{0.0, 1.0}, std::pair{60.0, 0.5}, std::pair{90.0, 0.0},
                                           std::pair{120.0, -0.5}, std::pair{180.0, -1.0},
                                           std::pair{45.0, 0.70710678118654757}));

struct MachCase {
    double beta;
    std::optional<double> halfAngle;
};

std::ostream& operator<<(std::ostream& os, const MachCase& c) { return os << "beta " << c.beta; }

class MachCone : public ::testing::TestWithParam<MachCase> {};

TEST_P(MachCone, HasTheHalfAngleArcsinOfOneOverBeta)
{
    const MachCase& c = GetParam();
    ExpectRatio(MachHalfAngle(c.beta), {c.halfAngle, 1e-12});
}

INSTANTIATE_TEST_SUITE_P(Table, MachCone,
                         ::testing::Values(MachCase{0.0, std::nullopt}, MachCase{0.99, std::nullopt},
                                           MachCase{1.0, 90.0}, MachCase{2.0, 30.0}, MachCase{-2.0, 30.0},
                                           MachCase{std::sqrt(2.0), 45.0}));

// ------------------------------------------------ wavelength and red shift

struct ShiftCase {
    double ratio;
    double redShift;
};

std::ostream& operator<<(std::ostream& os, const ShiftCase& c) { return os << "ratio " << c.ratio; }

class RedShifts : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(RedShifts, AreTheWavelengthsRatioLessOne)
{
    const ShiftCase& c = GetParam();
    EXPECT_EQ(RedShift(c.ratio), c.redShift);
    // z + 1 = lambda / lambda0 with lambda = w / f.
    const double f0 = 440.0;
    EXPECT_NEAR(Wavelength(SpeedOfSound, f0 * c.ratio) / Wavelength(SpeedOfSound, f0), 1.0 + c.redShift, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Table, RedShifts,
                         ::testing::Values(ShiftCase{1.0, 0.0}, ShiftCase{2.0, -0.5}, ShiftCase{0.5, 1.0},
                                           ShiftCase{0.25, 3.0}, ShiftCase{4.0, -0.75}));

TEST(Wavelength, OfLightAt545THzIsAbout550Nanometres)
{
    EXPECT_EQ(WaveSpeed(WaveKind::Light), 299792458.0);
    EXPECT_EQ(WaveSpeed(WaveKind::Sound), 343.0);
    EXPECT_NEAR(Wavelength(SpeedOfLight, 545.077e12) * 1e9, 550.0, 1e-3);
    EXPECT_EQ(Wavelength(SpeedOfSound, 343.0), 1.0);
}

// The observation the screen shows, against the formulas by hand: sound
// f = f0 / (1 - beta cos theta), light f = f0 / (gamma (1 - beta cos theta)),
// lambda = w / f, z = f0 / f - 1; nothing where the source outruns its waves.
struct ObservationCase {
    WaveKind kind;
    double beta, theta, f0;
    std::optional<double> ratio, frequency, wavelength, redShift;
};

class Observations : public ::testing::TestWithParam<ObservationCase> {};

TEST_P(Observations, GiveRatioFrequencyWavelengthAndRedShiftTogether)
{
    const ObservationCase& c = GetParam();
    const Observation seen = ObservedAt(c.kind, c.beta, c.theta, c.f0);
    const auto near = [](std::optional<double> got, std::optional<double> want) {
        ASSERT_EQ(got.has_value(), want.has_value());
        if (want) {
            EXPECT_NEAR(*got, *want, 1e-9 * std::fabs(*want));
        }
    };
    near(seen.Ratio, c.ratio);
    near(seen.Frequency, c.frequency);
    near(seen.Wavelength, c.wavelength);
    near(seen.RedShift, c.redShift);
}

INSTANTIATE_TEST_SUITE_P(
    DopplerShift, Observations,
    ::testing::Values(
        ObservationCase{WaveKind::Sound, 0.5, 0.0, 440.0, 2.0, 880.0, 343.0 / 880.0, -0.5},
        ObservationCase{WaveKind::Sound, 0.5, 180.0, 440.0, 2.0 / 3.0, 880.0 / 3.0, 343.0 * 3.0 / 880.0, 0.5},
        ObservationCase{WaveKind::Sound, 2.0, 0.0, 440.0, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        // gamma = 1.25 at beta = 0.6: ahead 1 / (1.25 * 0.4) = 2, behind 1 / (1.25 * 1.6) = 0.5.
        ObservationCase{WaveKind::Light, 0.6, 0.0, 6e14, 2.0, 1.2e15, 299792458.0 / 1.2e15 * 1e9, -0.5},
        ObservationCase{WaveKind::Light, 0.6, 180.0, 6e14, 0.5, 3e14, 299792458.0 / 3e14 * 1e9, 1.0}));

TEST(RestFrequencyAndEmissionPeriod, LightFromItsWavelengthAndSlowedByGamma)
{
    EXPECT_NEAR(RestFrequency(WaveKind::Light, 500.0, 1.0), 299792458.0 / 500e-9, 1.0);
    EXPECT_EQ(RestFrequency(WaveKind::Sound, 500.0, 440.0), 440.0);
    EXPECT_DOUBLE_EQ(EmissionPeriod(WaveKind::Light, 0.6), 1.25);
    EXPECT_EQ(EmissionPeriod(WaveKind::Sound, 0.6), 1.0);
}

TEST(LorentzFactor, IsOneAtRestAndAboutSevenNearLightSpeed)
{
    EXPECT_EQ(LorentzFactor(0.0), 1.0);
    EXPECT_NEAR(LorentzFactor(0.6), 1.25, 1e-15);
    EXPECT_NEAR(LorentzFactor(-0.99), 7.088812050083354, 1e-12);
}

// ---------------------------------------------------------------- colours

struct ColourCase {
    double nanometres;
    SpectrumBand band;
    Rgb colour;
};

std::ostream& operator<<(std::ostream& os, const ColourCase& c) { return os << c.nanometres << " nm"; }

class SpectrumColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(SpectrumColours, RunFromDimVioletToDimRedWithUltravioletAndInfraredBeyond)
{
    const ColourCase& c = GetParam();
    const SpectrumColour got = WavelengthColour(c.nanometres);
    EXPECT_EQ(got.Band, c.band);
    EXPECT_EQ(got.Colour, c.colour) << int(got.Colour.Red) << " " << int(got.Colour.Green) << " "
                                    << int(got.Colour.Blue);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpectrumColours,
    ::testing::Values(ColourCase{200.0, SpectrumBand::Ultraviolet, {0, 0, 0}},
                      ColourCase{379.9, SpectrumBand::Ultraviolet, {0, 0, 0}},
                      ColourCase{380.0, SpectrumBand::Visible, {77, 0, 77}},    // violet at 0.3
                      ColourCase{420.0, SpectrumBand::Visible, {85, 0, 255}},   // full violet-blue
                      ColourCase{440.0, SpectrumBand::Visible, {0, 0, 255}},    // blue
                      ColourCase{490.0, SpectrumBand::Visible, {0, 255, 255}},  // cyan
                      ColourCase{510.0, SpectrumBand::Visible, {0, 255, 0}},    // green
                      ColourCase{550.0, SpectrumBand::Visible, {146, 255, 0}},  // yellowish green
                      ColourCase{580.0, SpectrumBand::Visible, {255, 255, 0}},  // yellow
                      ColourCase{645.0, SpectrumBand::Visible, {255, 0, 0}},    // red
                      ColourCase{700.0, SpectrumBand::Visible, {255, 0, 0}},
                      ColourCase{740.0, SpectrumBand::Visible, {166, 0, 0}},    // dimmed to 0.65
                      ColourCase{780.0, SpectrumBand::Visible, {77, 0, 0}},     // red at 0.3
                      ColourCase{780.1, SpectrumBand::Infrared, {0, 0, 0}},
                      ColourCase{10000.0, SpectrumBand::Infrared, {0, 0, 0}},
                      ColourCase{INFINITY, SpectrumBand::Infrared, {0, 0, 0}},
                      ColourCase{NAN, SpectrumBand::Infrared, {0, 0, 0}}));

// ------------------------------------------------------------- wave fronts

namespace {

WavePattern PatternAt(double beta, double period)
{
    WavePattern p;
    p.Width = 800.0;
    p.Height = 600.0;
    p.SourceX = 400.0;
    RestartPattern(p, beta, period);
    return p;
}

}  // namespace

struct FrontCase {
    double beta;
    double period;
    double aheadSpacing;   // pixels between neighbouring fronts straight ahead
    double behindSpacing;  // and straight behind
};

std::ostream& operator<<(std::ostream& os, const FrontCase& c) { return os << "beta " << c.beta; }

class FrontSpacing : public ::testing::TestWithParam<FrontCase> {};

TEST_P(FrontSpacing, IsTheObservedWavelengthAheadAndBehind)
{
    const FrontCase& c = GetParam();
    WavePattern p = PatternAt(c.beta, c.period);
    AdvancePattern(p, 0.25);
    ASSERT_GE(p.Fronts.size(), 3u);
    ASSERT_LE(p.Fronts.size(), size_t(WavePattern::MaxFronts));
    const WaveFront& newer = p.Fronts[p.Fronts.size() - 1];
    const WaveFront& older = p.Fronts[p.Fronts.size() - 2];
    const double ahead = (older.CentreX + FrontRadius(p, older)) - (newer.CentreX + FrontRadius(p, newer));
    const double behind = (newer.CentreX - FrontRadius(p, newer)) - (older.CentreX - FrontRadius(p, older));
    EXPECT_NEAR(ahead, c.aheadSpacing, 1e-9);
    EXPECT_NEAR(behind, c.behindSpacing, 1e-9);
}

// Spacing 45 pixels per rest period: at rest the fronts are 45 apart; for
// light the moving clock stretches the period to gamma.
INSTANTIATE_TEST_SUITE_P(
    Table, FrontSpacing,
    ::testing::Values(FrontCase{0.0, 1.0, 45.0, 45.0}, FrontCase{0.5, 1.0, 22.5, 67.5},
                      FrontCase{0.6, 1.25, 45.0 * 1.25 * 0.4, 45.0 * 1.25 * 1.6},
                      FrontCase{-0.5, 1.0, 67.5, 22.5}));

TEST(WavePattern, KeepsAtMostFortyFrontsAndWrapsTheSourceAtTheEdges)
{
    WavePattern p = PatternAt(0.99, 1.0);
    EXPECT_LE(p.Fronts.size(), size_t(WavePattern::MaxFronts));
    for (int i = 0; i < 1000; ++i) {
        AdvancePattern(p, 0.1);
        ASSERT_LE(p.Fronts.size(), size_t(WavePattern::MaxFronts));
        ASSERT_GE(p.SourceX, 0.0);
        ASSERT_LT(p.SourceX, p.Width);
    }
    // 100 periods at 0.99 * 45 pixels: 4455 pixels on from 400, six widths.
    EXPECT_NEAR(p.SourceX, 400.0 + 4455.0 - 6 * 800.0, 1e-6);
}

TEST(WavePattern, AtRestTheFrontsAreConcentricAndFillTheView)
{
    WavePattern p = PatternAt(0.0, 1.0);
    for (const WaveFront& f : p.Fronts)
        EXPECT_EQ(f.CentreX, 400.0);
    // The oldest front still touches the farthest corner, 500 pixels away.
    EXPECT_LE(FrontRadius(p, p.Fronts.front()), 500.0);
    EXPECT_GT(FrontRadius(p, p.Fronts.front()) + 45.0, 500.0);
}

// ------------------------------------------------------ the wave received

// The wave an observer at rest receives now: the delay since it left and
// its angle at emission, against the roots of |d + beta tau x| = tau found
// independently (by bisection), or none.
struct ReceivedCase {
    double beta, dx, dy;
    std::optional<double> delay;
    double theta;
};

std::ostream& operator<<(std::ostream& os, const ReceivedCase& c)
{
    return os << "beta " << c.beta << " at (" << c.dx << ", " << c.dy << ")";
}

class Received : public ::testing::TestWithParam<ReceivedCase> {};

TEST_P(Received, IsTheWaveSentLastThatArrivesNow)
{
    const ReceivedCase& c = GetParam();
    const std::optional<ReceivedWave> wave = WaveReceivedNow(c.beta, c.dx, c.dy);
    ASSERT_EQ(wave.has_value(), c.delay.has_value());
    if (!wave)
        return;
    EXPECT_NEAR(wave->Delay, *c.delay, 1e-12);
    EXPECT_NEAR(wave->ThetaDegrees, c.theta, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Received,
    ::testing::Values(ReceivedCase{0.0, 3.0, 4.0, 5.0, 53.13010235415598},
                      // Straight above the source now: the wave left at cos theta = beta.
                      ReceivedCase{0.5, 0.0, -1.0, 1.1547005383792512, 60.0},
                      ReceivedCase{-0.5, 0.0, -1.0, 1.1547005383792512, 120.0},
                      ReceivedCase{0.5, 1.0, 0.0, 2.0, 0.0},
                      ReceivedCase{0.5, -1.0, 0.0, 2.0 / 3.0, 180.0},
                      ReceivedCase{0.9, -3.0, 2.0, 2.232104580856114, 116.3608505240999},
                      ReceivedCase{1.0, -1.0, 0.0, 0.5, 180.0},
                      // At the speed of sound nothing reaches an observer ahead or beside.
                      ReceivedCase{1.0, 1.0, 0.0, std::nullopt, 0.0},
                      ReceivedCase{1.0, 0.0, 1.0, std::nullopt, 0.0},
                      // Beyond it: nothing outside the cone, the later of two waves inside.
                      ReceivedCase{2.0, 0.0, 1.0, std::nullopt, 0.0},
                      ReceivedCase{2.0, -4.0, 1.0, 1.4648162415120034, 136.94661590747202},
                      ReceivedCase{-2.0, 4.0, 1.0, 1.4648162415120034, 180.0 - 136.94661590747202},
                      ReceivedCase{0.5, 0.0, 0.0, 0.0, 0.0}));

// Placed for the angle theta, the observer receives the wave sent at theta,
// for every angle where that wave comes in the order it was sent.
class PlacedObserver : public ::testing::TestWithParam<double> {};

TEST_P(PlacedObserver, ReceivesTheWaveSentAtTheta)
{
    const double beta = GetParam();
    for (double theta = 0.0; theta <= 180.0; theta += 15.0) {
        if (!SourceMovingRatio(beta, theta))
            continue;
        const Offset at = ObserverOffsetAt(beta, theta, 3.0);
        const std::optional<ReceivedWave> wave = WaveReceivedNow(beta, at.Dx, at.Dy);
        ASSERT_TRUE(wave) << theta;
        EXPECT_NEAR(wave->ThetaDegrees, theta, 1e-9);
        EXPECT_NEAR(wave->Delay, 3.0, 1e-12);
        EXPECT_LE(at.Dy, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PlacedObserver, ::testing::Values(-0.99, -0.5, 0.0, 0.5, 0.99, 1.5, -2.0));

// A pass that ends begins anew at the other edge, with only the fronts of
// its own approach: every centre lies behind the source (never two sets).
TEST(WavePattern, EachPassBeginsWithTheFrontsOfItsOwnApproach)
{
    for (double beta : {0.5, -0.8}) {
        WavePattern p = PatternAt(beta, 1.0);
        const double before = p.SourceX;
        bool wrapped = false;
        for (int i = 0; i < 400 && !wrapped; ++i) {
            const double was = p.SourceX;
            AdvancePattern(p, 0.1);
            wrapped = beta > 0.0 ? p.SourceX < was : p.SourceX > was;
        }
        ASSERT_TRUE(wrapped) << beta << " from " << before;
        ASSERT_FALSE(p.Fronts.empty());
        for (const WaveFront& f : p.Fronts)
            EXPECT_TRUE(beta > 0.0 ? f.CentreX <= p.SourceX : f.CentreX >= p.SourceX) << beta << ": " << f.CentreX;
    }
}

// In the view's pixels: the observer straight above the source 90 pixels
// (two rest periods at 45 pixels) receives the wave sent at 60 degrees at
// beta 0.5, which left 2/sqrt(0.75) periods ago.
TEST(WavePattern, GivesTheWaveTheObserverReceivesInPixels)
{
    WavePattern p = PatternAt(0.5, 1.0);
    const std::optional<ReceivedWave> wave = WaveReceivedAt(p, 400.0, 300.0 - 90.0);
    ASSERT_TRUE(wave);
    EXPECT_NEAR(wave->ThetaDegrees, 60.0, 1e-9);
    EXPECT_NEAR(wave->Delay, 2.3094010767585030, 1e-12);
    const PixelPoint placed = ObserverPlaceFor(p, 90.0, 90.0);
    EXPECT_NEAR(placed.X, 400.0 - 45.0, 1e-12);
    EXPECT_NEAR(placed.Y, 300.0 - 90.0, 1e-12);
}
