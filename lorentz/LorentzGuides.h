// The Lorentz diagram's guides: the invariant hyperbolae through P and Q
// and their S' projection lines, sampled in plot pixels once per change and
// drawn by the diagram's paint handler.
//
// A hyperbola's long antialiased stroke is the dearest thing on the plot,
// yet it changes only with its event's interval: on a raster device one
// painted a second time the same is stroked into an image of its own at the
// device's pixel ratio and laid over the diagram from there, until its
// curve, its pen, the plot's size or the pixel ratio changes. One painted
// for the first time (every step of a drag of its event) is stroked
// straight onto the plot: an image would cost the stroke and its laying.
#pragma once

#include "lorentz/LorentzKinematics.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QSizeF>

#include <array>
#include <limits>

namespace aurivel::toolkit {
class StrokeRegion;
}

namespace aurivel::lorentz {

// The raster image `canvas` paints on and the rectangle of it the plot
// (`plotSize` large) covers, when the canvas maps the plot onto whole
// device pixels and may paint all of it (one rectangle of clip each, a
// whole repaint); null otherwise.
QImage* WholePlotOnDevice(QPainter* canvas, QSizeF plotSize, QRect& plot);

class LorentzGuides {
public:
    // Samples the guides shown for `state`: the origin O at `origin` in plot
    // pixels, `unitPixels` per diagram unit, the plot `plotSize` large.
    void rebuild(const LorentzState& state, bool hyperbolae, bool projectionLines, QPointF origin, double unitPixels,
                 QSizeF plotSize);

    // As drawn: hyperbolae 1.5 px (the light lines faded), projection lines
    // 1 px dashed, P's in dark violet and Q's in dark orange. The hyperbolae
    // come from their images where the canvas maps plot pixels onto whole
    // device pixels at its pixel ratio, else (and the faded light lines
    // always) they are stroked as vectors.
    void draw(QPainter* canvas) const;
    // The same, every stroke drawn as a vector.
    void drawStrokes(QPainter* canvas) const;

    // Adds to `region` the projection lines that moved since `before`, or
    // nothing and true when a hyperbola moved: the plot is then repainted
    // whole.
    bool addChanged(aurivel::toolkit::StrokeRegion& region, const LorentzGuides& before) const;

    // The hyperbola through P (event 0) or Q (event 1): one polyline per
    // branch, or the two light lines when the interval shows as 0.00.
    QList<QPolygonF> hyperbola(int event) const { return m_hyperbolae[event & 1]; }
    // [0] parallel to the x' axis, ending on the ct' axis; [1] parallel to
    // the ct' axis, ending on the x' axis; each from the event to its foot.
    QLineF projectionLine(int event, int line) const { return m_projections[event & 1][line & 1]; }

private:
    void draw(QPainter* canvas, bool fromImages) const;
    void strokeHyperbola(QPainter* canvas, int event) const;
    // Strokes the hyperbola of `event` a band of device rows at a time,
    // each band only the runs of the curve that reach it: the raster
    // engine's cost of a stroke grows with its length times its height, and
    // the pixels are those of the whole stroke. `paint` gets each band's
    // first row and row count (device pixels from the plot's top) and the
    // runs that reach it, then `reach` the device rows and columns each run
    // may cover within the band, a few rows at a time.
    static constexpr int BandRows = 64;
    template <typename Paint, typename Reach>
    void forEachBand(int event, qreal ratio, QSize pixels, Paint&& paint, Reach&& reach) const;
    // Into `image`; returns where the stroke may have drawn, in image
    // pixels: runs of rectangles that do not overlap, so that each pixel
    // is laid once.
    QRegion strokeInBands(QImage& image, int event, QPainter::RenderHints hints) const;
    // Straight onto the raster image `canvas` paints on, when the whole plot
    // is repainted on whole device pixels; false, drawing nothing, when not.
    bool strokeOnDevice(QPainter* canvas, int event) const;
    // Lays the hyperbola of `event` from its image made at `ratio`, making
    // the image when the same is painted a second time or only a part of
    // the plot is repainted, and stroking it straight onto the device when
    // it is painted the first time.
    void layHyperbola(QPainter* canvas, int event, qreal ratio) const;

    QList<QPolygonF> m_hyperbolae[2];
    bool m_lightLike[2] = {false, false};  // the hyperbola is the light lines
    QLineF m_projections[2][2];
    QSizeF m_plotSize;
    // What each hyperbola was sampled for: its interval, the origin, the
    // pixels per unit and the plot's size (none while it is not shown).
    using SampledFor = std::array<double, 6>;
    static constexpr double None = std::numeric_limits<double>::quiet_NaN();
    SampledFor m_sampledFor[2] = {{None, None, None, None, None, None}, {None, None, None, None, None, None}};

    // What a hyperbola was stroked for.
    struct Stroked {
        QList<QPolygonF> curves;
        QColor colour;
        double width = 0.0;
        QPainter::RenderHints hints;
        QSize pixels;  // the plot in device pixels
        qreal ratio = 0.0;
        bool operator==(const Stroked&) const = default;
    };
    // One hyperbola as stroked into its image, and the last one stroked
    // straight onto the plot.
    struct HyperbolaImage {
        QImage image;  // transparent but for the stroke, in device pixels
        QRegion ink;   // the parts of `image` the stroke may cover
        Stroked made;  // what `image` shows
        Stroked once;  // what was last stroked onto the plot
    };
    // The images belong to the guides drawn, not to their value: a copy
    // starts without them and an assignment keeps them, so that sampling
    // the guides anew keeps every image whose curve stays.
    struct ImageCache {
        ImageCache() = default;
        ImageCache(const ImageCache&) {}
        ImageCache& operator=(const ImageCache&) { return *this; }
        HyperbolaImage hyperbola[2];
    };
    mutable ImageCache m_images;
};

}  // namespace aurivel::lorentz
