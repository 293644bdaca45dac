// Starts the program: the application object, the main window, the event
// loop; exit code 0 when the window is closed. An error that escapes
// start-up ends the process with a report on stderr and exit code 1.
#include "app/Application.h"
#include "app/Unit1.h"

int main(int argc, char** argv)
{
    return aurivel::RunGuarded([&] {
        aurivel::Application app(argc, argv);
        TForm1 window;
        Form1 = &window;
        window.show();
        return app.exec();
    });
}
