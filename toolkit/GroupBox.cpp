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
    // Everything the style's drawing depends on.
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("%1|%2x%3@%4|%5|%6|%7|%8|%9")
                            .arg(option.text)
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(font().key())
                            .arg(palette().cacheKey())
                            .arg(int(option.state))
                            .arg(int(option.subControls))
                            .arg(quintptr(style()));
    if (key != m_pictureKey || m_picture.isNull()) {
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QStylePainter painter(&m_picture, this);
        // What a painter on the widget itself starts with.
        painter.setFont(font());
        painter.setPen(QPen(palette().brush(foregroundRole()), 1.0));
        painter.setBackground(palette().brush(backgroundRole()));
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        m_pictureKey = key;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, m_picture);
}

}  // namespace aurivel::toolkit
