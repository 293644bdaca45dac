// The momentum simulation's catalogue, quantities, curves and texts.
#include "momentum/MomentumCatalogue.h"
#include "momentum/RelativisticQuantities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace aurivel::momentum;

namespace {
// Infinity is used for exact comparisons, because an IEEE infinity compares equal to itself and so
// works with EXPECT_EQ wherever gamma overflows at β = 1.
constexpr double Inf = std::numeric_limits<double>::infinity();
// The speed slider holds 0.95 as round(0.95 / 0.01) * 0.01.
const double SliderNinetyFive = std::round(0.95 / 0.01) * 0.01;
}  // namespace

// Every check is EXPECT_EQ, so each constant must match its literal bit for bit; a value derived
// at run time instead of written out can fail here.
TEST(MomentumCatalogue, ConstantsHaveTheirExactValues)
{
    EXPECT_EQ(SpeedOfLight, 299792458.0);
    EXPECT_EQ(PlanckConstant, 6.62607015e-34);
    EXPECT_EQ(ElementaryCharge, 1.602176634e-19);
    EXPECT_EQ(JouleToElectronvolt, 6.241509074460763e18);
    EXPECT_EQ(JouleToMeV, 6241509600000.0);
    // JouleToMeV is its own rounded literal, not JouleToElectronvolt divided by 1e6. This check
    // catches a change that derives one from the other and shifts the MeV texts.
    EXPECT_NE(JouleToMeV, JouleToElectronvolt / 1e6);
    EXPECT_EQ(PlanckPerTerahertz, 6.6260701499999995e-22);
    EXPECT_EQ(ElectronvoltPerTerahertz, 0.004135668045149843);
    // The photon texts use this separate conversion factor, not JouleToElectronvolt.
    EXPECT_EQ(PhotonJouleToElectronvolt, 6.2415096e18);
}

TEST(MomentumCatalogue, AlphaParticleIsTwoProtonsAndTwoNeutrons)
{
    // The alpha mass must be exactly the floating-point sum in this order. Reordering the terms or
    // writing a rounded literal would break it.
    EXPECT_EQ(2 * ProtonMass + 2 * NeutronMass, AlphaParticleMass);
    EXPECT_EQ(RestMass(MomentumObject::AlphaParticle), 6.69509884346e-27);
    // The photon has no rest mass, and its catalogue row gives exactly zero.
    EXPECT_EQ(RestMass(MomentumObject::Photon), 0.0);
}

// One row per object gives the rest mass, the four-digit kilogram and MeV texts, and the two
// display multipliers. The photon row carries zeros because it has no massive row to check.
struct MassCase {
    MomentumObject object;
    double mass;
    const char* kg;
    const char* mev;
    double momentumScale;
    double energyFactor;
};

class MassTable : public ::testing::TestWithParam<MassCase> {};

TEST_P(MassTable, RowAndTexts)
{
    const MassCase& c = GetParam();
    EXPECT_EQ(RestMass(c.object), c.mass);
    EXPECT_EQ(MassKilogramText(c.mass), c.kg);
    EXPECT_EQ(MassMeVText(c.mass), c.mev);
    // MassiveObjectRow is only asked for massive objects, so the photon skips the scale checks.
    if (c.object != MomentumObject::Photon) {
        const MassiveObject& row = MassiveObjectRow(c.object);
        EXPECT_EQ(row.MomentumDisplayScale, c.momentumScale);
        EXPECT_EQ(row.EnergyDisplayFactor, c.energyFactor);
    }
}

// Test names come from the enum's integer value, so each row needs a distinct object. The MeV
// column agrees with m·c²·JouleToMeV: for the electron 9.1094e-31 × 8.9876e16 ≈ 8.187e-14 J, and ×
// 6.2415e12 ≈ 0.5110, printed "5.1100E-01". The 1 kg and Sun rows use factor 1, so their energies
// stay in joules.
INSTANTIATE_TEST_SUITE_P(
    AllObjects, MassTable,
    ::testing::Values(MassCase{MomentumObject::Photon, 0.0, "0.0000E+00", "0.0000E+00", 0, 0},
                      MassCase{MomentumObject::Electron, 9.1093837015e-31, "9.1094E-31", "5.1100E-01", 1e21, JouleToMeV},
                      MassCase{MomentumObject::Proton, 1.67262192369e-27, "1.6726E-27", "9.3827E+02", 1e18, JouleToMeV},
                      MassCase{MomentumObject::Neutron, 1.67492749804e-27, "1.6749E-27", "9.3957E+02", 1e18, JouleToMeV},
                      MassCase{MomentumObject::AlphaParticle, 6.69509884346e-27, "6.6951E-27", "3.7557E+03", 1e18,
                               JouleToMeV},
                      MassCase{MomentumObject::OneKilogram, 1.0, "1.0000E+00", "5.6096E+29", 1, 1},
                      MassCase{MomentumObject::Sun, 1.989e30, "1.9890E+30", "1.1157E+60", 1, 1}),
    [](const auto& info) { return "Object" + std::to_string(static_cast<int>(info.param.object)); });

TEST(MomentumCatalogue, ConversionBoxTexts)
{
    EXPECT_EQ(KilogramConversionText(), "1 kg = 5.6096E+35  eV/c\u00B2");
    EXPECT_EQ(ElectronvoltMassConversionText(), "1 eV/c\u00B2 = 1.7827E-36  kg");
    EXPECT_EQ(JouleConversionText(), "1 Joule = 6.2415E+18  eV");
    EXPECT_EQ(ElectronvoltConversionText(), "1 eV = 1.6022E-19  Joule");
}

// The axis titles carry the display scale as a superscript power of ten. The electron's 10²¹
// matches its momentumScale of 1e21, and the proton's 10¹⁸ matches 1e18.
TEST(MomentumCatalogue, CaptionsAndAxisSettings)
{
    const MassiveObject& sun = MassiveObjectRow(MomentumObject::Sun);
    EXPECT_EQ(sun.speedCaption, "Speed of the Sun");
    EXPECT_EQ(sun.momentumGraph.title, "Sun: relativistic and classic momentum");
    EXPECT_EQ(sun.energyGraph.leftMaximum, 5e47);
    const MassiveObject& electron = MassiveObjectRow(MomentumObject::Electron);
    EXPECT_EQ(electron.momentumGraph.leftAxisTitle, "Momentum in kg*m/s   * 10\u00B2\u00B9");
    EXPECT_EQ(MassiveObjectRow(MomentumObject::Proton).momentumGraph.leftAxisTitle,
              "Momentum in kg*m/s   * 10\u00B9\u2078");
    // The proton's energy axis uses pattern "0", so its MeV ticks print as whole numbers.
    EXPECT_EQ(MassiveObjectRow(MomentumObject::Proton).energyGraph.leftPattern, "0");
    EXPECT_EQ(MassiveObjectRow(MomentumObject::OneKilogram).momentumGraph.leftMaximum, 1400000000.0);
}

// Readouts at a speed: the eight texts in writing order.
struct ReadoutCase {
    const char* name;
    double mass;
    double beta;
    // The eight texts are compared as one value, so a single differing text fails the whole row.
    ReadoutTexts texts;
};

class Readouts : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(Readouts, TextsOfTheSelection)
{
    const ReadoutCase& c = GetParam();
    // Readouts depend only on mass and β: the quantities are computed first, then formatted.
    EXPECT_EQ(QuantityReadoutTexts(ComputeRelativisticQuantities(c.mass, c.beta)), c.texts);
}

// For the electron at 0.95, γ = 1/√(1 − 0.9025) ≈ 3.2026 and mβc ≈ 2.5944e-22. So p ≈ 8.3087e-22,
// λ = h/p ≈ 7.975e-13 m, and f = γmc²/h ≈ 3.957e20 Hz. At β = 1 the infinite γ prints "INF" and
// the wavelength falls to zero. At rest, zero momentum gives an infinite wavelength and a NAN
// frequency.
INSTANTIATE_TEST_SUITE_P(
    Speeds, Readouts,
    ::testing::Values(
        ReadoutCase{"ElectronAt095", ElectronMass, 0.95,
                    {"8.3087E-22", "2.5944E-22", "1.8033E-13   Joule", "1.1255E+00   MeV", "3.6944E-14   Joule",
                     "2.3059E-01   MeV", "7.9749E-13     m", "3.9571E+20     Hz"}},
        ReadoutCase{"ElectronAt05", ElectronMass, 0.5,
                    {"1.5767E-22", "1.3655E-22", "1.2665E-14   Joule", "7.9052E-02   MeV", "1.0234E-14   Joule",
                     "6.3875E-02   MeV", "4.2025E-12     m", "1.4267E+20     Hz"}},
        ReadoutCase{"ProtonAt1", ProtonMass, 1.0,
                    {"INF", "5.0144E-19", "INF   Joule", "INF   MeV", "7.5164E-11   Joule", "4.6914E+02   MeV",
                     "0.0000E+00     m", "INF     Hz"}},
        ReadoutCase{"SunAt095", SunMass, 0.95,
                    {"1.8142E+39", "5.6647E+38", "3.9374E+47   Joule", "2.4575E+60   MeV", "8.0667E+46   Joule",
                     "5.0348E+59   MeV", "3.6524E-73     m", "8.6401E+80     Hz"}},
        ReadoutCase{"ElectronAt0", ElectronMass, 0.0,
                    {"0.0000E+00", "0.0000E+00", "0.0000E+00   Joule", "0.0000E+00   MeV", "0.0000E+00   Joule",
                     "0.0000E+00   MeV", "INF     m", "NAN     Hz"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RelativisticQuantities, AtTheSpeedOfLight)
{
    const RelativisticQuantities q = ComputeRelativisticQuantities(ProtonMass, 1.0);
    EXPECT_EQ(q.Gamma, Inf);
    EXPECT_EQ(q.RelativisticMomentum, Inf);
    EXPECT_EQ(q.RelativisticKineticEnergy, Inf);
    EXPECT_EQ(q.DeBroglieWavelength, 0.0);
    EXPECT_EQ(q.DeBroglieFrequency, Inf);
    // The expected classic values repeat the library's multiplication order, (β·m)·c and
    // (c·c·m)/2, so they stay bit-exact while the relativistic values are infinite.
    EXPECT_EQ(q.ClassicMomentum, (1.0 * ProtonMass) * SpeedOfLight);
    EXPECT_EQ(q.ClassicKineticEnergy, ((SpeedOfLight * SpeedOfLight) * ProtonMass) / 2.0);
}

TEST(RelativisticQuantities, AtRest)
{
    const RelativisticQuantities q = ComputeRelativisticQuantities(ElectronMass, 0.0);
    EXPECT_EQ(q.Gamma, 1.0);
    EXPECT_EQ(q.RelativisticMomentum, 0.0);
    EXPECT_EQ(q.DeBroglieWavelength, Inf);
    // NaN never equals itself, so the check uses isnan rather than EXPECT_EQ.
    EXPECT_TRUE(std::isnan(q.DeBroglieFrequency));

    // The speed slider shows the rest-energy frequency instead.
    const RelativisticQuantities s = ComputeSliderQuantities(ElectronMass, 0.0);
    // The slider variant replaces the rest-state NaN with m·c²/h, written here in the same operand
    // order so the doubles match exactly.
    EXPECT_EQ(s.DeBroglieFrequency, (ElectronMass * (SpeedOfLight * SpeedOfLight)) / PlanckConstant);
    EXPECT_EQ(QuantityReadoutTexts(s)[ReadoutFrequency], "1.2356E+20     Hz");
    EXPECT_EQ(QuantityReadoutTexts(s)[ReadoutWavelength], "INF     m");
}

TEST(RelativisticQuantities, SliderAgreesAboveZero)
{
    // The two functions differ only at β = 0. These speeds, including the quantized 0.95 and the
    // INF case at 1.0, must give identical texts, though the doubles below four significant digits
    // are not compared.
    for (double beta : {0.01, 0.5, SliderNinetyFive, 1.0}) {
        const RelativisticQuantities a = ComputeRelativisticQuantities(NeutronMass, beta);
        const RelativisticQuantities b = ComputeSliderQuantities(NeutronMass, beta);
        EXPECT_EQ(QuantityReadoutTexts(a), QuantityReadoutTexts(b)) << beta;
    }
}

TEST(RelativisticQuantities, RatiosAtNinetyFivePercent)
{
    const RelativisticQuantities q = ComputeRelativisticQuantities(AlphaParticleMass, 0.95);
    EXPECT_NEAR(q.Gamma, 3.2026, 1e-4);
    EXPECT_NEAR(q.RelativisticMomentum / q.ClassicMomentum, q.Gamma, 1e-12);
    // The energy ratio is (γ − 1)mc² / (½mβ²c²) = 2(γ − 1)/β² = 2 × 2.2026 / 0.9025 ≈ 4.88.
    EXPECT_NEAR(q.RelativisticKineticEnergy / q.ClassicKineticEnergy, 4.88, 0.01);
}

TEST(RelativisticQuantities, SpeedTexts)
{
    // The quantized slider value must still print as two decimals, "0.95".
    EXPECT_EQ(SpeedText(SliderNinetyFive), "0.95 c");
    EXPECT_EQ(SpeedText(0.0), "0.00 c");
    EXPECT_EQ(SpeedText(1.0), "1.00 c");
    EXPECT_EQ(SpeedText(0.5), "0.50 c");
}

// The samples are built by adding 0.0001 repeatedly, so xs[2] is 0.0001 + 0.0001 rather than the
// literal 0.0002. The rounding drift leaves the last sample just below 1, so the curves end on a
// finite γ.
TEST(Curves, SamplesAccumulateToJustBelowOne)
{
    const std::vector<double>& xs = CurveSamples();
    ASSERT_EQ(xs.size(), 10001u);
    EXPECT_EQ(xs.front(), 0.0);
    EXPECT_LT(xs.back(), 1.0);
    EXPECT_GT(xs.back(), 1.0 - 1e-13);
    EXPECT_EQ(xs[1], 0.0001);
    EXPECT_EQ(xs[2], 0.0001 + 0.0001);
}

TEST(Curves, EveryValueIsFiniteAndTheGammaNearOneIsLarge)
{
    for (const MassiveObject& row : MassiveObjects) {
        for (CurveKind kind : {CurveKind::Momentum, CurveKind::KineticEnergy}) {
            // The momentum curves use the row's display scale, and the energy curves use its
            // energy factor, just as the screen does.
            const double factor = kind == CurveKind::Momentum ? row.MomentumDisplayScale : row.EnergyDisplayFactor;
            std::vector<double> rel, cla;
            // ComputeCurves fills rel and cla through its reference parameters, one value per
            // sample.
            ComputeCurves(row.mass, kind, factor, rel, cla);
            ASSERT_EQ(rel.size(), 10001u);
            ASSERT_EQ(cla.size(), 10001u);
            for (std::size_t i = 0; i < rel.size(); ++i) {
                ASSERT_TRUE(std::isfinite(rel[i]) && std::isfinite(cla[i])) << row.name << " " << i;
                ASSERT_GE(rel[i], cla[i]) << row.name << " " << i;
            }
            EXPECT_EQ(rel.front(), 0.0);
            // Near the last sample γ is large, so the relativistic value exceeds the classic one
            // by more than 1e5 times.
            EXPECT_GT(rel.back(), 1e5 * cla.back()) << row.name;
        }
    }
    // With x > 1 − 1e-13, 1 − x² < 2e-13, so γ = 1/√(1 − x²) exceeds 2.2e6.
    EXPECT_GT(CurveGamma(CurveSamples().back()), 1e6);
}

TEST(Curves, MarkerValuesOfTheElectron)
{
    const MassiveObject& e = MassiveObjectRow(MomentumObject::Electron);
    const RelativisticQuantities q = ComputeRelativisticQuantities(e.mass, SliderNinetyFive);
    // The marker is the quantity times the display factor: 8.3087e-22 × 1e21 ≈ 0.83 for momentum,
    // and about 1.1255 MeV for energy.
    const double momentum = MarkerValue(q, CurveKind::Momentum, e.MomentumDisplayScale);
    const double energy = MarkerValue(q, CurveKind::KineticEnergy, e.EnergyDisplayFactor);
    EXPECT_EQ(momentum, q.RelativisticMomentum * 1e21);
    EXPECT_GT(momentum, 0.8);
    EXPECT_LT(momentum, 1.0);
    EXPECT_EQ(energy, q.RelativisticKineticEnergy * JouleToMeV);
    EXPECT_GT(energy, 1.0);
    EXPECT_LT(energy, 1.2);
}

// f is in terahertz. The five texts give the slider frequency, the wavelength and the three photon
// readouts.
struct PhotonCase {
    double f;
    const char* frequency;
    const char* wavelength;
    const char* momentum;
    const char* joule;
    const char* electronvolt;
};

class Photon : public ::testing::TestWithParam<PhotonCase> {};

TEST_P(Photon, TextsAtFrequency)
{
    const PhotonCase& c = GetParam();
    EXPECT_EQ(PhotonSliderFrequencyText(c.f), c.frequency);
    // The separator between number and unit is a parameter: five blanks here, two on the start
    // text.
    EXPECT_EQ(PhotonWavelengthText(PhotonWavelengthNm(c.f), "     "), c.wavelength);
    const auto texts = PhotonReadoutTexts(c.f);
    EXPECT_EQ(texts[0], c.momentum);
    // Entries 1, 4 and 5 are the classic momentum and classic energies, which a photon does not
    // have, so they read "N/A".
    EXPECT_EQ(texts[1], "N/A");
    EXPECT_EQ(texts[2], c.joule);
    EXPECT_EQ(texts[3], c.electronvolt);
    EXPECT_EQ(texts[4], "N/A");
    EXPECT_EQ(texts[5], "N/A");
}

// At 1 THz, p = hf/c = 6.6261e-22 / 2.9979e8 ≈ 2.2102e-30, E = hf = 6.6261e-22 J, and in eV
// 4.1357e-3. The wavelength's form changes with its size: an exponent without a sign at 1 and 2
// THz, and fixed decimals from 3 THz up.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, Photon,
    ::testing::Values(
        PhotonCase{1, "1 THz", "2.9979E05     nm", "2.2102E-30", "6.6261E-22   Joule", "4.1357E-03   eV"},
        PhotonCase{2, "2 THz", "1.499E05     nm", "4.4204E-30", "1.3252E-21   Joule", "8.2713E-03   eV"},
        PhotonCase{3, "3 THz", "99931.00     nm", "6.6307E-30", "1.9878E-21   Joule", "1.2407E-02   eV"},
        PhotonCase{2500, "2500 THz", "119.92     nm", "5.5255E-27", "1.6565E-18   Joule", "1.0339E+01   eV"},
        PhotonCase{3000, "3000 THz", "99.93     nm", "6.6307E-27", "1.9878E-18   Joule", "1.2407E+01   eV"}),
    [](const auto& info) { return "THz" + std::to_string(static_cast<int>(info.param.f)); });

TEST(Photon, StartTextsAndCurves)
{
    // The start text has five blanks before "THz", while the slider texts use one.
    EXPECT_EQ(PhotonStartFrequencyText(), "2500     THz");
    EXPECT_EQ(PhotonWavelengthText(PhotonWavelengthNm(2500), "  "), "119.92  nm");
    // The expected value repeats the library's operand order, c / (f·1e12) / 1e-9, so it stays
    // bit-exact.
    EXPECT_EQ(PhotonWavelengthNm(2500), 299792458.0 / (2500 * 1e12) / 1e-9);
    const std::vector<double> fs = PhotonCurveFrequencies();
    ASSERT_EQ(fs.size(), 1000u);
    EXPECT_EQ(fs.front(), 5.0);
    EXPECT_EQ(fs.back(), 5000.0);
    // The momentum curve is scaled by 1e27: 5e15 × 6.626e-34 / 2.998e8 ≈ 1.105e-26, which shows as
    // 11.05.
    EXPECT_NEAR(PhotonMomentumCurve(5000), 11.05, 0.01);
    EXPECT_NEAR(PhotonEnergyCurve(5000), 20.68, 0.01);
    EXPECT_NEAR(PhotonMomentumCurve(3000), 6.63, 0.01);
    EXPECT_NEAR(PhotonEnergyMarker(3000), 12.41, 0.01);
    // The energy marker uses PlanckPerTerahertz and the photon's eV factor in this order, so the
    // result matches exactly.
    EXPECT_EQ(PhotonEnergyMarker(2500), 2500 * PlanckPerTerahertz * 6.2415096e18);
}
