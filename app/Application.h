// The application object: Qt's event loop plus the error box.
//
// An exception that escapes an event handler does not end the program: it is
// shown in a message box with an OK button and the event loop carries on.
#pragma once

#include <QApplication>
#include <QString>

#include <cstdio>
#include <exception>
#include <functional>

namespace aurivel {

// An error that is meant to end an action without telling the user: the
// application object drops it without showing anything.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// The text the error box shows for an error message: a full stop is added
// unless the message already ends in a character whose code is at most that
// of '.' (so "Done." or "Failed (3)" stay as they are).
QString ErrorBoxText(const QString& message);

// Runs the program's start-up and event loop (`body`) and returns its exit
// code; an error escaping it is reported on `report` and gives exit code 1.
int RunGuarded(const std::function<int()>& body, std::FILE* report = stderr);

class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows `message` (with the full-stop rule) in the modal error box
    // (objectName "ErrorBox") and returns when the user has closed it.
    void ShowErrorBox(const QString& message);

    // From now on SIGTERM, SIGHUP and SIGINT (a session ending, a terminal
    // closed, Ctrl+C) close every window and end the event loop, as closing
    // the main window would; a second one of the same kind ends the process
    // at once. The handler only writes the signal's number into a pipe the
    // event loop watches.
    void EndOnSignals();

    // The signal that ended the event loop, or 0.
    int endingSignal() const { return m_endingSignal; }

    // The exit code for a run whose event loop returned `status`: 128 plus
    // the signal's number after a signal, as shells report it.
    int exitCode(int status) const { return m_endingSignal ? 128 + m_endingSignal : status; }

private slots:
    void endOnSignal();

private:
    bool m_boxShowing = false;
    int m_endingSignal = 0;
};

}  // namespace aurivel
