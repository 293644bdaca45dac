#include "app/Application.h"
#include "toolkit/DesignFont.h"

#include "Settings.h"

#include <QIcon>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QWidget>

#include <cstdio>

namespace aurivel {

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
