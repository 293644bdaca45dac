// The chart wrapper the momentum and Doppler screens draw with.
#include "text/NumberText.h"
#include "toolkit/Chart.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using aurivel::toolkit::Chart;
using aurivel::toolkit::ChartAxis;
using aurivel::toolkit::ChartSeries;

namespace {
// Infinity is used below as a marker's upper y value, which should be drawn as a line reaching the
// top of the plot.
constexpr double Inf = std::numeric_limits<double>::infinity();

// A left-button drag from `from` to `to` over the chart's plot widget.
void drag(Chart* chart, QPoint from, QPoint to)
{
    // The point is given in chart coordinates and childAt picks the child under it. If there is
    // none, QVERIFY fails the test and returns from this helper before any event is sent.
    QWidget* plot = chart->childAt(from);
    QVERIFY(plot);
    // Mouse events carry positions local to the receiving widget, so both ends are mapped into
    // plot coordinates; the global position comes from mapToGlobal.
    const QPoint a = plot->mapFrom(chart, from);
    const QPoint b = plot->mapFrom(chart, to);
    QMouseEvent press(QEvent::MouseButtonPress, a, plot->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(plot, &press);
    // Four moves are sent, and the last (i = 4) lands exactly on b; for a = (0,0), b = (100,40)
    // they are (25,10), (50,20), (75,30), (100,40). Each move has no triggering button but reports
    // LeftButton as held.
    for (int i = 1; i <= 4; ++i) {
        const QPoint p = a + (b - a) * i / 4;
        QMouseEvent move(QEvent::MouseMove, p, plot->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(plot, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, b, plot->mapToGlobal(b), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(plot, &release);
}

// Pixels of a violet hue (blended edges included): red and blue well above green.
int countViolet(const QImage& image, QRect area)
{
    // The test column is on the default background, so blending still leaves red and blue clear of
    // green; the 0x94,0x00,0xD3 violet passes with 148 and 211 against 0.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > c.green() + 40 && c.blue() > c.green() + 40)
                ++n;
        }
    return n;
}
}  // namespace

// Qt Test calls init before and cleanup after each private slot, so every test starts from a fresh
// 900 by 600 chart: bottom axis 0..1 in steps of 0.05, left axis 0..2 with no increment set.
class ChartTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Chart> chart;

private slots:
    void init()
    {
        chart = std::make_unique<Chart>();
        chart->resize(900, 600);
        chart->setTitle(QStringLiteral("A title"));
        chart->bottomAxis()->setMinimum(0);
        chart->bottomAxis()->setMaximum(1);
        chart->bottomAxis()->setIncrement(0.05);
        chart->bottomAxis()->setLabelPattern(QStringLiteral("0.00"));
        chart->leftAxis()->setMinimum(0);
        chart->leftAxis()->setMaximum(2);
        chart->leftAxis()->setLabelPattern(QStringLiteral("0.00"));
        // The chart is shown so that its child widgets get geometry, which childAt, plotArea and
        // grab read in the tests below.
        chart->show();
    }
    void cleanup() { chart.reset(); }

    void fixedIncrementLabels_data()
    {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("increment");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("speed") << 1.0 << 0.25 << "0.00" << QStringList{"0.00", "0.25", "0.50", "0.75", "1.00"};
        QTest::newRow("design") << 1.0 << 0.5 << "#0.00" << QStringList{"0.00", "0.50", "1.00"};
        QTest::newRow("frequency") << 3000.0 << 500.0 << "0"
                                   << QStringList{"0", "500", "1000", "1500", "2000", "2500", "3000"};
        // Zero under "00e-0" is written "00e-2", the form FormatPattern gives zero for this
        // pattern; 1e17 becomes "10e16".
        QTest::newRow("two-digit mantissa") << 4e17 << 1e17 << "00e-0"
                                            << QStringList{"00e-2", "10e16", "20e16", "30e16", "40e16"};
    }
    void fixedIncrementLabels()
    {
        QFETCH(double, maximum);
        QFETCH(double, increment);
        QFETCH(QString, pattern);
        QFETCH(QStringList, labels);
        auto* axis = chart->bottomAxis();
        axis->setMaximum(maximum);
        axis->setIncrement(increment);
        axis->setLabelPattern(pattern);
        // With an increment set, ticks run from the minimum in equal steps up to the maximum, each
        // formatted with the pattern; for instance 0..1 by 0.25 under "0.00" gives five labels.
        // The getters must return exactly what was set.
        QCOMPARE(axis->tickLabels(), labels);
        QCOMPARE(axis->increment(), increment);
        QCOMPARE(axis->labelPattern(), pattern);
    }

    void automaticStepLabels_data()
    {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("2 with decimals") << 2.0 << "0.00";
        QTest::newRow("3000 whole") << 3000.0 << "0";
        QTest::newRow("Sun scale") << 4e39 << "00e-0";
        QTest::newRow("15 eV") << 15.0 << "0.00";
    }
    void automaticStepLabels()
    {
        QFETCH(double, maximum);
        QFETCH(QString, pattern);
        auto* axis = chart->leftAxis();
        axis->setMaximum(maximum);
        axis->setLabelPattern(pattern);
        // The left axis was given no increment in init, so increment() stays 0.0 and the axis
        // chooses its own step.
        QCOMPARE(axis->increment(), 0.0);
        const QStringList labels = axis->tickLabels();
        const QVector<double> ticks = axis->tickValues();
        QVERIFY(labels.size() >= 3);
        QCOMPARE(labels.size(), ticks.size());
        QCOMPARE(ticks.first(), 0.0);
        for (int i = 0; i < ticks.size(); ++i) {
            QVERIFY(ticks[i] >= 0.0 && ticks[i] <= maximum);
            // Each automatic label must equal FormatPattern applied to its tick value, so the axis
            // uses the same formatter as the number texts.
            QCOMPARE(labels[i], QString::fromStdString(aurivel::FormatPattern(ticks[i], pattern.toStdString())));
        }
    }

    void seriesPoints()
    {
        // The first argument becomes the object name, which is why findChild can find the series
        // by it.
        ChartSeries* s = chart->addSeries(QStringLiteral("SeriesA"), QStringLiteral("Curve A"), Qt::red);
        QCOMPARE(chart->findChild<ChartSeries*>(QStringLiteral("SeriesA")), s);
        QCOMPARE(s->title(), QStringLiteral("Curve A"));
        QVector<double> xs, ys;
        for (int i = 0; i <= 10000; ++i) {
            xs << i * 1e-4;
            // The last y is e^10, about 22026, far above the left maximum of 2, so drawing must
            // cope with points outside the axis range.
            ys << std::exp(i * 1e-3);  // far above the axis near the end
        }
        s->setPoints(xs, ys);
        QCOMPARE(s->count(), 10001);
        // QCOMPARE on doubles compares fuzzily, so 10000 * 1e-3 and 5000 * 1e-4 need not be
        // bit-exact 10 and 0.5.
        QCOMPARE(s->y(10000), std::exp(10.0));
        QCOMPARE(s->x(5000), 0.5);
        s->clear();
        QCOMPARE(s->count(), 0);
        s->addPoint(0.5, 1.0);
        s->addPoint(0.6, 1.5);
        QCOMPARE(s->count(), 2);
        QCOMPARE(s->y(1), 1.5);
        QVERIFY(!chart->grab().isNull());
    }

    void infiniteMarkerIsDrawnToTheTop()
    {
        const QColor violet(0x94, 0x00, 0xD3);
        ChartSeries* marker =
            chart->addSeries(QStringLiteral("Marker"), QStringLiteral("Selected"), violet, true, true);
        marker->addPoint(0.5, 0.0);
        marker->addPoint(0.5, Inf);
        QCOMPARE(marker->y(1), Inf);
        QVERIFY(marker->dashed());
        // With the legend hidden, nothing but the marker line can add violet pixels to the counted
        // strips.
        chart->setLegendVisible(false);
        chart->replot();
        const QImage image = chart->grab().toImage();
        const QRect area = chart->plotArea();
        // The strip is five pixels wide, from x - 2 to x + 2, around the marker's pixel column.
        const int x = qRound(chart->pixelOf(0.5, 0).x());
        const int topQuarter = countViolet(image, QRect(x - 2, area.top(), 5, area.height() / 4));
        const int bottomQuarter = countViolet(image, QRect(x - 2, area.bottom() - area.height() / 4, 5, area.height() / 4));
        // Each strip is a quarter of the plot height; with a height of 400 it has 100 rows and
        // must hold more than 20 violet pixels. A hit in the top quarter shows the infinite end
        // was drawn up to the top edge.
        QVERIFY2(topQuarter > area.height() / 20, qPrintable(QString::number(topQuarter)));
        QVERIFY(bottomQuarter > area.height() / 20);

        // NaN leaves a gap; nothing breaks.
        marker->addPoint(0.6, std::nan(""));
        chart->replot();
        QVERIFY(!chart->grab().isNull());
    }

    void rubberBandZoomAndRestore()
    {
        chart->replot();
        const QRect area = chart->plotArea();
        // The drag goes from upper left to lower right, so the zoom should take the rectangle x
        // 0.2..0.6 and y 0.5..1.5. The tolerances, 0.01 on a range of 1 and 0.02 on a range of 2,
        // allow for pixel rounding.
        const QPoint from = chart->pixelOf(0.2, 1.5).toPoint();
        const QPoint to = chart->pixelOf(0.6, 0.5).toPoint();
        QVERIFY(area.contains(from) && area.contains(to));
        drag(chart.get(), from, to);
        QVERIFY(qAbs(chart->bottomAxis()->minimum() - 0.2) < 0.01);
        QVERIFY(qAbs(chart->bottomAxis()->maximum() - 0.6) < 0.01);
        QVERIFY(qAbs(chart->leftAxis()->minimum() - 0.5) < 0.02);
        QVERIFY(qAbs(chart->leftAxis()->maximum() - 1.5) < 0.02);
        // Labels follow the zoomed range, still with the axis pattern.
        QVERIFY(chart->bottomAxis()->tickLabels().contains(QStringLiteral("0.40")));
        QVERIFY(!chart->bottomAxis()->tickLabels().contains(QStringLiteral("0.90")));

        // Towards the upper left: back to the ranges set by code.
        drag(chart.get(), to, from);
        QCOMPARE(chart->bottomAxis()->minimum(), 0.0);
        QCOMPARE(chart->bottomAxis()->maximum(), 1.0);
        QCOMPARE(chart->leftAxis()->maximum(), 2.0);

        // A double click restores as well.
        drag(chart.get(), from, to);
        QVERIFY(chart->bottomAxis()->maximum() < 0.7);
        QWidget* plot = chart->childAt(from);
        // mouseDClick takes a position local to the plot widget, so it is mapped from chart
        // coordinates.
        QTest::mouseDClick(plot, Qt::LeftButton, {}, plot->mapFrom(chart.get(), from));
        QCOMPARE(chart->bottomAxis()->maximum(), 1.0);
    }

    // Scrolls with the right mouse button from the plot's centre by a number
    // of plot widths and heights (the pointer may leave the plot).
    void scroll(double widths, double heights)
    {
        chart->replot();
        const QRect area = chart->plotArea();
        const QPoint from = area.center();
        // For a plot width of 800 and widths = 0.25, the pointer ends 200 pixels to the right; a
        // negative heights value moves it up.
        const QPoint to = from + QPoint(qRound(area.width() * widths), qRound(area.height() * heights));
        QWidget* plot = chart->childAt(from);
        const QPoint a = plot->mapFrom(chart.get(), from);
        const QPoint b = plot->mapFrom(chart.get(), to);
        QMouseEvent press(QEvent::MouseButtonPress, a, plot->mapToGlobal(a), Qt::RightButton, Qt::RightButton, {});
        QApplication::sendEvent(plot, &press);
        // A single move straight to the end point is sent, with RightButton held, before the
        // release there.
        QMouseEvent move(QEvent::MouseMove, b, plot->mapToGlobal(b), Qt::NoButton, Qt::RightButton, {});
        QApplication::sendEvent(plot, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, b, plot->mapToGlobal(b), Qt::RightButton, Qt::NoButton, {});
        QApplication::sendEvent(plot, &release);
    }

    void rightButtonScrolls()
    {
        // The bottom range 0..1 shifts by a quarter of its width to -0.25..0.75. The left range
        // 0..2 shifts by a quarter of 2 to -0.5..1.5.
        scroll(0.25, -0.25);
        // A quarter of the plot to the right and up: the ranges move a quarter
        // left and down, keeping their size.
        QVERIFY(qAbs(chart->bottomAxis()->minimum() + 0.25) < 0.01);
        QVERIFY(qAbs(chart->bottomAxis()->maximum() - 0.75) < 0.01);
        QVERIFY(qAbs(chart->leftAxis()->minimum() + 0.5) < 0.02);
        QVERIFY(qAbs(chart->leftAxis()->maximum() - 1.5) < 0.02);
        // resetZoom restores the ranges last set by code, like the drag towards the upper left.
        chart->resetZoom();
        QCOMPARE(chart->bottomAxis()->minimum(), 0.0);
        QCOMPARE(chart->leftAxis()->maximum(), 2.0);
    }

    // Ranges scrolled wholly below or above the ends the screen sets next
    // (minimum first, as the screens do) still end up exactly at those ends.
    void endsSetAfterAScrollPastThem_data()
    {
        QTest::addColumn<double>("plots");
        QTest::newRow("ranges below the new ends") << 2.5;
        QTest::newRow("ranges above the new ends") << -2.5;
        QTest::newRow("ranges across the new ends") << 0.5;
    }
    void endsSetAfterAScrollPastThem()
    {
        QFETCH(double, plots);
        // Moving the pointer right and down moves the bottom range left and
        // the left range up.
        scroll(plots, -plots);
        for (ChartAxis* axis : {chart->leftAxis(), chart->bottomAxis()}) {
            axis->setMinimum(0.5);
            axis->setMaximum(0.75);
            QCOMPARE(axis->minimum(), 0.5);
            QCOMPARE(axis->maximum(), 0.75);
        }
    }

    void logarithmicLabels_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("light ratios") << 0.05 << 20.0
                                      << QStringList{"0.05", "0.1", "0.2", "0.5", "1", "2", "5", "10", "20"};
        QTest::newRow("sound ratios") << 0.2 << 200.0
                                      << QStringList{"0.2", "0.5", "1", "2", "5", "10", "20", "50", "100", "200"};
        QTest::newRow("between the ends") << 0.3 << 3.0 << QStringList{"0.5", "1", "2"};
    }
    void logarithmicLabels()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QStringList, labels);
        auto* axis = chart->leftAxis();
        axis->setLogarithmic(true);
        // Under "0.##", trailing zeros are dropped, so ticks at 1, 2 and 5 times powers of ten
        // read "0.05", "0.1" and "1". Only ticks inside the range are labelled, which leaves 0.5,
        // 1 and 2 for 0.3..3.
        axis->setLabelPattern(QStringLiteral("0.##"));
        axis->setMinimum(minimum);
        axis->setMaximum(maximum);
        QVERIFY(axis->logarithmic());
        QCOMPARE(axis->tickLabels(), labels);
        // Back to a linear axis: evenly spaced labels again.
        axis->setLogarithmic(false);
        axis->setIncrement(1.0);
        axis->setMinimum(0.0);
        axis->setMaximum(3.0);
        QCOMPARE(axis->tickLabels(), (QStringList{"0", "1", "2", "3"}));
    }

    void titleAndLegend()
    {
        QCOMPARE(chart->title(), QStringLiteral("A title"));
        chart->setTitle(QStringLiteral("Another"));
        // The title is also readable through the Qt property system under the name "title".
        QCOMPARE(chart->property("title").toString(), QStringLiteral("Another"));
        QVERIFY(chart->legendVisible());
        chart->leftAxis()->setTitle(QStringLiteral("Energy in MeV"));
        QCOMPARE(chart->leftAxis()->title(), QStringLiteral("Energy in MeV"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ChartTest)
#include "test_chart.moc"
