// The ring a control of the program's own draws around itself while it has
// the keyboard focus.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QWidget>

namespace aurivel::toolkit {

// Whether `control` shows a focus ring: it has the focus, and the focus last
// moved by the keyboard (a click or the program moving it shows none).
inline bool ShowsFocusRing(const QWidget* control)
{
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// The platform's highlight colour, 2 pixels wide, just inside `bounds`.
inline void DrawFocusRing(QPainter& painter, const QRect& bounds)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x30, 0x8C, 0xC6), 2.0, Qt::DotLine));
    painter.drawRect(QRectF(bounds).adjusted(1.0, 1.0, -1.0, -1.0));
    painter.restore();
}

}  // namespace aurivel::toolkit
