// The program's command line.
//
//   aurivel [--screen NAME] [--scale F|auto] [--language CODE] [--help] [--version] [FILE]
//
// Read before the application object exists, so that --help and --version
// answer without a display, and a missing display is told in one line
// instead of ending the process with Qt's abort.
#pragma once

#include "app/Simulations.h"  // ScreenNames(): the names --screen takes

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace aurivel {

// What the command line asks of a run that goes on to show the window.
struct StartOptions {
    std::optional<double> scale;  // --scale
    bool automaticScale = false;  // --scale auto: chosen for the screen, none remembered
    QString screen;               // --screen: a simulation's short name, or empty
    QString language;             // --language: "en", "de", "nl", or empty
    QString lessonFile;           // FILE: a lesson file that reads and checks whole, or empty
};

// Reads `arguments` (the program's name first). Returns the exit code when
// the run ends here: 0 after --help or --version (printed on `out`), 2
// after an error (printed on `err` with a pointer to --help); otherwise
// nothing, with `options` filled in.
std::optional<int> ReadCommandLine(const QStringList& arguments, StartOptions& options, std::FILE* out = stdout,
                                   std::FILE* err = stderr);

// Whether a display can be expected for the Qt platform the run would use:
// false for the X11 and Wayland platforms when neither DISPLAY nor
// WAYLAND_DISPLAY is set, true otherwise (offscreen, a platform given with
// -platform or QT_QPA_PLATFORM, or a display named).
bool DisplayExpected(const QStringList& arguments);

// Empty when Qt has a plugin for the platform the run asks for (with
// -platform or QT_QPA_PLATFORM; for a list, any of its entries), or asks
// for none; otherwise the line that names it as unknown, with the ones
// there are.
QString UnknownPlatformMessage(const QStringList& arguments);

// The line printed when no display can be had.
inline constexpr const char* NoDisplayMessage =
    "aurivel: no display available (set DISPLAY or WAYLAND_DISPLAY, or run with -platform offscreen)";

}  // namespace aurivel
