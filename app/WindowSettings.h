// What the program remembers between runs: the window's size and place,
// whether it was full screen, a scale chosen with --scale, and the language.
// The program still always opens on the home screen in its designed start
// state. A settings file that cannot be read, or holds anything else than
// these values, is ignored value by value: the designed defaults stand.
//
// The file is only trusted where it is a regular file (or a link to one) or
// does not exist yet: a FIFO would block the start, and saving through a
// link to a device or a folder would replace what the link names. Without a
// home folder nothing is remembered.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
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
    bool projector = false;       // the projector profile; a damaged value is off
};

// The program's settings file (INI) under the XDG base-directory rules:
// in XDG_CONFIG_HOME when that is an absolute path, else in HOME/.config.
// Empty, with `refusal` set to the reason, when there is no home folder.
QString SettingsPath(QString* refusal = nullptr);

// The settings at `path`, or null with `refusal` set when the file there is
// not one to read or write (anything but a regular file, a link to one, or
// nothing yet).
std::unique_ptr<QSettings> OpenSettingsAt(const QString& path, QString* refusal);

// The program's settings file, opened as OpenSettingsAt opens it; null with
// `refusal` set when nothing can be remembered.
std::unique_ptr<QSettings> OpenSettings(QString* refusal);

// Keeps what Qt itself remembers (the file dialog's last folder and view)
// in the program's settings folder, beside its own file, instead of a
// file of Qt's own in the user's configuration folder; with no settings
// folder (`settingsPath` empty) Qt remembers nothing. Call it once the
// application object exists and before any dialog opens.
void KeepQtSettingsBeside(const QString& settingsPath);

// Reads what `settings` holds, each value checked; anything else is left out.
RememberedWindow ReadRememberedWindow(QSettings& settings);

// Writes `window`'s place and state and the chosen scale; returns an empty
// text, or the reason the file could not be written. `pixelsPerUnit` is
// Qt's scale factor the window was shown at (its device-independent pixels
// are that many pixels at scale 1). The file on disk is afterwards the old
// one or the new one, whole; one that is no longer to be trusted, or whose
// lock cannot be had within a moment, is left as it is.
QString RememberWindow(QSettings& settings, const QWidget* window, std::optional<double> scale,
                       double pixelsPerUnit = 1.0);

// Writes the language the program starts in from now on ("en", "de",
// "nl"); returns an empty text or the reason it could not be written.
QString RememberLanguage(QSettings& settings, const QString& language);

// Writes whether the projector profile is on; an empty text or the reason
// it could not be written.
QString RememberProjector(QSettings& settings, bool on);

// The lesson files opened last, newest first (texts only; at most 8).
QStringList ReadRecentLessons(QSettings& settings);
// Writes that list; an empty text, or the reason it could not be written.
QString RememberRecentLessons(QSettings& settings, const QStringList& paths);

}  // namespace aurivel
