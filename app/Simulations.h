// The program's simulations, in the home menu's order: everything the
// shell, the command line and the program's descriptions know of each.
//
// A new simulation is one more row in Simulations.cpp (with its folder and
// its aurivel_add_simulation call in the top CMakeLists.txt).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

class QObject;

namespace aurivel {

namespace toolkit {
class SimulationFrame;
}

struct Simulation {
    // The command line's --screen NAME.
    const char* shortName;
    // The toolbar's title while the simulation is open (English; shown
    // translated).
    const char* title;
    // The text of its home menu row (English; shown translated).
    const char* menuText;
    // The objectName of its home menu row.
    const char* menuRow;
    // The main window's slot its menu row calls, or null for a row no
    // design names (the row then opens the simulation directly).
    const char* handler;
    // Builds the screen, owned by `owner`.
    toolkit::SimulationFrame* (*create)(QObject* owner);
    // What the simulation does in a sentence: the program's descriptions
    // (metainfo, manual page, package) list these, in this order.
    const char* description;
    // Its subject in a few words, for the one-line descriptions (the
    // desktop entry's comment) that name every simulation.
    const char* topic;
};

// Every simulation, in the home menu's order.
std::span<const Simulation> Simulations();

// The simulation with short name `name`, or null.
const Simulation* FindSimulation(QStringView name);

// The short names, in the home menu's order.
QStringList ScreenNames();

}  // namespace aurivel
