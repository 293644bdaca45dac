#include "toolkit/PlotLine.h"
#include "toolkit/DisplayProfile.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace aurivel::toolkit {

PlotLine::PlotLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent)
        setGeometry(parent->rect());
}

void PlotLine::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void PlotLine::setThickness(double thickness)
{
    m_thickness = thickness;
    update();
}

void PlotLine::setRotationAngle(double degrees)
{
    m_rotation = degrees;
    update();
}

QPointF PlotLine::startPoint() const
{
    const double w = width();
    const double h = height();
    if (m_rotation == 90.0)  // (x, y) -> (-y, x) about the centre
        return QPointF(w / 2.0 + h / 2.0, h / 2.0 - w / 2.0);
    return QPointF(0.0, 0.0);
}

QPointF PlotLine::endPoint() const
{
    const double w = width();
    const double h = height();
    if (m_rotation == 90.0)
        return QPointF(w / 2.0 - h / 2.0, h / 2.0 + w / 2.0);
    return QPointF(w, h);
}

namespace {

// True when `painter` paints on raster pixels and maps widget pixels onto
// whole device pixels, `ratio` device pixels to one either way: an image
// made at that ratio then lands on the device pixel for pixel, and laying
// a stroke from a transparent image blends each pixel as the stroke does.
bool PixelAligned(const QPainter& painter, qreal& ratio)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    const QTransform& t = painter.deviceTransform();
    ratio = t.m11();
    return t.type() <= QTransform::TxScale && ratio > 0.0 && t.m22() == ratio && t.dx() == std::round(t.dx()) &&
           t.dy() == std::round(t.dy());
}

// Per band of `rows` rows, the columns from the first to the last pixel of
// `image` that is not transparent.
QList<QRect> InkBands(const QImage& image, int rows)
{
    QList<QRect> ink;
    for (int top = 0; top < image.height(); top += rows) {
        const int bottom = std::min(image.height(), top + rows);
        int left = image.width();
        int right = -1;
        for (int y = top; y < bottom; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < left; ++x)
                if (line[x] != 0) {
                    left = x;
                    break;
                }
            for (int x = image.width() - 1; x > right; --x)
                if (line[x] != 0) {
                    right = x;
                    break;
                }
        }
        if (left <= right)
            ink.append(QRect(left, top, right - left + 1, bottom - top));
    }
    return ink;
}

}  // namespace

void PlotLine::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen(m_color, Stroke(m_thickness), Qt::SolidLine, Qt::FlatCap);
    const QPointF ends[2] = {startPoint(), endPoint()};
    qreal ratio = 1.0;
    if (!PixelAligned(painter, ratio)) {
        painter.setPen(pen);
        painter.drawLine(ends[0], ends[1]);
        return;
    }
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (m_image.size() != pixels || m_image.devicePixelRatio() != ratio || m_imageColor != m_color ||
        m_imageWidth != pen.widthF() || m_imageEnds[0] != ends[0] || m_imageEnds[1] != ends[1]) {
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
        m_image.setDevicePixelRatio(ratio);
        {
            QPainter stroke(&m_image);
            stroke.setRenderHints(painter.renderHints());
            stroke.setPen(pen);
            stroke.drawLine(ends[0], ends[1]);
        }
        m_ink = InkBands(m_image, InkRows);
        m_imageColor = m_color;
        m_imageWidth = pen.widthF();
        m_imageEnds[0] = ends[0];
        m_imageEnds[1] = ends[1];
    }
    const QRect dirty = QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio)
                            .toAlignedRect();
    for (const QRect& part : std::as_const(m_ink))
        if (part.intersects(dirty))
            painter.drawImage(QRectF(QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio), m_image,
                              QRectF(part));
}

}  // namespace aurivel::toolkit
