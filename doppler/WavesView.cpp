#include "doppler/WavesView.h"

#include "toolkit/Colours.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/Translation.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace aurivel::doppler {

using aurivel::toolkit::DisplayProfile;
using aurivel::toolkit::HandleScale;
using aurivel::toolkit::LabelFont;
using aurivel::toolkit::Stroke;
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
// pen's width of the circle, row by row. The image, where that holds for
// the painter's device and state; none (a pixmap, a drawing, a pen of one
// device pixel, a rotation), and the painter draws the fronts itself.
QImage* RowImage(QPainter& p, const QColor& colour)
{
    QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m22() != t.m11() || !(t.m11() > 1.0) || colour.alpha() != 255 ||
        p.opacity() != 1.0 || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

// The fronts in device pixels; none where one lies too far for rows and
// runs counted in int (none stays once it leaves the view).
std::optional<std::vector<DeviceRing>> DeviceRings(const WavePattern& pattern, double cy, const QTransform& t)
{
    constexpr double Far = 1e7;
    const double scale = t.m11();
    std::vector<DeviceRing> rings;
    rings.reserve(pattern.Fronts.size());
    const double y = t.dy() + cy * scale;
    for (const WaveFront& front : pattern.Fronts) {
        const DeviceRing ring{t.dx() + front.CentreX * scale, y, FrontRadius(pattern, front) * scale};
        if (!(std::fabs(ring.R) < Far) || !(std::fabs(ring.X) < Far) || !(std::fabs(ring.Y) < Far))
            return std::nullopt;
        if (ring.R > 0.0)
            rings.push_back(ring);
    }
    return rings;
}

// Sets the pixels of each ring (`half` the pen's width about its radius)
// to `pixel`, within `allowed` (in the image).
void FillRings(QImage& image, const std::vector<DeviceRing>& rings, double half, quint32 pixel, const QRegion& allowed)
{
    uchar* bits = const_cast<uchar*>(image.constBits());  // no detach: the painter draws on these bits
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& clip : allowed) {
        const double left = clip.left(), right = clip.right() + 1.0;
        for (const DeviceRing& ring : rings) {
            const double outer = ring.R + half, inner = std::max(0.0, ring.R - half);
            const double outer2 = outer * outer, inner2 = inner * inner;
            // A pixel is drawn where its centre lies in the ring: rows whose
            // centres lie within the outer circle, then the runs of each row.
            const int first = std::max(clip.top(), CeilInt(std::max(ring.Y - outer - 0.5, clip.top() - 1.0)));
            const int last = std::min(clip.bottom(), CeilInt(std::min(ring.Y + outer - 0.5, clip.bottom() + 1.0)) - 1);
            for (int y = first; y <= last; ++y) {
                const double dy = y + 0.5 - ring.Y;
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
                    run(ring.X - xo, ring.X + xo);
                } else {
                    const double xi = std::sqrt(inner2 - dy2);
                    run(ring.X - xo, ring.X - xi);
                    run(ring.X + xi, ring.X + xo);
                }
            }
        }
    }
}

// A region in device pixels, from one in the widget's.
QRegion DeviceRegion(const QRegion& logical, const QTransform& t)
{
    QRegion device;
    for (const QRect& r : logical)
        device += t.mapRect(QRectF(r)).toAlignedRect();
    return device;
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
    // The fronts last shown were drawn with the other profile's pen.
    connect(&DisplayProfile::instance(), &DisplayProfile::changed, this, [this] { m_shown.reset(); });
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
    QImage* image = m_pattern ? RowImage(p, m_frontColour) : nullptr;
    const QTransform t = p.deviceTransform();
    const QRect whole = t.mapRect(QRectF(rect())).toAlignedRect();
    std::optional<std::vector<DeviceRing>> rings;
    // The whole view repainted, alone (nothing over it takes a part).
    if (image && event->region() == QRegion(rect()) && image->rect().contains(whole) &&
        (p.paintEngine()->systemClip().isEmpty() || p.paintEngine()->systemClip() == QRegion(whole)) &&
        !coveredInPart())
        rings = DeviceRings(*m_pattern, height() / 2.0, t);
    const QRegion marks = rings ? marksZone() : QRegion();
    if (rings && m_shown && m_shown->Bits == image->constBits() && m_shown->ImageSize == image->size() &&
        m_shown->Transform == t) {
        // An animation tick at 4K repainted whole is bound by writing every
        // pixel of the view (benchmark); the window's image still holds the
        // last paint, so only what moved is changed: the fronts, rewritten
        // row by row, and the marks and the line of motion, painted afresh
        // in their zones of then and now.
        const QRegion zone = m_shown->Marks + marks;
        const QRegion zoneInImage = DeviceRegion(zone, t) & whole;
        const QRegion outside = QRegion(whole) - zoneInImage;
        const double half = 0.5 * Stroke(1.0) * t.m11();
        FillRings(*image, m_shown->Rings, half, 0xFFFFFFFFu, outside);
        FillRings(*image, *rings, half, m_frontColour.rgba(), outside);
        p.setClipRegion(zone);
        paintLayers(p, zone.boundingRect(), &zoneInImage);
    } else {
        paintPicture(p, event->rect());
    }
    if (rings)
        m_shown = ShownFrame{image->constBits(), image->size(), t, std::move(*rings), marks};
    else
        m_shown.reset();
    // A smoothed figure, the first paint as it is.
    const double ms = clock.nsecsElapsed() / 1e6;
    m_paintMilliseconds = m_paintMilliseconds > 0.0 ? 0.9 * m_paintMilliseconds + 0.1 * ms : ms;
}

// Whether a widget stacked over the view covers a part of it: what the
// window's image holds there is not the view's last paint.
bool WavesView::coveredInPart() const
{
    for (const QWidget* w = this; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        const QObjectList& siblings = w->parentWidget()->children();
        const QRect area(w->parentWidget()->mapFromGlobal(mapToGlobal(QPoint(0, 0))), size());
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* over = qobject_cast<const QWidget*>(siblings.at(i));
            if (over && !over->isWindow() && over->isVisible() && over->geometry().intersects(area))
                return true;
        }
    }
    return false;
}

// Where the marks drawn over the fronts lie, and the line of motion, with a
// margin for antialiasing: the source, its label and arrow, the observer
// and its label, the line of the received wave and the Mach cone (long
// lines in short pieces, so that the zone stays narrow along them).
QRegion WavesView::marksZone() const
{
    QRegion zone;
    const QRect view = rect();
    const auto add = [&](const QRectF& r) { zone += r.normalized().adjusted(-3.0, -3.0, 3.0, 3.0).toAlignedRect() & view; };
    const auto addLine = [&](QPointF a, QPointF b) {
        const int pieces = std::clamp(int(QLineF(a, b).length() / 40.0) + 1, 1, 400);
        for (int i = 0; i < pieces; ++i)
            add(QRectF(a + (b - a) * (double(i) / pieces), a + (b - a) * (double(i + 1) / pieces)));
    };
    const auto addText = [&](QPointF baseline, const QString& text, const QFontMetricsF& metrics) {
        add(QRectF(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                   metrics.ascent() + metrics.descent()));
    };
    const double cy = height() / 2.0;
    add(QRectF(0.0, cy - 1.0, width(), 2.0));
    const QPointF source = sourceCentre();
    const QFontMetricsF metrics(LabelFont(font()));
    const double sourceDot = SourceDot * HandleScale();
    const double observerDot = ObserverDot * HandleScale();
    add(QRectF(source.x() - sourceDot - 1.0, source.y() - sourceDot - 1.0, 2.0 * sourceDot + 2.0, 2.0 * sourceDot + 2.0));
    const QString sourceText = Tr(QStringLiteral("source"));
    addText(sourceLabelAt(metrics, sourceText), sourceText, metrics);
    if (m_pattern && m_pattern->Beta != 0.0) {
        const auto [tail, tip] = arrowOf(source);
        add(QRectF(tail, tip).adjusted(-8.0, -5.0, 8.0, 5.0));
        addText(arrowLabelAt(metrics, tip), QStringLiteral("v"), metrics);
    }
    add(QRectF(m_observer.x() - observerDot - 2.0, m_observer.y() - observerDot - 2.0, 2.0 * observerDot + 4.0,
               2.0 * observerDot + 4.0));
    const QString observerText = Tr(QStringLiteral("observer"));
    addText(observerLabelAt(metrics, observerText), observerText, metrics);
    if (m_emission) {
        addLine(*m_emission, m_observer);
        add(QRectF(m_emission->x() - 4.0, m_emission->y() - 4.0, 8.0, 8.0));
    }
    if (m_machHalfAngle && m_pattern)
        for (const QLineF& line : coneLines(source, *m_machHalfAngle, m_pattern->Beta, size()))
            addLine(line.p1(), line.p2());
    return zone;
}

QPointF WavesView::sourceLabelAt(const QFontMetricsF& metrics, const QString& text) const
{
    const QPointF source = sourceCentre();
    return QPointF(source.x() - metrics.horizontalAdvance(text) / 2.0,
                   source.y() - SourceDot * HandleScale() - 4.0 - metrics.descent());
}

QPointF WavesView::observerLabelAt(const QFontMetricsF& metrics, const QString& text) const
{
    return QPointF(m_observer.x() - metrics.horizontalAdvance(text) / 2.0,
                   m_observer.y() + ObserverDot * HandleScale() + 3.0 + metrics.ascent());
}

std::pair<QPointF, QPointF> WavesView::arrowOf(QPointF source) const
{
    const double direction = m_pattern && m_pattern->Beta < 0.0 ? -1.0 : 1.0;
    const QPointF tail = source + QPointF(direction * (SourceDot * HandleScale() + 3.0), 0.0);
    return {tail, tail + QPointF(direction * ArrowLength, 0.0)};
}

QPointF WavesView::arrowLabelAt(const QFontMetricsF& metrics, QPointF tip) const
{
    const bool right = !(m_pattern && m_pattern->Beta < 0.0);
    return tip + QPointF(right ? 3.0 : -3.0 - metrics.horizontalAdvance(QStringLiteral("v")), -4.0);
}

void WavesView::paintPicture(QPainter& p, const QRect& area) const { paintLayers(p, area, nullptr); }

void WavesView::paintLayers(QPainter& p, const QRect& area, const QRegion* rowsIn) const
{
    p.fillRect(area, Qt::white);
    const QPointF source = sourceCentre();
    const double cy = height() / 2.0;

    // The line of motion.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(CircleGrey, Stroke(1.0), Qt::DashLine));
    p.drawLine(QPointF(0.0, cy), QPointF(width(), cy));

    if (m_pattern) {
        // The fronts are the bulk of every frame: drawn without
        // antialiasing, which costs the animation tick about six times as
        // much at this size (benchmark).
        p.setPen(QPen(m_frontColour, Stroke(1.0)));
        p.setBrush(Qt::NoBrush);
        QImage* image = RowImage(p, m_frontColour);
        const QTransform t = p.deviceTransform();
        const auto rings = image ? DeviceRings(*m_pattern, cy, t) : std::nullopt;
        if (rings && (rowsIn || !p.hasClipping())) {
            // Where this paint may draw: the area asked for (or the zones
            // given), within the image and within what the window repaints.
            QRegion allowed = rowsIn ? *rowsIn : QRegion(t.mapRect(QRectF(area)).toAlignedRect());
            allowed &= image->rect();
            if (!p.paintEngine()->systemClip().isEmpty())
                allowed &= p.paintEngine()->systemClip();
            FillRings(*image, *rings, 0.5 * Stroke(1.0) * t.m11(), m_frontColour.rgba(), allowed);
        } else {
            const QRectF bounds = QRectF(area).adjusted(-2.0, -2.0, 2.0, 2.0);
            for (const WaveFront& front : m_pattern->Fronts) {
                const double r = FrontRadius(*m_pattern, front);
                if (r > 0.0)
                    drawFront(p, QPointF(front.CentreX, cy), r, bounds);
            }
        }
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    if (m_machHalfAngle && m_pattern) {
        p.setPen(QPen(DarkMagenta, Stroke(2.0)));
        for (const QLineF& line : coneLines(source, *m_machHalfAngle, m_pattern->Beta, size()))
            p.drawLine(line);
    }

    // The line along which the wave the observer receives now left the source.
    if (m_emission) {
        p.setPen(QPen(DarkViolet, Stroke(1.0), Qt::DashLine));
        p.drawLine(*m_emission, m_observer);
        p.setPen(QPen(DarkViolet, Stroke(1.5)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(*m_emission, 3.0, 3.0);
    }

    const QFont labelFont = LabelFont(font());
    const QFontMetricsF metrics(labelFont);
    p.setFont(labelFont);
    // The source, its label and, when it moves, the arrow of its motion.
    p.setPen(QPen(Qt::black, Stroke(1.0)));
    p.setBrush(Crimson);
    const double sourceDot = SourceDot * HandleScale();
    p.drawEllipse(source, sourceDot, sourceDot);
    // The labels and the arrow in the screen's text colour: the source and
    // the observer keep colours of their own.
    const QString sourceText = Tr(QStringLiteral("source"));
    p.setPen(DarkOliveGreen);
    p.drawText(sourceLabelAt(metrics, sourceText), sourceText);
    if (m_pattern && m_pattern->Beta != 0.0) {
        const double direction = m_pattern->Beta > 0.0 ? 1.0 : -1.0;
        const auto [tail, tip] = arrowOf(source);
        p.setPen(QPen(DarkOliveGreen, Stroke(2.0)));
        p.drawLine(tail, tip);
        p.drawLine(tip, tip + QPointF(-direction * 7.0, -4.0));
        p.drawLine(tip, tip + QPointF(-direction * 7.0, 4.0));
        p.drawText(arrowLabelAt(metrics, tip), QStringLiteral("v"));
    }

    // The observer, standing where it was put.
    p.setPen(QPen(Navy, Stroke(2.0)));
    p.setBrush(m_observerColour);
    const double observerDot = ObserverDot * HandleScale();
    p.drawEllipse(m_observer, observerDot, observerDot);
    const QString observerText = Tr(QStringLiteral("observer"));
    p.setPen(DarkOliveGreen);
    p.drawText(observerLabelAt(metrics, observerText), observerText);
}

void WavesView::mousePressEvent(QMouseEvent* event)
{
    const QPointF d = event->position() - m_observer;
    if (event->button() == Qt::LeftButton && std::hypot(d.x(), d.y()) <= ObserverGrab * HandleScale()) {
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

bool WavesView::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Resized, shown or hidden, the window's image no longer holds the last
    // paint; shown or hidden, the animation may start or stop.
    switch (event->type()) {
    case QEvent::Resize:
        m_shown.reset();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        m_shown.reset();
        emit shownOrHidden();
        break;
    default:
        break;
    }
    return handled;
}

}  // namespace aurivel::doppler
