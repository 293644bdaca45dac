// The momentum screen's teaching tools through its controls: undo, redo and
// reset of object, graph, speed and frequency; the shown chart's context
// menu, its image saved and copied; the screen's values copied.
#include "momentum/uSRRelativisticMomentum.h"
#include "toolkit/Chart.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/TrackBar.h"
#include "toolkit/ViewExport.h"
#include "tests/support/UndoModel.h"
#include "tests/support/SavedImage.h"
#include "tests/support/ScreenFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using aurivel::toolkit::Chart;
using aurivel::toolkit::TrackBar;

namespace {

// Screen drives the momentum frame the way a user would, through mouse clicks, clicks on a
// slider's track, shortcut keys and typing, and reads back the message label and a snapshot of
// every readout.
struct Screen : ScreenFixture<TFrameRelativisticMomentum> {
    Screen() : ScreenFixture(QSize(), ScreenShown::Active) {}
    Chart* shownChart() const
    {
        // Returns the first chart child that is not hidden; if every chart is hidden, qFatal stops
        // the whole run instead of handing back a null pointer.
        for (Chart* chart : frame->findChildren<Chart*>())
            if (!chart->isHidden())
                return chart;
        qFatal("no chart shown");
    }
    void click(const char* name) const
    {
        auto* button = get<QAbstractButton>(name);
        // The click lands 6 pixels in from the left edge and halfway down, where a radio button's
        // indicator sits, instead of at QTest's default point in the widget's centre.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // A click on a slider's track, `x` pixels from its left end.
    void slide(const char* name, int x) const
    {
        auto* slider = get<TrackBar>(name);
        // The click is on the track, not a drag of the handle, and x is in slider-local pixels, so
        // the value it reaches depends on the slider's width.
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, slider->height() / 2));
    }
    void keys(const char* sequence) const { QTest::keySequence(frame.get(), QKeySequence(QLatin1String(sequence))); }
    // Types into the speed field, as a user starts it (a double-click), and presses Enter.
    void typeSpeed(const QString& typed) const
    {
        auto* field = get<QLineEdit>("Edit4");
        field->setFocus();
        QTest::mouseDClick(field, Qt::LeftButton);
        // The Backspace removes whatever the double-click selected, so that the typed text
        // replaces it rather than being appended.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        // Return commits the text; a refused value shows its reason in the label that message()
        // reads.
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The typed speed's message, if shown.
    QString message() const
    {
        const auto* label = frame->findChild<QLabel*>(QStringLiteral("Edit4Message"));
        // A missing label and a hidden label both give an empty string, which the typedSpeed rows
        // use to mean the speed was taken.
        return label && label->isVisible() ? label->text() : QString();
    }
    // Every readout, the checked buttons and the shown chart with its title.
    QStringList readouts() const
    {
        QStringList texts;
        // Entries read like "Edit4=0.95 c". Their order follows findChildren, so two snapshots
        // match only when the same widgets hold the same texts.
        for (QLineEdit* edit : frame->findChildren<QLineEdit*>())
            texts << edit->objectName() + "=" + edit->text();
        for (QRadioButton* button : frame->findChildren<QRadioButton*>())
            if (button->isChecked())
                texts << button->objectName();
        // shownChart is called twice here; both calls give the same chart, since nothing changes
        // between them.
        texts << shownChart()->objectName() + "=" + shownChart()->title();
        return texts;
    }
};

}  // namespace

// Each slot ending in _data supplies the rows that the slot of the same name reads with QFETCH.
class MomentumToolsTest : public QObject {
    Q_OBJECT

private slots:
    void undoRedoAndReset_data();
    void undoRedoAndReset();
    void rightClickOnAChartOpensTheMenuRightDragScrolls();
    void savedImage_data();
    void savedImage();
    void copiedImageAndValues();
    void typedSpeed_data();
    void typedSpeed();
    void resetHidesTheConversionBoxes();
};

void MomentumToolsTest::undoRedoAndReset_data()
{
    // A step is a space-separated string. The lambda in undoRedoAndReset acts only on "click",
    // "slide" and "type"; every other word is left to CheckHistory.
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
    // Clicking RadioButton6 after the undo is a new change, so the redo that follows has nothing
    // from RadioButton4 to restore.
    QTest::newRow("a new change drops the redo") << QStringList{"click RadioButton4", "undo", "click RadioButton6",
                                                                "redo", "undo"};
    QTest::newRow("typed speed, undone and redone") << QStringList{"type 0.999", "undo", "redo"};
    QTest::newRow("typed speed back after another object") << QStringList{"type 0.999", "click RadioButton3", "undo"};
    // Two undos go back through both steps: first the slider click at 150, then the typed 0.5.
    QTest::newRow("typed slider step, then the slider") << QStringList{"type 0.5", "slide TrackBar3 150", "undo", "undo"};
}

// As on the Lorentz screen: each undo brings back every readout's text from
// before the step, each redo the one after.
void MomentumToolsTest::undoRedoAndReset()
{
    QFETCH(QStringList, steps);
    Screen screen;
    CheckHistory(screen, steps, [&](const QStringList& word) {
        // The name is converted to Latin-1 because the Screen helpers take object names as const
        // char*.
        if (word.at(0) == "click")
            screen.click(word.at(1).toLatin1().constData());
        else if (word.at(0) == "slide")
            screen.slide(word.at(1).toLatin1().constData(), word.at(2).toInt());
        else if (word.at(0) == "type")
            screen.typeSpeed(word.at(1));
    });
}

void MomentumToolsTest::rightClickOnAChartOpensTheMenuRightDragScrolls()
{
    Screen screen;
    Chart* chart = screen.shownChart();
    // The spy counts menu requests, which is how a right drag (no request) is told apart from a
    // right click (one request).
    QSignalSpy asked(chart, &Chart::contextMenuRequested);
    const QPoint at = chart->plotArea().center();
    // The mouse events go to the child widget under the plot area's centre, because that child,
    // not the chart, receives them; the point is mapped into its coordinates.
    QWidget* plot = chart->childAt(at);
    QVERIFY(plot);
    const QPoint in = plot->mapFrom(chart, at);
    // The minimum of the bottom axis is recorded first. A 40-pixel right drag must lower it and
    // must request no menu.
    const double left = chart->bottomAxis()->minimum();
    QTest::mousePress(plot, Qt::RightButton, {}, in);
    QTest::mouseMove(plot, in + QPoint(40, 0));
    QTest::mouseRelease(plot, Qt::RightButton, {}, in + QPoint(40, 0));
    QCOMPARE(asked.count(), 0);
    QVERIFY(chart->bottomAxis()->minimum() < left);
    // The menu is modal: read it and close it as soon as it shows.
    QStringList offered;
    // The zero-delay timer fires inside the modal menu's event loop, once the release below has
    // opened the menu. Closing the menu there stops it from blocking the test.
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
    // The empty string is the text of the separator between the image actions and "Copy values".
    QCOMPARE(offered, (QStringList{"Copy image", QStringLiteral("Export image…"), "", "Copy values"}));
}

void MomentumToolsTest::savedImage_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("file");
    // scale multiplies the expected image size: the photon row expects twice the chart's pixel
    // size.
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
    QImage image;
    CheckSavedImage(*screen.frame->viewExport(), file, scale, chart->size(), {chart->title()}, image);
    // When the helper leaves the image null, the pixel checks below are skipped.
    if (image.isNull())
        return;
    // The title's crimson shows in the top rows, as on the screen.
    const auto crimsonRows = [](const QImage& picture, int rows) {
        int found = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // A pixel counts as crimson when red is above 150, green below 100 and blue below
                // 110; each match adds one through the bool.
                found += c.red() > 150 && c.green() < 100 && c.blue() < 110;
            }
        return found;
    };
    // The saved image is scanned over its top 30 × scale rows (60 for the photon row), and the
    // on-screen grab over 30, so the title colour must appear in both.
    QVERIFY(crimsonRows(image, 30 * scale) > 0);
    QVERIFY(crimsonRows(chart->grab().toImage(), 30) > 0);
}

void MomentumToolsTest::copiedImageAndValues()
{
    Screen screen;
    // Clearing first means an image left over from an earlier copy cannot pass the size check.
    QApplication::clipboard()->clear();
    screen.keys("Ctrl+Shift+I");
    QCOMPARE(QApplication::clipboard()->image().size(), screen.shownChart()->size());
    // The values are copied as text: each line is a label followed by tab-separated cells.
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
    // The whole text is compared in one go, so line order, the four-digit mantissas and the unit
    // cells all count; the first block is the opening state, the electron at 0.95.
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

// The speed typed beyond the slider's 0.01 steps, through the slider's own
// path: readouts and marker at that speed (literal values from
// p = γmv, E = (γ − 1)mc² for the electron).
void MomentumToolsTest::typedSpeed_data()
{
    // The comments on the columns say what an empty value means in each row.
    QTest::addColumn<QString>("object");  // chosen first, empty: the electron
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");  // empty: taken
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<double>("speed");
    QTest::newRow("0.999, between the slider's steps")
        << "" << "0.999" << "" << QStringList{"Edit4=0.999 c", "Edit19=6.1020E-21", "Edit18=2.7282E-22",
                                        "Edit21=1.7493E-12   Joule", "Edit17=1.0859E-13     m"}
        << 0.999;
    // 0.5 falls on a slider step and is shown as "0.50 c", with two decimals, while 0.999 keeps
    // its three.
    QTest::newRow("0.5, a slider step") << "" << "0.5" << "" << QStringList{"Edit4=0.50 c", "Edit19=1.5767E-22"} << 0.5;
    QTest::newRow("six decimals") << "" << "0.123456" << "" << QStringList{"Edit4=0.123456 c"} << 0.123456;
    // Refused: the typed text stays for correcting, the readouts keep 0.95.
    QTest::newRow("1 is not reached") << "" << "1" << QStringLiteral("β lies from 0 up to, not including, 1")
                                      << QStringList{"Edit4=1", "Edit19=8.3087E-22"} << 0.95;
    QTest::newRow("below 0") << "" << "-0.1" << QStringLiteral("β lies from 0 up to, not including, 1")
                             << QStringList{"Edit4=-0.1", "Edit19=8.3087E-22"} << 0.95;
    QTest::newRow("seven decimals") << "" << "0.9999999"
                                    << QStringLiteral("β steps by 0.000001: '0.9999999' has more decimals")
                                    << QStringList{"Edit4=0.9999999", "Edit19=8.3087E-22"} << 0.95;
    QTest::newRow("1e400") << "" << "1e400" << QStringLiteral("'1e400' is a number out of range: β lies from 0 up to, not including, 1")
                           << QStringList{"Edit4=1e400", "Edit19=8.3087E-22"} << 0.95;
    // For the photon the speed stays 1.0 whatever is typed, and Edit18 shows N/A.
    QTest::newRow("a photon's speed is c") << "RadioButton7" << "0.5" << QStringLiteral("A photon always moves at c")
                                           << QStringList{"Edit4=0.5", "Edit18=N/A"} << 1.0;
}

void MomentumToolsTest::typedSpeed()
{
    QFETCH(QString, object);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QStringList, shown);
    QFETCH(double, speed);
    Screen screen;
    if (!object.isEmpty())
        screen.click(object.toLatin1().constData());
    // The undo stack is counted before typing: an accepted speed must add exactly one step, and a
    // refused one none.
    const int steps = screen.frame->history()->stack()->count();
    screen.typeSpeed(typed);
    QCOMPARE(screen.message(), reason);
    if (reason.isEmpty())
        QCOMPARE(screen.get<QLineEdit>("Edit4")->isReadOnly(), true);
    QStringList texts;
    // Each expected "name=text" is split at its first '=' to find the field, then rebuilt from
    // that field's real text, so a failure shows which fields differ.
    for (const QString& expected : shown)
        texts << expected.section('=', 0, 0) + '=' +
                     screen.get<QLineEdit>(expected.section('=', 0, 0).toLatin1().constData())->text();
    QCOMPARE(texts, shown);
    QCOMPARE(screen.frame->selectedSpeed(), speed);
    QCOMPARE(screen.frame->history()->stack()->count(), steps + (reason.isEmpty() ? 1 : 0));
    // The marker check runs only for the electron rows, since the series name looked up below is
    // the electron's.
    if (!object.isEmpty())
        return;
    // The marker stands at the speed shown.
    auto* marker = screen.shownChart()->findChild<aurivel::toolkit::ChartSeries*>(
        QStringLiteral("SeriesGekozenWaardeSnelheidElektron"));
    QVERIFY(marker);
    // The marker's first point must sit at the selected speed; QCOMPARE on doubles uses a fuzzy
    // compare.
    QCOMPARE(marker->x(0), speed);
}

// Reset brings back the screen as it opened, the conversion boxes hidden.
void MomentumToolsTest::resetHidesTheConversionBoxes()
{
    Screen screen;
    screen.click("SpeedButton2");
    screen.click("SpeedButton9");
    screen.slide("TrackBar3", 60);
    // Both boxes must be visible before the reset, so that finding them hidden afterwards shows
    // the reset hid them.
    QVERIFY(screen.get("GroupBox4")->isVisible() && screen.get("GroupBox2")->isVisible());
    screen.click("resetButton");
    QVERIFY(!screen.get("GroupBox4")->isVisible());
    QVERIFY(!screen.get("GroupBox2")->isVisible());
    // "0.95 c" is the opening speed, the same one the copied values show.
    QCOMPARE(screen.get<QLineEdit>("Edit4")->text(), QStringLiteral("0.95 c"));
}

// QTEST_MAIN creates the QApplication that the widgets, popups and clipboard in these tests need.
QTEST_MAIN(MomentumToolsTest)
#include "test_momentum_tools.moc"
