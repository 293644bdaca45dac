// Small X11 helper of the end-to-end run:
//   e2e_xtool shot <file.png>                 screenshot of the whole screen
//   e2e_xtool count <file.png> X Y W H RRGGBB TOLERANCE
//                                             prints how many pixels of the
//                                             rectangle lie within TOLERANCE
//                                             (per channel) of the colour
//   e2e_xtool centre <file.png> X Y W H RRGGBB TOLERANCE
//                                             prints the mean position of
//                                             those pixels and their count
//   e2e_xtool close <window id>               asks the window to close, as a
//                                             window manager's close button
//                                             does (WM_DELETE_WINDOW)
#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Reads the whole root window into an XImage and copies it pixel by pixel into an RGB32 QImage. It
// returns 1 if the display cannot be opened or the screen cannot be read, and otherwise 0 only if
// the PNG is written.
int shot(const char* file)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "cannot read the screen\n");
        return 1;
    }
    QImage out(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // Masking and then shifting by 16 and 8 brings each channel into 0..255 when the red
            // mask is 0xFF0000 and the green mask 0xFF00.
            out.setPixel(x, y, qRgb((p & image->red_mask) >> 16, (p & image->green_mask) >> 8, p & image->blue_mask));
        }
    XDestroyImage(image);
    XCloseDisplay(display);
    return out.save(QString::fromLocal8Bit(file), "PNG") ? 0 : 1;
}

// argv starts at FILE, so argv[1..6] hold X, Y, W, H, the colour and the tolerance. The rectangle
// is clipped to the image, so x0 = -5, w = 10 on a 100-pixel-wide image scans only x = 0..4, and a
// rectangle wholly outside it counts 0 without error.
int count(char** argv, bool centre)
{
    QImage image(QString::fromLocal8Bit(argv[0]));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[0]);
        return 1;
    }
    const int x0 = std::atoi(argv[1]), y0 = std::atoi(argv[2]);
    const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
    // QColor parses "#" followed by the six hex digits given on the command line.
    const QColor want(QStringLiteral("#") + QString::fromLatin1(argv[5]));
    const int tolerance = std::atoi(argv[6]);
    long matches = 0;
    double sumX = 0, sumY = 0;
    for (int y = std::max(0, y0); y < std::min(image.height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width(), x0 + w); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel matches only if all three channels are within the tolerance. With want (200,
            // 20, 60) and tolerance 10, (205, 28, 60) matches but (215, 20, 60) does not; a
            // tolerance of 0 asks for the exact colour.
            if (std::abs(qRed(p) - want.red()) <= tolerance && std::abs(qGreen(p) - want.green()) <= tolerance &&
                std::abs(qBlue(p) - want.blue()) <= tolerance) {
                ++matches;
                sumX += x;
                sumY += y;
            }
        }
    if (centre) {
        // With no matches the mean is undefined, so "-1 -1 0" is printed instead of dividing by
        // zero. Otherwise the mean is rounded by %.0f.
        if (matches == 0)
            std::printf("-1 -1 0\n");
        else
            std::printf("%.0f %.0f %ld\n", sumX / matches, sumY / matches, matches);
    } else {
        std::printf("%ld\n", matches);
    }
    return 0;
}

int close(const char* id)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    // Base 0 accepts the window id in hex ("0x...") as well as in decimal.
    const Window window = std::strtoul(id, nullptr, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // The event goes to the window itself with an empty event mask, so it reaches the client that
    // created the window. A zero status is returned as exit code 1.
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "shot") == 0)
        return shot(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        return close(argv[2]);
    if (argc == 9 && (std::strcmp(argv[1], "count") == 0 || std::strcmp(argv[1], "centre") == 0)) {
        // The offscreen platform lets count and centre run without an X display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);  // image plug-ins
        // The second letter tells the commands apart: 'e' for "centre", 'o' for "count".
        return count(argv + 2, argv[1][1] == 'e');
    }
    std::fprintf(stderr, "usage: e2e_xtool shot FILE | count|centre FILE X Y W H RRGGBB TOL | close WINDOW\n");
    // Exit code 2 marks wrong usage, apart from the 1 of a failed command.
    return 2;
}
