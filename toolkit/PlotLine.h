// A straight line filling its plot on one diagonal: from the top-left to the
// bottom-right corner, or that diagonal turned by 90 degrees about the plot's
// centre. It follows the plot's size.
//
// Every repaint of the plot beneath repaints the line over it, and an
// antialiased stroke across the whole plot is dear: on a raster device the
// line is stroked once into an image of its own and laid from there, only
// the bands of rows it crosses, until its ends, pen or pixel ratio change.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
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

    // The line as stroked, and what it was stroked for.
    QImage m_image;       // transparent but for the line, in device pixels
    QList<QRect> m_ink;   // rows of `m_image` the line covers, band by band
    QColor m_imageColor;
    double m_imageWidth = 0.0;
    QPointF m_imageEnds[2];
    // Rows of one band of `m_ink`: fewer lay less of the image, more call
    // the painter less often.
    static constexpr int InkRows = 32;
};

}  // namespace aurivel::toolkit
