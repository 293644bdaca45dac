// The momentum screen's teaching tools through its controls: undo, redo and
// reset of object, graph, speed and frequency; the shown chart's context
// menu, its image saved and copied; the screen's values copied.
#include "momentum/uSRRelativisticMomentum.h"
#include "toolkit/Chart.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/TrackBar.h"
#include "toolkit/ViewExport.h"
#include "tests/support/UndoModel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using aurivel::toolkit::Chart;
using aurivel::toolkit::TrackBar;

namespace {

struct Screen {
    Screen()
    {
        frame = std::make_unique<TFrameRelativisticMomentum>(nullptr);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        if (!QTest::qWaitForWindowActive(frame.get()))
            qWarning("frame not active");
    }
    template <class T = QWidget>
    T* get(const char* name) const
    {
        T* child = frame->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    Chart* shownChart() const
    {
        for (Chart* chart : frame->findChildren<Chart*>())
            if (!chart->isHidden())
                return chart;
        qFatal("no chart shown");
    }
    void click(const char* name) const
    {
        auto* button = get<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // A click on a slider's track, `x` pixels from its left end.
    void slide(const char* name, int x) const
    {
        auto* slider = get<TrackBar>(name);
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, slider->height() / 2));
    }
    void keys(const char* sequence) const { QTest::keySequence(frame.get(), QKeySequence(QLatin1String(sequence))); }
    // Every readout, the checked buttons and the shown chart with its title.
    QStringList readouts() const
    {
        QStringList texts;
        for (QLineEdit* edit : frame->findChildren<QLineEdit*>())
            texts << edit->objectName() + "=" + edit->text();
        for (QRadioButton* button : frame->findChildren<QRadioButton*>())
            if (button->isChecked())
                texts << button->objectName();
        texts << shownChart()->objectName() + "=" + shownChart()->title();
        return texts;
    }
    std::unique_ptr<TFrameRelativisticMomentum> frame;
};

}  // namespace

class MomentumToolsTest : public QObject {
    Q_OBJECT

private slots:
    void undoRedoAndReset_data();
    void undoRedoAndReset();
    void rightClickOnAChartOpensTheMenuRightDragScrolls();
    void savedImage_data();
    void savedImage();
    void copiedImageAndValues();
};

void MomentumToolsTest::undoRedoAndReset_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("object, undone and redone") << QStringList{"click RadioButton3", "undo", "redo"};
    QTest::newRow("graph and speed") << QStringList{"click RadioButton9", "slide TrackBar3 60", "undo", "undo", "redo",
                                                    "redo"};
    QTest::newRow("photon frequency") << QStringList{"click RadioButton7", "slide TrackBar1 40", "slide TrackBar1 150",
                                                     "undo", "undo", "undo", "redo", "redo"};
    QTest::newRow("speed then another object, with the buttons")
        << QStringList{"slide TrackBar3 30", "click RadioButton1", "undoButton", "undoButton", "redoButton"};
    QTest::newRow("reset is one undoable step")
        << QStringList{"click RadioButton5", "click RadioButton9", "slide TrackBar3 100", "reset", "undo", "redo"};
    QTest::newRow("reset from the photon with the button")
        << QStringList{"click RadioButton7", "slide TrackBar1 100", "resetButton", "undoButton"};
    QTest::newRow("a new change drops the redo") << QStringList{"click RadioButton4", "undo", "click RadioButton6",
                                                                "redo", "undo"};
}

// As on the Lorentz screen: each undo brings back every readout's text from
// before the step, each redo the one after.
void MomentumToolsTest::undoRedoAndReset()
{
    QFETCH(QStringList, steps);
    Screen screen;
    UndoModel model(screen.readouts());
    for (const QString& step : steps) {
        const QStringList word = step.split(' ');
        const QString verb = word.at(0);
        if (verb == "undo" || verb == "undoButton") {
            verb == "undo" ? screen.keys("Ctrl+Z") : screen.click("undoButton");
            model.undo();
        } else if (verb == "redo" || verb == "redoButton") {
            verb == "redo" ? screen.keys("Ctrl+Shift+Z") : screen.click("redoButton");
            model.redo();
        } else {
            if (verb == "click")
                screen.click(word.at(1).toLatin1().constData());
            else if (verb == "slide")
                screen.slide(word.at(1).toLatin1().constData(), word.at(2).toInt());
            else if (verb == "reset")
                screen.keys("Ctrl+R");
            else if (verb == "resetButton")
                screen.click("resetButton");
            model.changed(screen.readouts());
            if (verb.startsWith("reset"))
                QCOMPARE(screen.readouts(), model.start());
        }
        QCOMPARE(screen.readouts(), model.expected());
        QCOMPARE(screen.frame->history()->stack()->index(), model.index());
    }
}

void MomentumToolsTest::rightClickOnAChartOpensTheMenuRightDragScrolls()
{
    Screen screen;
    Chart* chart = screen.shownChart();
    QSignalSpy asked(chart, &Chart::contextMenuRequested);
    const QPoint at = chart->plotArea().center();
    QWidget* plot = chart->childAt(at);
    QVERIFY(plot);
    const QPoint in = plot->mapFrom(chart, at);
    const double left = chart->bottomAxis()->minimum();
    QTest::mousePress(plot, Qt::RightButton, {}, in);
    QTest::mouseMove(plot, in + QPoint(40, 0));
    QTest::mouseRelease(plot, Qt::RightButton, {}, in + QPoint(40, 0));
    QCOMPARE(asked.count(), 0);
    QVERIFY(chart->bottomAxis()->minimum() < left);
    // The menu is modal: read it and close it as soon as it shows.
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            for (QAction* action : menu->actions())
                offered << action->text();
            menu->close();
        }
    });
    QTest::mousePress(plot, Qt::RightButton, {}, in);
    QTest::mouseRelease(plot, Qt::RightButton, {}, in);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(offered, (QStringList{"Copy image", QStringLiteral("Export image…"), "", "Copy values"}));
}

void MomentumToolsTest::savedImage_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    QTest::newRow("electron, PNG") << "RadioButton2" << "chart.png" << 1;
    QTest::newRow("photon, PNG twice the size") << "RadioButton7" << "chart.png" << 2;
    QTest::newRow("the Sun, SVG") << "RadioButton1" << "chart.svg" << 1;
}

void MomentumToolsTest::savedImage()
{
    QFETCH(QString, object);
    QFETCH(QString, file);
    QFETCH(int, scale);
    Screen screen;
    screen.click(object.toLatin1().constData());
    Chart* chart = screen.shownChart();
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    QCOMPARE(screen.frame->viewExport()->saveImage(path, scale), QString());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{file});
    if (file.endsWith(".png")) {
        const QImage image(path);
        QCOMPARE(image.size(), chart->size() * scale);
        // The title's crimson shows in the top rows, as on the screen.
        const auto crimsonRows = [](const QImage& picture, int rows) {
            int found = 0;
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    found += c.red() > 150 && c.green() < 100 && c.blue() < 110;
                }
            return found;
        };
        QVERIFY(crimsonRows(image, 30 * scale) > 0);
        QVERIFY(crimsonRows(chart->grab().toImage(), 30) > 0);
        return;
    }
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), chart->size()));
    QFile svg(path);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(svg.readAll());
    QVERIFY(!content.contains("<image"));
    QVERIFY(content.contains(chart->title().toHtmlEscaped()));
    QVERIFY(content.count("<polyline") + content.count("<path") >= 10);
}

void MomentumToolsTest::copiedImageAndValues()
{
    Screen screen;
    QApplication::clipboard()->clear();
    screen.keys("Ctrl+Shift+I");
    QCOMPARE(QApplication::clipboard()->image().size(), screen.shownChart()->size());
    screen.keys("Ctrl+Shift+C");
    // Labelled lines; a value with its unit gives each a cell.
    const QString expected = QStringLiteral(
        "Object\tElectron\n"
        "Graph\tRelativistic momentum\n"
        "Speed of the Electron\t0.95\tc\n"
        "Frequency\t3.9571E+20\tHz\n"
        "Wavelength\t7.9749E-13\tm\n"
        "Relativistic momentum\t8.3087E-22\n"
        "Classic momentum\t2.5944E-22\n"
        "Relativistic kinetic energy\t1.8033E-13\tJoule\t1.1255E+00\tMeV\n"
        "Classic kinetic energy\t3.6944E-14\tJoule\t2.3059E-01\tMeV\n"
        "Object\tMass in kg\tMass in MeV/c²\n"
        "Photon\t0.0000E+00\t0.0000E+00\n"
        "Electron\t9.1094E-31\t5.1100E-01\n"
        "Proton\t1.6726E-27\t9.3827E+02\n"
        "Neutron\t1.6749E-27\t9.3957E+02\n"
        "Alpha particle\t6.6951E-27\t3.7557E+03\n"
        "1 kg object\t1.0000E+00\t5.6096E+29\n"
        "The Sun\t1.9890E+30\t1.1157E+60\n");
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

QTEST_MAIN(MomentumToolsTest)
#include "test_momentum_tools.moc"
