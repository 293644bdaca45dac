/*
 * Fills in the fixed chart settings of the photon and of the six objects with a rest mass, and
 * builds the texts of the mass table and the unit-conversion boxes. Lookups go through
 * MassiveObjects by a linear search, and the photon is handled apart because it has no row there.
 * Mass and conversion texts derive eV figures from the speed of light and the elementary charge.
 */
#include "momentum/MomentumCatalogue.h"

#include "text/NumberText.h"

namespace aurivel::momentum {

namespace {
// Axis titles whose exponent matches the MomentumDisplayScale of the rows that use them, so
// plotted values read in that unit.
constexpr std::string_view ScaledMomentum21 = "Momentum in kg*m/s   * 10\u00B2\u00B9";
constexpr std::string_view ScaledMomentum18 = "Momentum in kg*m/s   * 10\u00B9\u2078";
constexpr std::string_view PlainMomentum = "Momentum in kg*m/s";
constexpr std::string_view EnergyMeV = "Energy in MeV";
constexpr std::string_view EnergyJoule = "Energy in Joule";
}  // namespace

// The photon's momentum is plotted scaled by 1e27 to match the power in this title.
const GraphSettings PhotonMomentumGraph = {"Photon: relativistic momentum",
                                           "Momentum in kg*m/s   * 10\u00B2\u2077", 10, "0.00"};
const GraphSettings PhotonEnergyGraph = {"Photon: relativistic energy", "Energie in eV", 15, "0.00"};

// Rows give the factors the charts multiply by: the electron's momentum by 1e21, the heavier
// particles' by 1e18; energies by JouleToMeV for MeV titles, or by 1 for the 1 kg object and the
// Sun, whose energy titles stay in joules.
const std::array<MassiveObject, 6> MassiveObjects = {{
    {MomentumObject::Electron, "Electron", ElectronMass, 1e21, JouleToMeV, "Speed of the Electron",
     "DeBroglie frequency and wavelength Electron",
     {"Electron: relativistic and classic momentum", ScaledMomentum21, 2, "0.00"},
     {"Electron: relativistic and classic energy", EnergyMeV, 3, "0.00"}},
    {MomentumObject::Proton, "Proton", ProtonMass, 1e18, JouleToMeV, "Speed of the Proton",
     "DeBroglie frequency and wavelength Proton",
     {"Proton: relativistic and classic momentum", ScaledMomentum18, 2, "0.00"},
     {"Proton: relativistic and classic energy", EnergyMeV, 3000, "0"}},
    {MomentumObject::Neutron, "Neutron", NeutronMass, 1e18, JouleToMeV, "Speed of the Neutron",
     "DeBroglie frequency and wavelength Neutron",
     {"Neutron: relativistic and classic momentum", ScaledMomentum18, 2, "0.00"},
     {"Neutron: relativistic and classic energy", EnergyMeV, 3000, "0"}},
    {MomentumObject::AlphaParticle, "Alpha particle", AlphaParticleMass, 1e18, JouleToMeV,
     "Speed of the Alpha particle", "DeBroglie frequency and wavelength Alpha particle",
     {"Alpha particle: relativistic and classic momentum", ScaledMomentum18, 10, "0.00"},
     {"Alpha particle: relativistic and classic energy", EnergyMeV, 9000, "0"}},
    {MomentumObject::OneKilogram, "1 kg object", OneKilogramMass, 1, 1, "Speed of the 1 kg object",
     "DeBroglie frequency and wavelength 1 kg object",
     {"1 kg object: relativistic and classic momentum", PlainMomentum, 1400000000.0, "00e-0"},
     {"1 kg object: relativistic and classic energy", EnergyJoule, 4e17, "00e-0"}},
    {MomentumObject::Sun, "Sun", SunMass, 1, 1, "Speed of the Sun", "DeBroglie frequency and wavelength Sun",
     {"Sun: relativistic and classic momentum", PlainMomentum, 4e39, "00e-0"},
     {"Sun: relativistic and classic energy", EnergyJoule, 5e47, "00e-0"}},
}};

// Searches MassiveObjects in order; an object with no row, such as the photon, gets the first row,
// the electron's.
const MassiveObject& MassiveObjectRow(MomentumObject object)
{
    for (const MassiveObject& row : MassiveObjects)
        if (row.object == object)
            return row;
    return MassiveObjects.front();
}

double RestMass(MomentumObject object)
{
    // The photon is answered here because MassiveObjectRow would hand back the electron's mass for
    // it.
    return object == MomentumObject::Photon ? PhotonMass : MassiveObjectRow(object).mass;
}

std::string MassKilogramText(double mass) { return FormatExponent(mass, 5, 2); }

std::string MassMeVText(double mass)
{
    const double c = SpeedOfLight;
    // c squared over e turns kg into eV, and dividing by one million gives MeV; for the electron,
    // 9.109e-31 kg times about 5.61e35 gives about 511000 eV, or 0.511 MeV.
    return FormatExponent(((c * c) / ElementaryCharge) * mass / 1000000.0, 5, 2);
}

std::string KilogramConversionText()
{
    const double c = SpeedOfLight;
    // The same c squared over e factor as MassMeVText, without the MeV step.
    return "1 kg = " + FormatExponent((c * c) / ElementaryCharge, 5, 2) + "  eV/c" + "\u00B2";
}

std::string ElectronvoltMassConversionText()
{
    const double c = SpeedOfLight;
    return "1 eV/c\u00B2 = " + FormatExponent(ElementaryCharge / (c * c), 5, 2) + "  kg";
}

std::string JouleConversionText()
{
    return "1 Joule = " + FormatExponent(JouleToElectronvolt, 5, 2) + "  eV";
}

std::string ElectronvoltConversionText()
{
    return "1 eV = " + FormatExponent(ElementaryCharge, 5, 2) + "  Joule";
}

}  // namespace aurivel::momentum
