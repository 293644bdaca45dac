#include "lorentz/LorentzGuides.h"

#include "toolkit/Colours.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/StrokeRegion.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <vector>

namespace aurivel::lorentz {

void LorentzGuides::rebuild(const LorentzState& state, bool hyperbolae, bool projectionLines, QPointF origin,
                            double unitPixels, QSizeF plotSize)
{
    *this = LorentzGuides();
    const double F = unitPixels;
    const double ox = origin.x();
    const double oy = origin.y();
    const auto pixel = [&](double x, double ct) { return QPointF(ox + x * F, oy - ct * F); };
    const SpacetimeEvent* events[2] = {&state.P, &state.Q};
    const SpacetimeEvent* moving[2] = {&state.PPrime, &state.QPrime};

    if (hyperbolae) {
        // Reach of the plot from O in diagram units, two pixels past its edges.
        const double reachX = (std::max(ox, plotSize.width() - ox) + 2.0) / F;
        const double reachCt = (std::max(oy, plotSize.height() - oy) + 2.0) / F;
        constexpr int Samples = 240;
        for (int i = 0; i < 2; ++i) {
            const double s2 = IntervalSquared(events[i]->X, events[i]->Ct);
            if (ClassifyInterval(s2) == IntervalKind::LightLike) {
                const double r = std::max(reachX, reachCt);
                m_hyperbolae[i] = {QPolygonF{pixel(-r, -r), pixel(r, r)}, QPolygonF{pixel(-r, r), pixel(r, -r)}};
                m_lightLike[i] = true;
                continue;
            }
            // The curve the hyperbolic screen draws too, within the reach.
            const DiagramBounds reach{-reachX, reachX, -reachCt, reachCt};
            const bool space = s2 > 0.0;
            for (const Branch branch : {space ? Branch::Right : Branch::Future, space ? Branch::Left : Branch::Past}) {
                const std::vector<SpacetimeEvent> curve = HyperbolaBranch(s2, branch, reach, Samples);
                if (curve.empty())
                    continue;
                QPolygonF line;
                line.reserve(qsizetype(curve.size()));
                for (const SpacetimeEvent& e : curve)
                    line << pixel(e.X, e.Ct);
                m_hyperbolae[i] << line;
            }
        }
    }
    if (projectionLines) {
        const auto& B = state.Backward.M;
        for (int i = 0; i < 2; ++i) {
            const QPointF at = pixel(events[i]->X, events[i]->Ct);
            const double ctPrime = moving[i]->Ct;
            const double xPrime = moving[i]->X;
            m_projections[i][0] = QLineF(at, pixel(B[0][1] * ctPrime, B[1][1] * ctPrime));  // to (x' 0, ct')
            m_projections[i][1] = QLineF(at, pixel(B[0][0] * xPrime, B[1][0] * xPrime));    // to (x', ct' 0)
        }
    }
}

void LorentzGuides::draw(QPainter* canvas) const
{
    const QColor colours[2] = {aurivel::colours::DarkViolet, aurivel::colours::DarkOrange};  // P, Q
    canvas->save();
    for (int i = 0; i < 2; ++i) {
        QPen pen(colours[i]);
        pen.setWidthF(aurivel::toolkit::Stroke(1.5));
        pen.setCapStyle(Qt::FlatCap);
        canvas->setPen(pen);
        canvas->setBrush(Qt::NoBrush);
        canvas->setOpacity(m_lightLike[i] ? 0.4 : 1.0);
        for (const QPolygonF& curve : m_hyperbolae[i])
            canvas->drawPolyline(curve);
        canvas->setOpacity(1.0);
        pen.setWidthF(aurivel::toolkit::Stroke(1.0));
        pen.setDashPattern({4.0, 3.0});
        canvas->setPen(pen);
        for (const QLineF& line : m_projections[i])
            if (!line.isNull())
                canvas->drawLine(line);
    }
    canvas->restore();
}

bool LorentzGuides::addChanged(aurivel::toolkit::StrokeRegion& region, const LorentzGuides& before) const
{
    // As draw strokes them: hyperbolae 1.5 px, projection lines 1 px.
    const LorentzGuides& now = *this;
    bool hyperbolaMoved = false;
    for (const LorentzGuides* lines : {&before, &now})
        for (int i = 0; i < 2; ++i) {
            if (before.m_hyperbolae[i] != now.m_hyperbolae[i] || before.m_lightLike[i] != now.m_lightLike[i]) {
                hyperbolaMoved = true;
                for (const QPolygonF& curve : lines->m_hyperbolae[i])
                    region.add(curve, 1.5);
            }
            for (int k = 0; k < 2; ++k)
                if (before.m_projections[i][k] != now.m_projections[i][k] && !lines->m_projections[i][k].isNull())
                    region.add(lines->m_projections[i][k], 1.0);
        }
    return hyperbolaMoved;
}

}  // namespace aurivel::lorentz
