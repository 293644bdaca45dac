// A small read-only grid of text cells under a header row of column titles.
//
// Cells hold text. A column may be a number column with a count of
// decimals: before drawing, a cell text that reads as a number is shown with
// that many decimals (FormatFixed with precision 18), any other text as it
// is. Every cell is first offered to `drawColumnCell`, whose handlers may
// paint on the canvas; the column's default drawing then draws the text.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace aurivel::toolkit {

class StringGrid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int columnCount READ columnCount)
    Q_PROPERTY(int rowCount READ rowCount)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor)

public:
    StringGrid(int columns, int rows, QWidget* parent = nullptr);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }

    Q_INVOKABLE QString cells(int column, int row) const;
    Q_INVOKABLE void setCells(int column, int row, const QString& text);
    // What the cell shows after the column's number display.
    Q_INVOKABLE QString displayedText(int column, int row) const;

    Q_INVOKABLE QString columnTitle(int column) const;
    Q_INVOKABLE void setColumnTitle(int column, const QString& title);

    // Decimals of a number column; -1 (the default) shows every text as is.
    Q_INVOKABLE int columnDecimals(int column) const;
    void setColumnDecimals(int column, int decimals);

    void setColumnWidth(int width);
    void setRowHeight(int height);
    void setHeaderHeight(int height);
    void setMargin(int margin);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor& color);
    QFont cellFont() const { return m_cellFont; }
    void setCellFont(const QFont& font);
    QFont titleFont() const { return m_titleFont; }
    void setTitleFont(const QFont& font);

    // Bounds of a cell in this widget's coordinates.
    QRectF cellBounds(int column, int row) const;

signals:
    void drawColumnCell(QObject* sender, QPainter* canvas, int column, const QRectF& bounds, int row,
                        const QString& value, int state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool valid(int column, int row) const;

    int m_columns;
    int m_rows;
    QStringList m_cells;  // column-major
    QStringList m_titles;
    QList<int> m_decimals;
    int m_columnWidth = 90;
    int m_rowHeight = 26;
    int m_headerHeight = 26;
    int m_margin = 3;
    QColor m_textColor{Qt::black};
    QColor m_titleColor{Qt::black};
    QFont m_cellFont;
    QFont m_titleFont;
};

}  // namespace aurivel::toolkit
