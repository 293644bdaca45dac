#include "spacetime/LabDiagram.h"

#include "toolkit/Colours.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/ScreenLook.h"
#include "toolkit/SelectionPoint.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace aurivel::spacetime {

using toolkit::Fixed;
using toolkit::LabelFont;
using toolkit::Stroke;
using toolkit::SelectionPoint;

namespace {

const QColor LightColour(0xE0, 0xA0, 0x00);
const QColor SignalColour(0xE6, 0x7E, 0x22);
const QColor SpanColour(0xF4, 0xF7, 0xFA);
const QColor GridColour(0xDD, 0xE3, 0xEA);
const QColor SAxisColour(0x5F, 0x9E, 0xA0);
const QColor RodColour(0x8B, 0x5A, 0x2B, 60);
constexpr double EventGrip = 6.0;  // an event handle's radius as designed

// A step of 1, 2 or 5 times a power of ten near `wanted`.
double NiceStep(double wanted)
{
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= wanted)
            return m * power;
    return 10.0 * power;
}

// Lattice clocks closer than this (pixels) are not drawn; their readings are
// labelled no closer than LabelPitch.
constexpr double LeastLatticePitch = 6.0;
constexpr double LabelPitch = 36.0;

// Device pixels of a diagram above which a step of play repaints only what
// moved (a 4K screen); below it, the whole diagram (the designed size).
constexpr double WholeRepaintPixels = 2.0e6;

// Every how many clocks of a lattice `pitch` pixels apart one shows its
// reading: 1, 2 or 5 times a power of ten.
int LabelEvery(double pitch)
{
    return pitch >= LabelPitch ? 1 : int(std::lround(NiceStep(LabelPitch / pitch)));
}

// The part of the segment a-b inside `box`, as shares `from` <= `to` of the
// way from a (Liang-Barsky); false when none of it is inside.
bool ClipSegment(QPointF a, QPointF b, const QRectF& box, double& from, double& to)
{
    from = 0.0;
    to = 1.0;
    const QPointF d = b - a;
    const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            from = std::max(from, r);
        else
            to = std::min(to, r);
    }
    return from <= to;
}

// A line reaching far beyond the widget, drawn only where it can be seen:
// a dashed pen's pattern is shifted to where the cut begins, so the dashes
// stand where the whole line would put them (dashing every one of them off
// screen costs most of a step of play).
void DrawLongLine(QPainter& painter, QPointF a, QPointF b, const QRectF& seen)
{
    double from = 0.0, to = 1.0;
    if (!ClipSegment(a, b, seen.adjusted(-8.0, -8.0, 8.0, 8.0), from, to))
        return;
    const QPointF start = a + (b - a) * from;
    const QPointF end = a + (b - a) * to;
    const QPen pen = painter.pen();
    if (pen.style() == Qt::SolidLine || from == 0.0) {
        painter.drawLine(start, end);
        return;
    }
    QPen shifted = pen;
    const double unit = pen.widthF() > 1.0 ? pen.widthF() : 1.0;
    shifted.setDashOffset(pen.dashOffset() + QLineF(a, start).length() / unit);
    painter.setPen(shifted);
    painter.drawLine(start, end);
    painter.setPen(pen);
}

QColor BodyColour(const Body& body)
{
    const QColor c(QString::fromStdString(body.Colour));
    return c.isValid() ? c : QColor(colours::DarkBlue);
}

}  // namespace

LabDiagram::LabDiagram(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    // The kept picture of the scene is drawn anew in the other profile.
    connect(&toolkit::DisplayProfile::instance(), &toolkit::DisplayProfile::changed, this, [this] {
        m_layer = QPixmap();
        update();
    });
}

void LabDiagram::setScene(const Scene* scene, bool eventsOnly)
{
    m_scene = scene;
    if (!eventsOnly)
        ++m_generation;
    m_inView = scene ? SceneInFrame(*scene, m_frame) : Scene{};
    if (scene && int(scene->Events.size()) != int(m_handles.size()))
        rebuildHandles();
    if (m_fitted)
        fitSpan();
    placeHandles();
    update();
}

void LabDiagram::setView(const Frame& frame, double now, const QString& frameName)
{
    // The scene in the frame is solved again only for a new frame (setScene
    // solves it for a new scene).
    const bool newFrame = frame.Rapidity != m_frame.Rapidity || !SameEvent(frame.Origin, m_frame.Origin);
    if (!newFrame && frameName == m_frameName) {
        // Only the now moved (a step of play): the kept picture stands, and
        // on a large diagram only where the now was and where it is now is
        // painted again. A small one is repainted whole: copying it costs
        // less than working out what moved.
        const QSizeF device = QSizeF(size()) * devicePixelRatioF();
        if (now != m_now && device.width() * device.height() < WholeRepaintPixels) {
            m_now = now;
            update();
        } else if (now != m_now) {
            const QRegion before = regionKey() == m_nowRegionKey ? m_nowRegion : nowRegion();
            m_now = now;
            m_nowRegion = nowRegion();
            m_nowRegionKey = regionKey();
            update(before | m_nowRegion);
        }
        return;
    }
    m_frame = frame;
    m_now = now;
    m_frameName = frameName;
    if (m_scene && newFrame)
        m_inView = SceneInFrame(*m_scene, m_frame);
    if (m_fitted)
        fitSpan();
    placeHandles();
    update();
}

void LabDiagram::setToggles(const Toggles& toggles)
{
    if (toggles == m_toggles)
        return;
    m_toggles = toggles;
    update();
}

void LabDiagram::setSelection(int body, const QList<int>& events)
{
    // Compared element by element: Qt's own comparison hands memcmp the
    // null data of an empty list, which is undefined.
    if (body == m_selectedBody && std::ranges::equal(events, m_selectedEvents))
        return;
    m_selectedBody = body;
    m_selectedEvents = events;
    placeHandles();  // the selected events' handles are hot
    update();
}

LabDiagram::RegionKey LabDiagram::regionKey() const
{
    return RegionKey{m_now,     m_frame.Rapidity, m_frame.Origin.Ct, m_frame.Origin.X,      m_centreT,
                     m_centreX, m_scale,          size(),            m_generation,          m_selectedBody,
                     m_toggles.Simultaneity,      m_toggles.Sees};
}

QRegion LabDiagram::nowRegion() const
{
    if (!m_scene)
        return QRegion(rect());
    const QFontMetricsF metrics(font());
    // The readings above the line (baseline 6 up) and below it (baseline 16
    // down), the markers, and a pixel or two of antialiasing.
    const double y = toPixel({m_now, 0.0}).y();
    const double top = y - 6.0 - metrics.ascent() - 3.0;
    const double bottom = y + 16.0 + metrics.descent() + 3.0;
    QRegion region(QRectF(0.0, top, width(), bottom - top).toAlignedRect() & rect());
    if (m_selectedBody < 0 || m_selectedBody >= int(m_scene->Bodies.size())
        || !(m_toggles.Simultaneity || m_toggles.Sees))
        return region;
    const std::optional<BodyNow> now = BodyAt(m_scene->Bodies[std::size_t(m_selectedBody)], m_frame, m_now);
    if (!now)
        return region;
    // A line as a chain of small boxes along its part inside the diagram.
    const QRectF inside = QRectF(rect()).adjusted(-4.0, -4.0, 4.0, 4.0);
    const auto addLine = [&](QPointF a, QPointF b) {
        double from = 0.0, to = 1.0;
        if (!ClipSegment(a, b, inside, from, to))
            return;
        const QPointF d = b - a;
        const QPointF start = a + d * from;
        const QPointF end = a + d * to;
        const int pieces = std::clamp(int(std::ceil(QLineF(start, end).length() / 64.0)), 1, 256);
        for (int k = 0; k < pieces; ++k) {
            const QPointF u = start + (end - start) * (double(k) / pieces);
            const QPointF v = start + (end - start) * (double(k + 1) / pieces);
            region += QRectF(u, v).normalized().adjusted(-3.0, -3.0, 3.0, 3.0).toAlignedRect() & rect();
        }
    };
    if (m_toggles.Simultaneity) {
        const SpacetimeEvent low = fromPixel(QPointF(0.0, height()));
        const SpacetimeEvent high = fromPixel(QPointF(width(), 0.0));
        const double reach = std::max(high.Ct - low.Ct, high.X - low.X) * 2.0 + std::abs(m_centreT) + std::abs(m_centreX);
        const double slope = std::tanh(now->Rapidity);
        addLine(toPixel({now->At.Ct - slope * reach, now->At.X - reach}),
                toPixel({now->At.Ct + slope * reach, now->At.X + reach}));
    }
    if (!m_toggles.Sees)
        return region;
    // Each line of sight, its end's circle and reading.
    const QPointF from = toPixel(now->At);
    for (const SeenClock& seen : WhatBodySees(*m_scene, m_selectedBody, now->ProperTime)) {
        const QPointF to = toPixel(ToFrame(m_frame, seen.At));
        addLine(from, to);
        const QString reading = Fixed(seen.ProperTime, 6, 2);
        region += QRectF(to.x() - 6.0, to.y() - 6.0, 12.0, 12.0).toAlignedRect() & rect();
        region += QRectF(to.x() + 4.0, to.y() + 14.0 - metrics.ascent() - 2.0, metrics.horizontalAdvance(reading) + 6.0,
                         metrics.height() + 4.0)
                      .toAlignedRect()
                  & rect();
    }
    return region;
}

QPointF LabDiagram::toPixel(const SpacetimeEvent& e) const
{
    return QPointF(width() / 2.0 + (e.X - m_centreX) * m_scale, height() / 2.0 - (e.Ct - m_centreT) * m_scale);
}

SpacetimeEvent LabDiagram::fromPixel(QPointF p) const
{
    return SpacetimeEvent{m_centreT - (p.y() - height() / 2.0) / m_scale, m_centreX + (p.x() - width() / 2.0) / m_scale};
}

SelectionPoint* LabDiagram::eventHandle(int index) const
{
    return index >= 0 && index < int(m_handles.size()) ? m_handles[std::size_t(index)] : nullptr;
}

void LabDiagram::fitSpan()
{
    if (!m_scene || width() <= 0 || height() <= 0)
        return;
    // What the scene holds: its worldlines' ends, its rods over the span's
    // times, its events and signals. In a frame moving fast against S the
    // span's corners lie far out along the light lines where nothing is;
    // a scene of events alone is framed by the whole span.
    const Span& s = m_scene->Area;
    std::vector<SpacetimeEvent> points;
    for (const Body& body : m_inView.Bodies)
        for (const BodyLeg& leg : body.Legs) {
            points.push_back(leg.Path.Start);
            points.push_back(EndEvent(leg.Path));
        }
    for (const Rod& rod : m_scene->Rods) {
        const double beta = std::tanh(rod.Rapidity);
        const SpacetimeEvent far = RodFarEndStart(rod);
        for (const double t : {s.TMin, s.TMax})
            for (const SpacetimeEvent& end : {rod.Start, far})
                points.push_back(ToFrame(m_frame, SpacetimeEvent{t, end.X + beta * (t - end.Ct)}));
    }
    if (points.empty())
        for (const SpacetimeEvent& corner : {SpacetimeEvent{s.TMin, s.XMin}, SpacetimeEvent{s.TMin, s.XMax},
                                             SpacetimeEvent{s.TMax, s.XMin}, SpacetimeEvent{s.TMax, s.XMax}})
            points.push_back(ToFrame(m_frame, corner));
    for (const EventDescription& e : m_inView.Events)
        points.push_back(e.At);
    for (const Signal& signal : m_inView.Signals)
        for (const SignalPiece& piece : signal.Pieces) {
            points.push_back(piece.From);
            points.push_back(piece.To);
        }
    double tMin = 1e300, tMax = -1e300, xMin = 1e300, xMax = -1e300;
    for (const SpacetimeEvent& v : points) {
        if (!std::isfinite(v.Ct) || !std::isfinite(v.X))
            continue;
        tMin = std::min(tMin, v.Ct);
        tMax = std::max(tMax, v.Ct);
        xMin = std::min(xMin, v.X);
        xMax = std::max(xMax, v.X);
    }
    if (!(tMin <= tMax && xMin <= xMax))
        return;
    // A scene of one point still gets a unit around it.
    const double least = 1.0;
    if (tMax - tMin < least) {
        tMin -= least / 2.0;
        tMax += least / 2.0;
    }
    if (xMax - xMin < least) {
        xMin -= least / 2.0;
        xMax += least / 2.0;
    }
    m_centreT = (tMin + tMax) / 2.0;
    m_centreX = (xMin + xMax) / 2.0;
    m_scale = std::min((width() - 40.0) / (xMax - xMin), (height() - 40.0) / (tMax - tMin));
    m_scale = std::max(m_scale, 1e-6);
}

void LabDiagram::zoomBy(double factor)
{
    m_scale = std::clamp(m_scale * factor, 1e-3, 1e6);
    m_fitted = false;
    placeHandles();
    update();
    emit viewMoved();
}

void LabDiagram::rebuildHandles()
{
    for (SelectionPoint* h : m_handles)
        delete h;
    m_handles.clear();
    if (!m_scene)
        return;
    for (std::size_t i = 0; i < m_scene->Events.size(); ++i) {
        auto* handle = new SelectionPoint(this);
        handle->setObjectName(QStringLiteral("eventHandle%1").arg(i));
        handle->setAccessibleName(QStringLiteral("Event ") + QString::fromStdString(m_scene->Events[i].Label));
        handle->setGripSize(EventGrip);
        handle->setFocusPolicy(Qt::StrongFocus);
        handle->setCursor(Qt::PointingHandCursor);
        const int index = int(i);
        connect(handle, &SelectionPoint::arrowKey, this,
                [this, index](QObject*, int right, int up, bool coarse) { emit eventKeyStep(index, right, up, coarse); });
        handle->installEventFilter(this);
        handle->show();
        m_handles.push_back(handle);
    }
}

void LabDiagram::placeHandles()
{
    for (std::size_t i = 0; i < m_handles.size() && i < m_inView.Events.size(); ++i) {
        const QPointF p = toPixel(m_inView.Events[i].At);
        m_handles[i]->setPosition(QPointF(std::clamp(p.x(), -1e5, 1e5), std::clamp(p.y(), -1e5, 1e5)));
        m_handles[i]->setHot(m_selectedEvents.contains(int(i)));
    }
}

void LabDiagram::resizeEvent(QResizeEvent*)
{
    if (m_fitted)
        fitSpan();
    placeHandles();
}

void LabDiagram::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_held = -1;
    for (int i = int(m_handles.size()) - 1; i >= 0; --i)
        if (m_handles[std::size_t(i)]->grabs(event->position())) {
            m_held = i;
            break;
        }
    if (m_held >= 0) {
        m_handles[std::size_t(m_held)]->setFocus(Qt::MouseFocusReason);
        emit eventPicked(m_held);
    } else {
        m_panning = true;
        m_panFrom = event->position();
        setFocus(Qt::MouseFocusReason);
    }
    event->accept();
}

void LabDiagram::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p(std::clamp(event->position().x(), 0.0, double(width())),
                    std::clamp(event->position().y(), 0.0, double(height())));
    if (m_held >= 0) {
        emit eventDragged(m_held, fromPixel(p));
    } else if (m_panning) {
        const QPointF d = event->position() - m_panFrom;
        m_panFrom = event->position();
        m_centreX -= d.x() / m_scale;
        m_centreT += d.y() / m_scale;
        m_fitted = false;
        placeHandles();
        update();
        emit viewMoved();
    }
    event->accept();
}

void LabDiagram::mouseReleaseEvent(QMouseEvent* event)
{
    m_held = -1;
    m_panning = false;
    event->accept();
}

void LabDiagram::wheelEvent(QWheelEvent* event)
{
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0.0)
        zoomBy(std::pow(1.2, steps));
    event->accept();
}

void LabDiagram::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomBy(1.2);
        break;
    case Qt::Key_Minus:
        zoomBy(1.0 / 1.2);
        break;
    case Qt::Key_0:
        m_fitted = true;
        fitSpan();
        placeHandles();
        update();
        emit viewMoved();
        break;
    case Qt::Key_Space:
        emit playKey();
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        emit timeKey(event->key() == Qt::Key_End);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool LabDiagram::eventFilter(QObject* watched, QEvent* event)
{
    // A handle reached with Tab selects its event, as a press on it does.
    if (event->type() == QEvent::FocusIn)
        for (std::size_t i = 0; i < m_handles.size(); ++i)
            if (m_handles[i] == watched)
                emit eventPicked(int(i));
    return QWidget::eventFilter(watched, event);
}

void LabDiagram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_scene)
        paintScene(painter);  // the kept picture, or the layer drawn on white
    else
        painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0xB4, 0xB4, 0xB4), Stroke(1.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LabDiagram::paintLayer(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const SpacetimeEvent low = fromPixel(QPointF(0.0, height()));
    const SpacetimeEvent high = fromPixel(QPointF(width(), 0.0));
    const double reach = std::max(high.Ct - low.Ct, high.X - low.X) * 2.0 + std::abs(m_centreT) + std::abs(m_centreX);

    // The span of S, a parallelogram in another frame; everything of the
    // scene is drawn inside it.
    const Span& s = m_scene->Area;
    QPolygonF span;
    for (const SpacetimeEvent& corner : {SpacetimeEvent{s.TMin, s.XMin}, SpacetimeEvent{s.TMin, s.XMax},
                                         SpacetimeEvent{s.TMax, s.XMax}, SpacetimeEvent{s.TMax, s.XMin}})
        span << toPixel(ToFrame(m_frame, corner));
    painter.setPen(Qt::NoPen);
    painter.setBrush(SpanColour);
    painter.drawPolygon(span);

    // The viewing frame's grid and axes.
    const double step = NiceStep(60.0 / m_scale);
    painter.setPen(QPen(GridColour, Stroke(1.0)));
    for (double x = std::ceil(low.X / step) * step; x <= high.X; x += step)
        painter.drawLine(toPixel({low.Ct, x}), toPixel({high.Ct, x}));
    for (double t = std::ceil(low.Ct / step) * step; t <= high.Ct; t += step)
        painter.drawLine(toPixel({t, low.X}), toPixel({t, high.X}));
    painter.setPen(QPen(colours::Navy, Stroke(1.5)));
    painter.drawLine(toPixel({low.Ct, 0.0}), toPixel({high.Ct, 0.0}));
    painter.drawLine(toPixel({0.0, low.X}), toPixel({0.0, high.X}));
    QFont axisFont = LabelFont(font());
    axisFont.setBold(true);
    axisFont.setItalic(true);
    painter.setFont(axisFont);
    const QString prime = m_frameName == QLatin1String("S") ? QString() : QStringLiteral("′");
    // Left of the axis: the now line reaches the top of the span, and the
    // readings of the bodies there stand right of their markers.
    const QString ctLabel = QStringLiteral("ct") + prime;
    painter.drawText(toPixel({high.Ct, 0.0}) + QPointF(-6.0 - painter.fontMetrics().horizontalAdvance(ctLabel), 16.0),
                     ctLabel);
    painter.drawText(toPixel({0.0, high.X}) + QPointF(-24.0, -6.0), QStringLiteral("x") + prime);
    painter.setFont(font());
    for (double x = std::ceil(low.X / step) * step; x <= high.X; x += step)
        if (std::abs(x) > step / 2.0)
            painter.drawText(toPixel({0.0, x}) + QPointF(2.0, 14.0), Fixed(x, 6, step < 1.0 ? 1 : 0));
    for (double t = std::ceil(low.Ct / step) * step; t <= high.Ct; t += step)
        if (std::abs(t) > step / 2.0)
            painter.drawText(toPixel({t, 0.0}) + QPointF(4.0, -2.0), Fixed(t, 6, step < 1.0 ? 1 : 0));

    // Light lines through the origin.
    painter.setPen(QPen(LightColour, Stroke(1.0), Qt::DashLine));
    DrawLongLine(painter, toPixel({-reach, -reach}), toPixel({reach, reach}), rect());
    DrawLongLine(painter, toPixel({-reach, reach}), toPixel({reach, -reach}), rect());

    // S's axes, tilted, when viewing from another frame.
    if (m_frame.Rapidity != 0.0 || m_frame.Origin.Ct != 0.0 || m_frame.Origin.X != 0.0) {
        painter.setPen(QPen(SAxisColour, Stroke(1.5), Qt::DashDotLine));
        const QPointF t0 = toPixel(ToFrame(m_frame, {-reach, 0.0}));
        const QPointF t1 = toPixel(ToFrame(m_frame, {reach, 0.0}));
        const QPointF x0 = toPixel(ToFrame(m_frame, {0.0, -reach}));
        const QPointF x1 = toPixel(ToFrame(m_frame, {0.0, reach}));
        DrawLongLine(painter, t0, t1, rect());
        DrawLongLine(painter, x0, x1, rect());
        painter.setFont(axisFont);
        painter.setPen(SAxisColour);
        const SpacetimeEvent tTip = ToFrame(m_frame, {s.TMax, 0.0});
        const SpacetimeEvent xTip = ToFrame(m_frame, {0.0, s.XMax});
        painter.drawText(toPixel(tTip) + QPointF(6.0, 0.0), QStringLiteral("ct (S)"));
        painter.drawText(toPixel(xTip) + QPointF(-30.0, -8.0), QStringLiteral("x (S)"));
        painter.setFont(font());
    }

    QPainterPath clip;
    clip.addPolygon(span);
    painter.save();
    painter.setClipPath(clip);

    // Rods: the strip between the worldlines of their two ends.
    for (const Rod& rod : m_inView.Rods) {
        const double beta = std::tanh(rod.Rapidity);
        const SpacetimeEvent far = RodFarEndStart(rod);
        const auto at = [beta](const SpacetimeEvent& e, double t) { return SpacetimeEvent{t, e.X + beta * (t - e.Ct)}; };
        QPolygonF strip;
        strip << toPixel(at(rod.Start, low.Ct - reach)) << toPixel(at(far, low.Ct - reach))
              << toPixel(at(far, high.Ct + reach)) << toPixel(at(rod.Start, high.Ct + reach));
        painter.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), Stroke(1.0)));
        painter.setBrush(RodColour);
        painter.drawPolygon(strip);
    }

    // Light signals and where bodies receive them.
    painter.setPen(QPen(SignalColour, Stroke(1.2)));
    for (const Signal& signal : m_inView.Signals)
        for (const SignalPiece& piece : signal.Pieces)
            painter.drawLine(toPixel(piece.From), toPixel(piece.To));
    painter.setBrush(SignalColour);
    painter.setPen(QPen(Qt::white, Stroke(1.0)));
    for (const Reception& r : m_inView.Receptions)
        painter.drawEllipse(toPixel(r.At), 3.0, 3.0);

    // Worldlines, drawn from their closed forms at enough proper times.
    for (std::size_t b = 0; b < m_inView.Bodies.size(); ++b) {
        const Body& body = m_inView.Bodies[b];
        const QColor colour = BodyColour(body);
        painter.setPen(QPen(colour, int(b) == m_selectedBody ? 3.0 : 2.0));
        painter.setBrush(Qt::NoBrush);
        for (const BodyLeg& leg : body.Legs) {
            const int n = leg.Path.Acceleration == 0.0 ? 1 : 64;
            QPolygonF line;
            for (int k = 0; k <= n; ++k)
                line << toPixel(EventAtProperTime(leg.Path, leg.Path.ProperDuration * k / n));
            painter.drawPolyline(line);
        }
        if (m_toggles.Ticks) {
            painter.setBrush(colour);
            painter.setPen(Qt::NoPen);
            for (const ClockTick& tick : ClockTicks(m_scene->Bodies[b]))
                painter.drawEllipse(toPixel(ToFrame(m_frame, tick.At)), 2.5, 2.5);
        }
    }
    painter.restore();
}

void LabDiagram::paintScene(QPainter& painter)
{
    // What a drag of an event leaves as it was (span, grid, axes, worldlines,
    // rods, signals) is kept as a picture while frame, zoom and scene stay;
    // on a device other than the screen (an SVG file) it is drawn as lines.
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (raster) {
        const qreal ratio = devicePixelRatioF();
        const LayerKey key{m_frame.Rapidity, m_frame.Origin.Ct, m_frame.Origin.X, m_centreT, m_centreX, m_scale,
                           size(), ratio, m_generation, m_toggles.Ticks, m_selectedBody};
        if (!(key == m_layerKey) || m_layer.isNull()) {
            m_layer = QPixmap(size() * ratio);
            m_layer.setDevicePixelRatio(ratio);
            m_layer.fill(Qt::white);
            QPainter layer(&m_layer);
            layer.setFont(font());
            paintLayer(layer);
            m_layerKey = key;
        }
        painter.drawPixmap(0, 0, m_layer);
    } else {
        painter.fillRect(rect(), Qt::white);
        paintLayer(painter);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const SpacetimeEvent low = fromPixel(QPointF(0.0, height()));
    const SpacetimeEvent high = fromPixel(QPointF(width(), 0.0));
    const double reach = std::max(high.Ct - low.Ct, high.X - low.X) * 2.0 + std::abs(m_centreT) + std::abs(m_centreX);

    // Light cones of the selected events.
    if (m_toggles.LightCones) {
        painter.setPen(QPen(LightColour, Stroke(1.5), Qt::DashLine));
        for (int i : m_selectedEvents) {
            if (i < 0 || i >= int(m_inView.Events.size()))
                continue;
            const SpacetimeEvent e = m_inView.Events[std::size_t(i)].At;
            DrawLongLine(painter, toPixel({e.Ct - reach, e.X - reach}), toPixel({e.Ct + reach, e.X + reach}), rect());
            DrawLongLine(painter, toPixel({e.Ct - reach, e.X + reach}), toPixel({e.Ct + reach, e.X - reach}), rect());
        }
    }

    // The selected body now: its line of simultaneity and what it sees.
    if (m_selectedBody >= 0 && m_selectedBody < int(m_scene->Bodies.size())) {
        const Body& body = m_scene->Bodies[std::size_t(m_selectedBody)];
        if (const std::optional<BodyNow> now = BodyAt(body, m_frame, m_now)) {
            const SpacetimeEvent inS = FromFrame(m_frame, now->At);
            if (m_toggles.Simultaneity) {
                const double slope = std::tanh(now->Rapidity);
                painter.setPen(QPen(BodyColour(body), Stroke(1.2), Qt::DashLine));
                DrawLongLine(painter, toPixel({now->At.Ct - slope * reach, now->At.X - reach}),
                             toPixel({now->At.Ct + slope * reach, now->At.X + reach}), rect());
            }
            if (m_toggles.Sees) {
                painter.setPen(QPen(colours::DarkMagenta, Stroke(1.2), Qt::DotLine));
                for (const SeenClock& seen : WhatBodySees(*m_scene, m_selectedBody, now->ProperTime)) {
                    const QPointF p = toPixel(ToFrame(m_frame, seen.At));
                    painter.drawLine(toPixel(now->At), p);
                    painter.drawEllipse(p, 4.0, 4.0);
                    painter.drawText(p + QPointF(6.0, 14.0), Fixed(seen.ProperTime, 6, 2));
                }
            }
            (void)inS;
        }
    }

    // The now line, each body's place on it and its clock reading. Every
    // other body's reading goes below the line: bodies that meet keep both
    // readings legible.
    painter.setPen(QPen(colours::DarkOliveGreen, Stroke(1.0)));
    painter.drawLine(toPixel({m_now, low.X}), toPixel({m_now, high.X}));
    const QFontMetricsF metrics(painter.font());
    struct Placed {
        std::size_t Index;
        QPointF At;
        QString Reading;
        QRectF Box;  // of the reading
    };
    std::vector<Placed> placed;
    for (std::size_t b = 0; b < m_scene->Bodies.size(); ++b)
        if (const std::optional<BodyNow> now = BodyAt(m_scene->Bodies[b], m_frame, m_now)) {
            const QPointF p = toPixel(now->At);
            const QString reading = Fixed(now->ProperTime, 6, 2);
            const QPointF baseline = p + QPointF(6.0, b % 2 == 0 ? -6.0 : 16.0);
            placed.push_back({b, p, reading,
                              QRectF(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(reading),
                                     metrics.height())});
        }
    if (m_toggles.Lattice) {
        const Frame lattice = latticeFrame();
        const double pitch = m_scale / std::cosh(lattice.Rapidity - m_frame.Rapidity);
        if (pitch >= LeastLatticePitch) {
            const int every = LabelEvery(pitch);
            painter.setPen(QPen(SAxisColour, Stroke(1.0)));
            painter.setBrush(Qt::NoBrush);
            for (const LatticeClock& clock : ClockLattice(lattice, m_frame, m_now, low.X, high.X)) {
                const QPointF p = toPixel({m_now, clock.X});
                painter.drawRect(QRectF(p.x() - 3.0, p.y() - 3.0, 6.0, 6.0));
                if (clock.Index % every != 0)
                    continue;
                // A body's own reading goes before a lattice clock's.
                const QString reading = Fixed(clock.Reading, 6, 2);
                const double w = metrics.horizontalAdvance(reading);
                const QRectF box(p.x() - w / 2.0, p.y() + 16.0 - metrics.ascent(), w, metrics.height());
                if (std::none_of(placed.begin(), placed.end(),
                                 [&](const Placed& body) { return body.Box.adjusted(-3.0, 0.0, 3.0, 0.0).intersects(box); }))
                    painter.drawText(QPointF(box.left(), p.y() + 16.0), reading);
            }
        }
    }
    for (const Placed& body : placed) {
        const QColor colour = BodyColour(m_scene->Bodies[body.Index]);
        painter.setPen(QPen(Qt::white, Stroke(1.0)));
        painter.setBrush(colour);
        painter.drawEllipse(body.At, 4.5, 4.5);
        // On a veil of white: the now line may run along a tick label of
        // the ct axis.
        painter.fillRect(body.Box.adjusted(-1.0, 0.0, 1.0, 0.0), QColor(255, 255, 255, 210));
        painter.setPen(colour);
        painter.drawText(body.Box.bottomLeft() - QPointF(0.0, metrics.descent()), body.Reading);
    }

    // Event labels beside their handles.
    QFont labelFont = LabelFont(font());
    labelFont.setBold(true);
    painter.setFont(labelFont);
    painter.setPen(colours::DarkMagenta);
    // Drawn larger, the handles reach further: the labels stand off by what
    // a handle's radius grew.
    const double handleGrown = EventGrip * (toolkit::HandleScale() - 1.0);
    for (const EventDescription& e : m_inView.Events)
        painter.drawText(toPixel(e.At) + QPointF(8.0 + handleGrown, -8.0 - handleGrown),
                         QString::fromStdString(e.Label));
}

LabSpaceStrip::LabSpaceStrip(LabDiagram* diagram, QWidget* parent) : QWidget(parent), m_diagram(diagram)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabSpaceStrip::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void LabSpaceStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(0xB4, 0xB4, 0xB4), Stroke(1.0)));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    m_marks.clear();
    const Scene* scene = m_diagram->scene();
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(colours::DarkOliveGreen);
    painter.drawText(QRectF(6.0, 2.0, width() - 12.0, 16.0), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    painter.setFont(font());
    if (!scene)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const Frame& view = m_diagram->frame();
    const double T = m_diagram->now();
    const double axisY = height() - 16.0;
    const auto xAt = [this](double x) { return m_diagram->toPixel(SpacetimeEvent{0.0, x}).x(); };
    painter.setPen(QPen(colours::Navy, Stroke(1.0)));
    painter.drawLine(QPointF(0.0, axisY), QPointF(width(), axisY));

    // Rods: bars of their length in this frame.
    for (const Rod& rod : scene->Rods) {
        const RodNow now = RodAt(rod, view, T);
        const QRectF bar(QPointF(xAt(now.XMinus), axisY - 10.0), QPointF(xAt(now.XPlus), axisY - 2.0));
        painter.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), Stroke(1.0)));
        painter.setBrush(RodColour);
        painter.drawRect(bar);
        m_marks.append(Mark{QString::fromStdString(rod.Label), bar.left(), bar.width(),
                            Fixed(now.XPlus - now.XMinus, 6, 2)});
    }
    // The lattice of clocks, at rest in S or in the viewing frame.
    const Frame lattice = m_diagram->latticeFrame();
    const double pitch = m_diagram->pixelsPerUnit() / std::cosh(lattice.Rapidity - view.Rapidity);
    if (m_diagram->toggles().Lattice && pitch >= LeastLatticePitch) {
        const SpacetimeEvent left = m_diagram->fromPixel(QPointF(0.0, 0.0));
        const SpacetimeEvent right = m_diagram->fromPixel(QPointF(width(), 0.0));
        const int every = LabelEvery(pitch);
        painter.setPen(QPen(SAxisColour, Stroke(1.0)));
        painter.setBrush(Qt::NoBrush);
        for (const LatticeClock& clock : ClockLattice(lattice, view, T, left.X, right.X)) {
            const double x = xAt(clock.X);
            painter.drawRect(QRectF(x - 3.0, axisY - 3.0, 6.0, 6.0));
            const QString reading = clock.Index % every == 0 ? Fixed(clock.Reading, 6, 2) : QString();
            if (!reading.isEmpty())
                painter.drawText(QPointF(x - painter.fontMetrics().horizontalAdvance(reading) / 2.0, axisY + 13.0),
                                 reading);
            m_marks.append(Mark{QStringLiteral("clock %1").arg(clock.Index), x, 0.0, reading});
        }
    }
    // Light signals: dots.
    painter.setPen(Qt::NoPen);
    painter.setBrush(SignalColour);
    for (const Signal& signal : scene->Signals)
        if (const std::optional<SpacetimeEvent> at = SignalAt(signal, view, T))
            painter.drawEllipse(QPointF(xAt(at->X), axisY), 2.5, 2.5);
    // Bodies: markers with their clocks.
    for (std::size_t b = 0; b < scene->Bodies.size(); ++b) {
        const Body& body = scene->Bodies[b];
        const std::optional<BodyNow> now = BodyAt(body, view, T);
        if (!now)
            continue;
        const double x = xAt(now->At.X);
        painter.setPen(QPen(Qt::white, Stroke(1.0)));
        painter.setBrush(BodyColour(body));
        painter.drawEllipse(QPointF(x, axisY - 6.0), 5.0, 5.0);
        const QString reading = Fixed(now->ProperTime, 6, 2);
        painter.setPen(BodyColour(body));
        // Every other body's reading to the left of its marker: bodies that
        // meet keep both readings legible, as on the diagram.
        const double width = painter.fontMetrics().horizontalAdvance(reading);
        painter.drawText(QPointF(b % 2 == 0 ? x + 7.0 : x - 7.0 - width, axisY - 10.0), reading);
        m_marks.append(Mark{QString::fromStdString(body.Label), x, 0.0, reading});
    }
}

}  // namespace aurivel::spacetime
