// Objects and constants of the momentum simulation.
//
// The seven objects the student can choose, their rest masses, the physical
// constants and conversion factors of the screen, and the per-object texts,
// axis settings and display scales of the charts. Everything is fixed.
#pragma once

#include "lorentz/SpeedOfLight.h"

#include <array>
#include <string>
#include <string_view>

namespace aurivel::momentum {

// Physical constants and conversion factors.
using aurivel::SpeedOfLight;  // m/s
inline constexpr double PlanckConstant = 6.62607015e-34;         // J*s
inline constexpr double ElementaryCharge = 1.602176634e-19;      // J per eV
inline constexpr double JouleToElectronvolt = 6.241509074460763e18;  // eV per J (conversion box only)
inline constexpr double JouleToMeV = 6241509600000.0;            // MeV per J, rounded (readouts, curves)

// Rest masses in kg.
inline constexpr double PhotonMass = 0.0;
inline constexpr double ElectronMass = 9.1093837015e-31;
inline constexpr double ProtonMass = 1.67262192369e-27;
inline constexpr double NeutronMass = 1.67492749804e-27;
// Two protons and two neutrons, no binding energy; the double sum is exactly this.
inline constexpr double AlphaParticleMass = 6.69509884346e-27;
inline constexpr double OneKilogramMass = 1.0;
inline constexpr double SunMass = 1.989e30;

// Step between two curve samples on the speed axis.
inline constexpr double CurveStep = 0.0001;

// Photon constants.
inline constexpr double PlanckPerTerahertz = PlanckConstant * 1e12;   // J per THz
inline constexpr double ElectronvoltPerTerahertz = 0.004135668045149843;  // eV per THz (energy curve)
inline constexpr double PhotonJouleToElectronvolt = 6.2415096e18;     // eV per J (readout, marker)
inline constexpr double PhotonMomentumDisplayScale = 1e27;            // plotted in 1e-27 kg*m/s
inline constexpr double HertzPerTerahertz = 1e12;
inline constexpr double MetresPerNanometre = 1e-9;
inline constexpr double PhotonStartFrequency = 2500.0;                // THz

// The seven objects, in the order of the radio buttons (top to bottom).
enum class MomentumObject { Photon, Electron, Proton, Neutron, AlphaParticle, OneKilogram, Sun };

// Axis and title settings of one graph kind for one object.
struct GraphSettings {
    std::string_view title;          // chart title
    std::string_view leftAxisTitle;  // left-axis title
    double leftMaximum;              // left-axis maximum (the minimum is 0)
    std::string_view leftPattern;    // left-axis label pattern
};

// One row of the catalogue.
struct MassiveObject {
    MomentumObject object;
    std::string_view name;             // name as used in captions ("Electron", "Sun")
    double mass;                       // kg
    double MomentumDisplayScale;       // factor of the momentum chart values
    double EnergyDisplayFactor;        // factor of the kinetic-energy chart values
    std::string_view speedCaption;     // caption of the speed group box
    std::string_view deBroglieCaption; // caption of the frequency/wavelength group box
    GraphSettings momentumGraph;
    GraphSettings energyGraph;
};

// The photon's two graphs, against its frequency in THz.
extern const GraphSettings PhotonMomentumGraph;
extern const GraphSettings PhotonEnergyGraph;

// The six objects with a rest mass, in the order the speed slider tests them.
extern const std::array<MassiveObject, 6> MassiveObjects;

// The row of a massive object (not the photon).
const MassiveObject& MassiveObjectRow(MomentumObject object);

// Rest mass in kg of any of the seven objects (0 for the photon).
double RestMass(MomentumObject object);

// Mass table texts: the kg column and the MeV/c^2 column.
std::string MassKilogramText(double mass);
std::string MassMeVText(double mass);

// The four lines of the two unit-conversion boxes.
std::string KilogramConversionText();    // "1 kg = ... eV/c²"
std::string ElectronvoltMassConversionText();  // "1 eV/c² = ... kg"
std::string JouleConversionText();       // "1 Joule = ... eV"
std::string ElectronvoltConversionText();  // "1 eV = ... Joule"

}  // namespace aurivel::momentum
