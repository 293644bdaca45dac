/*
 * Keeps a label widget sized and placed to hold its possibly turned text, and paints that text
 * from a prepared QStaticText. Setters drive two steps in a fixed order: measure takes the text's
 * advance and height in the shown font, then relayout uses these to size the box, bound the turned
 * area and set the widget geometry. paintEvent and textBox then read m_paintBox and the measured
 * size. PlaceApart is a free greedy layout over candidate boxes that uses no widget.
 */
#include "toolkit/PlotLabel.h"
#include "toolkit/DisplayProfile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace aurivel::toolkit {

PlotLabel::PlotLabel(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    // Clicks pass through to the plot underneath, which handles pointer input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    measure();
    relayout();
    // The shown font comes from LabelFont, so a profile change measures the text again before the
    // layout is redone.
    connect(&DisplayProfile::instance(), &DisplayProfile::changed, this, [this] {
        measure();
        relayout();
        update();
    });
}

void PlotLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    measure();
    relayout();
    update();
}

void PlotLabel::setPosition(float x, float y)
{
    // Exact float comparison; an unchanged position skips the geometry work.
    if (x == m_x && y == m_y)
        return;
    m_x = x;
    m_y = y;
    relayout();
}

void PlotLabel::setKeepInside(bool on)
{
    if (on == m_keepInside)
        return;
    m_keepInside = on;
    relayout();
}

void PlotLabel::setRoom(const QRect& room)
{
    if (room == m_room)
        return;
    m_room = room;
    relayout();
}

void PlotLabel::setOrigin(QPoint origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
    relayout();
}

void PlotLabel::setBoxSize(QSizeF size)
{
    m_box = size;
    relayout();
    update();
}

void PlotLabel::setRotationAngle(double degrees)
{
    m_rotation = degrees;
    relayout();
    update();
}

void PlotLabel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void PlotLabel::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void PlotLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    relayout();
    update();
}

void PlotLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    relayout();
    update();
}

void PlotLabel::setLabelFont(const QFont& font)
{
    setFont(font);
    measure();
    relayout();
    update();
}

void PlotLabel::measure()
{
    const QFont shown = LabelFont(font());
    const QFontMetricsF metrics(shown);
    m_textWidth = metrics.horizontalAdvance(m_text);
    m_textHeight = metrics.height();
    m_laidOut = QStaticText(m_text);
    m_laidOut.setTextFormat(Qt::PlainText);
    m_laidOut.prepare(QTransform(), shown);
}

void PlotLabel::relayout()
{
    const double textWidth = m_textWidth;
    // The box is four pixels wider than the advance rounded up; for example, an advance of 37.2
    // gives a box 42 wide by the rounded-up height.
    if (m_autoSize)
        m_box = QSizeF(std::ceil(textWidth) + 4.0, std::ceil(m_textHeight));

    // The area the text may cover in box coordinates (centre at 0, 0): the box,
    // widened where the text is longer than the box, since no text is trimmed.
    const double w = m_box.width();
    const double h = m_box.height();
    QRectF area(-w / 2.0, -h / 2.0, w, h);
    const double over = textWidth - w;
    if (over > 0.0) {
        // Left-aligned text overflows only to the right; any other alignment overflows equally on
        // both sides, so text 50 wide in a box 40 wide spans -25 to 25.
        if (m_alignment & Qt::AlignLeft)
            area.setRight(area.right() + over);
        else
            area.adjust(-over / 2.0, 0.0, over / 2.0, 0.0);
    }
    // A text taller than its box (labels drawn larger in the projector
    // profile) is not cut either, whatever its alignment.
    const double tallerBy = m_textHeight - h;
    if (tallerBy > 0.0)
        area.adjust(0.0, -tallerBy, 0.0, tallerBy);

    const QPointF centre(double(m_x) + w / 2.0, double(m_y) + h / 2.0);
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(m_rotation);
    const QRectF covered = turn.mapRect(area);
    // The turned bounds are widened to whole pixels, plus one pixel on each side, so that partly
    // covered edge pixels fall inside the widget.
    const QRect pixels(QPoint(int(std::floor(covered.left())) - 1, int(std::floor(covered.top())) - 1),
                       QPoint(int(std::ceil(covered.right())) + 1, int(std::ceil(covered.bottom())) + 1));
    // Only the position is used: the box centre in widget coordinates, which paintEvent translates
    // to before it rotates.
    m_paintBox = QRectF(centre - QPointF(pixels.topLeft()), QSizeF(0.0, 0.0));  // centre, local
    QRect placed = pixels.translated(m_origin);
    if (m_keepInside && parentWidget()) {
        const QRect room = m_room.isEmpty() ? parentWidget()->rect() : m_room;
        // The left edge is clamped between the room's left and the last left that still fits; a
        // label wider than the room gets max last, so it sits on the room's left. For example,
        // with a room from 0 to 199, a width of 40 and a left of 180, the label moves to 160.
        placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())));
        placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
    }
    setGeometry(placed);
}

QRectF PlotLabel::textBox() const
{
    const QRectF box(-m_box.width() / 2.0, -m_box.height() / 2.0, m_box.width(), m_box.height());
    double x = box.left();
    // Same alignment rules as paintEvent; with no flag set on an axis, the text sits at the left
    // or the top.
    if (m_alignment & Qt::AlignRight)
        x = box.right() - m_textWidth;
    else if (m_alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - m_textWidth) / 2.0;
    double y = box.top();
    if (m_alignment & Qt::AlignBottom)
        y = box.bottom() - m_textHeight;
    else if (m_alignment & Qt::AlignVCenter)
        y = box.top() + (box.height() - m_textHeight) / 2.0;
    QTransform place;
    // geometry() plus the local centre gives the box centre in the parent, so the returned rect is
    // in parent coordinates.
    place.translate(geometry().x() + m_paintBox.x(), geometry().y() + m_paintBox.y());
    place.rotate(m_rotation);
    return place.mapRect(QRectF(x, y, m_textWidth, m_textHeight));
}

QList<QRectF> PlaceApart(const QList<QList<QRectF>>& candidates, const QRectF& room, double gap)
{
    QList<QRectF> taken;
    QList<QRectF> placed;
    placed.reserve(candidates.size());
    for (const QList<QRectF>& boxes : candidates) {
        QRectF chosen;
        for (const QRectF& box : boxes) {
            // Empty candidates never count, and a null room turns the inside check off.
            if (box.isEmpty() || (!room.isNull() && !room.contains(box)))
                continue;
            const QRectF spaced = box.adjusted(-gap, -gap, gap, gap);
            // Only the candidate is grown by gap, so an accepted box lies at least gap pixels
            // clear of every box taken before it.
            if (std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(spaced); })) {
                chosen = box;
                break;
            }
        }
        // A label with no fitting candidate records a null box and blocks nothing for the labels
        // after it.
        if (!chosen.isNull())
            taken.append(chosen);
        placed.append(chosen);
    }
    return placed;
}

void PlotLabel::paintEvent(QPaintEvent*)
{
    // Placed in the box as drawText would place a single line, by the
    // font's advance and height, unclipped.
    const QRectF box(-m_box.width() / 2.0, -m_box.height() / 2.0, m_box.width(), m_box.height());
    const QSizeF text(m_textWidth, m_textHeight);
    double x = box.left();
    if (m_alignment & Qt::AlignRight)
        x = box.right() - text.width();
    else if (m_alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - text.width()) / 2.0;
    double y = box.top();
    if (m_alignment & Qt::AlignBottom)
        y = box.bottom() - text.height();
    else if (m_alignment & Qt::AlignVCenter)
        y = box.top() + (box.height() - text.height()) / 2.0;

    QPainter painter(this);
    const QFont shown = LabelFont(font());
    Drawing drawing{m_text, shown, m_color, m_opacity, m_rotation, {m_paintBox.x(), m_paintBox.y(), x, y}};
    // When replay returns true, this paint is finished; otherwise the text is drawn and
    // m_memo.keep is then given the painter, with m_drawn updated to match.
    if (m_memo.replay(painter, drawing == m_drawn))
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(m_opacity);
    painter.setPen(m_color);
    painter.setFont(shown);
    // Translation comes before rotation, so the turn is about the box's centre.
    painter.translate(m_paintBox.topLeft());
    painter.rotate(m_rotation);
    painter.drawStaticText(QPointF(x, y), m_laidOut);
    m_drawn = std::move(drawing);
    m_memo.keep(painter);
}

}  // namespace aurivel::toolkit
