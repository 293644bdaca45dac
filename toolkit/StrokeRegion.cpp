#include "toolkit/StrokeRegion.h"
#include "toolkit/DisplayProfile.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace aurivel::toolkit {

StrokeRegion::StrokeRegion(QRect area)
    : m_area(area.normalized()),
      m_columns((m_area.width() + TileSize - 1) / TileSize),
      m_rows((m_area.height() + TileSize - 1) / TileSize),
      m_tiles(size_t(m_columns) * size_t(m_rows), 0)
{
}

void StrokeRegion::addSegment(QPointF a, QPointF b, double reach)
{
    if (m_tiles.empty() || !std::isfinite(QLineF(a, b).length()))
        return;
    // Only the part within reach of the area matters: cut the segment to
    // the area grown by the reach (parametric clipping), so that a line
    // running to a far coordinate costs no more than one across the plot.
    const QRectF room = QRectF(m_area).adjusted(-reach - 1.0, -reach - 1.0, reach + 1.0, reach + 1.0);
    double enter = 0.0;
    double leave = 1.0;
    const QPointF d = b - a;
    const auto cut = [&](double towards, double distance) {  // keeps a + t d where t * towards <= distance
        if (towards == 0.0)
            return distance >= 0.0;
        const double t = distance / towards;
        if (towards < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!cut(-d.x(), a.x() - room.left()) || !cut(d.x(), room.right() - a.x()) || !cut(-d.y(), a.y() - room.top()) ||
        !cut(d.y(), room.bottom() - a.y()))
        return;
    const QPointF start = a + d * enter;
    b = a + d * leave;
    a = start;
    const double length = QLineF(a, b).length();
    // The tile of a pixel coordinate, clamped to the area's tiles (a part
    // outside the area is dropped below).
    const auto column = [&](double x) {
        return int(std::clamp(std::floor((x - m_area.left()) / TileSize), -1.0, double(m_columns)));
    };
    const auto row = [&](double y) {
        return int(std::clamp(std::floor((y - m_area.top()) / TileSize), -1.0, double(m_rows)));
    };
    // Pieces of at most a tile, so that each piece's box touches at most a
    // few tiles beside the ones the stroke passes through.
    const int pieces = std::max(1, int(std::ceil(length / TileSize)));
    for (int i = 0; i < pieces; ++i) {
        const QPointF from = a + (b - a) * (double(i) / pieces);
        const QPointF to = a + (b - a) * (double(i + 1) / pieces);
        const int left = std::max(0, column(std::min(from.x(), to.x()) - reach));
        const int right = std::min(m_columns - 1, column(std::max(from.x(), to.x()) + reach));
        const int top = std::max(0, row(std::min(from.y(), to.y()) - reach));
        const int bottom = std::min(m_rows - 1, row(std::max(from.y(), to.y()) + reach));
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) {
                unsigned char& tile = m_tiles[size_t(r) * size_t(m_columns) + size_t(c)];
                m_count += tile == 0;
                tile = 1;
            }
    }
}

void StrokeRegion::add(const QPolygonF& polyline, double width)
{
    // As wide as the profile draws the stroke.
    const double reach = Stroke(width) / 2.0 + 1.0;
    if (polyline.size() == 1)
        addSegment(polyline.first(), polyline.first(), reach);
    for (qsizetype i = 1; i < polyline.size(); ++i)
        addSegment(polyline.at(i - 1), polyline.at(i), reach);
}

void StrokeRegion::add(const QLineF& line, double width)
{
    addSegment(line.p1(), line.p2(), Stroke(width) / 2.0 + 1.0);
}

QRegion StrokeRegion::region() const
{
    // Runs of neighbouring tiles in a row, rows top to bottom and runs left
    // to right: the banded form QRegion keeps, so it is taken as it is.
    QVector<QRect> runs;
    for (int r = 0; r < m_rows; ++r) {
        const unsigned char* tiles = m_tiles.data() + size_t(r) * size_t(m_columns);
        for (int c = 0; c < m_columns;) {
            if (!tiles[c]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < m_columns && tiles[c])
                ++c;
            runs.append(QRect(m_area.left() + first * TileSize, m_area.top() + r * TileSize,
                              (c - first) * TileSize, TileSize));
        }
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}

}  // namespace aurivel::toolkit
