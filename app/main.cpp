// Starts the program: the application object, the command line, the main
// window at the scale chosen for the screen, the event loop; exit code 0
// when the window is closed, 2 for a bad command line. An error that escapes
// start-up ends the process with a report on stderr and exit code 1.
#include "app/Application.h"
#include "app/DisplayScale.h"
#include "app/Unit1.h"

#include <QCommandLineParser>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    return aurivel::RunGuarded([&] {
        aurivel::Application app(argc, argv);
        QCommandLineParser parser;
        parser.addHelpOption();
        const QCommandLineOption scaleOption(
            QStringLiteral("scale"),
            QStringLiteral("Shows the whole layout at factor F (0.5 to 4) instead of the factor chosen for the screen."),
            QStringLiteral("F"));
        parser.addOption(scaleOption);
        if (!parser.parse(app.arguments())) {
            std::fprintf(stderr, "aurivel: %s\n", qUtf8Printable(parser.errorText()));
            return 2;
        }
        if (parser.isSet(QStringLiteral("help")))
            parser.showHelp(0);
        std::optional<double> requested;
        if (parser.isSet(scaleOption)) {
            QString error;
            requested = aurivel::ParseScale(parser.value(scaleOption), &error);
            if (!requested) {
                std::fprintf(stderr, "aurivel: --scale: %s\n", qUtf8Printable(error));
                return 2;
            }
        }
        const double factor = aurivel::ApplyStartScale(requested);

        TForm1 window;
        Form1 = &window;
        const std::unique_ptr<aurivel::ScaledWindow> view(aurivel::ShowAtScale(&window, factor));
        return app.exec();
    });
}
