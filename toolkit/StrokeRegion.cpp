#include "toolkit/StrokeRegion.h"

#include <QRect>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace aurivel::toolkit {

namespace {

// Tiles far outside any plot are not kept, so that a line running off to a
// huge coordinate costs no more than one across the plot.
constexpr int TileLimit = 4096;

int TileOf(double pixel)
{
    return int(std::clamp(std::floor(pixel / StrokeRegion::TileSize), double(-TileLimit), double(TileLimit)));
}

}  // namespace

void StrokeRegion::addSegment(QPointF a, QPointF b, double reach)
{
    const double length = QLineF(a, b).length();
    if (!std::isfinite(length))
        return;
    // Pieces of at most half a tile, so that each piece's box touches at
    // most a few tiles beside the ones the stroke passes through.
    const int pieces = std::max(1, int(std::ceil(length / (TileSize / 2.0))));
    for (int i = 0; i < pieces; ++i) {
        const QPointF from = a + (b - a) * (double(i) / pieces);
        const QPointF to = a + (b - a) * (double(i + 1) / pieces);
        const int left = TileOf(std::min(from.x(), to.x()) - reach);
        const int right = TileOf(std::max(from.x(), to.x()) + reach);
        const int top = TileOf(std::min(from.y(), to.y()) - reach);
        const int bottom = TileOf(std::max(from.y(), to.y()) + reach);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                m_tiles.emplace_back(row, column);
    }
}

void StrokeRegion::add(const QPolygonF& polyline, double width)
{
    const double reach = width / 2.0 + 1.0;
    if (polyline.size() == 1)
        addSegment(polyline.first(), polyline.first(), reach);
    for (qsizetype i = 1; i < polyline.size(); ++i)
        addSegment(polyline.at(i - 1), polyline.at(i), reach);
}

void StrokeRegion::add(const QLineF& line, double width)
{
    addSegment(line.p1(), line.p2(), width / 2.0 + 1.0);
}

QRegion StrokeRegion::region() const
{
    std::vector<std::pair<int, int>> tiles = m_tiles;
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    // Runs of neighbouring tiles in a row, rows top to bottom and runs left
    // to right: the banded form QRegion keeps, so it is taken as it is.
    QVector<QRect> runs;
    for (size_t i = 0; i < tiles.size();) {
        const int row = tiles[i].first;
        const int first = tiles[i].second;
        int last = first;
        ++i;
        while (i < tiles.size() && tiles[i].first == row && tiles[i].second == last + 1)
            last = tiles[i++].second;
        runs.append(QRect(first * TileSize, row * TileSize, (last - first + 1) * TileSize, TileSize));
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}

}  // namespace aurivel::toolkit
