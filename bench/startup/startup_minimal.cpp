// The yardstick of the start-up figure: a minimal Qt Widgets program that
// shows one empty 1280 x 800 window and quits after its first frame.
#include "FirstFrame.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    startup::FirstFrameProbe probe(&window, [](double firstPaint, double frameDone) {
        startup::printFrame(firstPaint, frameDone);
        std::printf("peak-rss-kib %ld\n", startup::peakResidentKiB());
        QApplication::quit();
    });
    window.show();
    return app.exec();
}
