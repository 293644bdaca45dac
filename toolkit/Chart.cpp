#include "toolkit/Chart.h"

#include "text/NumberText.h"

#include <QVBoxLayout>

#include <qcustomplot.h>

#include <cmath>

namespace aurivel::toolkit {

// Ticks at a fixed increment (or at a readable automatic step) whose labels
// are written with the axis's picture pattern.
class PatternTicker : public QCPAxisTicker {
public:
    QString pattern;
    double increment = 0.0;

protected:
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
    QPen pen(color, dashed ? 1.5 : 2.0);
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

void ChartAxis::setMinimum(double minimum)
{
    m_setMinimum = minimum;
    m_axis->setRangeLower(minimum);
    m_chart->requestReplot();
}

void ChartAxis::setMaximum(double maximum)
{
    m_setMaximum = maximum;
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

void ChartAxis::setTitle(const QString& title)
{
    m_axis->setLabel(title);
    m_chart->requestReplot();
}

void ChartAxis::setLabelFont(const QFont& font)
{
    m_axis->setTickLabelFont(font);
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
    m_hasNonFinite = false;
    for (double v : m_y)
        if (!std::isfinite(v)) {
            m_hasNonFinite = true;
            break;
        }
    if (m_hasNonFinite)
        clipToRange();
    else
        m_graph->setData(m_x, m_y, true);
    m_chart->requestReplot();
}

void ChartSeries::clipToRange()
{
    // An infinite value is drawn at the edge of the visible value range.
    const QCPRange range = m_graph->valueAxis()->range();
    QVector<double> ys = m_y;
    for (double& v : ys) {
        if (std::isinf(v))
            v = v > 0 ? range.upper : range.lower;
    }
    m_graph->setData(m_x, ys, true);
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
    connect(m_plot, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent*) { resetZoom(); });
    connect(m_plot, &QCustomPlot::beforeReplot, this, [this] { beforeDraw(); });
    connect(m_plot, &QCustomPlot::afterReplot, this, [this] { m_pending = false; });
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

ChartSeries* Chart::addSeries(const QString& name, const QString& title, const QColor& color, bool dashed)
{
    QCPGraph* graph = new EdgeGraph(m_plot->xAxis, m_plot->yAxis);
    auto* series = new ChartSeries(this, graph, name);
    graph->setName(title);
    graph->setPen(linePen(color, dashed));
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

void Chart::replot() { m_plot->replot(QCustomPlot::rpRefreshHint); }

void Chart::requestReplot()
{
    m_pending = true;
    m_plot->replot(QCustomPlot::rpQueuedReplot);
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
    for (ChartSeries* s : std::as_const(m_series))
        if (s->m_hasNonFinite)
            s->clipToRange();
}

}  // namespace aurivel::toolkit
