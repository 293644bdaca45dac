/*
 * Keeps the program's simulations in one constant table, in home menu order, and answers lookups
 * on it. Each row pairs a short name with its texts, its menu row's object name, an optional
 * handler slot name and a factory. The factory is an instance of the Create template, so every row
 * builds its own screen type through one function pointer type. Simulations() hands out the whole
 * table, FindSimulation searches it by short name, and ScreenNames lists the short names in the
 * same order. The table has static storage, so a pointer from FindSimulation stays valid for the
 * program's life.
 */
#include "app/Simulations.h"

#include "doppler/DopplerScreen.h"
#include "hyperbolic/HyperbolicScreen.h"
#include "lorentz/uSRLorentztransformations.h"
#include "momentum/uSRRelativisticMomentum.h"
#include "spacetime/SpacetimeLabScreen.h"

#include <array>

namespace aurivel {

namespace {

// The factory behind each row's create pointer: it calls new Screen(owner), so every screen type
// must be constructible from a QObject* owner.
template <class Screen> toolkit::SimulationFrame* Create(QObject* owner) { return new Screen(owner); }

// Class template argument deduction makes this std::array<Simulation, 5>, so a new row needs no
// size change. Row order is the home menu order, which ScreenNames and the menu building follow.
const std::array simulations{
    Simulation{
        "lorentz",
        "Aurivel - Special Relativity - Lorentztransformations in the Minkowski spacetime",
        "   Lorentztranformations in the Minkowski spacetime",
        "ListBoxItem23",
        "ListBoxItem23Click",
        &Create<TFrameLorentztransformations>,
        "Lorentz transformations in the Minkowski spacetime: two frames, two draggable events, their "
        "coordinates in both frames, the Lorentz matrices and the spacetime intervals.",
        "Lorentz transformations",
    },
    Simulation{
        "momentum",
        "Aurivel - Special Relativity - Relativistic Momentum and Energy",
        "   Relativistic Momentum and Energy - Energy versus Mass: E = mc\u00B2",
        "ListBoxItem24",
        "ListBoxItem24Click",
        &Create<TFrameRelativisticMomentum>,
        "Relativistic momentum and energy of seven objects, from the photon to the Sun, against their classic "
        "values.",
        "relativistic momentum and energy",
    },
    Simulation{
        "doppler",
        "Aurivel - Special Relativity - Classic and Relativistic Dopplereffects",
        "   Classic and Relativistic Dopplereffects",
        "ListBoxItem8",
        "ListBoxItem8Click",
        &Create<doppler::DopplerScreen>,
        "Classic and relativistic Doppler effects of light and sound: an animated view of a moving source's wave "
        "fronts with an observer placed anywhere, the observed frequency, wavelength, red shift and colour, the "
        "Mach cone, and charts against the speed and the angle.",
        "the Doppler effect",
    },
    Simulation{
        "hyperbolic",
        "Aurivel - Special Relativity - Lorentztransformations and hyperbolic spacetime rotations",
        "   Lorentztranformations and hyperbolic spacetime rotations",
        "ListBoxItem28",
        "ListBoxItem28Click",
        &Create<HyperbolicScreen>,
        "Lorentz transformations as hyperbolic rotations of spacetime: a boost through the rapidity beside the "
        "rotation of the plane, the invariant hyperbolae, and two boosts whose rapidities add.",
        "rapidity",
    },
    Simulation{
        "lab",
        "Aurivel - Special Relativity - Spacetime lab: worldlines, light signals, clocks and paradoxes",
        "   Spacetime lab: worldlines, light signals, clocks and paradoxes",
        "ListBoxItem29",
        "ListBoxItem29Click",
        &Create<spacetime::SpacetimeLabScreen>,
        "Spacetime lab: worldlines of observers, rockets, rods, light signals and clocks, set up for a lesson or "
        "loaded from ten classic scenarios with a short note, and watched from any frame while time runs.",
        "worldlines in a spacetime lab",
    },
};

}  // namespace

// Views every row of the table in place.
std::span<const Simulation> Simulations() { return simulations; }

const Simulation* FindSimulation(QStringView name)
{
    for (const Simulation& simulation : simulations) {
        // Exact, case-sensitive compare with the Latin-1 short name, so "Doppler" does not find
        // "doppler". The first match wins, so a duplicate short name would hide its later row.
        if (name == QLatin1String(simulation.shortName))
            return &simulation;
    }
    // Reached for an unknown or empty name; OpenSimulationNamed then returns false.
    return nullptr;
}

QStringList ScreenNames()
{
    QStringList names;
    // Uses the Latin-1 conversion that the lookup compares against, so each listed name finds its
    // own row again.
    for (const Simulation& simulation : simulations)
        names << QString::fromLatin1(simulation.shortName);
    return names;
}

}  // namespace aurivel
