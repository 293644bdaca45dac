#include "app/WindowSettings.h"
#include "app/DisplayScale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSettings>
#include <QWidget>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

namespace aurivel {

namespace {
const QString PlaceKey = QStringLiteral("window/place");
// Earlier runs kept Qt's own form of the geometry, which depends on the
// scale it was saved at; it is no longer read, and dropped when saving.
const QString OldGeometryKey = QStringLiteral("window/geometry");
const QString FullScreenKey = QStringLiteral("window/fullScreen");
const QString ScaleKey = QStringLiteral("window/scale");
const QString LanguageKey = QStringLiteral("language");
const QString ProjectorKey = QStringLiteral("display/projector");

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

// Whether `read` (as QSettings reads a file back) holds `expected`, key
// for key.
bool HoldsAll(QSettings& read, const QMap<QString, QVariant>& expected)
{
    if (read.status() != QSettings::NoError || read.allKeys().size() != expected.size())
        return false;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // A number or a truth value comes back as its text.
        const QVariant value = read.value(it.key());
        const bool same = value.typeId() == it.value().typeId() ? value == it.value()
                                                                 : value.toString() == it.value().toString();
        if (!same)
            return false;
    }
    return true;
}

// Writes what `settings` holds with `change` made to it, so that the file
// is afterwards either the old one or the new one whole. QSettings alone
// does not promise that: on a full disk Qt's save file can miss the failed
// write of its buffer and put an empty file in the old one's place. So the
// new settings go to a file of their own beside the one they replace, are
// read back, and only then renamed over it. The file is checked again
// first (it may have been replaced since it was read), and its lock is
// waited for a moment only: QSettings waits for a lock without end, and a
// lock nobody will release (a folder of that name, a lock left by another
// machine) would keep the program alive after its window has closed.
QString Save(QSettings& settings, const std::function<void(QSettings&)>& change)
{
    const QString path = settings.fileName();
    if (const QString untrusted = Untrusted(path); !untrusted.isEmpty())
        return untrusted;
    // A lock that cannot even be made (its folder does not exist yet, no
    // room for it) is no other writer's: writing makes the folder or fails.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMilliseconds) && lock.error() == QLockFile::LockFailedError)
        return QStringLiteral("%1 is locked (%1.lock cannot be taken)").arg(path);
    settings.sync();  // what another copy of the program wrote meanwhile

    // A link to a regular file stays a link: its target is replaced.
    const QFileInfo file(path);
    const QString target = file.isSymLink() ? file.canonicalFilePath() : path;
    const QString next = target + QStringLiteral(".new");
    if (const QString untrusted = Untrusted(next); !untrusted.isEmpty())
        return untrusted;
    const QString unwritten = QStringLiteral("cannot write %1").arg(path);
    QMap<QString, QVariant> expected;
    {
        QSettings written(next, QSettings::IniFormat);
        written.clear();
        for (const QString& key : settings.allKeys())
            written.setValue(key, settings.value(key));
        change(written);
        for (const QString& key : written.allKeys())
            expected.insert(key, written.value(key));
        written.sync();
        if (written.status() != QSettings::NoError) {
            QFile::remove(next);
            return unwritten;
        }
    }
    bool whole = false;
    {
        QSettings readBack(next, QSettings::IniFormat);
        whole = HoldsAll(readBack, expected);
    }
    if (!whole) {
        QFile::remove(next);
        return unwritten + QStringLiteral(" (the disk may be full)");
    }
    if (::rename(QFile::encodeName(next).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(next);
        return QStringLiteral("%1: %2").arg(unwritten, reason);
    }
    settings.sync();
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

void KeepQtSettingsBeside(const QString& settingsPath)
{
    // Qt's dialogs open QSettings(UserScope, "QtProject"), whose file lies
    // in the folder set here. A folder below a device can never be made,
    // so with nowhere to remember, Qt's writes fail and leave nothing.
    const QString folder =
        settingsPath.isEmpty() ? QStringLiteral("/dev/null/aurivel") : QFileInfo(settingsPath).absolutePath();
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}

RememberedWindow ReadRememberedWindow(QSettings& settings)
{
    RememberedWindow remembered;
    const QVariant place = settings.value(PlaceKey);
    if (place.typeId() == QMetaType::QRect)
        remembered.place = place.toRect();
    const QString fullScreen = settings.value(FullScreenKey).toString();
    remembered.fullScreen = fullScreen == QLatin1String("true");
    if (settings.contains(ScaleKey))
        remembered.scale = ParseScale(settings.value(ScaleKey).toString(), nullptr);
    const QString language = settings.value(LanguageKey).toString();
    if (language == QLatin1String("en") || language == QLatin1String("de") || language == QLatin1String("nl"))
        remembered.language = language;
    remembered.projector = settings.value(ProjectorKey).toString() == QLatin1String("true");
    return remembered;
}

QString RememberWindow(QSettings& settings, const QWidget* window, std::optional<double> scale, double pixelsPerUnit)
{
    const bool normal = !(window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
    const QRect shown = normal || !window->normalGeometry().isValid() ? window->geometry() : window->normalGeometry();
    const auto pixels = [pixelsPerUnit](int units) { return int(std::lround(units * pixelsPerUnit)); };
    const QRect place(pixels(shown.x()), pixels(shown.y()), pixels(shown.width()), pixels(shown.height()));
    return Save(settings, [&](QSettings& written) {
        written.setValue(PlaceKey, place);
        written.remove(OldGeometryKey);
        written.setValue(FullScreenKey, window->isFullScreen());
        if (scale)
            written.setValue(ScaleKey, *scale);
        else
            written.remove(ScaleKey);
    });
}

QString RememberLanguage(QSettings& settings, const QString& language)
{
    return Save(settings, [&](QSettings& written) { written.setValue(LanguageKey, language); });
}

QString RememberProjector(QSettings& settings, bool on)
{
    return Save(settings, [&](QSettings& written) { written.setValue(ProjectorKey, on); });
}

namespace {
const QString RecentLessonsKey = QStringLiteral("lessons/recent");
constexpr int RecentLessonsKept = 8;
}  // namespace

QStringList ReadRecentLessons(QSettings& settings)
{
    QStringList paths;
    const QVariant value = settings.value(RecentLessonsKey);
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString)
        return paths;
    for (const QString& path : value.toStringList()) {
        if (!path.isEmpty() && !paths.contains(path) && paths.size() < RecentLessonsKept)
            paths << path;
    }
    return paths;
}

QString RememberRecentLessons(QSettings& settings, const QStringList& paths)
{
    return Save(settings, [&](QSettings& written) { written.setValue(RecentLessonsKey, paths.mid(0, RecentLessonsKept)); });
}

}  // namespace aurivel
