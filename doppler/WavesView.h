// The Doppler screen's animated top view of the wave fronts.
#pragma once

#include "doppler/WaveFronts.h"

#include <QColor>
#include <QPointF>
#include <QRegion>
#include <QTransform>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QFontMetricsF;

namespace aurivel::doppler {

// A front in the device pixels of the image it is drawn on.
struct DeviceRing {
    double X = 0.0;
    double Y = 0.0;
    double R = 0.0;
};

// The animated top view: fronts, the source with its direction of motion,
// the observer standing still where it was put, the line along which the
// wave it receives now left the source and, beyond the speed of sound, the
// Mach cone. Pressing on the observer and dragging moves it anywhere in the
// view, at any time; each place is offered through `observerMoved`.
//
// Every paint draws the whole picture; its time (smoothed) tells the screen
// how often the animation can afford to paint. On a high-DPI screen the
// fronts are drawn row by row into the window's image, and a repaint of the
// whole view changes there only what moved since the last (see paintEvent).
class WavesView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPointF sourceCentre READ sourceCentre)
    Q_PROPERTY(QPointF observerCentre READ observerCentre)
    Q_PROPERTY(QPointF emissionPoint READ emissionPoint)

public:
    explicit WavesView(QWidget* parent = nullptr);

    // What to draw; the pattern belongs to the screen.
    void setPattern(const WavePattern* pattern) { m_pattern = pattern; }
    void setObserver(QPointF centre);
    // Where the wave the observer receives now left the source; none when
    // no wave reaches it.
    void setEmissionPoint(std::optional<QPointF> point);
    void setFrontColour(const QColor& colour);
    void setObserverColour(const QColor& colour);
    void setMachHalfAngle(std::optional<double> degrees);

    QPointF sourceCentre() const;
    QPointF observerCentre() const { return m_observer; }
    QPointF emissionPoint() const { return m_emission.value_or(QPointF(-1.0, -1.0)); }

    // Draws the whole view onto `painter` (the screen and images taken away).
    void paintPicture(QPainter& painter, const QRect& area) const;

    // After the pattern moved on by one tick.
    void patternAdvanced();
    // How long a paint takes, smoothed over the last few, in milliseconds.
    double paintMilliseconds() const;

signals:
    void observerMoved(QPointF centre);
    void shownOrHidden();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF clamped(QPointF pointer) const;
    // The picture in layers; `rowsIn`: the fronts drawn row by row there
    // only (in the image's pixels), whatever the painter's clip.
    void paintLayers(QPainter& painter, const QRect& area, const QRegion* rowsIn) const;
    QRegion marksZone() const;
    bool coveredInPart() const;
    QPointF sourceLabelAt(const QFontMetricsF& metrics, const QString& text) const;
    QPointF observerLabelAt(const QFontMetricsF& metrics, const QString& text) const;
    std::pair<QPointF, QPointF> arrowOf(QPointF source) const;
    QPointF arrowLabelAt(const QFontMetricsF& metrics, QPointF tip) const;

    // What the last paint of the whole view left in the window's image.
    struct ShownFrame {
        const uchar* Bits = nullptr;
        QSize ImageSize;
        QTransform Transform;
        std::vector<DeviceRing> Rings;
        QRegion Marks;
    };
    std::optional<ShownFrame> m_shown;

    const WavePattern* m_pattern = nullptr;
    QPointF m_observer;
    std::optional<QPointF> m_emission;
    QColor m_frontColour;
    QColor m_observerColour;
    std::optional<double> m_machHalfAngle;
    bool m_dragging = false;
    double m_paintMilliseconds = 0.0;
};

}  // namespace aurivel::doppler
