// Starts the program: the application object, the main window, the event
// loop. An error that escapes start-up ends the process with a report.
#include "app/Application.h"
#include "app/Unit1.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    try {
        aurivel::Application app(argc, argv);
        TForm1 window;
        Form1 = &window;
        window.show();
        return app.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "aurivel: unhandled error during start-up: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "aurivel: unhandled error during start-up\n");
    }
    return 1;
}
