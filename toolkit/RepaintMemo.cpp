/*
 * Lets a widget lay the pixels its last painting made instead of drawing again, when its drawing
 * and the pixels beneath match those of that painting. replay() finds the raster image under the
 * painter and the one rectangle it may paint, then compares that rectangle's rows with the rows
 * kept before the last drawing. On a match it copies in the rows the drawing made. Otherwise it
 * keeps the rows under the coming drawing. keep(), called after the widget draws, keeps the rows
 * it made. The calls run replay(), then draw, then keep(); a keep() that finds another area clears
 * m_area, so the next replay() cannot match.
 */
#include "toolkit/RepaintMemo.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <cstring>

namespace aurivel::toolkit {

namespace {

// The bytes of `area`'s rows in `image`, one row at a time.
template <typename Row>
void ForEachRow(const QImage& image, const QRect& area, Row&& row)
{
    // Byte offsets come from whole bytes per pixel: with a 32-bit image and area.left() 10, a row
    // is read from byte 40. target() refuses depths that are not a multiple of 8.
    const std::size_t left = std::size_t(area.left()) * std::size_t(image.depth() / 8);
    const std::size_t bytes = std::size_t(area.width()) * std::size_t(image.depth() / 8);
    for (int y = 0; y < area.height(); ++y)
        if (!row(y, image.constScanLine(area.top() + y) + left, bytes))
            return;
}

// `kept` holds only the area, so its rows count from 0. The lambda returns false at the first row
// that differs, and ForEachRow stops there.
bool SameRows(const QImage& device, const QRect& area, const QImage& kept)
{
    bool same = true;
    ForEachRow(device, area, [&](int y, const uchar* line, std::size_t bytes) {
        same = std::memcmp(line, kept.constScanLine(y), bytes) == 0;
        return same;
    });
    return same;
}

void CopyRows(const QImage& device, const QRect& area, QImage& into)
{
    // The buffer is made anew only when size or format differ, so repaints of the same area reuse
    // it.
    if (into.size() != area.size() || into.format() != device.format())
        into = QImage(area.size(), device.format());
    ForEachRow(device, area, [&](int y, const uchar* line, std::size_t bytes) {
        std::memcpy(into.scanLine(y), line, bytes);
        return true;
    });
}

// Into the rows the painter's raster engine paints into: taken without
// detaching the image from it.
void LayRows(const QImage& device, const QRect& area, const QImage& kept)
{
    const std::size_t left = std::size_t(area.left()) * std::size_t(device.depth() / 8);
    const std::size_t bytes = std::size_t(area.width()) * std::size_t(device.depth() / 8);
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(const_cast<uchar*>(device.constScanLine(area.top() + y)) + left, kept.constScanLine(y), bytes);
}

}  // namespace

QImage* RepaintMemo::target(QPainter& painter, QRect& area)
{
    QPaintEngine* engine = painter.paintEngine();
    // Only an unclipped raster painter on a QImage qualifies; for anything else this returns null
    // and the widget draws as usual.
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping())
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    // What the widget may paint: the one rectangle its system clip leaves.
    const QRegion clip = engine->systemClip();
    // The row copies work in whole bytes over a single rectangle, so 1-bit images and system clips
    // of several rectangles are refused.
    if (image->isNull() || image->depth() % 8 != 0 || clip.rectCount() != 1)
        return nullptr;
    area = clip.boundingRect();
    // Keeps every scan-line offset inside the image.
    if (!image->rect().contains(area))
        return nullptr;
    return image;
}

bool RepaintMemo::replay(QPainter& painter, bool sameDrawing)
{
    // Cleared first, so a keep() after any early return keeps nothing.
    m_underTaken = false;
    QRect area;
    QImage* device = target(painter, area);
    if (!device)
        return false;
    // Where the widget lies on the device and at what scale are part of
    // what it draws.
    const QTransform& t = painter.deviceTransform();
    // Only a translation and a uniform scale with whole-pixel offsets are accepted: a dx of 10.5
    // is refused. The widget then draws without rows being taken, and keep() clears the memo.
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.dx() != std::round(t.dx()) ||
        t.dy() != std::round(t.dy()))
        return false;
    // An empty m_area means nothing is kept. The row comparison runs last because it costs the
    // most.
    const bool same = sameDrawing && !m_area.isEmpty() && area == m_area && t.m11() == m_placed.m11() &&
                      t.dx() == m_placed.dx() && t.dy() == m_placed.dy() &&
                      m_under.format() == device->format() && SameRows(*device, area, m_under);
    if (same) {
        LayRows(*device, area, m_made);
        return true;
    }
    // The rows under the drawing, taken before it; keep() adds the rows after it.
    CopyRows(*device, area, m_under);
    m_area = area;
    m_placed = t;
    m_underTaken = true;
    return false;
}

void RepaintMemo::keep(QPainter& painter)
{
    QRect area;
    QImage* device = m_underTaken ? target(painter, area) : nullptr;
    if (!device || area != m_area) {
        m_area = QRect();
        return;
    }
    CopyRows(*device, area, m_made);
}

}  // namespace aurivel::toolkit
