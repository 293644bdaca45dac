// What a window shows on the (offscreen) screen against what a full repaint
// would show: screens that repaint only the parts of a diagram that changed
// must leave nothing stale behind.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace aurivel::testing {

// The pixels of `area` (in `widget`) as they are on the screen now, after
// the event loop has painted what is pending.
inline QImage ShownPixels(QWidget* widget, QRect area)
{
    QApplication::processEvents();
    QApplication::processEvents();
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, area.topLeft());
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same pixels painted afresh, every widget over them included.
inline QImage FreshPixels(QWidget* widget, QRect area)
{
    QWidget* window = widget->window();
    return window->grab(QRect(widget->mapTo(window, area.topLeft()), area.size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ between two images of the same size.
inline int DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

}  // namespace aurivel::testing
