// Starts the program's main window the way the program does and reports the
// time to its first painted frame; then opens each simulation once (each
// painted) and reports the peak resident memory. With "--idle-cpu S" it
// first leaves the home screen alone for S seconds and reports the CPU time
// its animated logo takes.
#include "FirstFrame.h"

#include "app/Application.h"
#include "app/Unit1.h"

#include <QMetaObject>

namespace {

void paintNow(QWidget* window)
{
    window->repaint();
    QCoreApplication::processEvents();
}

void openEachSimulation(TForm1* window)
{
    for (const char* open : {"ListBoxItem23Click", "ListBoxItem24Click"}) {
        QMetaObject::invokeMethod(window, open);
        paintNow(window);
        std::printf("peak-rss-kib-after-%s %ld\n", open, startup::peakResidentKiB());
        QMetaObject::invokeMethod(window, "SpeedButton2Click");
        paintNow(window);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    aurivel::Application app(argc, argv);
    TForm1 window;
    Form1 = &window;
    const int idleSeconds = startup::idleSecondsAsked(argc, argv);
    startup::FirstFrameProbe probe(&window, [&window, idleSeconds](double firstPaint, double frameDone) {
        startup::printFrame(firstPaint, frameDone);
        std::printf("peak-rss-kib %ld\n", startup::peakResidentKiB());
        if (idleSeconds > 0)
            startup::printIdleCpu(idleSeconds);
        openEachSimulation(&window);
        std::fflush(stdout);
        QApplication::quit();
    });
    window.show();
    return app.exec();
}
