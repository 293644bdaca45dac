// The one kit every screen builds its controls with: a control's look
// (bold, colour, underline, slant, size), placing a control by name and
// geometry, group boxes, captions, value boxes and readouts, sliders, radio
// and tool buttons, the diagram labels and handles, the matrix grids, the
// one rule for writing a readout and the program's number texts as Qt
// strings. A screen chooses looks, never builds these itself, so that the
// same kind of control looks and behaves alike on every screen.
#pragma once

#include "text/NumberText.h"
#include "toolkit/Colours.h"
#include "toolkit/StringGrid.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace aurivel::lorentz {
enum class IntervalKind;
struct SpacetimeEvent;
}  // namespace aurivel::lorentz

namespace aurivel::toolkit {

class PlotLabel;
class SelectionPoint;
class TrackBar;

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

// What a readout shows where there is no value: an em dash.
inline const QString DashText = QStringLiteral("\u2014");

// A slider and the field beside it where its value is shown and typed.
struct SliderField {
    TrackBar* slider = nullptr;
    QLineEdit* value = nullptr;
};

// The two value boxes of a point in spacetime in one frame, ct and x: an
// event, or the separation of two.
struct EventFields {
    QLineEdit* ct = nullptr;
    QLineEdit* x = nullptr;
};

// Writes an event's ct and x by the readout rule, each with `digits`
// decimals in at least `precision` characters; a dash in both where there
// is no event.
void ShowEvent(const EventFields& fields, const std::optional<lorentz::SpacetimeEvent>& event, int precision,
               int digits);

// A matrix written out in symbols and the same matrix in numbers.
struct MatrixPair {
    StringGrid* symbolic = nullptr;
    StringGrid* numeric = nullptr;
};

// Names `widget` and gives it its designed geometry.
template <class T>
T* Place(T* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}
template <class T> T* Place(T* widget, const QString& name, QRect geometry)
{
    widget->setObjectName(name);
    if (geometry.isValid())
        widget->setGeometry(geometry);
    return widget;
}

// Captions read from the left unless the design centres them.
constexpr Qt::Alignment Leading = Qt::AlignLeft | Qt::AlignVCenter;
// Group titles, captions and tool buttons: bold dark olive green.
inline const Look CaptionLook{true, colours::DarkOliveGreen};

// A group box with its caption as title.
QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                        const Look& look = CaptionLook);

// A caption (a label a student reads beside a value or a control).
QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                    const Look& look = CaptionLook, Qt::Alignment alignment = Leading);

// How a value box looks. Every value box is read-only and centred; a screen
// reader reaches it by its accessible name, the mouse may select and copy
// its text, but Tab passes it by (a typed-value field takes Tab again).
struct BoxLook {
    BoxLook(const Look& text = {}, bool enabled = true, const QColor& base = QColor(), bool fillsRect = false)
        : text(text), enabled(enabled), base(base), fillsRect(fillsRect)
    {
    }
    Look text;
    // A disabled box shows its value in the disabled colours the design
    // gives it; it takes `base` only while disabled, so that a box enabled
    // later for typing shows the style's own base.
    bool enabled = true;
    QColor base;  // invalid: the style's
    // The box paints its own rectangle, corners included, in the window's
    // colour: a changed value repaints the box alone, not the group beneath.
    bool fillsRect = false;
};

// The caption "text :" of `control`, beside it in its parent: named after
// the control (its name + "Caption"), the control its buddy.
QLabel* MakeCaptionFor(QWidget* control, const QString& caption, QRect geometry, Qt::Alignment alignment = Leading);

// The value box of most readouts: regular, in the platform's text colour.
BoxLook PlainBox();

QLineEdit* MakeValueBox(QWidget* parent, const QString& name, QRect geometry, const BoxLook& look,
                        const QString& accessibleName = QString());

// A readout: the caption "text :" and, 4 pixels to its right, its value box
// named `name` (the caption `name` + "Caption", its buddy). The box's
// accessible name is `accessibleName`, or the caption's text without " :".
QLineEdit* MakeReadout(QWidget* parent, const QString& name, const QString& caption, QRect captionGeometry,
                       int valueWidth, const QString& accessibleName = QString(), const BoxLook& look = PlainBox());

// A slider from `minimum` to `maximum` in steps of `step`, at `value`.
TrackBar* MakeSlider(QWidget* parent, const QString& name, QRect geometry, double minimum, double maximum, double step,
                     double value, const QString& accessibleName = QString());

QRadioButton* MakeRadioButton(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                              const Look& look = {false, colours::DarkOliveGreen});

// A flat tool button of a toolbar, a Tab stop, showing `action` (and named
// for a screen reader by it) when one is given. An invalid geometry leaves
// the button to a layout.
QToolButton* MakeToolButton(QWidget* parent, const QString& name, QRect geometry, QAction* action = nullptr,
                            const Look& look = CaptionLook);

// A label of a diagram: `w` x `h` pixels, or as large as its text when `w`
// is 0, in `look`'s font and colour.
PlotLabel* MakePlotLabel(QWidget* plot, const QString& name, const QString& text, double w, double h, const Look& look,
                         double opacity = 1.0, Qt::Alignment alignment = Qt::AlignCenter, double rotation = 0.0);

// A point of a diagram: a handle to drag, or a stored position.
SelectionPoint* MakePoint(QWidget* plot, const QString& name);

// The kind of a shown interval in words, in the language in use.
void ShowIntervalKind(QLabel* label, lorentz::IntervalKind kind);

// A 2 x 2 matrix grid in the look of the Lorentz matrices: bold dark olive
// green cells at 14 pixels under bold brown column titles, `decimals` in
// both columns.
inline StringGrid* MakeMatrixGrid(QWidget* parent, const char* name, int x, int y, int decimals, int columnWidth = 90,
                                  const QString& accessibleName = QString())
{
    auto* grid = Place(new StringGrid(2, 2, parent), name, x, y, 190, 84);
    if (!accessibleName.isEmpty())
        grid->setAccessibleName(accessibleName);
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

// Writes a 2 x 2 matrix grid's cells in reading order (the first row, then
// the second), and its title when one is given.
inline void ShowMatrix(StringGrid* grid, const std::array<QString, 4>& cells, const QString& title = QString())
{
    if (!title.isEmpty())
        grid->setColumnTitle(0, title);
    grid->setCells(0, 0, cells[0]);
    grid->setCells(1, 0, cells[1]);
    grid->setCells(0, 1, cells[2]);
    grid->setCells(1, 1, cells[3]);
}

// The number texts (all ASCII) as Qt strings.
inline QString Latin1(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }
inline QString Fixed(double value, int precision, int digits) { return Latin1(FormatFixed(value, precision, digits)); }
inline QString General(double value) { return Latin1(FormatGeneral(value)); }

}  // namespace aurivel::toolkit
