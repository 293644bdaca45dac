// Quantities of a massive object moving at a fraction of the speed of light,
// the readout texts that show them, the chart curves and the photon's values.
//
// Every formula is evaluated in plain IEEE double arithmetic in the order
// written here; nothing is clamped, so beta = 1 gives infinities and beta = 0
// a NaN frequency, which the texts show as "INF" and "NAN".
#pragma once

#include <array>
#include <string>
#include <vector>

namespace aurivel::momentum {

struct RelativisticQuantities {
    double Gamma = 0.0;                      // Lorentz factor
    double RelativisticMomentum = 0.0;       // kg*m/s
    double ClassicMomentum = 0.0;            // kg*m/s
    double RelativisticKineticEnergy = 0.0;  // J
    double ClassicKineticEnergy = 0.0;       // J
    double DeBroglieWavelength = 0.0;        // m
    double DeBroglieFrequency = 0.0;         // Hz
};

// All quantities of rest mass m (kg) at speed beta (fraction of c).
RelativisticQuantities ComputeRelativisticQuantities(double m, double beta);

// The same as the speed slider computes them: at beta = 0 the frequency is
// that of the rest energy, m*c^2/h, instead of NaN.
RelativisticQuantities ComputeSliderQuantities(double m, double beta);

// Rest-energy frequency m*c^2/h in Hz.
double RestEnergyFrequency(double m);

// Text of the speed field: FormatFixed(beta, 3, 2) + " c".
std::string SpeedText(double beta);
// A typed speed as its field shows it: with the decimals it was typed with,
// two at least, `decimals` at most ("0.999 c").
std::string TypedSpeedText(double beta, int decimals);

// The eight readout texts, in the order they are written.
enum ReadoutField {
    ReadoutRelativisticMomentum,   // Edit19
    ReadoutClassicMomentum,        // Edit18
    ReadoutRelativisticEnergy,     // Edit21 (joule)
    ReadoutRelativisticEnergyMeV,  // Edit22
    ReadoutClassicEnergy,          // Edit20 (joule)
    ReadoutClassicEnergyMeV,       // Edit23
    ReadoutWavelength,             // Edit17
    ReadoutFrequency,              // Edit16
    ReadoutCount
};
using ReadoutTexts = std::array<std::string, ReadoutCount>;
ReadoutTexts QuantityReadoutTexts(const RelativisticQuantities& q);

// Lorentz factor at sample x, from v = x*c as (v*v)/(c*c).
double CurveGamma(double x);

// Curve values at sample x (0 <= x < 1) for mass m and the display factor.
double RelativisticMomentumCurve(double m, double x, double scale);
double ClassicMomentumCurve(double m, double x, double scale);
double RelativisticEnergyCurve(double m, double x, double factor);
double ClassicEnergyCurve(double m, double x, double factor);

// The speed samples of the curves: from 0 by accumulated additions of
// CurveStep while x <= 1 (10^4 + 1 samples, the last just below 1).
const std::vector<double>& CurveSamples();

enum class CurveKind { Momentum, KineticEnergy };

// Both curves of mass m for the graph kind, one value per sample.
void ComputeCurves(double m, CurveKind kind, double factor, std::vector<double>& relativistic,
                   std::vector<double>& classic);

// Height of the "Selected speed" marker.
double MarkerValue(const RelativisticQuantities& q, CurveKind kind, double factor);

// Photon values at frequency f in THz.
double PhotonWavelengthNm(double f);         // 299792458.0 / (f*1e12) / 1e-9
double PhotonMomentum(double f);             // f*h12 / c, kg*m/s
double PhotonEnergy(double f);               // f*h12, J
double PhotonMomentumCurve(double f);        // momentum * 1e27
double PhotonEnergyCurve(double f);          // f * eV per THz
double PhotonEnergyMarker(double f);         // energy in eV with the rounded factor

// Photon curve samples: f = 5*i THz for i = 1..1000.
std::vector<double> PhotonCurveFrequencies();

// Texts of the photon's frequency and wavelength fields.
std::string PhotonStartFrequencyText();       // FormatGeneral(2500) + "     THz"
std::string PhotonSliderFrequencyText(double f);  // FormatFixed(f, 6, 0) + " THz"
std::string PhotonWavelengthText(double nm, std::string_view gap);  // FormatFixed(nm, 5, 2) + gap + "nm"

// The six photon readouts: Edit19, Edit18, Edit21, Edit22, Edit20, Edit23.
std::array<std::string, 6> PhotonReadoutTexts(double f);

}  // namespace aurivel::momentum
