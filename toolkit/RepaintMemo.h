// What a small widget last painted, and the pixels it painted over.
//
// Painting on a raster device is deterministic: the same drawing over the
// same pixels makes the same pixels. A widget repainted because something
// around it changed (a plot repainted whole while its labels stay) whose
// drawing and the pixels under it are those of its last painting lays the
// pixels that painting made instead of drawing again: a label's text,
// blended glyph by glyph, costs far more than comparing and copying its few
// pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

class QPainter;

namespace aurivel::toolkit {

class RepaintMemo {
public:
    // Call with `painter` just begun on the widget, before drawing. True
    // when `sameDrawing` (the widget draws as it did last time) and the
    // pixels the painting may cover are those it covered last time: the
    // pixels it made then are laid and the widget draws nothing. False
    // otherwise: the widget draws, then calls keep().
    bool replay(QPainter& painter, bool sameDrawing);
    // Keeps what the drawing made, for the next replay().
    void keep(QPainter& painter);

private:
    // The raster image `painter` paints on and the one rectangle of it the
    // painting may cover, when there are such.
    static QImage* target(QPainter& painter, QRect& area);

    QRect m_area;         // device pixels; empty when nothing is kept
    QTransform m_placed;  // the painter's device transform (the widget's place and scale)
    QImage m_under;       // the device's pixels in m_area before drawing
    QImage m_made;        // and after
    bool m_underTaken = false;
};

}  // namespace aurivel::toolkit
