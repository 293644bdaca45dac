// The home screen's animated logo: a tomato sphere with the word "Aurivel"
// extruded in turquoise on its upper front, lit by one white directional
// light, with a gold glow around the scene. The sphere turns about its
// vertical axis, 0 to 360 degrees and back, 10 seconds each way, forever.
//
// Drawn with QPainter alone (a small perspective projection, painter's
// algorithm for the glyph faces, a cached per-pixel shaded sphere), so it
// shows under every platform plugin and in QWidget::grab().
//
// It turns only while it can be seen: hidden (a simulation covers the home
// screen) or with its window minimised, the turn pauses and nothing repaints.
// The sphere never changes as it turns, so each step redraws only the part
// the word and its glow sweep over.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QPolygonF>
#include <QVector>
#include <QWidget>

#include <future>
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

    // The looping rotation ("FloatAnimation1"), running from construction;
    // paused while the logo cannot be seen.
    QSequentialAnimationGroup* animation() const { return m_animation; }

    // Draws the scene at the given rotation into an image of the given size
    // on a transparent background, with or without the glow around it.
    QImage renderScene(QSize size, double degrees, qreal devicePixelRatio = 1.0, bool withGlow = true);

    // Starts shading the sphere for the logo's present size on a second
    // thread, so that the first frame, which needs it, finds it (nearly)
    // done: the rest of the window is built and shown meanwhile.
    void prepareFirstFrame();

    // Count of repaints so far (for measurements).
    quint64 paintCount() const { return m_paintCount; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Vec3 {
        double x, y, z;
    };
    struct Letter {
        QVector<QPolygonF> outlines;  // closed outlines in text units, y downwards
        QPointF centre;
    };
    // The word projected at one angle, ready to draw.
    struct Quad {
        QPointF corners[4];
        double depth;
        QRgb colour;
    };
    struct LetterPicture {
        double depth;
        std::vector<Quad> sides;
        QPainterPath cap;
        QRgb capColour;
    };
    struct Scene {
        QSize size;
        double degrees = 0.0;
        std::vector<LetterPicture> letters;  // farthest first
        QRectF bounds;                       // what the word covers, antialiasing included
    };

    void buildText();
    void fitCamera();
    // Pauses the turn while the logo cannot be seen, resumes it after.
    void followVisibility();
    void fitTo(QSize size);
    const Scene& sceneAt(QSize size, double degrees);
    // The part of the picture that differs between the drawn frame and
    // `scene`: where the word was or is, with its glow.
    QRect changedArea(const Scene& scene, qreal dpr) const;
    struct Sphere {
        QImage image;    // the covered part only
        QPointF origin;  // where it goes, device-independent pixels
    };
    static Sphere traceSphere(QSize pixels, qreal dpr, double scale, double centreY);
    void useSphere(QSize size, qreal dpr);
    // Redraws `area` of the scene in m_frame and, if asked, of its glow in
    // m_glow; the rest of both stays as drawn before.
    void renderLayers(const Scene& scene, qreal dpr, QRect area, bool withGlow);
    void renderGlow(QRect pixels);
    Vec3 textToWorld(QPointF p, double z, double cosA, double sinA) const;
    QPointF project(const Vec3& v, QPointF centre) const;

    double m_angle = 0.0;
    QSequentialAnimationGroup* m_animation = nullptr;
    QElapsedTimer m_sinceRepaint;
    double m_requestedDegrees = 0.0;  // the angle of the last repaint asked for
    quint64 m_paintCount = 0;
    QPointer<QWidget> m_watchedWindow;  // its window-state changes pause the turn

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
    std::future<Sphere> m_sphereAhead;  // started by prepareFirstFrame
    QSize m_sphereAheadFor;
    qreal m_sphereAheadDpr = 0.0;
    Scene m_scene;            // the last one projected
    QImage m_frame;
    QImage m_glow;
    // What m_frame shows: the scene at this angle, size and pixel ratio,
    // where the word lies in it, and whether m_glow matches it.
    bool m_frameDrawn = false;
    double m_frameDegrees = 0.0;
    QSize m_frameFor;
    qreal m_frameDpr = 0.0;
    QRectF m_frameBounds;
    bool m_glowDrawn = false;
    std::vector<int> m_alpha;    // glow work buffers, kept between frames
    std::vector<int> m_blurTmp;
};

}  // namespace aurivel
