/*
 * Paints a few plain shell widgets: a toolbar with a vertical grey gradient and bottom rule, a
 * flat panel, a rounded rectangle with a layered soft shadow, and a list made of ListBoxItem rows.
 * ListBox creates each row as its child, stacks the rows at RowHeight steps inside a one-pixel
 * border, and keeps the one selected index. Each item asks the list for its row and selection
 * state when it paints, and sets the list's index when clicked or keyed. Each setter stores its
 * value and calls update, so the next paint shows the change.
 */
#include "app/ShellControls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace aurivel {

namespace {
const QColor PanelColour(0xF0, 0xF0, 0xF0);
}  // namespace

// ---------------------------------------------------------------- ToolBar

ToolBar::ToolBar(QWidget* parent) : QWidget(parent) {}

void ToolBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0.0, QColor(0xFC, 0xFC, 0xFC));
    g.setColorAt(1.0, QColor(0xE4, 0xE4, 0xE4));
    p.fillRect(rect(), g);
    p.setPen(QColor(0xC4, 0xC4, 0xC4));
    p.drawLine(0, height() - 1, width(), height() - 1);
}

// ---------------------------------------------------------------- Panel

Panel::Panel(QWidget* parent) : QWidget(parent) {}

void Panel::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), PanelColour);
}

// ---------------------------------------------------------------- RoundedRectangle

RoundedRectangle::RoundedRectangle(QWidget* parent) : QWidget(parent) {}

void RoundedRectangle::setFillColor(const QColor& c)
{
    m_fill = c;
    update();
}

void RoundedRectangle::setStrokeColor(const QColor& c)
{
    m_stroke = c;
    update();
}

void RoundedRectangle::setStrokeThickness(double t)
{
    m_thickness = t;
    update();
}

void RoundedRectangle::setCornerRadius(double r)
{
    m_radius = r;
    update();
}

void RoundedRectangle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so the box is inset by half the stroke to keep the stroke
    // inside the widget: thickness 2 on a 100 by 40 widget gives a box from (1,1) to (99,39).
    const QRectF box = QRectF(rect()).adjusted(m_thickness / 2, m_thickness / 2, -m_thickness / 2, -m_thickness / 2);

    // Drop shadow: 3 pixels towards the lower right (45 degrees), soft edge
    // of a few pixels, 60 % black at its core.
    const QPointF offset(2.12, 2.12);
    p.setPen(Qt::NoPen);
    // Four layers run from widest (grown 1.5 px, radius plus 1.5) down to the exact box, each with
    // alpha int(0.6 * 255 / 4) = 38; more layers overlap towards the middle, so the shadow darkens
    // inwards. The 2.12 offset is 3 px at 45 degrees, about 3 × 0.707 on each axis.
    for (int i = 3; i >= 0; --i) {
        p.setBrush(QColor(0, 0, 0, int(0.6 * 255 / 4)));
        p.drawRoundedRect(box.translated(offset).adjusted(-i * 0.5, -i * 0.5, i * 0.5, i * 0.5), m_radius + i * 0.5,
                          m_radius + i * 0.5);
    }

    p.setBrush(m_fill);
    // A thickness of zero or less draws the fill with no outline.
    p.setPen(m_thickness > 0 ? QPen(m_stroke, m_thickness) : QPen(Qt::NoPen));
    p.drawRoundedRect(box, m_radius, m_radius);
}

// ---------------------------------------------------------------- ListBoxItem

ListBoxItem::ListBoxItem(ListBox* list, bool groupHeader) : QWidget(list), m_list(list), m_groupHeader(groupHeader)
{
    // Item rows are reached with Tab and chosen with Enter or Space; the
    // group header only shows a caption.
    setFocusPolicy(groupHeader ? Qt::NoFocus : Qt::TabFocus);
}

void ListBoxItem::setText(const QString& text)
{
    setAccessibleName(text.trimmed());
    m_text = text;
    update();
}

void ListBoxItem::setTextColor(const QColor& c)
{
    m_textColor = c;
    update();
}

void ListBoxItem::setBold(bool on)
{
    m_bold = on;
    update();
}

void ListBoxItem::setUnderline(bool on)
{
    m_underline = on;
    update();
}

// A group header is never selected, whatever the list's index.
bool ListBoxItem::isSelected() const { return !m_groupHeader && m_list->itemIndex() == m_list->rowOf(this); }

void ListBoxItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.6);
    const int row = m_list->rowOf(this);
    // Odd rows (1, 3, 5…) get a light grey ground, and even rows get white.
    QColor ground = (row % 2 == 1) ? QColor(0xF3, 0xF3, 0xF3) : QColor(Qt::white);
    if (m_groupHeader) {
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0.0, QColor(0xF0, 0xF0, 0xF0));
        g.setColorAt(1.0, QColor(0xDA, 0xDA, 0xDA));
        p.fillRect(rect(), g);
    } else {
        if (isSelected())
            ground = QColor(0xCC, 0xE4, 0xF7);
        p.fillRect(rect(), ground);
    }
    QFont f = font();
    f.setBold(m_bold);
    f.setUnderline(m_underline);
    p.setFont(f);
    p.setPen(m_textColor);
    const QRect textRect = rect().adjusted(3, 0, -3, 0);
    p.drawText(textRect, (m_groupHeader ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
               m_text);
    if (ShowsFocusRing(this))
        DrawFocusRing(p, rect());
}

void ListBoxItem::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter and Space act like a mouse click: they select this row and emit clicked.
        m_list->setItemIndex(m_list->rowOf(this));
        emit clicked();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The arrows walk the rows, as in any list.
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ListBoxItem::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints so the focus ring appears here, and on focus-out so it goes away.
    update();
}

void ListBoxItem::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ListBoxItem::mousePressEvent(QMouseEvent* event)
{
    // Other buttons and header rows are ignored, so the press passes on to the parent.
    if (event->button() != Qt::LeftButton || m_groupHeader) {
        event->ignore();
        return;
    }
    // The row is selected on press, but clicked fires only on a release inside the row, so
    // dragging off keeps the selection and drops the click.
    m_pressed = true;
    m_list->setItemIndex(m_list->rowOf(this));
}

void ListBoxItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

ListBoxItem* ListBox::addItem(const QString& objectName, bool groupHeader)
{
    auto* item = new ListBoxItem(this, groupHeader);
    item->setObjectName(objectName);
    m_rows.append(item);
    // Row n sits at y = 1 + n × RowHeight, two pixels narrower than the list, so the border stays
    // visible. The width is the list's current one, and resizeEvent lays the rows out again.
    item->setGeometry(1, 1 + int(m_rows.size() - 1) * RowHeight, width() - 2, RowHeight);
    return item;
}

void ListBox::setItemIndex(int index)
{
    // An index out of range, or one that points at a header, clears the selection to -1.
    if (index < -1 || index >= m_rows.size() || (index >= 0 && m_rows[index]->isGroupHeader()))
        index = -1;
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    // Every row repaints, since any row may have gained or lost the selection.
    for (ListBoxItem* row : m_rows)
        row->update();
}

void ListBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.6);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0xB4, 0xB4, 0xB4));
    // The rect is shrunk by one so the right and bottom edges land on the last pixel column and
    // row.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setGeometry(1, 1 + int(i) * RowHeight, width() - 2, RowHeight);
}

void ListBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Repaints so the 0.6 opacity for disabled takes or leaves effect.
    if (event->type() == QEvent::EnabledChange)
        update();
}

}  // namespace aurivel
