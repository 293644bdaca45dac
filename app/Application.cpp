#include "app/Application.h"
#include "toolkit/DesignFont.h"

#include "Settings.h"

#include <QIcon>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSocketNotifier>
#include <QWidget>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace aurivel {

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the signal handler to the event loop: written at [0], read
// at [1].
int signalPipe[2] = {-1, -1};

// Runs inside the signal: only async-signal-safe calls.
void PassSignal(int number)
{
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = saved;
}

}  // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() <= u'.')
        return message;
    return message + QLatin1Char('.');
}

int RunGuarded(const std::function<int()>& body, std::FILE* report)
{
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(report, "aurivel: unhandled error: %s\n", error.what());
    } catch (...) {
        std::fprintf(report, "aurivel: unhandled error of unknown kind\n");
    }
    std::fflush(report);
    return 1;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("aurivel"));
    setApplicationVersion(QString::fromLatin1(settings::Version));
    setDesktopFileName(QString::fromLatin1(settings::ApplicationId));
    QIcon icon;
    for (const char* size : {"32x32", "64x64"})
        icon.addFile(QStringLiteral(":/icons/%1/%2.png").arg(QLatin1String(size), QLatin1String(settings::ApplicationId)));
    setWindowIcon(icon);
    setFont(toolkit::DesignFont(12));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const SilentAbort&) {
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
    return true;
}

void Application::EndOnSignals()
{
    if (signalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        std::fprintf(stderr, "aurivel: signals will end the program without saving: %s\n", std::strerror(errno));
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &Application::endOnSignal);
    struct sigaction action = {};
    action.sa_handler = PassSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : EndingSignals)
        ::sigaction(number, &action, nullptr);
}

void Application::endOnSignal()
{
    char byte = 0;
    while (::read(signalPipe[1], &byte, 1) == 1) {
        const int number = static_cast<unsigned char>(byte);
        // Should saving hang, the same signal again ends the process as
        // it would without the program's handler.
        std::signal(number, SIG_DFL);
        if (!m_endingSignal)
            m_endingSignal = number;
    }
    if (!m_endingSignal)
        return;
    // As a close would: every window closes (an open dialog's own loop
    // ends with it), then the event loop, whatever is still running.
    closeAllWindows();
    exit(0);
}

void Application::ShowErrorBox(const QString& message)
{
    const QString text = ErrorBoxText(message);
    // An error raised while the box is already open (for instance by a
    // repaint behind it) would stack box upon box; it goes to the log instead.
    if (m_boxShowing) {
        std::fprintf(stderr, "Error: %s\n", qUtf8Printable(text));
        return;
    }
    const QScopedValueRollback<bool> showing(m_boxShowing, true);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok,
                    activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace aurivel
