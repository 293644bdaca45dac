/*
 * Implements the plot area in three parts: grid geometry from gridLines, a cached grid pixmap, and
 * pointer handling for child selection points. Every grid setter, and any display-profile change,
 * marks the pixmap stale and schedules a repaint; paintEvent rebuilds the pixmap lazily, then
 * emits paint for overlay drawing. Pointer handling tracks a held point being dragged and a hot
 * point under the cursor, both as QPointer, so a deleted point reads as null.
 */
#include "toolkit/PlotGrid.h"

#include "toolkit/DisplayProfile.h"
#include "toolkit/PlotLine.h"
#include "toolkit/SelectionPoint.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace aurivel::toolkit {

PlotGrid::PlotGrid(QWidget* parent) : QWidget(parent)
{
    // Tracking lets pointer moves with no button pressed update the hot point.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&DisplayProfile::instance(), &DisplayProfile::changed, this, [this] {
        m_gridValid = false;
        update();
    });
}

void PlotGrid::setPaintsGrid(bool on)
{
    m_paintsGrid = on;
    update();
}

void PlotGrid::setFrequency(double frequency)
{
    m_frequency = frequency;
    m_gridValid = false;
    update();
}

void PlotGrid::setMarks(double marks)
{
    m_marks = marks;
    m_gridValid = false;
    update();
}

void PlotGrid::setLineColor(const QColor& color)
{
    m_lineColor = color;
    m_gridValid = false;
    update();
}

void PlotGrid::setBackgroundColor(const QColor& color)
{
    m_background = color;
    m_gridValid = false;
    update();
}

QList<PlotGrid::GridLine> PlotGrid::gridLines(int extent, double frequency, double marks)
{
    QList<GridLine> lines;
    // A zero, negative or NaN spacing yields no lines, which also keeps the loop below from
    // running forever.
    if (!(frequency > 0.0))
        return lines;
    // Worked case: extent 401, frequency 100 and marks 100 give centre 200 (200.5 rounds to even)
    // and half 200.5. k = 0 yields one major line at 201, k = 1 minors at 301.5 and 99.5, k = 2
    // minors at 401.5 and -0.5, and k = 3 stops because 300 is not below 200.5.
    const double centre = std::nearbyint(extent / 2.0);  // ties to even
    const double half = extent / 2.0;
    // A marks value that rounds below one makes every line major; k = 0 is major in every case.
    const long long marksEvery = std::max(1LL, std::llround(marks));
    for (long long k = 0; double(k) * frequency < half; ++k) {
        const bool major = k % marksEvery == 0;
        const double t = major ? 2.0 : 1.0;
        const double opacity = major ? 1.0 : 0.4;
        // The t/2 shift makes a stroke of width t cover the pixels from the grid position to t
        // pixels past it.
        lines.append({centre + double(k) * frequency + t / 2.0, t, opacity});
        if (k >= 1)
            lines.append({centre - double(k) * frequency + t / 2.0, t, opacity});
    }
    return lines;
}

void PlotGrid::renderGrid()
{
    // The grid depends only on the size and the grid settings; it is drawn
    // once into a pixmap and reused until one of them changes.
    const qreal ratio = devicePixelRatioF();
    m_gridImage = QPixmap(size() * ratio);
    m_gridImage.setDevicePixelRatio(ratio);
    m_gridImage.fill(m_background);
    QPainter painter(&m_gridImage);
    drawGrid(painter);
    m_gridValid = true;
}

void PlotGrid::drawGrid(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    QPen pen(m_lineColor);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({3.0, 1.0});
    const auto draw = [&](const GridLine& line, bool vertical) {
        pen.setWidthF(line.thickness);
        painter.setPen(pen);
        painter.setOpacity(GridOpacity(line.opacity));
        if (vertical)
            painter.drawLine(QPointF(line.position, 0.0), QPointF(line.position, h));
        else
            painter.drawLine(QPointF(0.0, line.position), QPointF(w, line.position));
    };
    // The faint lines first, so that the axes are drawn over them.
    const QList<GridLine> vertical = gridLines(width(), m_frequency, m_marks);
    const QList<GridLine> horizontal = gridLines(height(), m_frequency, m_marks);
    // Majors and minors are told apart by opacity, since gridLines gives only majors exactly 1.0.
    for (int pass = 0; pass < 2; ++pass) {
        const bool majors = pass == 1;
        for (const GridLine& line : vertical)
            if ((line.opacity == 1.0) == majors)
                draw(line, true);
        for (const GridLine& line : horizontal)
            if ((line.opacity == 1.0) == majors)
                draw(line, false);
    }
    painter.restore();
}

QPixmap PlotGrid::gridImage()
{
    // The size check also catches resizes and device-pixel-ratio changes that leave m_gridValid
    // set.
    if (!m_gridValid || m_gridImage.size() != size() * devicePixelRatioF())
        renderGrid();
    return m_gridImage;
}

void PlotGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // Captured before antialiasing is switched on below, so handlers can read the hints the grid
    // itself was drawn with.
    m_gridHints = painter.renderHints();
    // Non-raster engines, such as an SVG generator, get the background and vector lines drawn
    // directly, whatever paintsGrid says.
    if (painter.paintEngine() && painter.paintEngine()->type() != QPaintEngine::Raster) {
        painter.fillRect(rect(), m_background);
        drawGrid(painter);
    } else if (m_paintsGrid) {
        if (!m_gridValid || m_gridImage.size() != size() * devicePixelRatioF())
            renderGrid();
        painter.drawPixmap(0, 0, m_gridImage);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen());
    painter.setBrush(Qt::NoBrush);
    emit paint(this, &painter, QRectF(rect()));
}

void PlotGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Plot lines are kept covering the whole plot, since their endpoints are derived from their
    // own size.
    for (QObject* child : children())
        if (auto* line = qobject_cast<PlotLine*>(child))
            line->setGeometry(rect());
}

SelectionPoint* PlotGrid::pointAt(QPointF pointer) const
{
    const QObjectList& kids = children();
    // The child list is scanned from its end, which Qt keeps in stacking order, so the topmost
    // point wins.
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        auto* point = qobject_cast<SelectionPoint*>(*it);
        if (point && !point->isHidden() && point->isEnabled() && point->grabs(pointer))
            return point;
    }
    return nullptr;
}

void PlotGrid::setHotPoint(SelectionPoint* point)
{
    if (point == m_hot)
        return;
    if (m_hot)
        m_hot->setHot(false);
    m_hot = point;
    if (m_hot)
        m_hot->setHot(true);
    if (m_hot)
        setCursor(m_hot->cursor());
    else
        unsetCursor();
}

void PlotGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press on empty space sets m_held to null, so later moves only update the hot point.
    m_held = pointAt(event->position());
    setHotPoint(m_held);
    if (m_held && (m_held->focusPolicy() & Qt::TabFocus))
        m_held->setFocus(Qt::MouseFocusReason);
    event->accept();
}

void PlotGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_held) {
        setHotPoint(pointAt(event->position()));
        return;
    }
    // The held point's centre jumps to the pointer, kept inside the plot.
    const float x = float(std::clamp(event->position().x(), 0.0, double(width())));
    const float y = float(std::clamp(event->position().y(), 0.0, double(height())));
    const QPointF settled = m_held->offerTrack(x, y);
    // Checked again because a track handler may destroy the point, which nulls the QPointer.
    if (m_held)
        m_held->setPosition(settled);
    event->accept();
}

void PlotGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_held = nullptr;
    setHotPoint(pointAt(event->position()));
    event->accept();
}

void PlotGrid::leaveEvent(QEvent* event)
{
    // During a drag the held point stays hot even after the pointer leaves the plot.
    if (!m_held)
        setHotPoint(nullptr);
    QWidget::leaveEvent(event);
}

}  // namespace aurivel::toolkit
