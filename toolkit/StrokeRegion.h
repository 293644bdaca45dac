// The pixels stroked lines and polylines may touch within an area (a plot),
// as a region of square tiles along them. A diagram whose step moves only a
// few such lines repaints the tiles of the old and the new lines instead of
// the whole plot: a long diagonal line's bounding box is most of the plot,
// its tiles a thin band. Tiles keep the region simple (a few runs of tiles
// per row), which keeps the clipped repaint cheap.
#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRect>
#include <QRegion>

#include <vector>

namespace aurivel::toolkit {

class StrokeRegion {
public:
    static constexpr int TileSize = 16;

    explicit StrokeRegion(QRect area);

    // `width` is the pen's width; the tiles reach one pixel further for
    // antialiasing and rounding. Parts outside the area are left out.
    void add(const QPolygonF& polyline, double width);
    void add(const QLineF& line, double width);

    QRegion region() const;
    bool isEmpty() const { return m_count == 0; }

private:
    void addSegment(QPointF a, QPointF b, double reach);

    QRect m_area;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<unsigned char> m_tiles;  // row-major, 1 where a stroke passes
    int m_count = 0;
};

}  // namespace aurivel::toolkit
