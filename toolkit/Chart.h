// A line chart with a title, a left and a bottom axis, named line series and
// a legend.
//
// Axis labels are written with aurivel::FormatPattern and the axis's label
// pattern. The bottom axis steps by its fixed increment; the left axis picks
// a readable step of its own unless an increment is given. Dragging a
// rectangle towards the lower right zooms into it; dragging towards the upper
// left (or a double click) restores the ranges last set by code; the wheel
// zooms as well and dragging with the right button scrolls. Lines are cut at a little beyond the edges of the plot area
// (so values far outside it cost nothing to draw), infinite values are drawn
// up to the edge and NaN values leave a gap. Changes are drawn together on
// the next pass of the event loop (replot() draws at once); a series on the
// top layer, such as a marker that follows a slider, is redrawn on its own.
// A right click that does not scroll (or the menu key) asks for a context
// menu; paintChart draws the chart as lines and texts onto any paint device
// (an image or an SVG file to take away).
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QPaintDevice;
class QCustomPlot;
class QCPAxis;
class QCPGraph;
class QCPTextElement;

namespace aurivel::toolkit {

// The version of the chart library the charts are drawn with.
QString ChartLibraryVersion();

class Chart;
class PatternTicker;

class ChartAxis : public QObject {
    Q_OBJECT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double increment READ increment WRITE setIncrement)
    Q_PROPERTY(QString labelPattern READ labelPattern WRITE setLabelPattern)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QStringList tickLabels READ tickLabels)
    Q_PROPERTY(bool logarithmic READ logarithmic WRITE setLogarithmic)

public:
    double minimum() const;
    double maximum() const;
    // The step between labels; 0 lets the axis choose a readable step.
    double increment() const { return m_increment; }
    QString labelPattern() const { return m_pattern; }
    QString title() const;
    // A logarithmic axis labels 1, 2 and 5 times the powers of ten.
    bool logarithmic() const { return m_logarithmic; }

    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setIncrement(double increment);
    void setLabelPattern(const QString& pattern);
    void setTitle(const QString& title);
    void setLogarithmic(bool logarithmic);

    void setLabelFont(const QFont& font);
    void setLabelColor(const QColor& color);
    void setTitleFont(const QFont& font);
    void setTitleColor(const QColor& color);

    // The label texts the chart draws for the current range, left to right
    // or bottom to top (draws the chart first if a change is pending).
    QStringList tickLabels() const;
    // Positions of those labels.
    QVector<double> tickValues() const;

private:
    friend class Chart;
    ChartAxis(Chart* chart, QCPAxis* axis, const QString& name);
    void rememberRange();

    Chart* m_chart;
    QCPAxis* m_axis;
    PatternTicker* m_ticker;
    QString m_pattern;
    double m_increment = 0.0;
    bool m_logarithmic = false;
    double m_setMinimum = 0.0;
    double m_setMaximum = 1.0;
};

class ChartSeries : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool dashed READ dashed WRITE setDashed)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(QString valueFormat READ valueFormat WRITE setValueFormat)

public:
    QString title() const;
    QColor color() const;
    bool dashed() const;
    int count() const { return static_cast<int>(m_x.size()); }
    // Pattern of the point value texts (kept with the series, not drawn).
    QString valueFormat() const { return m_valueFormat; }

    void setTitle(const QString& title);
    void setColor(const QColor& color);
    void setDashed(bool dashed);
    void setValueFormat(const QString& pattern) { m_valueFormat = pattern; }

    void clear();
    void addPoint(double x, double y);
    // Replaces all points in one step; xs must be ascending.
    void setPoints(QVector<double> xs, QVector<double> ys);

    Q_INVOKABLE double x(int index) const { return m_x.at(index); }
    Q_INVOKABLE double y(int index) const { return m_y.at(index); }
    const QVector<double>& xValues() const { return m_x; }
    const QVector<double>& yValues() const { return m_y; }

private:
    friend class Chart;
    ChartSeries(Chart* chart, QCPGraph* graph, const QString& name);
    void hand();               // gives the points to the plot
    void clipToRange();        // the drawn copy of the points, cut at the plot's edges
    double m_clipLower = 0.0;  // value range the drawn copy was cut for
    double m_clipUpper = 0.0;

    Chart* m_chart;
    QCPGraph* m_graph;
    QVector<double> m_x;
    QVector<double> m_y;
    QString m_valueFormat;
};

class Chart : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(bool legendVisible READ legendVisible WRITE setLegendVisible)

public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    QString title() const;
    void setTitle(const QString& title);  // one title line
    void setTitleFont(const QFont& font);
    void setTitleColor(const QColor& color);

    bool legendVisible() const;
    void setLegendVisible(bool visible);

    ChartAxis* leftAxis() const { return m_left; }
    ChartAxis* bottomAxis() const { return m_bottom; }

    // A line series drawn above the earlier ones, named `name` (objectName).
    // A series on the top layer is drawn above all others and redrawn alone
    // when only its points change. A series without a title has no legend
    // entry (it continues one that has).
    ChartSeries* addSeries(const QString& name, const QString& title, const QColor& color,
                           bool dashed = false, bool topLayer = false);
    QList<ChartSeries*> series() const { return m_series; }

    // Zooming: restores the ranges last set by code.
    void resetZoom();

    // The plot area and the position of a point, in this widget's pixels
    // (as last drawn; draws first if a change is pending).
    QRect plotArea() const;
    QPointF pixelOf(double x, double y) const;

    // Draws the chart as it shows now onto `device`, at this widget's size
    // in the device's logical pixels, as lines and texts.
    void paintChart(QPaintDevice* device) const;

public slots:
    // Draws pending changes now.
    void replot();

signals:
    // A right click without a scroll, or the menu key, at `globalPosition`.
    void contextMenuRequested(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    friend class ChartAxis;
    friend class ChartSeries;
    // Draws everything, or only `layer` when it has a buffer of its own.
    void requestReplot(QObject* layer = nullptr);
    bool pending() const { return m_pendingFull || !m_pendingLayers.isEmpty(); }

private:
    void onSelectionAccepted(const QRect& rect);
    // Pens and fonts as the display profile asks.
    void applyProfile();
    void beforeDraw();
    void flush();

    QCustomPlot* m_plot;
    QCPTextElement* m_title;
    ChartAxis* m_left;
    ChartAxis* m_bottom;
    QList<ChartSeries*> m_series;
    bool m_pendingFull = false;
    QList<QObject*> m_pendingLayers;
    bool m_flushQueued = false;
    QPoint m_scrollStart;           // right-button scrolling
    double m_scrollX[2] = {0, 0};
    double m_scrollY[2] = {0, 0};
    bool m_scrolling = false;
};

}  // namespace aurivel::toolkit
