#include "app/WindowSettings.h"
#include "app/DisplayScale.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QWidget>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace aurivel {

namespace {
const QString GeometryKey = QStringLiteral("window/geometry");
const QString FullScreenKey = QStringLiteral("window/fullScreen");
const QString ScaleKey = QStringLiteral("window/scale");
const QString LanguageKey = QStringLiteral("language");

// How long saving waits for the settings file's lock: long enough for
// another copy of the program to finish writing, short enough that a lock
// nobody will release (a folder of that name, a lock left by another
// machine) does not keep the program alive after its window has closed.
constexpr int LockWaitMilliseconds = 1000;

// What a file that is not a regular one is, in words.
QString KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

// Empty when the file at `path` may be read and written: a regular file, a
// link to one, or nothing yet; otherwise why not.
QString Untrusted(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat own {};
    if (::lstat(name.constData(), &own) != 0) {
        // Nothing there (or no folder it could be in): writing makes it, or
        // says why it cannot.
        if (errno == ENOENT || errno == ENOTDIR)
            return QString();
        return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISREG(own.st_mode))
        return QString();
    if (!S_ISLNK(own.st_mode))
        return QStringLiteral("%1 is %2").arg(path, KindOf(own.st_mode));
    struct stat target {};
    if (::stat(name.constData(), &target) != 0)
        return QStringLiteral("%1 is a link that leads nowhere").arg(path);
    if (S_ISREG(target.st_mode))
        return QString();
    return QStringLiteral("%1 is a link to %2").arg(path, KindOf(target.st_mode));
}

// QSettings waits for its file's lock without end; the lock is tried here
// first, for a moment, and given back at once for QSettings to take. A lock
// that cannot even be made (its folder does not exist yet, or cannot be
// written) is left to QSettings, which makes the folder or says it cannot.
QString Unlocked(const QSettings& settings)
{
    QLockFile lock(settings.fileName() + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMilliseconds) && lock.error() == QLockFile::LockFailedError)
        return QStringLiteral("%1 is locked (%1.lock cannot be taken)").arg(settings.fileName());
    return QString();
}

// Whether the file may be written now: it is checked again before every
// write, as it may have been replaced since it was read.
QString NotWritable(const QSettings& settings)
{
    if (const QString untrusted = Untrusted(settings.fileName()); !untrusted.isEmpty())
        return untrusted;
    return Unlocked(settings);
}

QString Written(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        return QStringLiteral("cannot write %1").arg(settings.fileName());
    return QString();
}
}  // namespace

QString SettingsPath(QString* refusal)
{
    // A relative XDG_CONFIG_HOME or HOME is ignored, as the rules say: it
    // would put the settings wherever the program happens to be started.
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(folder)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home)) {
            if (refusal)
                *refusal = home.isEmpty() ? QStringLiteral("there is no home folder (HOME is not set)")
                                          : QStringLiteral("there is no home folder (HOME is not an absolute path)");
            return QString();
        }
        folder = home + QStringLiteral("/.config");
    }
    return QDir::cleanPath(folder) + QStringLiteral("/aurivel/aurivel.conf");
}

std::unique_ptr<QSettings> OpenSettingsAt(const QString& path, QString* refusal)
{
    const QString untrusted = Untrusted(path);
    if (!untrusted.isEmpty()) {
        if (refusal)
            *refusal = untrusted;
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

std::unique_ptr<QSettings> OpenSettings(QString* refusal)
{
    const QString path = SettingsPath(refusal);
    if (path.isEmpty())
        return nullptr;
    return OpenSettingsAt(path, refusal);
}

RememberedWindow ReadRememberedWindow(QSettings& settings)
{
    RememberedWindow remembered;
    const QVariant geometry = settings.value(GeometryKey);
    if (geometry.typeId() == QMetaType::QByteArray)
        remembered.geometry = geometry.toByteArray();
    const QString fullScreen = settings.value(FullScreenKey).toString();
    remembered.fullScreen = fullScreen == QLatin1String("true");
    if (settings.contains(ScaleKey))
        remembered.scale = ParseScale(settings.value(ScaleKey).toString(), nullptr);
    const QString language = settings.value(LanguageKey).toString();
    if (language == QLatin1String("en") || language == QLatin1String("de") || language == QLatin1String("nl"))
        remembered.language = language;
    return remembered;
}

QString RememberWindow(QSettings& settings, const QWidget* window, std::optional<double> scale)
{
    // Nothing is set before the lock is had: QSettings would otherwise try
    // again, and wait, when it is destroyed.
    if (const QString refused = NotWritable(settings); !refused.isEmpty())
        return refused;
    settings.setValue(GeometryKey, window->saveGeometry());
    settings.setValue(FullScreenKey, window->isFullScreen());
    if (scale)
        settings.setValue(ScaleKey, *scale);
    else
        settings.remove(ScaleKey);
    return Written(settings);
}

QString RememberLanguage(QSettings& settings, const QString& language)
{
    if (const QString refused = NotWritable(settings); !refused.isEmpty())
        return refused;
    settings.setValue(LanguageKey, language);
    return Written(settings);
}

}  // namespace aurivel
