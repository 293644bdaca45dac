// A plot label repainted with the plot under it: where its drawing and the
// pixels under it are those of its last painting it lays the pixels that
// painting made; wherever either changed it draws again. Either way the
// window shows what a label painted for the first time shows.
#include "toolkit/PlotLabel.h"
#include "tests/support/ShownPixels.h"

#include <QPainter>
#include <QtTest>

#include <memory>

using aurivel::toolkit::PlotLabel;

namespace {

// What the plot and its label show.
struct Scene {
    QColor fill{0xF5, 0xF5, 0xDC};
    int stripe = 40;  // the top row of a stripe across the plot
    QString text = QStringLiteral("Timelike - The Future");
    QColor colour = Qt::black;
    double opacity = 0.4;
    double turn = 0.0;
    QPointF at{60.0, 30.0};
};

// A plot stand-in: a fill with one stripe.
class Backdrop : public QWidget {
public:
    explicit Backdrop(const Scene& scene) : label(new PlotLabel(scene.text, this))
    {
        resize(300, 200);
        label->setBoxSize(QSizeF(150.0, 20.0));
        show(scene);
    }
    void show(const Scene& scene)
    {
        m_scene = scene;
        label->setText(scene.text);
        label->setColor(scene.colour);
        label->setOpacity(scene.opacity);
        label->setRotationAngle(scene.turn);
        label->setPosition(scene.at);
    }
    PlotLabel* const label;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_scene.fill);
        painter.fillRect(QRect(0, m_scene.stripe, width(), 6), QColor(0x5F, 0x9E, 0xA0));
    }

private:
    Scene m_scene;
};

// `scene` as a plot shows it painted for the first time.
QImage FirstPainting(const Scene& scene)
{
    Backdrop plot(scene);
    plot.QWidget::show();
    return aurivel::testing::FreshPixels(&plot, plot.rect());
}

}  // namespace

class PlotLabelTest : public QObject {
    Q_OBJECT

private slots:
    void repaintShowsAFirstPainting_data();
    void repaintShowsAFirstPainting();
};

void PlotLabelTest::repaintShowsAFirstPainting_data()
{
    QTest::addColumn<QString>("change");
    for (const char* change : {"nothing", "the fill under the label", "a stripe moved under the label",
                               "a stripe moved away from the label", "the text", "the colour", "the opacity",
                               "the turn", "moved by a pixel", "moved by a fraction", "only a part repainted"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void PlotLabelTest::repaintShowsAFirstPainting()
{
    QFETCH(QString, change);
    Scene scene;
    Backdrop plot(scene);
    plot.QWidget::show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    const QRect area = plot.rect();
    // Painted twice the same: the second time from the first's pixels.
    for (int i = 0; i < 2; ++i) {
        plot.repaint();
        QCOMPARE(aurivel::testing::DifferentPixels(aurivel::testing::ShownPixels(&plot, area), FirstPainting(scene)),
                 0);
    }
    const QImage before = aurivel::testing::ShownPixels(&plot, area);

    if (change == "the fill under the label")
        scene.fill = QColor(0xFF, 0xE4, 0xC4);
    else if (change == "a stripe moved under the label")
        scene.stripe = 36;
    else if (change == "a stripe moved away from the label")
        scene.stripe = 150;
    else if (change == "the text")
        scene.text = QStringLiteral("Timelike - The Past");
    else if (change == "the colour")
        scene.colour = Qt::darkRed;
    else if (change == "the opacity")
        scene.opacity = 0.5;
    else if (change == "the turn")
        scene.turn = 180.0;
    else if (change == "moved by a pixel")
        scene.at.rx() += 1.0;
    else if (change == "moved by a fraction")
        scene.at.ry() += 0.25;
    plot.show(scene);
    if (change == "only a part repainted")
        plot.repaint(QRect(0, 0, 120, 200));  // through the label
    else
        plot.repaint();
    const QImage after = aurivel::testing::ShownPixels(&plot, area);
    QCOMPARE(aurivel::testing::DifferentPixels(after, FirstPainting(scene)), 0);
    // What changed shows (a move by a fraction of a pixel may not).
    if (change != "moved by a fraction")
        QCOMPARE(aurivel::testing::DifferentPixels(after, before) == 0,
                 change == "nothing" || change == "only a part repainted");
}

QTEST_MAIN(PlotLabelTest)
#include "test_plot_label.moc"
