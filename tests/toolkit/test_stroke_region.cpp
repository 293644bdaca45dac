// The repaint region of moved lines: it holds every pixel the stroke can
// touch inside the plot, stays a thin band along a long diagonal, and
// takes lines that run far outside the plot or to no place at all.
#include "toolkit/StrokeRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using aurivel::toolkit::StrokeRegion;

namespace {

// The region is clipped to this 688 by 688 rectangle, so only pixels inside it are checked.
const QRect Plot(0, 0, 688, 688);

// Every pixel within `reach` of the segment from a to b, inside the plot.
bool CoversStroke(const QRegion& region, QPointF a, QPointF b, double reach)
{
    for (int y = Plot.top(); y <= Plot.bottom(); ++y)
        for (int x = Plot.left(); x <= Plot.right(); ++x) {
            // A pixel is measured from its centre to the nearest point of the segment.
            const QPointF p(x + 0.5, y + 0.5);
            const QPointF d = b - a;
            const double length2 = QPointF::dotProduct(d, d);
            // The projection is clamped to [0, 1] so the nearest point stays on the segment; a
            // zero-length segment measures from a.
            const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
            const QPointF foot = a + t * d;
            if (std::hypot(p.x() - foot.x(), p.y() - foot.y()) <= reach && !region.contains(QPoint(x, y)))
                return false;
        }
    return true;
}

struct LineCase {
    const char* name;
    QLineF line;
    double width;
    double largestShare;  // of the plot's area
};

class StrokeRegionLines : public testing::TestWithParam<LineCase> {};

TEST_P(StrokeRegionLines, CoversTheStrokeAndLittleElse)
{
    const LineCase& c = GetParam();
    StrokeRegion region(Plot);
    region.add(c.line, c.width);
    const QRegion shown = region.region();
    // The reach is half the stroke width plus half a pixel, e.g. 1.5 wide gives 1.25, the same as
    // in the polyline test.
    EXPECT_TRUE(CoversStroke(shown, c.line.p1(), c.line.p2(), c.width / 2.0 + 0.5));
    EXPECT_TRUE(Plot.contains(shown.boundingRect()) || shown.isEmpty());
    double area = 0.0;
    // QRegion's rectangles do not overlap, so the sum of their areas is the region's area.
    for (const QRect& r : shown)
        area += double(r.width()) * r.height();
    // For the diagonal, 0.12 of 688² is about 56,800 pixels, far below its bounding box (the whole
    // plot), so only a thin band passes; a share of 0.0 requires an empty region.
    EXPECT_LE(area, c.largestShare * Plot.width() * Plot.height());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StrokeRegionLines,
    testing::Values(LineCase{"diagonal", QLineF(0, 0, 688, 688), 1.5, 0.12},
                    LineCase{"steep", QLineF(300, -10, 360, 700), 1.0, 0.12},
                    LineCase{"horizontal", QLineF(-50, 344, 740, 344), 2.0, 0.06},
                    LineCase{"a point", QLineF(100, 100, 100, 100), 1.0, 0.01},
                    LineCase{"far outside to inside", QLineF(-1e9, -1e9, 344, 344), 1.0, 0.12},
                    LineCase{"wholly outside", QLineF(-500, -500, -100, 900), 1.0, 0.0}),
    [](const testing::TestParamInfo<LineCase>& info) {
        std::string name = info.param.name;
        // Spaces are replaced because GoogleTest parameter names may hold only letters, digits and
        // underscores.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(StrokeRegion, PolylineCoversEverySegment)
{
    QPolygonF curve;
    for (int k = 0; k <= 60; ++k) {
        // For h from -2 to 2 in 60 steps, the points lie on a hyperbola branch; at h = ±2, x is
        // about 720 and y about -19 or 707, so both ends leave the plot.
        const double h = -2.0 + 4.0 * k / 60.0;
        curve << QPointF(344 + 100 * std::cosh(h), 344 - 100 * std::sinh(h));
    }
    StrokeRegion region(Plot);
    region.add(curve, 1.5);
    const QRegion shown = region.region();
    for (int i = 1; i < curve.size(); ++i)
        ASSERT_TRUE(CoversStroke(shown, curve[i - 1], curve[i], 1.25)) << "segment " << i;
}

TEST(StrokeRegion, NoPlaceAddsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    StrokeRegion region(Plot);
    // A NaN or infinite coordinate, or an empty polygon, gives a stroke that has no place.
    region.add(QLineF(nan, 0, 10, 10), 1.0);
    region.add(QLineF(0, 0, inf, 10), 1.0);
    region.add(QPolygonF(), 1.0);
    EXPECT_TRUE(region.isEmpty());
    EXPECT_TRUE(region.region().isEmpty());
    // An empty plot rectangle yields an empty region even before anything is added.
    EXPECT_TRUE(StrokeRegion(QRect()).region().isEmpty());
}

}  // namespace
