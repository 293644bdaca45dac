/*
 * Implements a grid of text cells under a title row. Cells are stored column by column, at column
 * * rows + row. Setters ignore indices out of range and values that do not change. A changed cell
 * repaints only its own bounds, and paintEvent then skips the title row. A column with decimals of
 * 0 or more shows its parseable cells in fixed notation. drawColumnCell handlers paint each cell
 * before the default frame and text are drawn over it.
 */
#include "toolkit/StringGrid.h"

#include "text/NumberText.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace aurivel::toolkit {

StringGrid::StringGrid(int columns, int rows, QWidget* parent)
    : QWidget(parent),
      m_columns(columns),
      m_rows(rows),
      m_cellFont(font()),
      m_titleFont(font())
{
    // Each cell and title starts empty; decimals of -1 show the text as stored.
    for (int i = 0; i < columns * rows; ++i)
        m_cells.append(QString());
    for (int c = 0; c < columns; ++c) {
        m_titles.append(QString());
        m_decimals.append(-1);
    }
}

bool StringGrid::valid(int column, int row) const
{
    return column >= 0 && column < m_columns && row >= 0 && row < m_rows;
}

QString StringGrid::cells(int column, int row) const
{
    // With 3 rows, column 2 row 1 is at index 2 * 3 + 1 = 7.
    return valid(column, row) ? m_cells.at(column * m_rows + row) : QString();
}

void StringGrid::setCells(int column, int row, const QString& text)
{
    if (!valid(column, row) || m_cells.at(column * m_rows + row) == text)
        return;
    m_cells[column * m_rows + row] = text;
    // Only the changed cell's rectangle, rounded outward, is repainted.
    update(cellBounds(column, row).toAlignedRect());
}

QString StringGrid::displayedText(int column, int row) const
{
    const QString text = cells(column, row);
    const int decimals = columnDecimals(column);
    if (decimals < 0)
        return text;
    const QByteArray bytes = text.toUtf8();
    // Text that does not parse as a number is shown unchanged.
    const std::optional<double> number = ParseNumber(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!number)
        return text;
    return QString::fromStdString(FormatFixed(*number, 18, decimals));
}

QString StringGrid::columnTitle(int column) const
{
    return column >= 0 && column < m_columns ? m_titles.at(column) : QString();
}

void StringGrid::setColumnTitle(int column, const QString& title)
{
    if (column < 0 || column >= m_columns || m_titles.at(column) == title)
        return;
    m_titles[column] = title;
    update();
}

int StringGrid::columnDecimals(int column) const
{
    return column >= 0 && column < m_columns ? m_decimals.at(column) : -1;
}

void StringGrid::setColumnDecimals(int column, int decimals)
{
    if (column < 0 || column >= m_columns)
        return;
    m_decimals[column] = decimals;
    update();
}

void StringGrid::setColumnWidth(int width)
{
    m_columnWidth = width;
    update();
}

void StringGrid::setRowHeight(int height)
{
    m_rowHeight = height;
    update();
}

void StringGrid::setHeaderHeight(int height)
{
    m_headerHeight = height;
    update();
}

void StringGrid::setMargin(int margin)
{
    m_margin = margin;
    update();
}

void StringGrid::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void StringGrid::setTitleColor(const QColor& color)
{
    m_titleColor = color;
    update();
}

void StringGrid::setCellFont(const QFont& font)
{
    m_cellFont = font;
    update();
}

void StringGrid::setTitleFont(const QFont& font)
{
    m_titleFont = font;
    update();
}

QRectF StringGrid::cellBounds(int column, int row) const
{
    // Cells begin below the margin and the title row: with a margin of 2, a title row 20 high,
    // rows 18 high and columns 60 wide, column 1 row 2 starts at (62, 58).
    return QRectF(m_margin + column * m_columnWidth, m_margin + m_headerHeight + row * m_rowHeight,
                  m_columnWidth, m_rowHeight);
}

namespace {

// True when `painter` puts this widget's pixels on whole device pixels one
// to one, without antialiasing: a 1 px frame of whole-pixel bounds is then
// four filled rows and columns.
bool OneToOne(const QPainter& painter)
{
    const QTransform& t = painter.deviceTransform();
    // Only a translation by whole pixels qualifies, with no scaling, no antialiasing and full
    // opacity.
    return t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy()) &&
           !painter.testRenderHint(QPainter::Antialiasing) && painter.opacity() == 1.0;
}

// As drawRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5)) with a 1 px `colour`
// pen; four fills cost far less than the stroke on a raster device.
void DrawFrame(QPainter& painter, const QRectF& bounds, const QColor& colour, bool oneToOne)
{
    const QRect whole = bounds.toRect();
    // Anything else falls back to the stroked rectangle: fractional bounds, a translucent colour,
    // or a box under 2 wide or 3 high, where the sides of height - 2 would be empty.
    if (!oneToOne || QRectF(whole) != bounds || whole.width() < 2 || whole.height() < 3 || colour.alpha() != 255) {
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
    // The top and bottom rows are filled first. QRect's bottom() and right() are the last pixel
    // inside the box, so the frame stays within the bounds.
    painter.fillRect(QRect(whole.left(), whole.top(), whole.width(), 1), colour);
    painter.fillRect(QRect(whole.left(), whole.bottom(), whole.width(), 1), colour);
    painter.fillRect(QRect(whole.left(), whole.top() + 1, 1, whole.height() - 2), colour);
    painter.fillRect(QRect(whole.right(), whole.top() + 1, 1, whole.height() - 2), colour);
}

}  // namespace

void StringGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const bool oneToOne = OneToOne(painter);
    painter.fillRect(rect(), Qt::white);
    // The outer frame is drawn over the white fill.
    DrawFrame(painter, QRectF(rect()), QColor(0xB4, 0xB4, 0xB4), oneToOne);

    // Header row, unless only cells are repainted (a changed value): its
    // titles' layout is the dearest part, and what it draws on the cells'
    // first row is covered by their top borders.
    const bool header = QRectF(0.0, 0.0, width(), m_margin + m_headerHeight).intersects(QRectF(event->rect()));
    painter.setFont(m_titleFont);
    for (int c = 0; c < m_columns && header; ++c) {
        const QRectF title(m_margin + c * m_columnWidth, m_margin, m_columnWidth, m_headerHeight);
        painter.fillRect(title, QColor(0xF0, 0xF0, 0xF0));
        painter.setPen(QColor(0xD0, 0xD0, 0xD0));
        painter.drawLine(title.bottomLeft(), title.bottomRight());
        painter.setPen(m_titleColor);
        painter.drawText(title, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, m_titles.at(c));
    }

    // Cells: the handlers first, then the column's default drawing.
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            const QRectF bounds = cellBounds(c, r);
            painter.save();
            // save and restore keep any change a handler makes to the painter from reaching the
            // default drawing and the cells after it.
            emit drawColumnCell(this, &painter, c, bounds, r, cells(c, r), 0);
            painter.restore();
            // The frame and the text go over whatever the handler painted.
            DrawFrame(painter, bounds, QColor(0xE0, 0xE0, 0xE0), oneToOne);
            painter.setFont(m_cellFont);
            painter.setPen(m_textColor);
            // Without TextDontClip a cell's text is clipped to its bounds, unlike the titles
            // above.
            painter.drawText(bounds, Qt::AlignCenter | Qt::TextSingleLine, displayedText(c, r));
        }
    }
}

}  // namespace aurivel::toolkit
