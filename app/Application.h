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

private:
    bool m_boxShowing = false;
};

}  // namespace aurivel
