// What a screen reader hears of the program's controls.
//
// Every control a student can reach or read gets a name built from what a
// sighted student reads around it ("P, ct in rest frame S"), sliders tell
// their value, menu rows their text and tool buttons their hint.
#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

namespace aurivel::toolkit {

// A control of a screen, by its objectName, with its accessible name and an
// optional description.
struct AccessibleText {
    const char* objectName;
    QString name;
    QString description = {};
};

// Gives the named controls below `root` their accessible names and
// descriptions.
void Describe(QWidget* root, std::initializer_list<AccessibleText> texts);

// Makes the program's own controls known to Qt's accessibility: the track
// bar as a slider with its value. Idempotent; the controls call it.
void InstallAccessibleControls();

}  // namespace aurivel::toolkit
