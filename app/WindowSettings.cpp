#include "app/WindowSettings.h"
#include "app/DisplayScale.h"

#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace aurivel {

namespace {
const QString GeometryKey = QStringLiteral("window/geometry");
const QString FullScreenKey = QStringLiteral("window/fullScreen");
const QString ScaleKey = QStringLiteral("window/scale");
const QString LanguageKey = QStringLiteral("language");
}  // namespace

QString SettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/aurivel/aurivel.conf");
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

namespace {
QString Written(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        return QStringLiteral("cannot write %1").arg(settings.fileName());
    return QString();
}
}  // namespace

QString RememberWindow(QSettings& settings, const QWidget* window, std::optional<double> scale)
{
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
    settings.setValue(LanguageKey, language);
    return Written(settings);
}

}  // namespace aurivel
