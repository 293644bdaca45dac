// The controls the main window is made of: toolbar, panels, the home
// screen's rounded rectangle and the simulation menu.
#pragma once

#include "toolkit/FocusRing.h"
#include "toolkit/SpeedButton.h"

#include <QColor>
#include <QVector>
#include <QWidget>

namespace aurivel {

using toolkit::DrawFocusRing;
using toolkit::ShowsFocusRing;
using toolkit::SpeedButton;

// A strip with a light gradient and a bottom rule, for the window's toolbar.
class ToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A plain panel with the window's background colour.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A filled rectangle with a border, rounded corners and a drop shadow
// (distance 3, direction 45 degrees, softness 0.3, opacity 0.6).
class RoundedRectangle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor)
    Q_PROPERTY(double strokeThickness READ strokeThickness WRITE setStrokeThickness)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius)
public:
    explicit RoundedRectangle(QWidget* parent = nullptr);

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& c);
    QColor strokeColor() const { return m_stroke; }
    void setStrokeColor(const QColor& c);
    double strokeThickness() const { return m_thickness; }
    void setStrokeThickness(double t);
    double cornerRadius() const { return m_radius; }
    void setCornerRadius(double r);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill = Qt::white;
    QColor m_stroke = Qt::black;
    double m_thickness = 1.0;
    double m_radius = 0.0;
};

class ListBox;

// One row of a ListBox: a selectable item, or a group header that only
// shows a caption. Emits clicked() when an item row is clicked.
class ListBoxItem : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(bool bold READ bold WRITE setBold)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline)
    Q_PROPERTY(bool isSelected READ isSelected)
    Q_PROPERTY(bool groupHeader READ isGroupHeader CONSTANT)
public:
    ListBoxItem(ListBox* list, bool groupHeader);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& c);
    bool bold() const { return m_bold; }
    void setBold(bool on);
    bool underline() const { return m_underline; }
    void setUnderline(bool on);
    bool isSelected() const;
    bool isGroupHeader() const { return m_groupHeader; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ListBox* m_list;
    bool m_groupHeader;
    QString m_text;
    QColor m_textColor = Qt::black;
    bool m_bold = false;
    bool m_underline = false;
    bool m_pressed = false;
};

// A list of rows 19 pixels apart on a white ground, alternate rows shaded,
// the selected row highlighted, no focus frame.
class ListBox : public QWidget {
    Q_OBJECT
    // Index of the selected row (-1 for none), counting every row.
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
public:
    static constexpr int RowHeight = 19;

    explicit ListBox(QWidget* parent = nullptr);

    ListBoxItem* addItem(const QString& objectName, bool groupHeader = false);
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    int rowOf(const ListBoxItem* item) const { return int(m_rows.indexOf(const_cast<ListBoxItem*>(item))); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QVector<ListBoxItem*> m_rows;
    int m_itemIndex = -1;
};

}  // namespace aurivel
