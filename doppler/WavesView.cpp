#include "doppler/WavesView.h"

#include "toolkit/Colours.h"
#include "toolkit/Translation.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHideEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace aurivel::doppler {

using aurivel::toolkit::Tr;
using namespace aurivel::colours;

namespace {

constexpr double ObserverGrab = 14.0;  // pixels around the observer that take it
const QColor CircleGrey(0xB4, 0xB4, 0xB4);
constexpr double SourceDot = 7.0;
constexpr double ObserverDot = 9.0;
constexpr double ArrowLength = 34.0;

// A front's circle, only where it lies in `bounds`: the fronts of a pass
// reach far past the view, and the painter's cost goes with the length of
// the outline it is given, not with what it shows.
void drawFront(QPainter& p, QPointF c, double r, const QRectF& bounds)
{
    if (c.x() - r >= bounds.left() && c.x() + r <= bounds.right() && c.y() - r >= bounds.top() &&
        c.y() + r <= bounds.bottom()) {
        p.drawEllipse(c, r, r);
        return;
    }
    // Where the circle crosses the edges' lines, as angles counterclockwise
    // from +x with y up (the painter's arcs).
    std::vector<double> angles;
    for (double x : {bounds.left(), bounds.right()}) {
        const double dx = x - c.x();
        if (std::fabs(dx) < r) {
            const double dy = std::sqrt(r * r - dx * dx);
            angles.push_back(std::atan2(dy, dx));
            angles.push_back(std::atan2(-dy, dx));
        }
    }
    for (double y : {bounds.top(), bounds.bottom()}) {
        const double dy = c.y() - y;
        if (std::fabs(dy) < r) {
            const double dx = std::sqrt(r * r - dy * dy);
            angles.push_back(std::atan2(dy, dx));
            angles.push_back(std::atan2(dy, -dx));
        }
    }
    if (angles.empty())
        return;  // wholly outside, or round the whole view
    for (double& a : angles)
        if (a < 0.0)
            a += 2.0 * std::numbers::pi;
    std::sort(angles.begin(), angles.end());
    angles.push_back(angles.front() + 2.0 * std::numbers::pi);
    const QRectF box(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r);
    constexpr double Sixteenths = 16.0 * 180.0 / std::numbers::pi;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const double middle = (angles[i] + angles[i + 1]) / 2.0;
        if (!bounds.contains(c + QPointF(r * std::cos(middle), -r * std::sin(middle))))
            continue;
        // A sixteenth of a degree more at each end: the ends lie on the edges.
        const int start = int(std::floor(angles[i] * Sixteenths)) - 1;
        const int span = int(std::ceil((angles[i + 1] - angles[i]) * Sixteenths)) + 2;
        p.drawArc(box, start, span);
    }
}

// The smallest whole number at or above `v`, for `v` well within the range
// of int (std::ceil is a library call without SSE4.1, and a front paints
// some ten thousand rows).
int CeilInt(double v)
{
    const int i = int(v);
    return double(i) < v ? i + 1 : i;
}

// On a high-DPI screen a front's pen is wider than one device pixel and the
// painter strokes its outline as a path, the bulk of an animation tick at
// 4K (benchmark). Drawn here instead, straight into the image the painter
// paints on, as the same ring: the pixels whose centres lie within half the
// pen's width of the circle, row by row. Returns false, having drawn
// nothing, where that does not hold for the painter's device or state
// (a pixmap, a drawing, a pen of one device pixel, a clip, a rotation); the
// painter then draws the fronts itself.
bool FillFrontRings(QPainter& p, const WavePattern& pattern, double cy, const QColor& colour, const QRect& area)
{
    QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return false;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QTransform t = p.deviceTransform();
    const double scale = t.m11();
    if (t.type() > QTransform::TxScale || t.m22() != scale || !(scale > 1.0) || colour.alpha() != 255 ||
        p.hasClipping() || p.opacity() != 1.0 || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;

    // Rows and runs are counted in int: a front far beyond any screen (none
    // stays once it leaves the view) is left to the painter.
    constexpr double Far = 1e7;
    for (const WaveFront& front : pattern.Fronts)
        if (!(std::fabs(FrontRadius(pattern, front) * scale) < Far) ||
            !(std::fabs(t.dx() + front.CentreX * scale) < Far))
            return false;
    if (!(std::fabs(t.dy() + cy * scale) < Far))
        return false;

    // Where this paint may draw: the area asked for, within the image and
    // within what the window repaints now.
    QRegion allowed(t.mapRect(QRectF(area)).toAlignedRect() & image->rect());
    if (!engine->systemClip().isEmpty())
        allowed &= engine->systemClip();
    const quint32 pixel = colour.rgba();
    uchar* bits = const_cast<uchar*>(image->constBits());  // no detach: the painter draws on these bits
    const qsizetype stride = image->bytesPerLine();
    const double half = 0.5 * scale;
    const double y0 = t.dy() + cy * scale;
    for (const QRect& clip : allowed) {
        const double left = clip.left(), right = clip.right() + 1.0;
        for (const WaveFront& front : pattern.Fronts) {
            const double r = FrontRadius(pattern, front) * scale;
            if (!(r > 0.0))
                continue;
            const double x0 = t.dx() + front.CentreX * scale;
            const double outer = r + half, inner = std::max(0.0, r - half);
            const double outer2 = outer * outer, inner2 = inner * inner;
            // A pixel is drawn where its centre lies in the ring: rows whose
            // centres lie within the outer circle, then the runs of each row.
            const int first = std::max(clip.top(), CeilInt(std::max(y0 - outer - 0.5, clip.top() - 1.0)));
            const int last = std::min(clip.bottom(), CeilInt(std::min(y0 + outer - 0.5, clip.bottom() + 1.0)) - 1);
            for (int y = first; y <= last; ++y) {
                const double dy = y + 0.5 - y0;
                const double dy2 = dy * dy;
                if (dy2 >= outer2)
                    continue;
                auto* row = reinterpret_cast<quint32*>(bits + y * stride);
                const auto run = [&](double from, double to) {
                    const int a = CeilInt(std::max(from, left) - 0.5);
                    const int b = CeilInt(std::min(to, right) - 0.5);
                    if (a < b)
                        std::fill(row + a, row + b, pixel);
                };
                const double xo = std::sqrt(outer2 - dy2);
                if (dy2 >= inner2) {
                    run(x0 - xo, x0 + xo);
                } else {
                    const double xi = std::sqrt(inner2 - dy2);
                    run(x0 - xo, x0 - xi);
                    run(x0 + xi, x0 + xo);
                }
            }
        }
    }
    return true;
}

// The two lines of the Mach cone, trailing the source far enough to leave the view.
std::array<QLineF, 2> coneLines(QPointF source, double halfDegrees, double beta, QSize size)
{
    const double half = halfDegrees * (std::numbers::pi / 180.0);
    const double length = 2.0 * std::hypot(size.width(), size.height());
    const double back = beta > 0.0 ? -1.0 : 1.0;
    return {QLineF(source, source + QPointF(back * length * std::cos(half), -length * std::sin(half))),
            QLineF(source, source + QPointF(back * length * std::cos(half), length * std::sin(half)))};
}

}  // namespace

WavesView::WavesView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(false);
}

void WavesView::setObserver(QPointF centre) { m_observer = centre; }

void WavesView::setEmissionPoint(std::optional<QPointF> point) { m_emission = point; }

void WavesView::setFrontColour(const QColor& colour) { m_frontColour = colour; }

void WavesView::setObserverColour(const QColor& colour) { m_observerColour = colour; }

void WavesView::setMachHalfAngle(std::optional<double> degrees) { m_machHalfAngle = degrees; }

QPointF WavesView::sourceCentre() const
{
    return QPointF(m_pattern ? m_pattern->SourceX : width() / 2.0, height() / 2.0);
}

QPointF WavesView::clamped(QPointF pointer) const
{
    return QPointF(std::clamp(pointer.x(), 0.0, std::max(0.0, width() - 1.0)),
                   std::clamp(pointer.y(), 0.0, std::max(0.0, height() - 1.0)));
}

void WavesView::patternAdvanced() { update(); }

double WavesView::paintMilliseconds() const { return m_paintMilliseconds; }

void WavesView::paintEvent(QPaintEvent* event)
{
    QElapsedTimer clock;
    clock.start();
    QPainter p(this);
    paintPicture(p, event->rect());
    // A smoothed figure, the first paint as it is.
    const double ms = clock.nsecsElapsed() / 1e6;
    m_paintMilliseconds = m_paintMilliseconds > 0.0 ? 0.9 * m_paintMilliseconds + 0.1 * ms : ms;
}

void WavesView::paintPicture(QPainter& p, const QRect& area) const
{
    p.fillRect(area, Qt::white);
    const QPointF source = sourceCentre();
    const double cy = height() / 2.0;

    // The line of motion.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(CircleGrey, 1.0, Qt::DashLine));
    p.drawLine(QPointF(0.0, cy), QPointF(width(), cy));

    if (m_pattern) {
        // The fronts are the bulk of every frame: drawn without
        // antialiasing, which costs the animation tick about six times as
        // much at this size (benchmark).
        p.setPen(QPen(m_frontColour, 1.0));
        p.setBrush(Qt::NoBrush);
        const QRectF bounds = QRectF(area).adjusted(-2.0, -2.0, 2.0, 2.0);
        if (!FillFrontRings(p, *m_pattern, cy, m_frontColour, area)) {
            for (const WaveFront& front : m_pattern->Fronts) {
                const double r = FrontRadius(*m_pattern, front);
                if (r > 0.0)
                    drawFront(p, QPointF(front.CentreX, cy), r, bounds);
            }
        }
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    if (m_machHalfAngle && m_pattern) {
        p.setPen(QPen(DarkMagenta, 2.0));
        for (const QLineF& line : coneLines(source, *m_machHalfAngle, m_pattern->Beta, size()))
            p.drawLine(line);
    }

    // The line along which the wave the observer receives now left the source.
    if (m_emission) {
        p.setPen(QPen(DarkViolet, 1.0, Qt::DashLine));
        p.drawLine(*m_emission, m_observer);
        p.setPen(QPen(DarkViolet, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(*m_emission, 3.0, 3.0);
    }

    const QFontMetricsF metrics(font());
    p.setFont(font());
    // The source, its label and, when it moves, the arrow of its motion.
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Crimson);
    p.drawEllipse(source, SourceDot, SourceDot);
    // The labels and the arrow in the screen's text colour: the source and
    // the observer keep colours of their own.
    const QString sourceText = Tr(QStringLiteral("source"));
    p.setPen(DarkOliveGreen);
    p.drawText(QPointF(source.x() - metrics.horizontalAdvance(sourceText) / 2.0, source.y() - SourceDot - 4.0 - metrics.descent()),
               sourceText);
    if (m_pattern && m_pattern->Beta != 0.0) {
        const double direction = m_pattern->Beta > 0.0 ? 1.0 : -1.0;
        const QPointF tail = source + QPointF(direction * (SourceDot + 3.0), 0.0);
        const QPointF tip = tail + QPointF(direction * ArrowLength, 0.0);
        p.setPen(QPen(DarkOliveGreen, 2.0));
        p.drawLine(tail, tip);
        p.drawLine(tip, tip + QPointF(-direction * 7.0, -4.0));
        p.drawLine(tip, tip + QPointF(-direction * 7.0, 4.0));
        p.drawText(tip + QPointF(direction > 0.0 ? 3.0 : -3.0 - metrics.horizontalAdvance(QStringLiteral("v")),
                                 -4.0),
                   QStringLiteral("v"));
    }

    // The observer, standing where it was put.
    p.setPen(QPen(Navy, 2.0));
    p.setBrush(m_observerColour);
    p.drawEllipse(m_observer, ObserverDot, ObserverDot);
    const QString observerText = Tr(QStringLiteral("observer"));
    p.setPen(DarkOliveGreen);
    p.drawText(QPointF(m_observer.x() - metrics.horizontalAdvance(observerText) / 2.0,
                       m_observer.y() + ObserverDot + 3.0 + metrics.ascent()),
               observerText);
}

void WavesView::mousePressEvent(QMouseEvent* event)
{
    const QPointF d = event->position() - m_observer;
    if (event->button() == Qt::LeftButton && std::hypot(d.x(), d.y()) <= ObserverGrab) {
        m_dragging = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void WavesView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        emit observerMoved(clamped(event->position()));
}

void WavesView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        emit observerMoved(clamped(event->position()));
        m_dragging = false;
    }
}

void WavesView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit shownOrHidden();
}

void WavesView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit shownOrHidden();
}

}  // namespace aurivel::doppler
