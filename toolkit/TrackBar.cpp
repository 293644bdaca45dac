/*
 * A slider drawn by hand, whose value comes from a pointer press or drag, the arrow and page keys,
 * the wheel, or code. Every path goes through setValue. setValue normalises the value, repaints,
 * informs accessibility and emits tracking. The thumb's pixel position and the value map onto each
 * other through valueAt and thumbCentre, over a width shortened by one thumb.
 */
#include "toolkit/TrackBar.h"
#include "toolkit/Accessibility.h"

#include <QAccessible>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace aurivel::toolkit {

TrackBar::TrackBar(QWidget* parent) : QWidget(parent)
{
    // Strong focus lets the keyboard reach keyPressEvent. The hover attribute repaints the thumb's
    // hover shade on enter and leave.
    setFocusPolicy(Qt::StrongFocus);
    InstallAccessibleControls();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

void TrackBar::setMinimum(double minimum)
{
    m_minimum = minimum;
    // Re-normalises the held value against the new bound, which can emit tracking. The same holds
    // for the maximum and the frequency below.
    setValue(m_value);
    update();
}

void TrackBar::setMaximum(double maximum)
{
    m_maximum = maximum;
    setValue(m_value);
    update();
}

void TrackBar::setFrequency(double frequency)
{
    m_frequency = frequency;
    setValue(m_value);
    update();
}

void TrackBar::setDesign(double minimum, double maximum, double frequency, double value)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_frequency = frequency;
    // Assigned directly, so no tracking signal and no accessibility event are raised.
    m_value = normalised(value);
    update();
}

double TrackBar::normalised(double value) const
{
    double v = std::clamp(value, m_minimum, m_maximum);
    // Snapping comes after clamping. With range 0..10 and frequency 0.5, 3.3 becomes round(6.6) *
    // 0.5 = 3.5.
    if (m_frequency > 0.0)
        v = std::round(v / m_frequency) * m_frequency;
    return v;
}

void TrackBar::setValue(double value)
{
    const double v = normalised(value);
    // Compared after normalisation, so a value that snaps to the one already held emits nothing.
    if (v == m_value)
        return;
    m_value = v;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent change(this, m_value);
        QAccessible::updateAccessibility(&change);
    }
    emit tracking(this);
}

QSize TrackBar::sizeHint() const { return {100, 20}; }

double TrackBar::valueAt(double x) const
{
    // At least 1, so a bar narrower than its thumb does not divide by zero.
    const double span = std::max(1, width() - ThumbWidth);
    // The thumb centre runs from half a thumb to width minus half a thumb. With width 112 the span
    // is 100, and x = 56 gives t = 0.5, the midpoint. The result is not yet snapped.
    const double t = std::clamp((x - ThumbWidth / 2.0) / span, 0.0, 1.0);
    return m_minimum + t * (m_maximum - m_minimum);
}

double TrackBar::thumbCentre() const
{
    const double range = m_maximum - m_minimum;
    // An empty or inverted range puts the thumb at the left end.
    const double t = range > 0.0 ? (m_value - m_minimum) / range : 0.0;
    return ThumbWidth / 2.0 + t * std::max(1, width() - ThumbWidth);
}

void TrackBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isEnabled();
    const double cy = height() / 2.0;
    const double cx = thumbCentre();
    const QColor track = on ? QColor(0xB0, 0xB0, 0xB0) : QColor(0xD8, 0xD8, 0xD8);
    const QColor filled = on ? QColor(0x1E, 0x78, 0xD2) : QColor(0xB8, 0xC8, 0xD8);

    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(QRectF(ThumbWidth / 2.0, cy - 2, width() - ThumbWidth, 4), 2, 2);
    p.setBrush(filled);
    // The filled part runs from the track's left end to the thumb centre.
    p.drawRoundedRect(QRectF(ThumbWidth / 2.0, cy - 2, cx - ThumbWidth / 2.0, 4), 2, 2);

    const QRectF thumb(cx - ThumbWidth / 2.0, cy - 8, ThumbWidth, 16);
    p.setPen(QPen(on ? QColor(0x60, 0x60, 0x60) : QColor(0xB0, 0xB0, 0xB0), 1));
    p.setBrush(on && (m_dragging || underMouse()) ? QColor(0xE8, 0xF1, 0xFB) : QColor(Qt::white));
    // Half-pixel insets keep the one-pixel antialiased outline sharp.
    p.drawRoundedRect(thumb.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    if (hasFocus()) {
        p.setPen(QPen(filled, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void TrackBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // A press jumps straight to the pointer's position instead of moving step by step.
    setValue(valueAt(event->position().x()));
    update();
}

void TrackBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        setValue(valueAt(event->position().x()));
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        setValue(valueAt(event->position().x()));
        m_dragging = false;
        update();
    }
}

void TrackBar::keyPressEvent(QKeyEvent* event)
{
    // Without a frequency a step is a hundredth of the range, for example 0.1 for 0..10.
    const double step = m_frequency > 0.0 ? m_frequency : (m_maximum - m_minimum) / 100.0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        setValue(m_value - step);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        setValue(m_value + step);
        break;
    case Qt::Key_PageDown:
        setValue(m_value - 10 * step);
        break;
    case Qt::Key_PageUp:
        setValue(m_value + 10 * step);
        break;
    case Qt::Key_Home:
        setValue(m_minimum);
        break;
    case Qt::Key_End:
        setValue(m_maximum);
        break;
    default:
        // Keys the bar does not handle go on to the base class.
        QWidget::keyPressEvent(event);
    }
}

void TrackBar::wheelEvent(QWheelEvent* event)
{
    const double step = m_frequency > 0.0 ? m_frequency : (m_maximum - m_minimum) / 100.0;
    // 120 units make one notch, and integer division drops smaller deltas (40 gives 0, so nothing
    // changes).
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0)
        setValue(m_value + notches * step);
    // Always accepted, so the wheel never scrolls a parent.
    event->accept();
}

}  // namespace aurivel::toolkit
