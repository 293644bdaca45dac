// The Lorentz diagram's guides: the invariant hyperbolae through P and Q
// and their S' projection lines, sampled in plot pixels once per change and
// drawn by the diagram's paint handler.
#pragma once

#include "lorentz/LorentzKinematics.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

class QPainter;

namespace aurivel::toolkit {
class StrokeRegion;
}

namespace aurivel::lorentz {

class LorentzGuides {
public:
    // Samples the guides shown for `state`: the origin O at `origin` in plot
    // pixels, `unitPixels` per diagram unit, the plot `plotSize` large.
    void rebuild(const LorentzState& state, bool hyperbolae, bool projectionLines, QPointF origin, double unitPixels,
                 QSizeF plotSize);

    // As drawn: hyperbolae 1.5 px (the light lines faded), projection lines
    // 1 px dashed, P's in dark violet and Q's in dark orange.
    void draw(QPainter* canvas) const;

    // Adds to `region` the guides that moved since `before`; true when a
    // hyperbola was among them.
    bool addChanged(aurivel::toolkit::StrokeRegion& region, const LorentzGuides& before) const;

    // The hyperbola through P (event 0) or Q (event 1): one polyline per
    // branch, or the two light lines when the interval shows as 0.00.
    QList<QPolygonF> hyperbola(int event) const { return m_hyperbolae[event & 1]; }
    // [0] parallel to the x' axis, ending on the ct' axis; [1] parallel to
    // the ct' axis, ending on the x' axis; each from the event to its foot.
    QLineF projectionLine(int event, int line) const { return m_projections[event & 1][line & 1]; }

private:
    QList<QPolygonF> m_hyperbolae[2];
    bool m_lightLike[2] = {false, false};  // the hyperbola is the light lines
    QLineF m_projections[2][2];
};

}  // namespace aurivel::lorentz
