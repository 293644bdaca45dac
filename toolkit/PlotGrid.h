// The plot area of a diagram: a dashed square grid around its centre, a
// paint callback for drawing over the grid, and child elements (lines,
// labels, selection points) painted over that.
//
// Grid: vertical lines at X = round(W/2) +- k*frequency + t/2 (ties to even,
// t the line's thickness) while k*frequency < W/2, horizontal lines likewise.
// Every `marks`-th line counted from the centre (the centre lines always) is
// 2 pixels thick in the full line colour, the others 1 pixel at 40 % opacity.
// All lines are dashed: dashes three line widths long, gaps one width.
//
// Pointer: the plot drives its selection points. A press of the primary
// button takes the topmost visible, enabled point whose grab area holds the
// pointer; each move while it is held proposes the pointer's position,
// clamped to the plot, to the point's `track` handlers and places the point
// where they say. The point under the pointer is drawn hot. A point taken
// that accepts keyboard focus (see SelectionPoint::keyStep) gets it, so
// that the arrow keys go on where the pointer left off.
//
// On a painter that is not a raster one (an SVG file) the grid is drawn as
// lines, not as the cached picture the screen shows.
#pragma once

#include "toolkit/SelectionPoint.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPixmap>

#include <QWidget>

namespace aurivel::toolkit {


class PlotGrid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double frequency READ frequency WRITE setFrequency)
    Q_PROPERTY(double marks READ marks WRITE setMarks)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)

public:
    explicit PlotGrid(QWidget* parent = nullptr);

    double frequency() const { return m_frequency; }
    void setFrequency(double frequency);
    double marks() const { return m_marks; }
    void setMarks(double marks);
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& color);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);

    // One grid line: its position across the plot, thickness and opacity.
    struct GridLine {
        double position;
        double thickness;
        double opacity;
    };
    // The lines of one direction for a plot side of `extent` pixels.
    static QList<GridLine> gridLines(int extent, double frequency, double marks);

    // The grid as the plot draws it, for the plot's current size: a plot
    // whose paint handler keeps a picture of its own over the grid starts
    // that picture from this one.
    QPixmap gridImage();

    // Whether the plot paints its grid before raising paint on a raster
    // canvas (the default; on any other canvas it always does). A paint
    // handler that keeps a picture of the grid with its own drawing over it
    // turns this off and paints gridImage() or that picture itself.
    bool paintsGrid() const { return m_paintsGrid; }
    void setPaintsGrid(bool on);
    // The render hints the grid is painted with in the paint under way
    // (paint's canvas has antialiasing turned on after it).
    QPainter::RenderHints gridHints() const { return m_gridHints; }

    // The selection point that a press at `pointer` would take, or none.
    SelectionPoint* pointAt(QPointF pointer) const;
    SelectionPoint* heldPoint() const { return m_held; }

signals:
    // Raised after the grid is drawn and before the children are painted.
    void paint(QObject* sender, QPainter* canvas, const QRectF& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHotPoint(SelectionPoint* point);
    void renderGrid();
    void drawGrid(QPainter& painter) const;

    double m_frequency = 100.0;
    double m_marks = 100.0;
    QColor m_lineColor{0x5F, 0x9E, 0xA0};
    QColor m_background{Qt::white};
    QPixmap m_gridImage;
    bool m_gridValid = false;
    bool m_paintsGrid = true;
    QPainter::RenderHints m_gridHints;
    QPointer<SelectionPoint> m_held;
    QPointer<SelectionPoint> m_hot;
};

}  // namespace aurivel::toolkit
