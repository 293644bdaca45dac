// The home screen's logo: its endless back-and-forth turn and its picture.
#include "app/LogoViewport.h"
#include "app/Unit1.h"

#include <QEasingCurve>
#include <QPaintEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QtTest>

namespace {

// An opaque pixel whose red beats green by more than 40 and whose green beats blue; for example
// (255, 99, 71): 255 > 139 and 99 > 71.
bool isTomato(QRgb c) { return qAlpha(c) == 255 && qRed(c) > qGreen(c) + 40 && qGreen(c) > qBlue(c); }
// An opaque pixel whose green and blue each beat red by more than 40; for example (64, 224, 208):
// 224 and 208 both exceed 104.
bool isTurquoise(QRgb c) { return qAlpha(c) == 255 && qGreen(c) > qRed(c) + 40 && qBlue(c) > qRed(c) + 40; }
// Only partly transparent pixels count, so the opaque sphere and word never match; premultiplying
// scales all three channels alike, so (255, 215, 0) at alpha 128 becomes about (128, 108, 0) and
// still passes.
bool isGold(QRgb c)
{
    // Premultiplied: compare the channels' proportions.
    return qAlpha(c) > 0 && qAlpha(c) < 255 && qRed(c) >= qGreen(c) && qGreen(c) > 2 * qBlue(c);
}

// Tests every pixel: a 305 by 229 image costs 69845 calls of the predicate.
int count(const QImage& image, bool (*pred)(QRgb))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += pred(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The rectangles a widget is asked to repaint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRect> rects;

protected:
    // Records the rectangle of each Paint event and returns false, so the widget still paints.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            rects.append(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

// What the window shows now, as drawn into its backing store.
QImage shownOnScreen(QWidget* window)
{
    // Grabs the window's area from its screen in one format, so two grabs compare pixel for pixel.
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class LogoTest : public QObject {
    Q_OBJECT

private slots:
    void turnsBackAndForthForever()
    {
        aurivel::LogoViewport logo;
        // The logo owns one sequential group that loops without end (-1) through two ten-second
        // turns of its angle property, 0 to 360 and back, both with InOutBack easing.
        auto* group = logo.findChild<QSequentialAnimationGroup*>(QStringLiteral("FloatAnimation1"));
        QVERIFY(group);
        QCOMPARE(group, logo.animation());
        QCOMPARE(group->state(), QAbstractAnimation::Running);
        QCOMPARE(group->loopCount(), -1);
        QCOMPARE(group->animationCount(), 2);
        const double ends[2][2] = {{0.0, 360.0}, {360.0, 0.0}};
        for (int i = 0; i < 2; ++i) {
            auto* turn = qobject_cast<QPropertyAnimation*>(group->animationAt(i));
            QVERIFY(turn);
            QCOMPARE(turn->targetObject(), &logo);
            QCOMPARE(turn->propertyName(), QByteArray("angle"));
            QCOMPARE(turn->duration(), 10000);
            QCOMPARE(turn->easingCurve().type(), QEasingCurve::InOutBack);
            QCOMPARE(turn->startValue().toDouble(), ends[i][0]);
            QCOMPARE(turn->endValue().toDouble(), ends[i][1]);
        }
        // Back easing overshoots slightly at both ends of each half turn.
        auto* first = qobject_cast<QPropertyAnimation*>(group->animationAt(0));
        // Paused so that setting the time places the angle exactly, with no clock moving it.
        group->pause();
        group->setCurrentTime(500);
        // 500 ms into the first turn the back easing has pulled the angle below its start of 0.
        QVERIFY(logo.angle() < 0.0);
        group->setCurrentTime(9500);
        QVERIFY(logo.angle() > 360.0);
        // 15000 ms is 5000 ms into the second turn, its midpoint, where InOutBack is at half
        // progress: 360 down to 0 gives exactly 180.
        group->setCurrentTime(15000);
        QCOMPARE(logo.angle(), 180.0);
        Q_UNUSED(first);
    }

    void pictureFitsAndShowsSphereTextAndGlow_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("textAtLeast");
        QTest::addColumn<int>("textAtMost");
        // Turned by half a turn the word, about as wide as the sphere, is
        // behind it: at most a sliver of it shows.
        for (double a : {-20.0, 0.0, 45.0, 90.0, 135.0, 225.0, 270.0, 315.0, 380.0})
            QTest::addRow("%g degrees", a) << a << 300 << 305 * 229;
        QTest::addRow("180 degrees") << 180.0 << 0 << 200;
    }
    void pictureFitsAndShowsSphereTextAndGlow()
    {
        QFETCH(double, angle);
        QFETCH(int, textAtLeast);
        QFETCH(int, textAtMost);
        aurivel::LogoViewport logo;
        const QSize size(305, 229);
        // With false as the fourth argument no glow is drawn, which the gold count of 0 below
        // confirms.
        const QImage scene = logo.renderScene(size, angle, 1.0, false).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(scene.size(), size);
        // Everything lies inside the viewport: the border stays transparent.
        for (int x = 0; x < size.width(); ++x) {
            QCOMPARE(qAlpha(scene.pixel(x, 0)), 0);
            QCOMPARE(qAlpha(scene.pixel(x, size.height() - 1)), 0);
        }
        for (int y = 0; y < size.height(); ++y) {
            QCOMPARE(qAlpha(scene.pixel(0, y)), 0);
            QCOMPARE(qAlpha(scene.pixel(size.width() - 1, y)), 0);
        }
        QVERIFY(count(scene, isTomato) > 3000);
        const int text = count(scene, isTurquoise);
        QVERIFY2(text >= textAtLeast && text <= textAtMost, qPrintable(QString::number(text)));
        QCOMPARE(count(scene, isGold), 0);

        // The default arguments draw the glow; the premultiplied format is what isGold expects.
        const QImage glowing = logo.renderScene(size, angle).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(count(glowing, isGold) > 300);
        QCOMPARE(qAlpha(glowing.pixel(0, 0)), 0);
    }

    void pictureFollowsTheAngle()
    {
        aurivel::LogoViewport logo;
        const QImage a = logo.renderScene(QSize(305, 229), 0.0);
        const QImage b = logo.renderScene(QSize(305, 229), 90.0);
        const QImage c = logo.renderScene(QSize(305, 229), 360.0);
        QVERIFY(a != b);
        QCOMPARE(a, c);
    }

    // The sphere shaded ahead, on a second thread, is the one drawn at once;
    // one shaded for another size is not used.
    void sphereShadedAheadDrawsTheSamePicture_data()
    {
        QTest::addColumn<QSize>("prepared");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("designed size") << QSize(305, 229) << QSize(305, 229);
        QTest::newRow("resized before the first frame") << QSize(305, 229) << QSize(400, 300);
    }
    void sphereShadedAheadDrawsTheSamePicture()
    {
        QFETCH(QSize, prepared);
        QFETCH(QSize, drawn);
        aurivel::LogoViewport ahead;
        ahead.resize(prepared);
        // Shades the sphere ahead for the prepared size; the render must equal one from a logo
        // that prepared nothing, even at another size.
        ahead.prepareFirstFrame();
        aurivel::LogoViewport atOnce;
        QCOMPARE(ahead.renderScene(drawn, 30.0), atOnce.renderScene(drawn, 30.0));
    }

    void showsInWidgetGrab()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Paused at 0 so the grab shows a known angle; a paint count above 0 shows the grab went
        // through the logo's own painting.
        form.Viewport3D1->animation()->pause();
        form.Viewport3D1->setAngle(0.0);
        const QImage shot = form.Viewport3D1->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shot.size(), QSize(305, 229));
        QVERIFY(count(shot, isTomato) > 3000);
        QVERIFY(count(shot, isTurquoise) > 300);
        // Transparent background around the scene.
        QCOMPARE(qAlpha(shot.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(shot.pixel(304, 228)), 0);
        QVERIFY(form.Viewport3D1->paintCount() > 0);
    }

    // A step repaints only where the word and its glow were or are, and the
    // window then shows the whole picture at the new angle, as a window
    // drawn afresh at that angle shows it.
    void stepRepaintsPartOfTheLogoAndLeavesItWhole_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::newRow("small step") << 30.0 << 33.0;
        QTest::newRow("large step") << 0.0 << 120.0;
        QTest::newRow("behind the sphere") << 170.0 << 190.0;
        QTest::newRow("out of the overshoot") << -12.0 << 4.0;
        QTest::newRow("back to the start") << 355.0 << 0.0;
    }
    void stepRepaintsPartOfTheLogoAndLeavesItWhole()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        aurivel::LogoViewport* logo = form.Viewport3D1;
        logo->animation()->pause();
        logo->setAngle(from);
        // Waits until the logo has painted at the start angle, so the step starts from a picture
        // on screen.
        QTRY_COMPARE(logo->paintCount() > 0, true);
        const quint64 before = logo->paintCount();
        // Installed only now, so it records the step's paint events alone.
        PaintRecorder recorder(logo);
        logo->setAngle(to);
        QTRY_VERIFY(logo->paintCount() > before);
        // Exactly one paint event, with a rectangle inside the logo but smaller than it.
        QCOMPARE(recorder.rects.size(), 1);
        const QRect repainted = recorder.rects.front();
        QVERIFY(logo->rect().contains(repainted));
        QVERIFY2(repainted != logo->rect(), qPrintable(QStringLiteral("%1 x %2").arg(repainted.width()).arg(repainted.height())));
        // The logo's rectangle in window coordinates, reused for the fresh window, which has the
        // same layout.
        const QRect logoInWindow(logo->mapTo(&form, QPoint(0, 0)), logo->size());
        const QImage stepped = shownOnScreen(&form).copy(logoInWindow);

        TForm1 fresh;
        fresh.Viewport3D1->animation()->pause();
        // Set before showing, so the fresh window's first paint is already at the target angle.
        fresh.Viewport3D1->setAngle(to);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QTRY_VERIFY(fresh.Viewport3D1->paintCount() > 0);
        QCOMPARE(shownOnScreen(&fresh).copy(logoInWindow), stepped);
    }
};

QTEST_MAIN(LogoTest)
#include "test_logo.moc"
