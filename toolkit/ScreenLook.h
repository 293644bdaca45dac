// The small helpers the diagram screens build their controls with: a
// control's look (bold, colour, underline, slant, size), placing a control
// by name and geometry, the matrix grids, and the program's number texts as
// Qt strings.
#pragma once

#include "text/NumberText.h"
#include "toolkit/Colours.h"
#include "toolkit/StringGrid.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <string>

namespace aurivel::toolkit {

struct Look {
    bool bold = false;
    QColor colour;  // invalid: the platform's default
    bool underline = false;
    bool oblique = false;
    int pixelSize = 0;  // 0: the control's own size
};

inline void ApplyLook(QWidget* widget, const Look& look)
{
    QFont font = widget->font();
    font.setBold(look.bold);
    font.setUnderline(look.underline);
    font.setStyle(look.oblique ? QFont::StyleOblique : QFont::StyleNormal);
    if (look.pixelSize > 0)
        font.setPixelSize(look.pixelSize);
    widget->setFont(font);
    if (look.colour.isValid()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, look.colour);
        palette.setColor(QPalette::Text, look.colour);
        palette.setColor(QPalette::ButtonText, look.colour);
        widget->setPalette(palette);
    }
}

// A control's text colour in every colour group, so that a disabled or
// inactive control keeps it.
inline void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

// The one rule for writing a readout: only a changed text is written (and
// repainted), and it is shown from its start.
inline void WriteReadout(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    box->setCursorPosition(0);
}

// Names `widget` and gives it its designed geometry.
template <class T>
T* Place(T* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// A 2 x 2 matrix grid in the look of the Lorentz matrices: bold dark olive
// green cells at 14 pixels under bold brown column titles, `decimals` in
// both columns.
inline StringGrid* MakeMatrixGrid(QWidget* parent, const char* name, int x, int y, int decimals,
                                  int columnWidth = 90)
{
    auto* grid = Place(new StringGrid(2, 2, parent), name, x, y, 190, 84);
    grid->setColumnWidth(columnWidth);
    grid->setMargin(3);
    grid->setHeaderHeight(26);
    grid->setRowHeight(26);
    QFont cellFont = grid->font();
    cellFont.setPixelSize(14);
    cellFont.setBold(true);
    grid->setCellFont(cellFont);
    grid->setTextColor(colours::DarkOliveGreen);
    QFont titleFont = grid->font();
    titleFont.setBold(true);
    grid->setTitleFont(titleFont);
    grid->setTitleColor(colours::Brown);
    grid->setColumnDecimals(0, decimals);
    grid->setColumnDecimals(1, decimals);
    return grid;
}

// The number texts (all ASCII) as Qt strings.
inline QString Latin1(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }
inline QString Fixed(double value, int precision, int digits) { return Latin1(FormatFixed(value, precision, digits)); }
inline QString General(double value) { return Latin1(FormatGeneral(value)); }

}  // namespace aurivel::toolkit
