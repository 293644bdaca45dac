#include "doppler/WavesView.h"

#include "toolkit/Colours.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/Translation.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace aurivel::doppler {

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
    p.setPen(QPen(CircleGrey, Stroke(1.0), Qt::DashLine));
    p.drawLine(QPointF(0.0, cy), QPointF(width(), cy));

    if (m_pattern) {
        // The fronts are the bulk of every frame: drawn without
        // antialiasing, which costs the animation tick about six times as
        // much at this size (benchmark).
        p.setPen(QPen(m_frontColour, Stroke(1.0)));
        p.setBrush(Qt::NoBrush);
        const QRectF bounds = QRectF(area).adjusted(-2.0, -2.0, 2.0, 2.0);
        for (const WaveFront& front : m_pattern->Fronts) {
            const double r = FrontRadius(*m_pattern, front);
            if (r > 0.0)
                drawFront(p, QPointF(front.CentreX, cy), r, bounds);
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
    p.drawText(QPointF(source.x() - metrics.horizontalAdvance(sourceText) / 2.0, source.y() - sourceDot - 4.0 - metrics.descent()),
               sourceText);
    if (m_pattern && m_pattern->Beta != 0.0) {
        const double direction = m_pattern->Beta > 0.0 ? 1.0 : -1.0;
        const QPointF tail = source + QPointF(direction * (sourceDot + 3.0), 0.0);
        const QPointF tip = tail + QPointF(direction * ArrowLength, 0.0);
        p.setPen(QPen(DarkOliveGreen, Stroke(2.0)));
        p.drawLine(tail, tip);
        p.drawLine(tip, tip + QPointF(-direction * 7.0, -4.0));
        p.drawLine(tip, tip + QPointF(-direction * 7.0, 4.0));
        p.drawText(tip + QPointF(direction > 0.0 ? 3.0 : -3.0 - metrics.horizontalAdvance(QStringLiteral("v")),
                                 -4.0),
                   QStringLiteral("v"));
    }

    // The observer, standing where it was put.
    p.setPen(QPen(Navy, Stroke(2.0)));
    p.setBrush(m_observerColour);
    const double observerDot = ObserverDot * HandleScale();
    p.drawEllipse(m_observer, observerDot, observerDot);
    const QString observerText = Tr(QStringLiteral("observer"));
    p.setPen(DarkOliveGreen);
    p.drawText(QPointF(m_observer.x() - metrics.horizontalAdvance(observerText) / 2.0,
                       m_observer.y() + observerDot + 3.0 + metrics.ascent()),
               observerText);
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
