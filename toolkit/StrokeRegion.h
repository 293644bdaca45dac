// The pixels stroked lines and polylines may touch, as a region of square
// tiles along them. A diagram whose step moves only a few such lines
// repaints the tiles of the old and the new lines instead of the whole
// plot: a long diagonal line's bounding box is most of the plot, its tiles
// a thin band. Tiles keep the region simple (one run of tiles per row and
// line), which keeps the clipped repaint cheap.
#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRegion>

#include <utility>
#include <vector>

namespace aurivel::toolkit {

class StrokeRegion {
public:
    static constexpr int TileSize = 16;

    // `width` is the pen's width; the tiles reach one pixel further for
    // antialiasing and rounding.
    void add(const QPolygonF& polyline, double width);
    void add(const QLineF& line, double width);

    QRegion region() const;
    bool isEmpty() const { return m_tiles.empty(); }

private:
    void addSegment(QPointF a, QPointF b, double reach);

    std::vector<std::pair<int, int>> m_tiles;  // (row, column), unsorted, repeats allowed
};

}  // namespace aurivel::toolkit
