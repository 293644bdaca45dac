// What the program remembers between runs: the window's size and place,
// whether it was full screen, a scale chosen with --scale, and the language.
// The program still always opens on the home screen in its designed start
// state. A settings file that cannot be read, or holds anything else than
// these values, is ignored value by value: the designed defaults stand.
#pragma once

#include <QRect>
#include <QString>

#include <optional>

class QSettings;
class QWidget;

namespace aurivel {

struct RememberedWindow {
    std::optional<QRect> place;   // the client area out of full screen, in
                                  // pixels at scale 1; unchecked (see
                                  // FitWindowPlace)
    bool fullScreen = false;
    std::optional<double> scale;  // only a scale the user chose
    QString language;             // "en", "de", "nl", or empty
};

// The program's settings file (INI, in the user's configuration folder).
QString SettingsPath();

// Reads what `settings` holds, each value checked; anything else is left out.
RememberedWindow ReadRememberedWindow(QSettings& settings);

// Writes `window`'s place and state and the chosen scale; returns an empty
// text, or the reason the file could not be written. `pixelsPerUnit` is
// Qt's scale factor the window was shown at (its device-independent pixels
// are that many pixels at scale 1).
QString RememberWindow(QSettings& settings, const QWidget* window, std::optional<double> scale,
                       double pixelsPerUnit = 1.0);

// Writes the language the program starts in from now on ("en", "de",
// "nl"); returns an empty text or the reason it could not be written.
QString RememberLanguage(QSettings& settings, const QString& language);

}  // namespace aurivel
