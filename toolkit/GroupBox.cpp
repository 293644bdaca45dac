/*
 * Paints the group box's frame and title once into a cached pixmap, then copies that pixmap on
 * each later paint. The style draws again only when the Drawn key built from the current state
 * differs from the stored one.
 */
#include "toolkit/GroupBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace aurivel::toolkit {

GroupBox::GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void GroupBox::paintEvent(QPaintEvent* event)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    const Drawn drawn{option.text, size(), ratio, font(), palette().cacheKey(), int(option.state),
                      int(option.subControls), style()};
    if (!(drawn == m_drawn) || m_picture.isNull()) {
        // Sized in device pixels with the ratio set, so the style draws in logical coordinates and
        // the copy stays sharp.
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QStylePainter painter(&m_picture, this);
        // What a painter on the widget itself starts with.
        painter.setFont(font());
        painter.setPen(QPen(palette().brush(foregroundRole()), 1.0));
        painter.setBackground(palette().brush(backgroundRole()));
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        m_drawn = drawn;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, m_picture);
}

}  // namespace aurivel::toolkit
