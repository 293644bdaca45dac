/*
 * Draws a handle on a plot: a circle centred on (m_x, m_y) in the plot's pixels, inside a small
 * widget that relayout() keeps around it. Mouse events pass through to the plot, which asks
 * grabs() whether the pointer is on the handle. When the point has focus, arrow keys move it.
 * setPosition() moves the widget and any attached label, and display profile changes resize and
 * repaint it.
 */
#include "toolkit/SelectionPoint.h"

#include "toolkit/DisplayProfile.h"
#include "toolkit/PlotLabel.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace aurivel::toolkit {

namespace {
const QColor OutlineColour(0x10, 0x72, 0xC5);
constexpr int RingGap = 3;  // between the grip and the focus ring
}

SelectionPoint::SelectionPoint(QWidget* parent) : QWidget(parent)
{
    // The plot does the pointer handling for all its points.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the circle is painted; the plot beneath shows around it.
    setAttribute(Qt::WA_NoSystemBackground);
    relayout();
    connect(&DisplayProfile::instance(), &DisplayProfile::changed, this, [this] {
        relayout();
        update();
    });
}

void SelectionPoint::setPosition(float x, float y)
{
    if (x == m_x && y == m_y)
        return;
    m_x = x;
    m_y = y;
    relayout();
    if (m_label)
        m_label->setPosition(m_x, m_y);
}

void SelectionPoint::setGripSize(double radius)
{
    m_gripSize = radius;
    relayout();
    update();
}

// The radius on screen: the set radius times the display's handle scale.
double SelectionPoint::shownGripSize() const { return m_gripSize * HandleScale(); }

bool SelectionPoint::grabs(QPointF pointer) const
{
    const double dx = pointer.x() - double(m_x);
    const double dy = pointer.y() - double(m_y);
    const double reach = shownGripSize();
    // The test uses a square of side twice the shown radius around the centre, not the circle. A
    // second box, m_grabBox, reaches right and down from the centre.
    if (std::fabs(dx) <= reach && std::fabs(dy) <= reach)
        return true;
    return dx >= 0.0 && dy >= 0.0 && dx < m_grabBox.width() && dy < m_grabBox.height();
}

void SelectionPoint::setHot(bool hot)
{
    if (hot == m_hot)
        return;
    m_hot = hot;
    update();
}

void SelectionPoint::attachLabel(PlotLabel* label)
{
    m_label = label;
    if (m_label)
        m_label->setPosition(m_x, m_y);
}

void SelectionPoint::setKeyStep(double pixels)
{
    m_keyStep = pixels;
    // A positive step makes the point a Tab stop; zero or less takes its focus away.
    setFocusPolicy(pixels > 0.0 ? Qt::TabFocus : Qt::NoFocus);
}

void SelectionPoint::keyPressEvent(QKeyEvent* event)
{
    double dx = 0.0;
    double dy = 0.0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1.0; break;
    case Qt::Key_Right: dx = 1.0; break;
    case Qt::Key_Up: dy = -1.0; break;
    case Qt::Key_Down: dy = 1.0; break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (!isEnabled()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A zero, negative or NaN step moves nothing here. The key goes out through arrowKey, with y
    // turned up: Up gives dy -1 and sends +1.
    if (!(m_keyStep > 0.0)) {
        emit arrowKey(this, int(dx), int(-dy), event->modifiers().testFlag(Qt::ShiftModifier));
        event->accept();
        return;
    }
    // Shift multiplies the step by ten: a step of 2 moves 20 pixels.
    const double step = m_keyStep * ((event->modifiers() & Qt::ShiftModifier) ? 10.0 : 1.0);
    // Without a parent the room is wide enough never to clamp.
    const QRectF room = parentWidget() ? QRectF(parentWidget()->rect()) : QRectF(-1e9, -1e9, 2e9, 2e9);
    const QPointF start = position();
    QPointF proposed = start;
    // Each attempt steps on from the last proposal, clamped to the room. The loop stops at the
    // first settled position that differs from the start, or after 10 attempts. At an edge the
    // clamp keeps the point where it is.
    for (int attempt = 0; attempt < 10; ++attempt) {
        proposed = QPointF(std::clamp(proposed.x() + dx * step, room.left(), room.right()),
                           std::clamp(proposed.y() + dy * step, room.top(), room.bottom()));
        const QPointF settled = offerTrack(float(proposed.x()), float(proposed.y()));
        setPosition(settled);
        if (settled != start)
            break;
    }
    event->accept();
}

void SelectionPoint::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void SelectionPoint::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

QPointF SelectionPoint::offerTrack(float x, float y)
{
    emit track(this, x, y);
    return QPointF(x, y);
}

void SelectionPoint::relayout()
{
    // A radius of 5 gives a reach of 5 + 3 + 2 = 10 and a 22 x 22 widget from floor(x) - 10. That
    // leaves room for the focus ring at radius 8 and its pen.
    const int reach = int(std::ceil(shownGripSize())) + RingGap + 2;
    const int left = int(std::floor(m_x)) - reach;
    const int top = int(std::floor(m_y)) - reach;
    setGeometry(left, top, 2 * reach + 2, 2 * reach + 2);
}

void SelectionPoint::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(OutlineColour, Stroke(1.0)));
    painter.setBrush(m_hot ? QColor(0xFF, 0x00, 0x00) : QColor(Qt::white));
    // The centre in this widget's own pixels.
    const QPointF centre(double(m_x) - x(), double(m_y) - y());
    const double radius = shownGripSize();
    painter.drawEllipse(centre, radius, radius);
    // The dotted ring shows only while focused; the focus events repaint it.
    if (hasFocus()) {
        QPen ring(OutlineColour, Stroke(1.0), Qt::DotLine);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius + RingGap, radius + RingGap);
    }
}

}  // namespace aurivel::toolkit
