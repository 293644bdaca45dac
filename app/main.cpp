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
#include "toolkit/Translation.h"

#include <QSettings>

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

    return aurivel::RunGuarded([&] {
        const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
        aurivel::Application app(argc, argv);
        qInstallMessageHandler(previous);
        QString refusal;
        const std::unique_ptr<QSettings> settings = aurivel::OpenSettings(&refusal);
        if (!settings)
            std::fprintf(stderr, "aurivel: settings will not be remembered: %s\n", qUtf8Printable(refusal));
        aurivel::KeepQtSettingsBeside(settings ? settings->fileName() : QString());
        const aurivel::RememberedWindow remembered =
            settings ? aurivel::ReadRememberedWindow(*settings) : aurivel::RememberedWindow();
        // From here on a signal saves what it can; before, it ends the
        // process as usual (should reading the settings ever hang).
        app.EndOnSignals();
        const std::optional<double> chosenScale = options.scale ? options.scale : remembered.scale;
        const double factor = aurivel::ApplyStartScale(chosenScale);
        const QString language = options.language.isEmpty() ? remembered.language : options.language;
        if (!language.isEmpty()) {
            aurivel::toolkit::UseLanguage(language);
            if (!options.language.isEmpty() && settings) {
                const QString unsaved = aurivel::RememberLanguage(*settings, language);
                if (!unsaved.isEmpty())
                    std::fprintf(stderr, "aurivel: the language was not saved: %s\n", qUtf8Printable(unsaved));
            }
        }

        TForm1 window;
        Form1 = &window;
        const std::unique_ptr<aurivel::ScaledWindow> view(
            aurivel::ShowAtScale(&window, factor, remembered.geometry, remembered.fullScreen));
        if (!options.screen.isEmpty())
            window.OpenSimulationNamed(options.screen);
        if (!options.lessonFile.isEmpty())
            window.Lessons->openLesson(options.lessonFile);
        const int status = app.exec();

        const QWidget* shown = view ? static_cast<QWidget*>(view.get()) : &window;
        if (settings) {
            const QString unsaved = aurivel::RememberWindow(*settings, shown, chosenScale);
            if (!unsaved.isEmpty())
                std::fprintf(stderr, "aurivel: the window's size and place were not saved: %s\n",
                             qUtf8Printable(unsaved));
        }
        return app.exitCode(status);
    });
}
