/*
 * Paints and drives a flat tool button. It has either a text look, with a gradient face and a
 * coloured caption, or one of three painted symbols over a shading for hover and press. Enter and
 * leave events set the hover flag and repaint; Return and Enter press the button as Space does.
 * The accessible name follows the tooltip unless the button already had a name, and m_namedByHint
 * records that the current name came from the hint.
 */
#include "toolkit/SpeedButton.h"

#include "toolkit/FocusRing.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

namespace aurivel::toolkit {

namespace {
// The ink of the painted symbols; DisabledInk is used while the button is disabled.
const QColor Ink(0x40, 0x40, 0x40);
const QColor DisabledInk(0xA8, 0xA8, 0xA8);
}  // namespace

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    // Reached with Tab (a click leaves the focus where it was) and pressed
    // with Space, Enter or Return.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void SpeedButton::setLook(Look look)
{
    m_look = look;
    update();
}

void SpeedButton::setTextColor(const QColor& c)
{
    m_textColor = c;
    update();
}

bool SpeedButton::event(QEvent* event)
{
    // A screen reader names the button by its hint, as a sighted user reads
    // it on hovering, unless it was given a name of its own.
    if (event->type() == QEvent::ToolTipChange && (m_namedByHint || accessibleName().isEmpty())) {
        setAccessibleName(toolTip());
        m_namedByHint = true;
    }
    return QAbstractButton::event(event);
}

void SpeedButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // animateClick shows the button pressed for a moment and then clicks it. Returning here
        // keeps the base class from handling the same key again.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void SpeedButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts a 1 px antialiased outline on whole pixels instead of blurring it
    // across two.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool enabled = isEnabled();
    const QColor ink = enabled ? Ink : DisabledInk;

    if (m_look == Look::Text) {
        // The face shades from top to bottom; it is darker while pressed, and its bottom turns
        // light blue while hovered.
        QLinearGradient g(0, 0, 0, height());
        const bool down = isDown();
        g.setColorAt(0.0, down ? QColor(0xD8, 0xD8, 0xD8) : QColor(0xFF, 0xFF, 0xFF));
        g.setColorAt(1.0, down ? QColor(0xE8, 0xE8, 0xE8) : (m_hovered ? QColor(0xE6, 0xF0, 0xFA) : QColor(0xEC, 0xEC, 0xEC)));
        p.setBrush(g);
        p.setPen(QColor(0xB0, 0xB0, 0xB0));
        p.drawRoundedRect(r, 3, 3);
        QColor text = m_textColor;
        // A disabled caption keeps its colour at 40% opacity instead of switching to DisabledInk.
        if (!enabled)
            text.setAlphaF(0.4f);
        p.setPen(text);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, this->text());
        if (ShowsFocusRing(this))
            DrawFocusRing(p, rect());
        return;
    }

    // The shading is 4 px inside the edges, only when the button is enabled, and darker while
    // pressed.
    if (enabled && (isDown() || m_hovered)) {
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? QColor(0, 0, 0, 40) : QColor(0, 0, 0, 18));
        p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 4, 4);
    }
    const QPointF c = r.center();
    // Each symbol is measured in pixels from the centre: in a 48 x 48 button the centre is (24,
    // 24), and the bordered looks draw a circle of radius 12.
    switch (m_look) {
    case Look::ArrowLeft: {
        QPen pen(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawLine(QPointF(c.x() + 9, c.y()), QPointF(c.x() - 9, c.y()));
        const QPointF head[] = {QPointF(c.x() - 1, c.y() - 8), QPointF(c.x() - 9, c.y()), QPointF(c.x() - 1, c.y() + 8)};
        p.drawPolyline(head, 3);
        break;
    }
    case Look::InfoBordered: {
        p.setPen(QPen(ink, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The "i" has a dot 6 pixels above the centre and a stem from 2.5 above it to 7.5 below.
        p.drawEllipse(QPointF(c.x(), c.y() - 6), 1.8, 1.8);
        p.drawRoundedRect(QRectF(c.x() - 1.4, c.y() - 2.5, 2.8, 10), 1, 1);
        break;
    }
    case Look::EscapeBordered: {
        p.setPen(QPen(ink, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 12, 12);
        p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - 5, c.y() - 5), QPointF(c.x() + 5, c.y() + 5));
        p.drawLine(QPointF(c.x() + 5, c.y() - 5), QPointF(c.x() - 5, c.y() + 5));
        break;
    }
    case Look::Text:
        break;
    }
    // The focus ring is drawn last, over the symbol and the shading.
    if (ShowsFocusRing(this))
        DrawFocusRing(p, rect());
}

}  // namespace aurivel::toolkit
