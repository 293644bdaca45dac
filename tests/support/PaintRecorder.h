// A paint device that draws nothing and keeps what was asked of it: every
// stroke with its pen's width, colour and the painter's opacity, every
// ellipse and every text's size. What a view draws, measured without pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTextItem>

#include <cmath>

// One entry per stroked shape: the width in device pixels (the pen's width times the painter's
// scale unless the pen is cosmetic), the pen's colour and the painter's opacity at that moment.
struct RecordedStroke {
    double width = 0.0;
    QColor colour;
    double opacity = 1.0;
};

struct RecordedEllipse {
    QRectF box;
    QColor colour;  // the pen's
};

class PaintRecorderEngine : public QPaintEngine {
public:
    PaintRecorderEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<RecordedStroke> strokes;
    QList<RecordedEllipse> ellipses;
    QList<double> textPixels;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts flagged dirty are taken, so pen, opacity and scale persist between draw calls
    // until the painter changes them.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (state.state() & QPaintEngine::DirtyOpacity)
            m_opacity = state.opacity();
        if (state.state() & QPaintEngine::DirtyTransform)
            m_scale = std::sqrt(std::abs(state.transform().determinant()));
    }

    void drawPath(const QPainterPath&) override { stroke(); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { stroke(); }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { stroke(); }
    void drawLines(const QLineF*, int) override { stroke(); }
    void drawLines(const QLine*, int) override { stroke(); }
    void drawRects(const QRectF*, int) override { stroke(); }
    void drawRects(const QRect*, int) override { stroke(); }
    void drawPoints(const QPointF*, int) override { stroke(); }
    void drawEllipse(const QRectF& box) override
    {
        // An ellipse is also recorded as a stroke, so it appears in both lists.
        stroke();
        if (m_pen.style() != Qt::NoPen)
            ellipses.append({box, m_pen.color()});
    }
    void drawEllipse(const QRect& box) override { drawEllipse(QRectF(box)); }
    void drawTextItem(const QPointF&, const QTextItem& item) override
    {
        const QFont f = item.font();
        // Text size in device pixels; a point size is converted at 96 dpi, matching metric(): 12
        // pt gives 16 px, and under a scale of 1.5 gives 24.
        textPixels.append((f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0) * m_scale);
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

private:
    void stroke()
    {
        // A pen with no style or no brush draws nothing, so nothing is recorded.
        if (m_pen.style() == Qt::NoPen || m_pen.brush().style() == Qt::NoBrush)
            return;
        // A zero width is recorded as 1 before any scaling.
        const double width = m_pen.widthF() > 0.0 ? m_pen.widthF() : 1.0;
        strokes.append({m_pen.isCosmetic() ? width : width * m_scale, m_pen.color(), m_opacity});
    }

    QPen m_pen;
    double m_opacity = 1.0;
    double m_scale = 1.0;
};

class PaintRecorder : public QPaintDevice {
public:
    explicit PaintRecorder(QSize size) : m_size(size) {}
    // Every painter on this device uses this one engine, so its lists gather everything drawn on
    // the device until they are cleared.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    PaintRecorderEngine& recorded() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // Millimetres from pixels at 96 dpi (25.4/96 = 254/960): 960 pixels wide gives 254 mm.
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    // Mutable so that the const paintEngine() can hand it out.
    mutable PaintRecorderEngine m_engine;
};
