// The home screen's animated logo: a tomato sphere with the word "Aurivel"
// extruded in turquoise on its upper front, lit by one white directional
// light, with a gold glow around the scene. The sphere turns about its
// vertical axis, 0 to 360 degrees and back, 10 seconds each way, forever.
//
// Drawn with QPainter alone (a small perspective projection, painter's
// algorithm for the glyph faces, a cached per-pixel shaded sphere), so it
// shows under every platform plugin and in QWidget::grab().
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPolygonF>
#include <QVector>
#include <QWidget>

#include <vector>

class QSequentialAnimationGroup;

namespace aurivel {

class LogoViewport : public QWidget {
    Q_OBJECT
    // Rotation of the sphere (and the text on it) about the vertical axis.
    Q_PROPERTY(double angle READ angle WRITE setAngle)

public:
    explicit LogoViewport(QWidget* parent = nullptr);

    double angle() const { return m_angle; }
    void setAngle(double degrees);

    // The looping rotation ("FloatAnimation1"), running from construction.
    QSequentialAnimationGroup* animation() const { return m_animation; }

    // Draws the scene at the given rotation into an image of the given size
    // on a transparent background, with or without the glow around it.
    QImage renderScene(QSize size, double degrees, qreal devicePixelRatio = 1.0, bool withGlow = true);

    // Count of repaints so far (for measurements).
    quint64 paintCount() const { return m_paintCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Vec3 {
        double x, y, z;
    };
    struct Letter {
        QVector<QPolygonF> outlines;  // closed outlines in text units, y downwards
        QPointF centre;
    };

    void buildText();
    void fitCamera();
    void renderSphere(QSize pixels, qreal dpr);
    // Draws the scene into m_frame and, if asked, its glow into m_glow.
    bool renderLayers(QSize size, double degrees, qreal dpr, bool withGlow);
    void renderGlow(QSize pixels, qreal dpr);
    Vec3 textToWorld(QPointF p, double z, double cosA, double sinA) const;
    QPointF project(const Vec3& v, QPointF centre) const;

    double m_angle = 0.0;
    QSequentialAnimationGroup* m_animation = nullptr;
    QElapsedTimer m_sinceRepaint;
    quint64 m_paintCount = 0;

    QVector<Letter> m_letters;
    // Projection: a point at depth w shows at f * (x / w, y / w - m_centreY)
    // from the widget's centre; f (m_scale, pixels) fits the whole turn.
    double m_extentX = 1.0;   // largest |x / w| over a turn
    double m_spanY = 1.0;     // half the range of y / w over a turn
    double m_centreY = 0.0;   // middle of that range
    double m_scale = 1.0;

    QImage m_sphereImage;     // shaded sphere, depends only on the size
    QPointF m_sphereOrigin;   // where that image goes
    QSize m_sphereFor;
    qreal m_sphereDpr = 0.0;
    QImage m_frame;
    QImage m_glow;
    std::vector<int> m_alpha;    // glow work buffers, kept between frames
    std::vector<int> m_blurTmp;
};

}  // namespace aurivel
