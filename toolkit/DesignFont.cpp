/*
 * Registers the bundled regular and bold faces once per application object and builds fonts of
 * that family at a pixel size. DesignFont registers before building. A fractional pixel size is
 * stored as points at 96 per inch, and PixelSizeF reads either form back.
 */
#include "toolkit/DesignFont.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPointer>

namespace aurivel::toolkit {

QString DesignFontFamily() { return QStringLiteral("Liberation Sans"); }

bool RegisterDesignFonts()
{
    // Application fonts live as long as the application object: a later
    // application object in the same process registers them again.
    static QPointer<QCoreApplication> registeredFor;
    static bool available = false;
    if (registeredFor && registeredFor == QCoreApplication::instance())
        return available;
    registeredFor = QCoreApplication::instance();
    available = true;
    for (const char* face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        available = QFontDatabase::addApplicationFont(QString::fromLatin1(face)) >= 0 && available;
    return available;
}

QFont DesignFont(double pixels, bool bold)
{
    RegisterDesignFonts();
    QFont font(DesignFontFamily());
    SetPixelSizeF(font, pixels);
    font.setBold(bold);
    return font;
}

void SetPixelSizeF(QFont& font, double pixels)
{
    // A whole size such as 12.0 sets 12 pixels exactly; 10.5 becomes 7.875 points.
    if (pixels == static_cast<int>(pixels))
        font.setPixelSize(static_cast<int>(pixels));
    else
        font.setPointSizeF(pixels * 72.0 / 96.0);
}

double PixelSizeF(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
}

}  // namespace aurivel::toolkit
