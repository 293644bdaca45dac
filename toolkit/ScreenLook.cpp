/*
 * Builds the controls every screen uses. Each Make function creates a widget in its parent and
 * names and places it through Place; an invalid geometry leaves the geometry alone. It then
 * applies a Look, sets focus and accessible names, and returns the widget for the screen to keep.
 * MakeReadout and MakeCaptionFor join a caption to its control as its buddy. ShowEvent and
 * ShowIntervalKind write values into controls that are already built.
 */
#include "toolkit/ScreenLook.h"

#include "lorentz/LorentzKinematics.h"
#include "toolkit/GroupBox.h"
#include "toolkit/PlotLabel.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/TrackBar.h"
#include "toolkit/Translation.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace aurivel::toolkit {

QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, QRect geometry, const Look& look)
{
    auto* box = Place(new GroupBox(caption, parent), name, geometry);
    ApplyLook(box, look);
    return box;
}

QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, QRect geometry, const Look& look,
                    Qt::Alignment alignment)
{
    auto* label = Place(new QLabel(text, parent), name, geometry);
    label->setAlignment(alignment);
    ApplyLook(label, look);
    return label;
}

void ShowEvent(const EventFields& fields, const std::optional<lorentz::SpacetimeEvent>& event, int precision,
               int digits)
{
    // WriteReadout writes only changed text, so a repeated value repaints nothing.
    WriteReadout(fields.ct, event ? Fixed(event->Ct, precision, digits) : DashText);
    WriteReadout(fields.x, event ? Fixed(event->X, precision, digits) : DashText);
}

QLabel* MakeCaptionFor(QWidget* control, const QString& caption, QRect geometry, Qt::Alignment alignment)
{
    // For a control named "speed" with caption "Speed", the label is "speedCaption" and reads
    // "Speed :".
    QLabel* label = MakeCaption(control->parentWidget(), control->objectName() + QStringLiteral("Caption"),
                                caption + QStringLiteral(" :"), geometry, CaptionLook, alignment);
    label->setBuddy(control);
    return label;
}

// Regular and upright, with only the text colour taken from the application palette; the box is
// enabled, takes the style's base and does not fill its rectangle.
BoxLook PlainBox() { return {{false, QGuiApplication::palette().color(QPalette::Text)}}; }

QLineEdit* MakeValueBox(QWidget* parent, const QString& name, QRect geometry, const BoxLook& look,
                        const QString& accessibleName)
{
    auto* box = Place(new QLineEdit(parent), name, geometry);
    box->setReadOnly(true);
    // Click focus lets the mouse select and copy, while Tab passes the box by.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    if (!accessibleName.isEmpty())
        box->setAccessibleName(accessibleName);
    ApplyLook(box, look.text);
    if (look.fillsRect)
        box->setAutoFillBackground(true);
    // An enabled box takes `base` in every colour group. A disabled one takes it only in the
    // Disabled group, so enabling it later shows the style's base.
    if (look.base.isValid()) {
        QPalette palette = box->palette();
        if (look.enabled)
            palette.setColor(QPalette::Base, look.base);
        else
            palette.setColor(QPalette::Disabled, QPalette::Base, look.base);
        box->setPalette(palette);
    }
    // Enabled state is set last, after the palette is in place.
    box->setEnabled(look.enabled);
    return box;
}

QLineEdit* MakeReadout(QWidget* parent, const QString& name, const QString& caption, QRect captionGeometry,
                       int valueWidth, const QString& accessibleName, const BoxLook& look)
{
    QLabel* label =
        MakeCaption(parent, name + QStringLiteral("Caption"), caption + QStringLiteral(" :"), captionGeometry);
    // The box sits 4 pixels right of the caption, at its height: a caption at x 20 and 100 wide
    // has right() 119, so the box starts at x 124.
    const QRect boxGeometry(captionGeometry.right() + 1 + 4, captionGeometry.y(), valueWidth, captionGeometry.height());
    // With no accessible name given, the caption's text without " :" is used.
    QLineEdit* box = MakeValueBox(parent, name, boxGeometry, look, accessibleName.isEmpty() ? caption : accessibleName);
    label->setBuddy(box);
    return box;
}

TrackBar* MakeSlider(QWidget* parent, const QString& name, QRect geometry, double minimum, double maximum, double step,
                     double value, const QString& accessibleName)
{
    auto* slider = Place(new TrackBar(parent), name, geometry);
    slider->setDesign(minimum, maximum, step, value);
    if (!accessibleName.isEmpty())
        slider->setAccessibleName(accessibleName);
    return slider;
}

QRadioButton* MakeRadioButton(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                              const Look& look)
{
    auto* button = Place(new QRadioButton(text, parent), name, geometry);
    // Strong focus, so a radio button takes both Tab and a click.
    button->setFocusPolicy(Qt::StrongFocus);  // whatever the style says
    ApplyLook(button, look);
    return button;
}

QToolButton* MakeToolButton(QWidget* parent, const QString& name, QRect geometry, QAction* action, const Look& look)
{
    auto* button = Place(new QToolButton(parent), name, geometry);
    if (action) {
        button->setDefaultAction(action);
        // The accessible name is the action's text at this call.
        button->setAccessibleName(action->text());
    }
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    ApplyLook(button, look);
    return button;
}

PlotLabel* MakePlotLabel(QWidget* plot, const QString& name, const QString& text, double w, double h, const Look& look,
                         double opacity, Qt::Alignment alignment, double rotation)
{
    // The label starts empty. Its own drawing font is copied from the font ApplyLook set on the
    // widget, and the text is set after colour, alignment, rotation and size mode.
    auto* label = new PlotLabel(QString(), plot);
    label->setObjectName(name);
    ApplyLook(label, look);
    label->setLabelFont(label->font());
    label->setColor(look.colour);
    label->setOpacity(opacity);
    label->setAlignment(alignment);
    label->setRotationAngle(rotation);
    // `h` is used only when `w` is positive; otherwise the label sizes itself to its text.
    if (w > 0.0)
        label->setBoxSize(QSizeF(w, h));
    else
        label->setAutoSize(true);
    label->setText(text);
    return label;
}

SelectionPoint* MakePoint(QWidget* plot, const QString& name)
{
    auto* point = new SelectionPoint(plot);
    point->setObjectName(name);
    return point;
}

void ShowIntervalKind(QLabel* label, lorentz::IntervalKind kind)
{
    // The kind's text is translated into the language in use before it is shown.
    label->setText(Tr(QLatin1String(lorentz::IntervalKindText(kind))));
}

}  // namespace aurivel::toolkit
