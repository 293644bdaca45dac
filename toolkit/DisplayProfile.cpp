/*
 * Keeps the one projector switch, together with the small functions views call while painting to
 * turn designed sizes into shown ones. Each function reads the switch through ProjectorProfile()
 * and hands its argument back unchanged while the switch is off. setProjector() emits changed()
 * and then asks every top-level window and all its descendants to repaint. ApplyValueFonts() keeps
 * each line edit's designed font in a dynamic property while the profile is on, so that switching
 * off can put it back.
 */
#include "toolkit/DisplayProfile.h"

#include "toolkit/DesignFont.h"
#include "toolkit/TextFit.h"

#include <QApplication>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace aurivel::toolkit {

namespace {
// The font a value box had before the profile made it bold.
constexpr const char* DesignedFontProperty = "aurivelDesignedFont";
constexpr double ProjectorScale = 1.5;
constexpr double ProjectorLeastStroke = 2.0;
}  // namespace

DisplayProfile& DisplayProfile::instance()
{
    // Created on first use and never deleted, so it outlives every window that reads it.
    static DisplayProfile* profile = new DisplayProfile;
    return *profile;
}

void DisplayProfile::setProjector(bool on)
{
    if (on == m_projector)
        return;
    m_projector = on;
    emit changed(on);
    // What only reads the profile when it paints is drawn anew.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        ApplyValueFonts(window);
        window->update();
        for (QWidget* child : window->findChildren<QWidget*>())
            child->update();
    }
}

bool ProjectorProfile() { return DisplayProfile::instance().projector(); }

double Stroke(double width)
{
    if (!ProjectorProfile())
        return width;
    return std::max(width, ProjectorLeastStroke);
}

double GridOpacity(double opacity) { return ProjectorProfile() ? 1.0 : opacity; }

double HandleScale() { return ProjectorProfile() ? ProjectorScale : 1.0; }

QFont LabelFont(const QFont& font)
{
    if (!ProjectorProfile())
        return font;
    QFont larger = font;
    SetPixelSizeF(larger, PixelSizeF(font) * ProjectorScale);
    return larger;
}

void ApplyValueFonts(QWidget* root)
{
    const bool on = ProjectorProfile();
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        const QVariant designed = box->property(DesignedFontProperty);
        if (!on) {
            if (designed.isValid()) {
                box->setFont(designed.value<QFont>());
                box->setProperty(DesignedFontProperty, QVariant());
            }
            continue;
        }
        // Saved only once: switching on again finds the property already set and bolds the
        // designed font again, never an already bold copy.
        if (!designed.isValid())
            box->setProperty(DesignedFontProperty, box->font());
        QFont bold = box->property(DesignedFontProperty).value<QFont>();
        bold.setBold(true);
        box->setFont(bold);
        FitTexts(box);
    }
}

}  // namespace aurivel::toolkit
