// Texts that always show whole.
//
// The screens' texts are fixed, their boxes too. Where a text is wider than
// the room its control gives it, the control's font shrinks in half-pixel
// steps (down to 9 pixels at most) until the text fits: no ellipsis, no
// cut-off letter, the text itself unchanged.
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

class QWidget;

namespace aurivel::toolkit {

// One text a control shows: how wide it is in the control's current font and
// how wide the room is that the control gives it, in the control's pixels.
struct TextRoom {
    QString text;
    double needed = 0.0;
    double room = 0.0;
    bool fits() const { return needed <= room + 0.01; }
};

// The texts `control` shows with their rooms: labels, buttons (radio, check,
// tool and push buttons, the program's own speed buttons), group-box titles,
// line edits' current texts, and the program's string grids (column titles
// and cells). Other controls show none.
std::vector<TextRoom> TextRooms(const QWidget* control);

// Shrinks `control`'s font in half-pixel steps, down to `floorPixels`, until
// every text it shows fits; returns the final pixel size (its own size when
// it already fitted).
double FitTexts(QWidget* control, double floorPixels = 9.0);

// FitTexts for `root` and every control below it.
void FitAllTexts(QWidget* root, double floorPixels = 9.0);

}  // namespace aurivel::toolkit
