// Starts the program: the command line, the application object, the main
// window at the scale chosen for the screen, the event loop; exit code 0
// when the window is closed, 128 plus the signal's number when SIGTERM,
// SIGHUP or SIGINT closed it, 2 for a bad command line, an unknown platform
// or no display. An error that escapes start-up ends the process with a
// report on stderr and exit code 1.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DisplayScale.h"
#include "app/Unit1.h"
#include "app/WindowSettings.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/Translation.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Until the application object stands, a fatal error from Qt means the
// display could not be reached: said in one line, exit code 2.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", aurivel::NoDisplayMessage);
        std::_Exit(2);
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    aurivel::StartOptions options;
    if (const std::optional<int> ended = aurivel::ReadCommandLine(arguments, options))
        return *ended;
    if (const QString unknown = aurivel::UnknownPlatformMessage(arguments); !unknown.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(unknown));
        return 2;
    }
    if (!aurivel::DisplayExpected(arguments)) {
        std::fprintf(stderr, "%s\n", aurivel::NoDisplayMessage);
        return 2;
    }

    // Before the application object: Qt would apply it unchecked.
    QString refusal;
    const std::optional<double> environmentScale = aurivel::TakeEnvironmentScale(&refusal);
    if (!refusal.isEmpty())
        std::fprintf(stderr, "%s\n", qUtf8Printable(refusal));

    return aurivel::RunGuarded([&] {
        const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
        aurivel::Application app(argc, argv);
        qInstallMessageHandler(previous);
        QString settingsRefusal;
        const std::unique_ptr<QSettings> settings = aurivel::OpenSettings(&settingsRefusal);
        if (!settings)
            std::fprintf(stderr, "aurivel: settings will not be remembered: %s\n", qUtf8Printable(settingsRefusal));
        aurivel::KeepQtSettingsBeside(settings ? settings->fileName() : QString());
        const aurivel::RememberedWindow remembered =
            settings ? aurivel::ReadRememberedWindow(*settings) : aurivel::RememberedWindow();
        // From here on a signal saves what it can; before, it ends the
        // process as usual (should reading the settings ever hang).
        app.EndOnSignals();

        // The scale for the screen the window opens on, chosen anew on every
        // start unless the user chose one; the remembered place fitted into
        // that screen's free area at that scale. Both in pixels at scale 1
        // until the scale is applied.
        const std::optional<double> rememberedScale =
            options.automaticScale ? std::nullopt : remembered.scale;
        const QList<QRect> areas = aurivel::FreeAreas();
        const QRect area = areas.isEmpty() ? QRect() : areas.at(aurivel::AreaFor(remembered.place, areas));
        const aurivel::StartScale start = aurivel::DecideStartScale(options.scale ? options.scale : environmentScale,
                                                                    rememberedScale, QSizeF(area.size()));
        if (!start.note.isEmpty())
            std::fprintf(stderr, "%s\n", qUtf8Printable(start.note));
        std::optional<QRect> place;
        if (!area.isEmpty())
            place = aurivel::FitWindowPlace(remembered.place, area, aurivel::LeastWindowSize(start.factor));
        aurivel::ApplyStartScale(start.factor);
        const double pixelsPerUnit = std::max(1.0, start.factor);
        if (place) {
            const auto units = [pixelsPerUnit](int pixels) { return int(std::lround(pixels / pixelsPerUnit)); };
            place = QRect(units(place->x()), units(place->y()), units(place->width()), units(place->height()));
        }

        const QString language = options.language.isEmpty() ? remembered.language : options.language;
        if (!language.isEmpty()) {
            aurivel::toolkit::UseLanguage(language);
            if (!options.language.isEmpty() && settings) {
                const QString unsaved = aurivel::RememberLanguage(*settings, language);
                if (!unsaved.isEmpty())
                    std::fprintf(stderr, "aurivel: the language was not saved: %s\n", qUtf8Printable(unsaved));
            }
        }

        aurivel::toolkit::DisplayProfile::instance().setProjector(remembered.projector);
        TForm1 window;
        Form1 = &window;
        const std::unique_ptr<aurivel::ScaledWindow> view(
            aurivel::ShowAtScale(&window, start.factor, place, remembered.fullScreen));
        if (!options.screen.isEmpty())
            window.OpenSimulationNamed(options.screen);
        if (!options.lessonFile.isEmpty())
            window.Lessons->openLesson(options.lessonFile);
        const int status = app.exec();

        const QWidget* shown = view ? static_cast<QWidget*>(view.get()) : &window;
        if (settings) {
            // A scale given with --scale is remembered; --scale auto forgets it.
            const std::optional<double> scaleToRemember = options.scale ? options.scale : rememberedScale;
            const QString unsaved = aurivel::RememberWindow(*settings, shown, scaleToRemember, pixelsPerUnit);
            if (!unsaved.isEmpty())
                std::fprintf(stderr, "aurivel: the window's size and place were not saved: %s\n",
                             qUtf8Printable(unsaved));
        }
        return app.exitCode(status);
    });
}
