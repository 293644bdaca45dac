#include "app/LogoViewport.h"
#include "app/DisplayScale.h"
#include "toolkit/DesignFont.h"

#include <QEasingCurve>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace aurivel {

namespace {

// The scene, in scene units (x to the right, y downwards, z away from the
// viewer), with the sphere at the origin.
constexpr double SphereRadius = 4.0;
constexpr double TextX = -0.2195267677307129;
constexpr double TextY = -2.2225661277771;
constexpr double TextZ = -3.230859279632568;
constexpr double TextTiltDegrees = 45.0;
constexpr double FontSize = 2.0;
constexpr double TextDepth = 0.9976895451545715;
constexpr double CameraDistance = 25.0;  // camera at (0, 0, -CameraDistance)
constexpr double GlowMargin = 10.0;      // pixels kept free around the scene for the glow

constexpr int RepaintIntervalMs = 33;    // about 30 frames a second
constexpr int HalfTurnMs = 10000;

// The two materials: diffuse colour, ambient 0x202020, specular 0x606060,
// shininess 30, lit by a white light.
struct Material {
    double r, g, b;
};
constexpr Material Tomato{0xFF / 255.0, 0x63 / 255.0, 0x47 / 255.0};
constexpr Material Turquoise{0x40 / 255.0, 0xE0 / 255.0, 0xD0 / 255.0};
constexpr double Ambient = 0x20 / 255.0;
constexpr double Specular = 0x60 / 255.0;
constexpr double Shininess = 30.0;

constexpr QRgb GlowColour = 0xFFD700;
constexpr double GlowOpacity = 0.9;
constexpr int GlowRadius = 3;  // box blur radius, three passes (softness 0.4)

// The glow's box blur radius in half-resolution pixels.
int glowBlurRadius(qreal dpr) { return std::max(1, int(std::lround(GlowRadius * dpr / 2))); }

// How far the glow reaches beyond what casts it, in device pixels: the
// halving, two blur passes each way and the bilinear enlargement.
int glowReach(qreal dpr) { return 4 * glowBlurRadius(dpr) + 4; }

// The device pixels a rectangle of device-independent pixels covers.
QRect toPixels(QRect area, qreal dpr)
{
    return QRectF(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr).toAlignedRect();
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

struct Dir {
    double x, y, z;
};

Dir normalised(Dir d)
{
    const double n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return n > 0 ? Dir{d.x / n, d.y / n, d.z / n} : d;
}

double dot(Dir a, Dir b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Direction from the scene towards the light. The light shines along +z,
// turned 24.66 degrees about x (downwards) and 22.27 degrees about z.
Dir towardsLight()
{
    const double ax = radians(24.66065979003906);
    const double az = radians(22.26803588867188);
    const Dir afterX{0.0, std::sin(ax), std::cos(ax)};
    const Dir shine{afterX.x * std::cos(az) - afterX.y * std::sin(az),
                    afterX.x * std::sin(az) + afterX.y * std::cos(az), afterX.z};
    return normalised(Dir{-shine.x, -shine.y, -shine.z});
}

// std::lround for x >= 0, inline: the sphere's first picture rounds each
// of its samples' channels, and the call was a fifth of its time. Taking
// the whole part off is exact, so halves round up exactly as lround does.
int roundHalfUp(double x)
{
    const auto whole = static_cast<long>(x);
    return static_cast<int>(x - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole);
}

// Lambert plus Phong specular; `n` and `toViewer` are unit vectors.
QRgb shade(const Material& m, Dir n, Dir toViewer, double alpha = 1.0)
{
    static const Dir toLight = towardsLight();
    const double lambert = std::max(0.0, dot(n, toLight));
    double spec = 0.0;
    if (lambert > 0.0) {
        const double k = 2.0 * dot(n, toLight);
        const Dir reflected{k * n.x - toLight.x, k * n.y - toLight.y, k * n.z - toLight.z};
        // Below 0.25 the highlight (under 1e-18) is less than half a unit in
        // the last place of the ambient part it is added to, so it changes
        // nothing: the power, the costliest step, is left out there.
        const double towardsViewer = dot(reflected, toViewer);
        if (towardsViewer >= 0.25)
            spec = std::pow(towardsViewer, Shininess);
    }
    auto channel = [&](double diffuse) {
        const double v = Ambient + diffuse * lambert + Specular * spec;
        return roundHalfUp(std::clamp(v, 0.0, 1.0) * 255.0 * alpha);
    };
    return qRgba(channel(m.r), channel(m.g), channel(m.b), roundHalfUp(255.0 * alpha));
}

// One pass of a box blur along rows (stride 1) or columns.
void boxBlur(std::vector<int>& v, std::vector<int>& tmp, int w, int h, int r, bool rows)
{
    const int lines = rows ? h : w;
    const int len = rows ? w : h;
    const int step = rows ? 1 : w;
    const int window = 2 * r + 1;
    for (int line = 0; line < lines; ++line) {
        const int base = rows ? line * w : line;
        int sum = 0;
        for (int i = -r; i <= r; ++i)
            if (i >= 0 && i < len)
                sum += v[base + i * step];
        for (int i = 0; i < len; ++i) {
            tmp[base + i * step] = sum / window;
            const int out = i - r;
            const int in = i + r + 1;
            if (out >= 0)
                sum -= v[base + out * step];
            if (in < len)
                sum += v[base + in * step];
        }
    }
    v.swap(tmp);
}

}  // namespace

LogoViewport::LogoViewport(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    buildText();
    fitCamera();

    m_animation = new QSequentialAnimationGroup(this);
    m_animation->setObjectName(QStringLiteral("FloatAnimation1"));
    for (const auto& [from, to] : {std::pair{0.0, 360.0}, std::pair{360.0, 0.0}}) {
        auto* turn = new QPropertyAnimation(this, "angle", m_animation);
        turn->setStartValue(from);
        turn->setEndValue(to);
        turn->setDuration(HalfTurnMs);
        turn->setEasingCurve(QEasingCurve::InOutBack);
        m_animation->addAnimation(turn);
    }
    m_animation->setLoopCount(-1);
    m_sinceRepaint.start();
    m_animation->start();
}

void LogoViewport::setAngle(double degrees)
{
    m_angle = degrees;
    if (!isVisible())
        return;
    // The animation advances about 60 times a second; the picture follows
    // at most 30 times, which looks as smooth and costs half, and only once
    // the sphere's rim has moved a pixel: near the ends of each half turn,
    // where the turn slows down and reverses, fewer pictures show the same
    // motion. An angle set by hand shows at once.
    if (m_animation->state() == QAbstractAnimation::Running) {
        if (m_sinceRepaint.elapsed() < RepaintIntervalMs)
            return;
        fitTo(size());
        const double rimPixels = m_scale * SphereRadius / CameraDistance;
        if (std::abs(radians(degrees - m_requestedDegrees)) * rimPixels < 1.0)
            return;
    }
    m_sinceRepaint.restart();
    m_requestedDegrees = degrees;
    update(changedArea(sceneAt(size(), degrees), devicePixelRatioF()));
}

void LogoViewport::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Minimising changes the state of the window the user sees; a scaled
    // view passes its changes on to the window inside it.
    if (m_watchedWindow != window()) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    followVisibility();
}

void LogoViewport::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    followVisibility();
}

bool LogoViewport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::WindowStateChange)
        followVisibility();
    return QWidget::eventFilter(watched, event);
}

void LogoViewport::followVisibility()
{
    const bool seen = isVisible() && !(ShownWindow(this)->windowState() & Qt::WindowMinimized);
    if (!seen && m_animation->state() == QAbstractAnimation::Running) {
        m_animation->pause();
    } else if (seen && m_animation->state() == QAbstractAnimation::Paused) {
        m_animation->resume();
        update();
    }
}

void LogoViewport::buildText()
{
    // Outlines of the bold word at font size 2 (scene units), flattened once
    // and centred in the text box (15.72 x 3.00 units); the word is not
    // stretched to the box.
    const QFont font = toolkit::DesignFont(48, true);
    const QString word = QStringLiteral("Aurivel");
    const QFontMetricsF metrics(font);
    QVector<QPainterPath> paths;
    QRectF bounds;
    for (qsizetype i = 0; i < word.size(); ++i) {
        QPainterPath path;
        path.addText(metrics.horizontalAdvance(word.left(i)), 0.0, font, word.mid(i, 1));
        bounds = bounds.united(path.boundingRect());
        paths.append(path);
    }
    const double scale = FontSize / font.pixelSize();
    QTransform toUnits;
    toUnits.scale(scale, scale);
    toUnits.translate(-bounds.center().x(), -bounds.center().y());
    m_letters.clear();
    for (const QPainterPath& path : paths) {
        Letter letter;
        for (QPolygonF outline : path.toSubpathPolygons(toUnits)) {
            // Drop the repeated closing point and points that add nothing.
            QPolygonF kept;
            for (const QPointF& p : outline)
                if (kept.isEmpty() || QLineF(kept.back(), p).length() > 0.02)
                    kept.append(p);
            while (kept.size() > 2 && QLineF(kept.back(), kept.front()).length() <= 0.02)
                kept.removeLast();
            if (kept.size() >= 3)
                letter.outlines.append(kept);
        }
        if (letter.outlines.isEmpty())
            continue;
        letter.centre = toUnits.map(path.boundingRect()).boundingRect().center();
        m_letters.append(letter);
    }
}

LogoViewport::Vec3 LogoViewport::textToWorld(QPointF p, double z, double cosA, double sinA) const
{
    // Tilt about x so that the front face looks up and towards the viewer,
    // move to the text's place on the sphere, then turn with the sphere.
    static const double ct = std::cos(radians(TextTiltDegrees));
    static const double st = std::sin(radians(TextTiltDegrees));
    const double y1 = p.y() * ct + z * st;
    const double z1 = -p.y() * st + z * ct;
    const double x2 = p.x() + TextX;
    const double y2 = y1 + TextY;
    const double z2 = z1 + TextZ;
    return Vec3{x2 * cosA + z2 * sinA, y2, -x2 * sinA + z2 * cosA};
}

void LogoViewport::fitCamera()
{
    // The largest extent of the projected scene over a whole turn, in
    // units of the focal length; the focal length follows from the size.
    const double silhouette = SphereRadius / std::sqrt(CameraDistance * CameraDistance - SphereRadius * SphereRadius);
    double maxX = silhouette;
    double minY = -silhouette;
    double maxY = silhouette;
    for (int step = 0; step < 360; step += 3) {
        const double a = radians(step);
        for (const Letter& letter : m_letters)
            for (const QPolygonF& outline : letter.outlines)
                for (const QPointF& p : outline)
                    for (double z : {-TextDepth / 2, TextDepth / 2}) {
                        const Vec3 v = textToWorld(p, z, std::cos(a), std::sin(a));
                        const double w = v.z + CameraDistance;
                        maxX = std::max(maxX, std::abs(v.x / w));
                        minY = std::min(minY, v.y / w);
                        maxY = std::max(maxY, v.y / w);
                    }
    }
    m_centreY = (minY + maxY) / 2;
    m_extentX = maxX;
    m_spanY = (maxY - minY) / 2;
    m_sphereFor = QSize();
}

QPointF LogoViewport::project(const Vec3& v, QPointF centre) const
{
    const double w = v.z + CameraDistance;
    return QPointF(centre.x() + m_scale * v.x / w, centre.y() + m_scale * (v.y / w - m_centreY));
}

LogoViewport::Sphere LogoViewport::traceSphere(QSize pixels, qreal dpr, double scale, double centreY)
{
    // Ray-traced once per size with 3 x 3 samples per pixel: the sphere's
    // look does not change as it turns, its material being uniform. The
    // first frame waits for it, so rays that clearly miss are not traced: a
    // ray through (u, v, 1) meets the sphere where u² + v² <= k; the margin
    // keeps every ray near the edge traced as before.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double cx = pixels.width() / 2.0;
    const double cy = pixels.height() / 2.0;
    const double f = scale * dpr;
    constexpr int n = 3;
    const double k = SphereRadius * SphereRadius / (CameraDistance * CameraDistance - SphereRadius * SphereRadius);
    const double clearlyMissed = k * (1.0 + 1e-6);
    const int width = pixels.width();
    std::vector<double> us(std::size_t(width) * n);
    for (int px = 0; px < width; ++px)
        for (int sx = 0; sx < n; ++sx)
            us[std::size_t(px) * n + sx] = (px + (sx + 0.5) / n - cx) / f;
    struct Sum {
        double r, g, b, a;
    };
    std::vector<Sum> sums(static_cast<std::size_t>(width));
    int left = width, right = -1, top = pixels.height(), bottom = -1;
    for (int py = 0; py < pixels.height(); ++py) {
        std::fill(sums.begin(), sums.end(), Sum{0, 0, 0, 0});
        bool rowHit = false;
        for (int sy = 0; sy < n; ++sy) {
            const double v = (py + (sy + 0.5) / n - cy) / f + centreY;
            if (v * v > clearlyMissed)
                continue;
            for (int px = 0; px < width; ++px) {
                Sum& sum = sums[std::size_t(px)];
                for (int sx = 0; sx < n; ++sx) {
                    const double u = us[std::size_t(px) * n + sx];
                    if (u * u + v * v > clearlyMissed)
                        continue;
                    const Dir d = normalised(Dir{u, v, 1.0});
                    const double bHalf = -CameraDistance * d.z;
                    const double disc = bHalf * bHalf - (CameraDistance * CameraDistance - SphereRadius * SphereRadius);
                    if (disc < 0)
                        continue;
                    const double t = -bHalf - std::sqrt(disc);
                    const Dir hit{t * d.x, t * d.y, -CameraDistance + t * d.z};
                    const QRgb c = shade(Tomato, Dir{hit.x / SphereRadius, hit.y / SphereRadius, hit.z / SphereRadius},
                                         Dir{-d.x, -d.y, -d.z});
                    sum.r += qRed(c);
                    sum.g += qGreen(c);
                    sum.b += qBlue(c);
                    sum.a += 255;
                    rowHit = true;
                }
            }
        }
        if (!rowHit)
            continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < width; ++px) {
            const Sum& sum = sums[std::size_t(px)];
            if (sum.a > 0) {
                constexpr double samples = n * n;
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
                line[px] = qRgba(roundHalfUp(sum.r / samples), roundHalfUp(sum.g / samples),
                                 roundHalfUp(sum.b / samples), roundHalfUp(sum.a / samples));
            }
        }
    }
    // Only the covered part is kept, so each frame blends no more than that.
    const QRect covered = right >= left ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect(0, 0, 1, 1);
    Sphere sphere{image.copy(covered), QPointF(covered.topLeft()) / dpr};
    sphere.image.setDevicePixelRatio(dpr);
    return sphere;
}

void LogoViewport::prepareFirstFrame()
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (pixels.isEmpty() || m_sphereAhead.valid() || (m_sphereFor == size() && m_sphereDpr == dpr))
        return;
    fitTo(size());
    m_sphereAheadFor = size();
    m_sphereAheadDpr = dpr;
    m_sphereAhead = std::async(std::launch::async, &LogoViewport::traceSphere, pixels, dpr, m_scale, m_centreY);
}

void LogoViewport::useSphere(QSize size, qreal dpr)
{
    if (m_sphereFor == size && m_sphereDpr == dpr)
        return;
    Sphere sphere;
    if (m_sphereAhead.valid()) {
        sphere = m_sphereAhead.get();  // waits for the rest of it, if any
        if (m_sphereAheadFor != size || m_sphereAheadDpr != dpr)
            sphere = Sphere();
    }
    if (sphere.image.isNull()) {
        fitTo(size);
        sphere = traceSphere((QSizeF(size) * dpr).toSize(), dpr, m_scale, m_centreY);
    }
    m_sphereImage = sphere.image;
    m_sphereOrigin = sphere.origin;
    m_sphereFor = size;
    m_sphereDpr = dpr;
}

void LogoViewport::fitTo(QSize size)
{
    const double halfW = size.width() / 2.0 - GlowMargin;
    const double halfH = size.height() / 2.0 - GlowMargin;
    m_scale = std::max(1.0, std::min(halfW / m_extentX, halfH / m_spanY));
}

const LogoViewport::Scene& LogoViewport::sceneAt(QSize size, double degrees)
{
    // Kept: a step projects the word once to know where to repaint, and
    // the repaint draws the same projection.
    if (!m_scene.letters.empty() && m_scene.size == size && m_scene.degrees == degrees)
        return m_scene;
    fitTo(size);
    m_scene.size = size;
    m_scene.degrees = degrees;
    m_scene.letters.clear();

    const double a = radians(degrees);
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const Vec3 camera{0.0, 0.0, -CameraDistance};
    auto toViewer = [&](const Vec3& p) { return normalised(Dir{camera.x - p.x, camera.y - p.y, camera.z - p.z}); };
    auto distance = [&](const Vec3& p) {
        return std::sqrt(p.x * p.x + p.y * p.y + (p.z - camera.z) * (p.z - camera.z));
    };
    // Normals of the text's faces in the scene: the front face looks along
    // the text's -z, rotated like the text.
    const Vec3 origin = textToWorld(QPointF(0, 0), 0.0, cosA, sinA);
    auto direction = [&](QPointF p, double z) {
        const Vec3 v = textToWorld(p, z, cosA, sinA);
        return normalised(Dir{v.x - origin.x, v.y - origin.y, v.z - origin.z});
    };
    const Dir frontNormal = direction(QPointF(0, 0), -1.0);

    double left = size.width(), top = size.height(), right = 0.0, bottom = 0.0;
    auto cover = [&](QPointF p) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    };
    std::vector<LetterPicture>& pictures = m_scene.letters;
    pictures.reserve(m_letters.size());
    for (const Letter& letter : m_letters) {
        LetterPicture pic;
        const Vec3 c = textToWorld(letter.centre, 0.0, cosA, sinA);
        pic.depth = distance(c);
        const Vec3 frontCentre = textToWorld(letter.centre, -TextDepth / 2, cosA, sinA);
        const bool frontVisible = dot(frontNormal, toViewer(frontCentre)) > 0;
        const double capZ = frontVisible ? -TextDepth / 2 : TextDepth / 2;
        const Dir capNormal = frontVisible ? frontNormal : Dir{-frontNormal.x, -frontNormal.y, -frontNormal.z};
        pic.cap.setFillRule(Qt::WindingFill);
        pic.capColour = shade(Turquoise, capNormal, toViewer(textToWorld(letter.centre, capZ, cosA, sinA)));
        for (const QPolygonF& outline : letter.outlines) {
            const qsizetype n = outline.size();
            QVector<Vec3> front(n), back(n);
            QPolygonF frontPx(n), backPx(n);
            for (qsizetype i = 0; i < n; ++i) {
                front[i] = textToWorld(outline[i], -TextDepth / 2, cosA, sinA);
                back[i] = textToWorld(outline[i], TextDepth / 2, cosA, sinA);
                frontPx[i] = project(front[i], centre);
                backPx[i] = project(back[i], centre);
                cover(frontPx[i]);
                cover(backPx[i]);
            }
            pic.cap.addPolygon(frontVisible ? frontPx : backPx);
            pic.cap.closeSubpath();
            for (qsizetype i = 0; i < n; ++i) {
                const qsizetype j = (i + 1) % n;
                const QPointF e = outline[j] - outline[i];
                Dir normal = direction(QPointF(e.y(), -e.x()), 0.0);
                const Vec3 mid{(front[i].x + back[j].x) / 2, (front[i].y + back[j].y) / 2, (front[i].z + back[j].z) / 2};
                const Dir view = toViewer(mid);
                if (dot(normal, view) < 0)
                    normal = Dir{-normal.x, -normal.y, -normal.z};
                pic.sides.push_back(Quad{{frontPx[i], frontPx[j], backPx[j], backPx[i]}, distance(mid),
                                         shade(Turquoise, normal, view)});
            }
        }
        std::sort(pic.sides.begin(), pic.sides.end(), [](const Quad& l, const Quad& r) { return l.depth > r.depth; });
        pictures.push_back(std::move(pic));
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const LetterPicture& l, const LetterPicture& r) { return l.depth > r.depth; });
    // Half the sides' pen and a pixel of antialiasing around the outlines.
    m_scene.bounds = right >= left ? QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-2, -2, 2, 2) : QRectF();
    return m_scene;
}

QRect LogoViewport::changedArea(const Scene& scene, qreal dpr) const
{
    const QRect whole(QPoint(0, 0), scene.size);
    if (!m_frameDrawn || !m_glowDrawn || m_frameFor != scene.size || m_frameDpr != dpr)
        return whole;
    const int reach = int(std::ceil(glowReach(dpr) / dpr));
    return m_frameBounds.united(scene.bounds).toAlignedRect().adjusted(-reach, -reach, reach, reach) & whole;
}

void LogoViewport::renderLayers(const Scene& scene, qreal dpr, QRect area, bool withGlow)
{
    const QSize size = scene.size;
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    useSphere(size, dpr);
    if (!m_frameDrawn || m_frame.size() != pixels || m_frameFor != size || m_frameDpr != dpr) {
        m_frame = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_glowDrawn = false;
        area = QRect(QPoint(0, 0), size);
    }
    m_frame.setDevicePixelRatio(dpr);
    const QRect pixelArea = toPixels(area, dpr) & m_frame.rect();

    QPainter painter(&m_frame);
    painter.setClipRect(QRectF(pixelArea.x() / dpr, pixelArea.y() / dpr, pixelArea.width() / dpr,
                               pixelArea.height() / dpr));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);
    bool sphereDrawn = false;
    auto drawSphere = [&] {
        painter.drawImage(m_sphereOrigin, m_sphereImage);
        sphereDrawn = true;
    };
    for (const LetterPicture& pic : scene.letters) {
        if (!sphereDrawn && pic.depth < CameraDistance)
            drawSphere();
        for (const Quad& q : pic.sides) {
            painter.setPen(QPen(QColor::fromRgba(q.colour), 0.8));
            painter.setBrush(QColor::fromRgba(q.colour));
            painter.drawConvexPolygon(q.corners, 4);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(pic.capColour));
        painter.drawPath(pic.cap);
    }
    if (!sphereDrawn)
        drawSphere();
    painter.end();

    m_frameDrawn = true;
    m_frameDegrees = scene.degrees;
    m_frameFor = size;
    m_frameDpr = dpr;
    m_frameBounds = scene.bounds;
    if (withGlow) {
        if (!m_glowDrawn || m_glow.size() != pixels) {
            m_glow = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            renderGlow(m_frame.rect());
        } else {
            renderGlow(pixelArea);
        }
        m_glow.setDevicePixelRatio(dpr);
        m_glowDrawn = true;
    } else {
        m_glowDrawn = false;
    }
}

void LogoViewport::renderGlow(QRect area)
{
    // The gold glow: the scene's coverage, halved in resolution, blurred
    // (two box passes each way, close to a Gaussian), then brought back to
    // full size, doubled in strength and coloured gold at 90 % opacity.
    // Only `area` (device pixels) is redrawn. The blur works on a window of
    // the halved grid around it, wide enough that the window's edges, where
    // the blur sees nothing beyond, leave the cells `area` reads as they
    // would be over the whole picture.
    const qreal dpr = m_frame.devicePixelRatio();
    const int w = m_frame.width();
    const int h = m_frame.height();
    const int hw = (w + 1) / 2;
    const int hh = (h + 1) / 2;
    const int radius = glowBlurRadius(dpr);
    const int margin = 2 * radius + 2;
    const int hx0 = std::max(0, area.left() / 2 - margin);
    const int hy0 = std::max(0, area.top() / 2 - margin);
    const int hx1 = std::min(hw, area.right() / 2 + margin + 1);
    const int hy1 = std::min(hh, area.bottom() / 2 + margin + 1);
    const int ww = hx1 - hx0;
    const int wh = hy1 - hy0;
    if (ww <= 0 || wh <= 0)
        return;
    m_alpha.assign(std::size_t(ww) * wh, 0);
    m_blurTmp.resize(m_alpha.size());
    for (int y = 2 * hy0; y < std::min(h, 2 * hy1); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(m_frame.constScanLine(y));
        int* half = m_alpha.data() + std::size_t(y / 2 - hy0) * ww - hx0;
        for (int x = 2 * hx0; x < std::min(w, 2 * hx1); ++x)
            half[x / 2] += qAlpha(line[x]);
    }
    for (int& a : m_alpha)
        a /= 4;
    for (int pass = 0; pass < 2; ++pass) {
        boxBlur(m_alpha, m_blurTmp, ww, wh, radius, true);
        boxBlur(m_alpha, m_blurTmp, ww, wh, radius, false);
    }
    // Gold, premultiplied, for each blurred coverage value.
    static const std::array<QRgb, 256> shades = [] {
        std::array<QRgb, 256> t{};
        for (int a = 0; a < 256; ++a) {
            const int ga = int(std::lround(std::min(1.0, 2.0 * a / 255.0) * GlowOpacity * 255.0));
            t[a] = qRgba(qRed(GlowColour) * ga / 255, qGreen(GlowColour) * ga / 255, qBlue(GlowColour) * ga / 255, ga);
        }
        return t;
    }();
    // Bilinear enlargement in fixed point (8 fraction bits): full pixel x
    // samples the half grid at (x - 0.5) / 2.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int sy = std::max(0, (y * 2 - 1) * 64);  // (y - 0.5) / 2 in 1/256
        const int y0 = std::min(hh - 1, sy >> 8);
        const int y1 = std::min(hh - 1, y0 + 1);
        const int fy = sy & 255;
        const int* r0 = m_alpha.data() + std::size_t(y0 - hy0) * ww - hx0;
        const int* r1 = m_alpha.data() + std::size_t(y1 - hy0) * ww - hx0;
        auto* line = reinterpret_cast<QRgb*>(m_glow.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int sx = std::max(0, (x * 2 - 1) * 64);
            const int x0 = std::min(hw - 1, sx >> 8);
            const int x1 = std::min(hw - 1, x0 + 1);
            const int fx = sx & 255;
            const int top = r0[x0] * (256 - fx) + r0[x1] * fx;
            const int bottom = r1[x0] * (256 - fx) + r1[x1] * fx;
            line[x] = shades[std::min(255, (top * (256 - fy) + bottom * fy) >> 16)];
        }
    }
}

QImage LogoViewport::renderScene(QSize size, double degrees, qreal dpr, bool withGlow)
{
    if ((QSizeF(size) * dpr).toSize().isEmpty())
        return QImage();
    renderLayers(sceneAt(size, degrees), dpr, QRect(QPoint(0, 0), size), withGlow);
    QImage result(m_frame.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(dpr);
    result.fill(Qt::transparent);
    QPainter compose(&result);
    if (withGlow)
        compose.drawImage(QPointF(0, 0), m_glow);
    compose.drawImage(QPointF(0, 0), m_frame);
    return result;
}

void LogoViewport::paintEvent(QPaintEvent*)
{
    ++m_paintCount;
    const qreal dpr = devicePixelRatioF();
    if ((QSizeF(size()) * dpr).toSize().isEmpty())
        return;
    // The frame is brought up to the angle where it differs; what Qt asks
    // to repaint besides (an exposed part) is drawn from it as it stands.
    const bool current = m_frameDrawn && m_glowDrawn && m_frameDegrees == m_angle && m_frameFor == size()
                         && m_frameDpr == dpr;
    if (!current) {
        const Scene& scene = sceneAt(size(), m_angle);
        renderLayers(scene, dpr, changedArea(scene, dpr), true);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_glow);
    painter.drawImage(QPointF(0, 0), m_frame);
}

}  // namespace aurivel
