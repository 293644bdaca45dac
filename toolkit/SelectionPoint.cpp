#include "toolkit/SelectionPoint.h"

#include "toolkit/PlotLabel.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace aurivel::toolkit {

namespace {
const QColor OutlineColour(0x10, 0x72, 0xC5);
}

SelectionPoint::SelectionPoint(QWidget* parent) : QWidget(parent)
{
    // The plot does the pointer handling for all its points.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    relayout();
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

bool SelectionPoint::grabs(QPointF pointer) const
{
    const double dx = pointer.x() - double(m_x);
    const double dy = pointer.y() - double(m_y);
    if (std::fabs(dx) <= m_gripSize && std::fabs(dy) <= m_gripSize)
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

QPointF SelectionPoint::offerTrack(float x, float y)
{
    emit track(this, x, y);
    return QPointF(x, y);
}

void SelectionPoint::relayout()
{
    const int reach = int(std::ceil(m_gripSize)) + 2;
    const int left = int(std::floor(m_x)) - reach;
    const int top = int(std::floor(m_y)) - reach;
    setGeometry(left, top, 2 * reach + 2, 2 * reach + 2);
}

void SelectionPoint::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(OutlineColour, 1.0));
    painter.setBrush(m_hot ? QColor(0xFF, 0x00, 0x00) : QColor(Qt::white));
    const QPointF centre(double(m_x) - x(), double(m_y) - y());
    painter.drawEllipse(centre, m_gripSize, m_gripSize);
    if (hasFocus()) {
        painter.setPen(QPen(OutlineColour, 1.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, m_gripSize + 1.5, m_gripSize + 1.5);
    }
}

void SelectionPoint::keyPressEvent(QKeyEvent* event)
{
    int right = 0;
    int up = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        right = -1;
        break;
    case Qt::Key_Right:
        right = 1;
        break;
    case Qt::Key_Up:
        up = 1;
        break;
    case Qt::Key_Down:
        up = -1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    emit keyStep(this, right, up, event->modifiers().testFlag(Qt::ShiftModifier));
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

}  // namespace aurivel::toolkit
