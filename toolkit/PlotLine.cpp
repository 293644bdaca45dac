#include "toolkit/PlotLine.h"
#include "toolkit/DisplayProfile.h"

#include <QPainter>

namespace aurivel::toolkit {

PlotLine::PlotLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent)
        setGeometry(parent->rect());
}

void PlotLine::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void PlotLine::setThickness(double thickness)
{
    m_thickness = thickness;
    update();
}

void PlotLine::setRotationAngle(double degrees)
{
    m_rotation = degrees;
    update();
}

QPointF PlotLine::startPoint() const
{
    const double w = width();
    const double h = height();
    if (m_rotation == 90.0)  // (x, y) -> (-y, x) about the centre
        return QPointF(w / 2.0 + h / 2.0, h / 2.0 - w / 2.0);
    return QPointF(0.0, 0.0);
}

QPointF PlotLine::endPoint() const
{
    const double w = width();
    const double h = height();
    if (m_rotation == 90.0)
        return QPointF(w / 2.0 - h / 2.0, h / 2.0 + w / 2.0);
    return QPointF(w, h);
}

void PlotLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, Stroke(m_thickness), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(startPoint(), endPoint());
}

}  // namespace aurivel::toolkit
