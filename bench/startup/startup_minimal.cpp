// The yardstick of the start-up figure: a minimal Qt Widgets program that
// shows one empty 1280 x 800 window and quits after its first frame (with
// "--idle-cpu S", after S seconds more of idle event loop).
#include "FirstFrame.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    const int idleSeconds = startup::idleSecondsAsked(argc, argv);
    startup::FirstFrameProbe probe(&window, [idleSeconds](double firstPaint, double frameDone) {
        startup::printFrame(firstPaint, frameDone);
        std::printf("peak-rss-kib %ld\n", startup::peakResidentKiB());
        if (idleSeconds > 0)
            startup::printIdleCpu(idleSeconds);
        QApplication::quit();
    });
    window.show();
    return app.exec();
}
