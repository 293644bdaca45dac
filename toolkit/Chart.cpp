#include "toolkit/Chart.h"

#include "text/NumberText.h"
#include "toolkit/DisplayProfile.h"

#include <QContextMenuEvent>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <QTimer>

#include <cmath>
#include <limits>
#include <utility>

namespace aurivel::toolkit {

QString ChartLibraryVersion() { return QStringLiteral(QCUSTOMPLOT_VERSION_STR); }

// Ticks at a fixed increment (or at a readable automatic step) whose labels
// are written with the axis's picture pattern.
class PatternTicker : public QCPAxisTicker {
public:
    QString pattern;
    double increment = 0.0;
    bool logarithmic = false;

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override
    {
        if (!logarithmic)
            return QCPAxisTicker::createTickVector(tickStep, range);
        QVector<double> ticks;
        if (!(range.lower > 0.0) || !(range.upper > range.lower))
            return ticks;
        const int first = static_cast<int>(std::floor(std::log10(range.lower)));
        const int last = static_cast<int>(std::ceil(std::log10(range.upper)));
        for (int power = first; power <= last && ticks.size() < 1000; ++power)
            for (double mantissa : {1.0, 2.0, 5.0}) {
                const double tick = mantissa * std::pow(10.0, power);
                if (tick >= range.lower && tick <= range.upper)
                    ticks << tick;
            }
        return ticks;
    }

    double getTickStep(const QCPRange& range) override
    {
        // A fixed increment, unless the user zoomed so far out that it would
        // bury the axis in labels.
        if (increment > 0.0 && range.size() / increment <= 1000.0)
            return increment;
        return QCPAxisTicker::getTickStep(range);
    }

    int getSubTickCount(double) override { return 0; }

    QString getTickLabel(double tick, const QLocale&, QChar, int) override
    {
        const QByteArray p = pattern.toUtf8();
        return QString::fromStdString(FormatPattern(tick, std::string_view(p.constData(), p.size())));
    }
};

// A line series whose drawing may reach one pixel beyond the plot area, so
// that a vertical line on the last value of the range stays visible.
class EdgeGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    QRect clipRect() const override { return QCPGraph::clipRect().adjusted(-2, -2, 2, 2); }
};

namespace {
QPen linePen(const QColor& color, bool dashed)
{
    QPen pen(color, Stroke(1.0));
    pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine);
    return pen;
}
}  // namespace

// ---------------------------------------------------------------- ChartAxis

ChartAxis::ChartAxis(Chart* chart, QCPAxis* axis, const QString& name)
    : QObject(chart), m_chart(chart), m_axis(axis), m_ticker(new PatternTicker)
{
    setObjectName(name);
    m_axis->setTicker(QSharedPointer<QCPAxisTicker>(m_ticker));
    m_axis->setRange(m_setMinimum, m_setMaximum);
    m_axis->setSubTicks(false);
    // Labels are drawn exactly as the pattern writes them (no typeset powers).
    m_axis->setNumberFormat(QStringLiteral("g"));
}

double ChartAxis::minimum() const { return m_axis->range().lower; }
double ChartAxis::maximum() const { return m_axis->range().upper; }
QString ChartAxis::title() const { return m_axis->label(); }

// The screens set an axis's ends one after the other. After the user has
// scrolled a range past a new end (or onto it), setting that end alone would turn
// the range inside out; the range is then moved, keeping its size, so that
// the other end set next gives exactly the range asked for.
void ChartAxis::setMinimum(double minimum)
{
    m_setMinimum = minimum;
    const QCPRange range = m_axis->range();
    if (minimum >= range.upper)
        m_axis->setRange(minimum, minimum + range.size());
    else
        m_axis->setRangeLower(minimum);
    m_chart->requestReplot();
}

void ChartAxis::setMaximum(double maximum)
{
    m_setMaximum = maximum;
    const QCPRange range = m_axis->range();
    if (maximum <= range.lower)
        m_axis->setRange(maximum - range.size(), maximum);
    else
        m_axis->setRangeUpper(maximum);
    m_chart->requestReplot();
}

void ChartAxis::rememberRange()
{
    m_axis->setRange(m_setMinimum, m_setMaximum);
}

void ChartAxis::setIncrement(double increment)
{
    m_increment = increment;
    m_ticker->increment = increment;
    m_chart->requestReplot();
}

void ChartAxis::setLabelPattern(const QString& pattern)
{
    m_pattern = pattern;
    m_ticker->pattern = pattern;
    m_chart->requestReplot();
}

void ChartAxis::setLogarithmic(bool logarithmic)
{
    m_logarithmic = logarithmic;
    m_ticker->logarithmic = logarithmic;
    m_axis->setScaleType(logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    m_chart->requestReplot();
}

void ChartAxis::setTitle(const QString& title)
{
    m_axis->setLabel(title);
    m_chart->requestReplot();
}

void ChartAxis::setLabelFont(const QFont& font)
{
    m_axis->setProperty("aurivelDesignedBold", font.bold());
    QFont shown = font;
    shown.setBold(font.bold() || ProjectorProfile());
    m_axis->setTickLabelFont(shown);
    m_chart->requestReplot();
}

void ChartAxis::setLabelColor(const QColor& color)
{
    m_axis->setTickLabelColor(color);
    m_chart->requestReplot();
}

void ChartAxis::setTitleFont(const QFont& font)
{
    m_axis->setLabelFont(font);
    m_chart->requestReplot();
}

void ChartAxis::setTitleColor(const QColor& color)
{
    m_axis->setLabelColor(color);
    m_chart->requestReplot();
}

QStringList ChartAxis::tickLabels() const
{
    if (m_chart->pending())
        m_chart->replot();
    const QVector<double> ticks = m_axis->tickVector();
    const QVector<QString> labels = m_axis->tickVectorLabels();
    const QCPRange range = m_axis->range();
    QStringList shown;
    for (int i = 0; i < ticks.size() && i < labels.size(); ++i)
        if (range.contains(ticks[i]))
            shown << labels[i];
    return shown;
}

QVector<double> ChartAxis::tickValues() const
{
    if (m_chart->pending())
        m_chart->replot();
    QVector<double> shown;
    const QCPRange range = m_axis->range();
    for (double t : m_axis->tickVector())
        if (range.contains(t))
            shown << t;
    return shown;
}

// -------------------------------------------------------------- ChartSeries

ChartSeries::ChartSeries(Chart* chart, QCPGraph* graph, const QString& name)
    : QObject(chart), m_chart(chart), m_graph(graph)
{
    setObjectName(name);
    m_graph->setLineStyle(QCPGraph::lsLine);
    m_graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    m_graph->setAdaptiveSampling(true);
}

QString ChartSeries::title() const { return m_graph->name(); }
QColor ChartSeries::color() const { return m_graph->pen().color(); }
bool ChartSeries::dashed() const { return m_graph->pen().style() != Qt::SolidLine; }

void ChartSeries::setTitle(const QString& title)
{
    m_graph->setName(title);
    m_chart->requestReplot();
}

void ChartSeries::setColor(const QColor& color)
{
    m_graph->setPen(linePen(color, dashed()));
    m_chart->requestReplot();
}

void ChartSeries::setDashed(bool dashed)
{
    m_graph->setPen(linePen(color(), dashed));
    m_chart->requestReplot();
}

void ChartSeries::clear()
{
    m_x.clear();
    m_y.clear();
    hand();
}

void ChartSeries::addPoint(double x, double y)
{
    m_x.append(x);
    m_y.append(y);
    hand();
}

void ChartSeries::setPoints(QVector<double> xs, QVector<double> ys)
{
    const int n = static_cast<int>(std::min(xs.size(), ys.size()));
    xs.resize(n);
    ys.resize(n);
    m_x = std::move(xs);
    m_y = std::move(ys);
    hand();
}

void ChartSeries::hand()
{
    clipToRange();
    m_chart->requestReplot(m_graph->layer());
}

void ChartSeries::clipToRange()
{
    // Every segment is cut to a band a little wider than the visible value
    // range: the visible part of each line stays exactly where it was, and a
    // value far outside (up to infinity) costs nothing to draw. A segment
    // wholly outside the band, or with a NaN end, becomes a gap.
    const QCPRange range = m_graph->valueAxis()->range();
    m_clipLower = range.lower;
    m_clipUpper = range.upper;
    const double margin = 0.05 * (range.upper - range.lower);
    const double lo = range.lower - margin;
    const double hi = range.upper + margin;
    const int n = static_cast<int>(m_x.size());

    bool inside = true;
    for (double v : m_y)
        if (!(v >= lo && v <= hi)) {
            inside = false;
            break;
        }
    if (inside) {
        m_graph->setData(m_x, m_y, true);
        return;
    }

    constexpr double Gap = std::numeric_limits<double>::quiet_NaN();
    QVector<double> xs, ys;
    xs.reserve(n + 16);
    ys.reserve(n + 16);
    auto emitPoint = [&](double x, double y) {
        if (!xs.isEmpty() && xs.back() == x && ys.back() == y)
            return;
        xs.append(x);
        ys.append(y);
    };
    auto emitGap = [&](double x) {
        if (!ys.isEmpty() && !std::isnan(ys.back())) {
            xs.append(x);
            ys.append(Gap);
        }
    };
    if (n == 1 && m_y[0] >= lo && m_y[0] <= hi)
        emitPoint(m_x[0], m_y[0]);
    for (int i = 0; i + 1 < n; ++i) {
        const double x0 = m_x[i], y0 = m_y[i], x1 = m_x[i + 1], y1 = m_y[i + 1];
        if (std::isnan(y0) || std::isnan(y1) || (y0 < lo && y1 < lo) || (y0 > hi && y1 > hi)) {
            emitGap(x0);
            continue;
        }
        // Where the segment crosses a band edge (x from the finite end when
        // the other end is infinite).
        auto cross = [&](double edge) {
            if (std::isinf(y1))
                return x0;
            if (std::isinf(y0))
                return x1;
            return x0 + (x1 - x0) * ((edge - y0) / (y1 - y0));
        };
        double ax = x0, ay = y0, bx = x1, by = y1;
        if (y0 > hi) {
            ax = cross(hi);
            ay = hi;
        } else if (y0 < lo) {
            ax = cross(lo);
            ay = lo;
        }
        if (y1 > hi) {
            bx = cross(hi);
            by = hi;
        } else if (y1 < lo) {
            bx = cross(lo);
            by = lo;
        }
        if (ax != x0 || ay != y0)
            emitGap(x0);
        emitPoint(ax, ay);
        emitPoint(bx, by);
        if (bx != x1 || by != y1)
            emitGap(bx);
    }
    m_graph->setData(xs, ys, true);
}

// -------------------------------------------------------------------- Chart

Chart::Chart(QWidget* parent) : QWidget(parent), m_plot(new QCustomPlot(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);

    m_plot->setBackground(Qt::white);
    m_plot->xAxis2->setVisible(false);
    m_plot->yAxis2->setVisible(false);

    m_plot->plotLayout()->insertRow(0);
    m_title = new QCPTextElement(m_plot, QString());
    m_plot->plotLayout()->addElement(0, 0, m_title);

    m_left = new ChartAxis(this, m_plot->yAxis, QStringLiteral("LeftAxis"));
    m_bottom = new ChartAxis(this, m_plot->xAxis, QStringLiteral("BottomAxis"));

    m_plot->legend->setVisible(true);
    m_plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);

    // Zooming with the mouse: a silver rubber band without fill, and the wheel.
    m_plot->setInteraction(QCP::iRangeZoom, true);
    m_plot->setSelectionRectMode(QCP::srmCustom);
    m_plot->selectionRect()->setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    m_plot->selectionRect()->setBrush(Qt::NoBrush);
    connect(m_plot->selectionRect(), &QCPSelectionRect::accepted, this,
            [this](const QRect& rect, QMouseEvent*) { onSelectionAccepted(rect); });
    m_plot->setNotAntialiasedElements(QCP::aeGrid | QCP::aeAxes);
    // Pens one pixel wide, not the library's hairlines: at a scale factor
    // above 1 the lines grow with the text.
    for (QCPAxis* axis : {m_plot->xAxis, m_plot->yAxis}) {
        axis->grid()->setPen(QPen(QColor(0xE4, 0xE4, 0xE4), 1, Qt::SolidLine));
        axis->setBasePen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
        axis->setTickPen(QPen(Qt::black, 1));
        axis->setSubTickPen(QPen(Qt::black, 1));
    }
    m_plot->legend->setBorderPen(QPen(Qt::black, 1));
    connect(m_plot, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent*) { resetZoom(); });
    connect(m_plot, &QCustomPlot::beforeReplot, this, [this] { beforeDraw(); });
    m_plot->installEventFilter(this);
    applyProfile();
    connect(&DisplayProfile::instance(), &DisplayProfile::changed, this, [this] {
        applyProfile();
        requestReplot();
    });
}

void Chart::applyProfile()
{
    // Lines and axes at least 2 pixels wide and the axes' numbers bold in
    // the projector profile; the grid is opaque already.
    const double width = Stroke(1.0);
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        QPen pen = m_plot->graph(i)->pen();
        pen.setWidthF(width);
        m_plot->graph(i)->setPen(pen);
    }
    for (QCPAxis* axis : {m_plot->xAxis, m_plot->yAxis}) {
        axis->setBasePen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap));
        axis->setTickPen(QPen(Qt::black, width));
        axis->setSubTickPen(QPen(Qt::black, width));
        // The zero line keeps the library's hairline as designed.
        QPen zero = axis->grid()->zeroLinePen();
        zero.setWidthF(ProjectorProfile() ? width : 0.0);
        axis->grid()->setZeroLinePen(zero);
        QVariant designedBold = axis->property("aurivelDesignedBold");
        if (!designedBold.isValid()) {
            designedBold = axis->tickLabelFont().bold();
            axis->setProperty("aurivelDesignedBold", designedBold);
        }
        QFont font = axis->tickLabelFont();
        font.setBold(ProjectorProfile() || designedBold.toBool());
        axis->setTickLabelFont(font);
    }
    m_plot->legend->setBorderPen(QPen(Qt::black, width));
}

bool Chart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_plot)
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::ContextMenu) {
        // The pointer's menu comes from the right button's release below.
        auto* menu = static_cast<QContextMenuEvent*>(event);
        if (menu->reason() != QContextMenuEvent::Mouse)
            emit contextMenuRequested(menu->globalPos());
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::RightButton) {
            m_scrolling = true;
            m_scrollStart = mouse->position().toPoint();
            m_scrollX[0] = m_plot->xAxis->range().lower;
            m_scrollX[1] = m_plot->xAxis->range().upper;
            m_scrollY[0] = m_plot->yAxis->range().lower;
            m_scrollY[1] = m_plot->yAxis->range().upper;
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (m_scrolling) {
            // Shift both ranges so that the grabbed point follows the pointer.
            const QPoint p = mouse->position().toPoint();
            const QRect area = m_plot->axisRect()->rect();
            if (area.width() > 0 && area.height() > 0) {
                const double dx = double(p.x() - m_scrollStart.x()) / area.width() * (m_scrollX[1] - m_scrollX[0]);
                const double dy = double(p.y() - m_scrollStart.y()) / area.height() * (m_scrollY[1] - m_scrollY[0]);
                m_plot->xAxis->setRange(m_scrollX[0] - dx, m_scrollX[1] - dx);
                m_plot->yAxis->setRange(m_scrollY[0] + dy, m_scrollY[1] + dy);
                requestReplot();
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_scrolling && mouse->button() == Qt::RightButton) {
            m_scrolling = false;
            if ((mouse->position().toPoint() - m_scrollStart).manhattanLength() < 4)
                emit contextMenuRequested(mouse->globalPosition().toPoint());
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

Chart::~Chart() = default;

QString Chart::title() const { return m_title->text(); }

void Chart::setTitle(const QString& title)
{
    m_title->setText(title);
    requestReplot();
}

void Chart::setTitleFont(const QFont& font)
{
    m_title->setFont(font);
    requestReplot();
}

void Chart::setTitleColor(const QColor& color)
{
    m_title->setTextColor(color);
    requestReplot();
}

bool Chart::legendVisible() const { return m_plot->legend->visible(); }

void Chart::setLegendVisible(bool visible)
{
    m_plot->legend->setVisible(visible);
    requestReplot();
}

ChartSeries* Chart::addSeries(const QString& name, const QString& title, const QColor& color, bool dashed,
                              bool topLayer)
{
    QCPGraph* graph = new EdgeGraph(m_plot->xAxis, m_plot->yAxis);
    if (topLayer) {
        // The overlay layer has a paint buffer of its own (it also holds the
        // rubber band): redrawing it leaves the rest of the chart alone.
        graph->setLayer(QStringLiteral("overlay"));
    }
    auto* series = new ChartSeries(this, graph, name);
    graph->setName(title);
    graph->setPen(linePen(color, dashed));
    // A series without a title continues one that has it: no legend entry.
    if (title.isEmpty())
        graph->removeFromLegend();
    m_series.append(series);
    requestReplot();
    return series;
}

void Chart::resetZoom()
{
    m_left->rememberRange();
    m_bottom->rememberRange();
    requestReplot();
}

QRect Chart::plotArea() const
{
    if (pending())
        const_cast<Chart*>(this)->replot();
    return m_plot->axisRect()->rect().translated(m_plot->pos());
}

QPointF Chart::pixelOf(double x, double y) const
{
    if (pending())
        const_cast<Chart*>(this)->replot();
    return QPointF(m_plot->xAxis->coordToPixel(x), m_plot->yAxis->coordToPixel(y)) + m_plot->pos();
}

void Chart::paintChart(QPaintDevice* device) const
{
    if (pending())
        const_cast<Chart*>(this)->replot();
    QCPPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    m_plot->toPainter(&painter, m_plot->width(), m_plot->height());
}

void Chart::replot()
{
    m_pendingFull = false;
    m_pendingLayers.clear();
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

void Chart::requestReplot(QObject* layer)
{
    auto* l = qobject_cast<QCPLayer*>(layer);
    if (l && l->mode() == QCPLayer::lmBuffered) {
        if (!m_pendingLayers.contains(l))
            m_pendingLayers.append(l);
    } else {
        m_pendingFull = true;
    }
    if (!m_flushQueued) {
        m_flushQueued = true;
        QTimer::singleShot(0, this, [this] { flush(); });
    }
}

void Chart::flush()
{
    m_flushQueued = false;
    if (m_pendingFull) {
        replot();
        return;
    }
    const QList<QObject*> layers = std::exchange(m_pendingLayers, {});
    for (QObject* layer : layers)
        static_cast<QCPLayer*>(layer)->replot();
}

void Chart::onSelectionAccepted(const QRect& rect)
{
    // Towards the upper left: back to the ranges set by code.
    if (rect.width() < 0 || rect.height() < 0) {
        resetZoom();
        return;
    }
    if (rect.width() < 4 || rect.height() < 4)
        return;
    m_plot->axisRect()->zoom(QRectF(rect));
    requestReplot();
}

void Chart::beforeDraw()
{
    // The value range may have changed (zoom): cut the lines for it again.
    const QCPRange range = m_plot->yAxis->range();
    for (ChartSeries* s : std::as_const(m_series))
        if (s->m_clipLower != range.lower || s->m_clipUpper != range.upper)
            s->clipToRange();
}

}  // namespace aurivel::toolkit
