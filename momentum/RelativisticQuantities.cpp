/*
 * Computes the motion quantities of a massive object at a speed given as a fraction of c, the
 * curves of momentum and kinetic energy over that speed, and the photon's values over its
 * frequency in THz, with their display texts. Both massive-object entry points share ComputeMotion
 * and differ only in the de Broglie frequency at rest. Curve functions take the catalogue's
 * display scale or factor, so curves and their marker come out in the chart's units.
 */
#include "momentum/RelativisticQuantities.h"

#include "momentum/MomentumCatalogue.h"
#include "text/NumberText.h"

#include <cmath>

namespace aurivel::momentum {

namespace {
constexpr double c = SpeedOfLight;

// Steps 1 to 6: everything but the de Broglie values.
RelativisticQuantities ComputeMotion(double m, double beta)
{
    RelativisticQuantities q;
    const double v = beta * c;
    // For beta 0.6 this gives gamma 1.25, so the relativistic momentum is 0.75 m c against the
    // classic 0.6 m c, and the kinetic energy 0.25 m c squared against the classic 0.18 m c
    // squared.
    q.Gamma = 1.0 / std::sqrt(1.0 - (v * v) / (c * c));
    q.RelativisticMomentum = ((q.Gamma * m) * beta) * c;
    q.ClassicMomentum = (beta * m) * c;
    q.RelativisticKineticEnergy = ((q.Gamma - 1.0) * m) * (c * c);
    q.ClassicKineticEnergy = ((v * v) * m) / 2.0;
    return q;
}
}  // namespace

RelativisticQuantities ComputeRelativisticQuantities(double m, double beta)
{
    RelativisticQuantities q = ComputeMotion(m, beta);
    q.DeBroglieWavelength = PlanckConstant / q.RelativisticMomentum;
    // With the wavelength h over p, c squared over v times the wavelength equals gamma m c squared
    // over h, the total energy over Planck's constant.
    q.DeBroglieFrequency = (c * c) / ((beta * c) * q.DeBroglieWavelength);
    return q;
}

RelativisticQuantities ComputeSliderQuantities(double m, double beta)
{
    RelativisticQuantities q = ComputeMotion(m, beta);
    q.DeBroglieWavelength = PlanckConstant / q.RelativisticMomentum;
    // The formula divides by the speed, so at rest the frequency is taken from the rest energy
    // instead, which is its value with gamma 1.
    if (beta > 0.0)
        q.DeBroglieFrequency = (c * c) / ((beta * c) * q.DeBroglieWavelength);
    else if (beta == 0.0)
        q.DeBroglieFrequency = RestEnergyFrequency(m);
    return q;
}

double RestEnergyFrequency(double m) { return (m * (c * c)) / PlanckConstant; }

std::string SpeedText(double beta) { return FormatFixed(beta, 3, 2) + " c"; }

std::string TypedSpeedText(double beta, int decimals)
{
    // The fewest decimals that hold the value, up to the last binary digits.
    int shown = 2;
    // Adds one decimal while beta times a power of ten is not whole within 1e-6, stopping at the
    // limit; beta 0.125 with a limit of 4 tries 12.5, then 125, and shows three decimals, "0.125
    // c".
    for (double scaled = beta * 100.0; shown < decimals && std::fabs(scaled - std::nearbyint(scaled)) > 1e-6;
         scaled *= 10.0)
        ++shown;
    return FormatFixed(beta, 15, shown) + " c";
}

ReadoutTexts QuantityReadoutTexts(const RelativisticQuantities& q)
{
    // Eight texts in order: relativistic and classic momentum, relativistic kinetic energy in
    // joules and MeV, classic kinetic energy in joules and MeV, wavelength and frequency.
    return {
        FormatExponent(q.RelativisticMomentum, 5, 2),
        FormatExponent(q.ClassicMomentum, 5, 2),
        FormatExponent(q.RelativisticKineticEnergy, 5, 2) + "   Joule",
        FormatExponent(q.RelativisticKineticEnergy * JouleToMeV, 5, 2) + "   MeV",
        FormatExponent(q.ClassicKineticEnergy, 5, 2) + "   Joule",
        FormatExponent(q.ClassicKineticEnergy * JouleToMeV, 5, 2) + "   MeV",
        FormatExponent(q.DeBroglieWavelength, 5, 2) + "     m",
        FormatExponent(q.DeBroglieFrequency, 5, 2) + "     Hz",
    };
}

double CurveGamma(double x)
{
    const double v = x * c;
    return 1.0 / std::sqrt(1.0 - (v * v) / (c * c));
}

double RelativisticMomentumCurve(double m, double x, double scale)
{
    const double v = x * c;
    return ((CurveGamma(x) * m) * v) * scale;
}

double ClassicMomentumCurve(double m, double x, double scale)
{
    const double v = x * c;
    return m * v * scale;
}

double RelativisticEnergyCurve(double m, double x, double factor)
{
    return ((CurveGamma(x) - 1.0) * m) * (c * c) * factor;
}

double ClassicEnergyCurve(double m, double x, double factor)
{
    const double v = x * c;
    return ((v * v) * m) / 2.0 * factor;
}

const std::vector<double>& CurveSamples()
{
    // Built once on first use and shared by every curve, so each curve value at index i belongs to
    // the speed at the same index.
    static const std::vector<double> samples = [] {
        std::vector<double> xs;
        xs.reserve(10001);
        for (double x = 0.0; x <= 1.0; x += CurveStep)
            xs.push_back(x);
        return xs;
    }();
    return samples;
}

void ComputeCurves(double m, CurveKind kind, double factor, std::vector<double>& relativistic,
                   std::vector<double>& classic)
{
    const std::vector<double>& xs = CurveSamples();
    // Sizing both outputs to the sample count keeps them aligned with CurveSamples whatever they
    // held before.
    relativistic.resize(xs.size());
    classic.resize(xs.size());
    if (kind == CurveKind::Momentum) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            relativistic[i] = RelativisticMomentumCurve(m, xs[i], factor);
        for (std::size_t i = 0; i < xs.size(); ++i)
            classic[i] = ClassicMomentumCurve(m, xs[i], factor);
    } else {
        for (std::size_t i = 0; i < xs.size(); ++i)
            relativistic[i] = RelativisticEnergyCurve(m, xs[i], factor);
        for (std::size_t i = 0; i < xs.size(); ++i)
            classic[i] = ClassicEnergyCurve(m, xs[i], factor);
    }
}

double MarkerValue(const RelativisticQuantities& q, CurveKind kind, double factor)
{
    // Uses the same factor as the curves so the marker for the current speed falls on the
    // relativistic curve.
    return kind == CurveKind::Momentum ? q.RelativisticMomentum * factor
                                       : q.RelativisticKineticEnergy * factor;
}

// THz to Hz gives the wavelength in metres, then to nanometres; 500 THz gives about 5.996e-7 m,
// about 599.6 nm.
double PhotonWavelengthNm(double f) { return 299792458.0 / (f * HertzPerTerahertz) / MetresPerNanometre; }
double PhotonMomentum(double f) { return f * PlanckPerTerahertz / SpeedOfLight; }
double PhotonEnergy(double f) { return f * PlanckPerTerahertz; }
double PhotonMomentumCurve(double f) { return f * PlanckPerTerahertz / SpeedOfLight * PhotonMomentumDisplayScale; }
// The curve goes straight to eV per THz, while the marker converts the joule energy with
// PhotonJouleToElectronvolt.
double PhotonEnergyCurve(double f) { return f * ElectronvoltPerTerahertz; }
double PhotonEnergyMarker(double f) { return PhotonEnergy(f) * PhotonJouleToElectronvolt; }

std::vector<double> PhotonCurveFrequencies()
{
    std::vector<double> fs;
    fs.reserve(1000);
    // Frequencies 5, 10 and so on up to 5000 THz.
    for (int i = 1; i <= 1000; ++i)
        fs.push_back(5.0 * i);
    return fs;
}

std::string PhotonStartFrequencyText() { return FormatGeneral(PhotonStartFrequency) + "     THz"; }

std::string PhotonSliderFrequencyText(double f) { return FormatFixed(f, 6, 0) + " THz"; }

std::string PhotonWavelengthText(double nm, std::string_view gap)
{
    return FormatFixed(nm, 5, 2) + std::string(gap) + "nm";
}

std::array<std::string, 6> PhotonReadoutTexts(double f)
{
    const double energy = PhotonEnergy(f);
    // Slots follow the first six massive readouts; the photon has no classic momentum or energy,
    // so those three slots read N/A.
    return {
        FormatExponent(PhotonMomentum(f), 5, 2),
        "N/A",
        FormatExponent(energy, 5, 2) + "   Joule",
        FormatExponent(energy * PhotonJouleToElectronvolt, 5, 2) + "   eV",
        "N/A",
        "N/A",
    };
}

}  // namespace aurivel::momentum
