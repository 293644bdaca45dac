#include "lorentz/LorentzGuides.h"

#include "toolkit/Colours.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/StrokeRegion.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace aurivel::lorentz {

QImage* WholePlotOnDevice(QPainter* canvas, QSizeF plotSize, QRect& plot)
{
    QPaintEngine* engine = canvas->paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QTransform& t = canvas->deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.dx() != std::round(t.dx()) ||
        t.dy() != std::round(t.dy()))
        return nullptr;
    // The plot on whole device pixels only, none shared with its
    // surroundings.
    const QSizeF pixels = plotSize * t.m11();
    if (pixels.width() != std::round(pixels.width()) || pixels.height() != std::round(pixels.height()))
        return nullptr;
    plot = QRect(QPoint(int(t.dx()), int(t.dy())), pixels.toSize());
    if (image->isNull() || image->depth() % 8 != 0 || !image->rect().contains(plot))
        return nullptr;
    // One rectangle of clip each (a whole repaint) that holds the plot.
    const QRegion system = engine->systemClip();
    if (!system.isEmpty() && (system.rectCount() != 1 || !system.boundingRect().contains(plot)))
        return nullptr;
    if (canvas->hasClipping()) {
        if (!canvas->clipBoundingRect().contains(QRectF(QPointF(0.0, 0.0), plotSize)))
            return nullptr;
        if (canvas->clipRegion().rectCount() != 1)
            return nullptr;
    }
    return image;
}

void LorentzGuides::rebuild(const LorentzState& state, bool hyperbolae, bool projectionLines, QPointF origin,
                            double unitPixels, QSizeF plotSize)
{
    // A hyperbola depends on its event's interval and the plot alone: one
    // sampled for the same is kept (a velocity step keeps both).
    const LorentzGuides before = *this;
    *this = LorentzGuides();
    m_plotSize = plotSize;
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
        // Even steps of the rapidity: a chord then strays at most
        // a F dt^2 / 8 from the curve, at its vertex. At 100 pixels a unit
        // and a plot up to 8 units from O, 120 steps keep that under 0.04
        // plot pixels for every interval, far below what antialiasing
        // shows; more would only add joins for the stroker.
        constexpr int Samples = 120;
        for (int i = 0; i < 2; ++i) {
            const double s2 = IntervalSquared(events[i]->X, events[i]->Ct);
            m_sampledFor[i] = {s2, ox, oy, F, plotSize.width(), plotSize.height()};
            if (m_sampledFor[i] == before.m_sampledFor[i]) {
                m_hyperbolae[i] = before.m_hyperbolae[i];
                m_lightLike[i] = before.m_lightLike[i];
                continue;
            }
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

namespace {

// The designed 1.5 px, or the projector profile's width.
double HyperbolaWidth() { return aurivel::toolkit::Stroke(1.5); }
constexpr double LightLineOpacity = 0.4;

QColor GuideColour(int event)
{
    return event == 0 ? aurivel::colours::DarkViolet : aurivel::colours::DarkOrange;  // P, Q
}

// True when `canvas` paints on raster pixels and maps plot pixels onto whole
// device pixels at the device's pixel ratio (`ratio`): an image made at that
// ratio then lands on the device pixel for pixel.
bool PixelAligned(const QPainter* canvas, qreal& ratio)
{
    const QPaintEngine* engine = canvas->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !canvas->device())
        return false;
    ratio = canvas->device()->devicePixelRatio();
    const QTransform& t = canvas->deviceTransform();
    return t.type() <= QTransform::TxScale && t.m11() == ratio && t.m22() == ratio && t.dx() == std::round(t.dx()) &&
           t.dy() == std::round(t.dy());
}

}  // namespace

void LorentzGuides::strokeHyperbola(QPainter* canvas, int event) const
{
    QPen pen(GuideColour(event));
    pen.setWidthF(HyperbolaWidth());
    pen.setCapStyle(Qt::FlatCap);
    canvas->setPen(pen);
    canvas->setBrush(Qt::NoBrush);
    canvas->setOpacity(m_lightLike[event] ? LightLineOpacity : 1.0);
    for (const QPolygonF& curve : m_hyperbolae[event])
        canvas->drawPolyline(curve);
    canvas->setOpacity(1.0);
}

namespace {

QPen HyperbolaPen(int event)
{
    QPen pen(GuideColour(event));
    pen.setWidthF(HyperbolaWidth());
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Strokes `runs` into `rows` rows of `width` pixels from `first`, rows of
// `image` at `ratio` device pixels a plot pixel: a device of their own, so
// that the raster engine works within them only. `top`: their first row, in
// device pixels from the plot's top.
template <typename Runs>
void StrokeBand(uchar* first, int width, int rows, const QImage& image, qreal ratio, int top,
                QPainter::RenderHints hints, const QPen& pen, const Runs& runs)
{
    QImage band(first, width, rows, image.bytesPerLine(), image.format());
    band.setDevicePixelRatio(ratio);
    QPainter painter(&band);
    painter.setRenderHints(hints);
    painter.translate(0.0, -top / ratio);
    painter.setPen(pen);
    runs([&](const QPointF* points, int count) { painter.drawPolyline(points, count); });
}

}  // namespace

template <typename Paint, typename Reach>
void LorentzGuides::forEachBand(int event, qreal ratio, QSize pixels, Paint&& paint, Reach&& reach) const
{
    // Plot pixels a stroke reaches beyond its curve, and more.
    const double margin = HyperbolaWidth() + 2.0;
    for (int top = 0; top < pixels.height(); top += BandRows) {
        const int rows = std::min(BandRows, pixels.height() - top);
        const double low = top / ratio - margin;
        const double high = (top + rows) / ratio + margin;
        paint(top, rows, [&](const auto& drawRun) {
            for (const QPolygonF& curve : m_hyperbolae[event]) {
                const qsizetype n = curve.size();
                const auto reaches = [&](qsizetype k) {  // the segment from point k to k + 1
                    return std::min(curve[k].y(), curve[k + 1].y()) <= high &&
                           std::max(curve[k].y(), curve[k + 1].y()) >= low;
                };
                for (qsizetype k = 0; k + 1 < n;) {
                    if (!reaches(k)) {
                        ++k;
                        continue;
                    }
                    qsizetype last = k;
                    while (last + 2 < n && reaches(last + 1))
                        ++last;
                    // One segment more at either end: the joins within the
                    // band are those of the whole curve, the ends lie beyond it.
                    const qsizetype from = std::max<qsizetype>(0, k - 1);
                    const qsizetype to = std::min(n - 1, last + 2);
                    drawRun(curve.constData() + from, int(to - from + 1));
                    // The columns the run's segments may cover, a few rows
                    // at a time.
                    constexpr int ReachRows = 16;
                    for (int first = top; first < top + rows; first += ReachRows) {
                        const int count = std::min(ReachRows, top + rows - first);
                        const double y0 = first / ratio - margin;
                        const double y1 = (first + count) / ratio + margin;
                        double left = std::numeric_limits<double>::infinity();
                        double right = -left;
                        for (qsizetype i = from; i < to; ++i) {
                            const QPointF& a = curve[i];
                            const QPointF& b = curve[i + 1];
                            if (std::min(a.y(), b.y()) > y1 || std::max(a.y(), b.y()) < y0)
                                continue;
                            left = std::min({left, a.x(), b.x()});
                            right = std::max({right, a.x(), b.x()});
                        }
                        if (!(left <= right))
                            continue;
                        const int x0 = std::max(0, int(std::floor((left - margin) * ratio)));
                        const int x1 = std::min(pixels.width(), int(std::ceil((right + margin) * ratio)));
                        if (x0 < x1)
                            reach(first, count, x0, x1);
                    }
                    k = last + 1;
                }
            }
        });
    }
}

QRegion LorentzGuides::strokeInBands(QImage& image, int event, QPainter::RenderHints hints) const
{
    const qreal ratio = image.devicePixelRatio();
    const QPen pen = HyperbolaPen(event);
    QRegion ink;
    forEachBand(
        event, ratio, image.size(),
        [&](int top, int rows, const auto& runs) {
            StrokeBand(image.scanLine(top), image.width(), rows, image, ratio, top, hints, pen, runs);
        },
        [&](int top, int rows, int x0, int x1) { ink += QRect(x0, top, x1 - x0, rows); });
    return ink;
}

bool LorentzGuides::strokeOnDevice(QPainter* canvas, int event) const
{
    QRect plot;
    QImage* image = WholePlotOnDevice(canvas, m_plotSize, plot);
    // The stroke blends as the canvas would.
    if (!image || canvas->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const qreal ratio = canvas->deviceTransform().m11();
    const QPen pen = HyperbolaPen(event);
    const QPainter::RenderHints hints = canvas->renderHints();
    const std::size_t left = std::size_t(plot.left()) * std::size_t(image->depth() / 8);
    forEachBand(
        event, ratio, plot.size(),
        [&](int top, int rows, const auto& runs) {
            // The device's own rows, taken without detaching the image from
            // the canvas's engine.
            uchar* const first = const_cast<uchar*>(image->constScanLine(plot.top() + top)) + left;
            StrokeBand(first, plot.width(), rows, *image, ratio, top, hints, pen, runs);
        },
        [](int, int, int, int) {});
    return true;
}

void LorentzGuides::layHyperbola(QPainter* canvas, int event, qreal ratio) const
{
    // The faded light lines are two straight strokes, as cheap as laying an
    // image, and exact only as strokes.
    if (m_lightLike[event]) {
        strokeHyperbola(canvas, event);
        return;
    }
    if (m_hyperbolae[event].isEmpty())
        return;
    HyperbolaImage& cached = m_images.hyperbola[event];
    const QSize pixels(int(std::ceil(m_plotSize.width() * ratio)), int(std::ceil(m_plotSize.height() * ratio)));
    const Stroked now{m_hyperbolae[event], GuideColour(event), HyperbolaWidth(), canvas->renderHints(), pixels, ratio};
    if (!(cached.made == now)) {
        if (!(cached.once == now) && strokeOnDevice(canvas, event)) {
            cached.once = now;
            return;
        }
        if (cached.image.size() != pixels) {
            cached.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            cached.image.fill(Qt::transparent);
        } else {
            // Only what the last stroke may have covered is cleared.
            for (const QRect& part : std::as_const(cached.ink))
                for (int y = part.top(); y <= part.bottom(); ++y)
                    std::memset(cached.image.scanLine(y) + std::size_t(part.left()) * 4, 0,
                                std::size_t(part.width()) * 4);
        }
        cached.image.setDevicePixelRatio(ratio);
        cached.made = now;
        cached.ink = strokeInBands(cached.image, event, now.hints);
    }
    canvas->setOpacity(1.0);
    for (const QRect& part : std::as_const(cached.ink))
        canvas->drawImage(QRectF(QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio), cached.image,
                          QRectF(part));
}

void LorentzGuides::draw(QPainter* canvas) const { draw(canvas, true); }

void LorentzGuides::drawStrokes(QPainter* canvas) const { draw(canvas, false); }

void LorentzGuides::draw(QPainter* canvas, bool fromImages) const
{
    qreal ratio = 1.0;
    const bool images = fromImages && PixelAligned(canvas, ratio);
    canvas->save();
    for (int i = 0; i < 2; ++i) {
        if (images)
            layHyperbola(canvas, i, ratio);
        else
            strokeHyperbola(canvas, i);
        QPen pen(GuideColour(i));
        pen.setCapStyle(Qt::FlatCap);
        pen.setWidthF(aurivel::toolkit::Stroke(1.0));
        pen.setDashPattern({4.0, 3.0});
        canvas->setPen(pen);
        canvas->setBrush(Qt::NoBrush);
        for (const QLineF& line : m_projections[i])
            if (!line.isNull())
                canvas->drawLine(line);
    }
    canvas->restore();
}

bool LorentzGuides::addChanged(aurivel::toolkit::StrokeRegion& region, const LorentzGuides& before) const
{
    const LorentzGuides& now = *this;
    bool hyperbolaMoved = false;
    for (int i = 0; i < 2; ++i)
        hyperbolaMoved = hyperbolaMoved || before.m_hyperbolae[i] != now.m_hyperbolae[i] ||
                         before.m_lightLike[i] != now.m_lightLike[i];
    if (hyperbolaMoved)
        return true;
    // As draw strokes them: projection lines 1 px.
    for (const LorentzGuides* lines : {&before, &now})
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k)
                if (before.m_projections[i][k] != now.m_projections[i][k] && !lines->m_projections[i][k].isNull())
                    region.add(lines->m_projections[i][k], 1.0);
    return false;
}

}  // namespace aurivel::lorentz
