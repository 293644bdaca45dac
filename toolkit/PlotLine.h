// A straight line filling its plot on one diagonal: from the top-left to the
// bottom-right corner, or that diagonal turned by 90 degrees about the plot's
// centre. It follows the plot's size.
#pragma once

#include <QColor>
#include <QWidget>

namespace aurivel::toolkit {

class PlotLine : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(double thickness READ thickness WRITE setThickness)
    Q_PROPERTY(double rotationAngle READ rotationAngle WRITE setRotationAngle)

public:
    explicit PlotLine(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double thickness() const { return m_thickness; }
    void setThickness(double thickness);
    // 0 or 90 degrees.
    double rotationAngle() const { return m_rotation; }
    void setRotationAngle(double degrees);

    // The two ends in the plot's pixels.
    Q_INVOKABLE QPointF startPoint() const;
    Q_INVOKABLE QPointF endPoint() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color{Qt::black};
    double m_thickness = 1.0;
    double m_rotation = 0.0;
};

}  // namespace aurivel::toolkit
