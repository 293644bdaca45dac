#include "app/WindowSettings.h"
#include "app/DisplayScale.h"

#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <cmath>

namespace aurivel {

namespace {
const QString PlaceKey = QStringLiteral("window/place");
// Earlier runs kept Qt's own form of the geometry, which depends on the
// scale it was saved at; it is no longer read, and dropped when saving.
const QString OldGeometryKey = QStringLiteral("window/geometry");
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

QString RememberWindow(QSettings& settings, const QWidget* window, std::optional<double> scale, double pixelsPerUnit)
{
    const bool normal = !(window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
    const QRect shown = normal || !window->normalGeometry().isValid() ? window->geometry() : window->normalGeometry();
    const auto pixels = [pixelsPerUnit](int units) { return int(std::lround(units * pixelsPerUnit)); };
    settings.setValue(PlaceKey, QRect(pixels(shown.x()), pixels(shown.y()), pixels(shown.width()),
                                      pixels(shown.height())));
    settings.remove(OldGeometryKey);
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
