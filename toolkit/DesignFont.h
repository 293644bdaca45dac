// The program's one typeface.
//
// The screens were laid out for the metrics of Arial. The program carries
// Liberation Sans (metric-compatible with Arial, regular and bold) inside
// itself and uses it by name everywhere, so a text takes the same room on
// every machine whatever fonts that machine has installed.
#pragma once

#include <QFont>
#include <QString>

namespace aurivel::toolkit {

// "Liberation Sans".
QString DesignFontFamily();

// Registers the carried font files with the running application (once per
// application object) and reports whether both faces are available.
bool RegisterDesignFonts();

// The design font at `pixels` device-independent pixels (half pixels
// allowed), registering the faces first if needed.
QFont DesignFont(double pixels = 12.0, bool bold = false);

// Sets `font`'s size in device-independent pixels, half pixels included
// (Qt's pixel sizes are whole numbers; its point sizes are 3/4 of a pixel
// at the 96 logical dots per inch Qt's scaling works in).
void SetPixelSizeF(QFont& font, double pixels);

// `font`'s size in device-independent pixels.
double PixelSizeF(const QFont& font);

}  // namespace aurivel::toolkit
