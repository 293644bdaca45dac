// The Lorentz screen through its controls: start-up texts, the velocity
// slider, dragging the events with the mouse, the diagram's placement, the
// layout rule, the matrices toggle and the document button.
#include "lorentz/uSRLorentztransformations.h"
#include "text/NumberText.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/DocumentOpener.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/PlotLabel.h"
#include "toolkit/PlotLine.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TrackBar.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ProjectorProfile.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

using aurivel::toolkit::PlotGrid;
using aurivel::toolkit::PlotLabel;
using aurivel::toolkit::PlotLine;
using aurivel::toolkit::SelectionPoint;
using aurivel::toolkit::StringGrid;
using aurivel::toolkit::TrackBar;

namespace {

// A frame shown at a given size, as the main window would host it.
struct Screen : ScreenFixture<TFrameLorentztransformations> {
    // The default size is the designed one, at which the plot is 740 x 740. Every test builds its
    // own screen, so nothing carries over between rows.
    explicit Screen(QSize size = QSize(1445, 804)) : ScreenFixture(size, ScreenShown::Exposed) {}

    PlotGrid* plot() const { return get<PlotGrid>("PlotGrid1"); }
    // Positions are in plot pixels, the same coordinates the mouse events in drag() use.
    QPointF point(const char* name) const { return get<SelectionPoint>(name)->position(); }
    QPointF labelAt(const char* name) const { return get<PlotLabel>(name)->position(); }
    TrackBar* slider() const { return get<TrackBar>("TrackBar3"); }

    // A press, a single move and a release, all on the plot, so the handlers see one tracking step
    // straight to the target.
    void drag(QPoint from, QPoint to) const
    {
        QTest::mousePress(plot(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(plot(), to);
        QTest::mouseRelease(plot(), Qt::LeftButton, Qt::NoModifier, to);
    }
};

// Writes a value as the matrix grids store it, in full precision rather than the two decimals they
// display.
QString General(double v) { return QString::fromStdString(aurivel::FormatGeneral(v)); }

// Sine of the angle between two directions.
double Skew(QPointF d1, QPointF d2)
{
    // The cross product divided by both lengths. It is 0 for parallel or opposite directions,
    // which the line tests check against 1e-6.
    return (d1.x() * d2.y() - d1.y() * d2.x()) / (std::hypot(d1.x(), d1.y()) * std::hypot(d2.x(), d2.y()));
}

}  // namespace

// Qt runs the slots in the order declared, and each slot with a _data partner runs once per row of
// it.
class LorentzScreenTest : public QObject {
    Q_OBJECT

private slots:
    void startUpTexts_data();
    void startUpTexts();
    void fieldColoursAndAlignment();
    void startUpMatrices();
    void startUpSymmetryOfTheMovingCoordinates();
    void slider_data();
    void slider();
    void sliderKeysReachTheHandler();
    void dragP_data();
    void dragP();
    void dragQOntoP();
    void grabAreas_data();
    void grabAreas();
    void qGrabbedFiftyPixelsRightJumpsToThePointer();
    void originNeverMoves();
    void hoverMarksTheHandle_data();
    void hoverMarksTheHandle();
    void labelsReachBeyondThePlot();
    void diagramPlacement_data();
    void diagramPlacement();
    void diagramLines_data();
    void diagramLines();
    void labels_data();
    void labels();
    void movingFrameLabelsAtRestAndNearLightSpeed_data();
    void movingFrameLabelsAtRestAndNearLightSpeed();
    void unsquaredPlotBeforeTheFirstLayout();
    void dragAlongTheLightLine_data();
    void dragAlongTheLightLine();
    void gridLines_data();
    void gridLines();
    void paintedColours();
    void movingAxesAsDrawn_data();
    void movingAxesAsDrawn();
    void labelsKeepApart_data();
    void labelsKeepApart();
    void largerLabelsKeepApart_data();
    void largerLabelsKeepApart();
    void profileSwitchedBackRestoresTheDesignedPlaces();
    void resizeRule_data();
    void resizeRule();
    void matricesToggle();
    void handlersByName();
    void documentButton();
};

void LorentzScreenTest::startUpTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Rows are named after the object they check, so a failure names the widget.
    const auto row = [](const char* name, const QString& text) { QTest::newRow(name) << QString(name) << text; };
    row("Edit4", QStringLiteral(" v = 0.20 c"));
    row("Edit21", QStringLiteral("γ = 1.02"));
    row("Edit34", QStringLiteral("β = v/c =  0.20"));
    row("Edit6", "1.00");
    row("Edit5", "-2.00");
    row("Edit36", "2.00");
    row("Edit35", "-1.00");
    row("Edit1", "-2.25");   // x' of P = -2.2 gamma
    row("Edit2", "1.43");    // ct' of P = 1.4 gamma
    row("Edit39", "-1.43");  // x' of Q = -1.4 gamma
    row("Edit40", "2.25");   // ct' of Q = 2.2 gamma
    // Edit30 and Edit31 hold P - O in S and S′, Edit47 and Edit48 hold Q - O, and Edit43 and
    // Edit44 hold P - Q, each followed by the label for its kind.
    row("Edit30", "3.00");
    row("Edit31", "3.00");
    row("Label113", "Space-like");
    row("Edit47", "-3.00");
    row("Edit48", "-3.00");
    row("Label114", "Time-like");
    row("Edit43", "0.00");
    row("Edit44", "0.00");
    row("Label17", "Light-like");
    row("GroupBox1", "Lorentz Transformation");
    row("GroupBox2", QStringLiteral("Velocity of the Moving Frame S′"));
    row("GroupBox3", "Lorentz Transformation Matrices");
    row("GroupBox6", "Events Coordinates P && Q  (drag to move)");
    row("GroupBox7", QStringLiteral("Spacetime intervals:    Δs² = -(cΔt)² + Δx²"));
    row("Label48", QStringLiteral("Lorentz Factor, γ : "));
    row("Label60", QStringLiteral("Relative Velocity, β :"));
    row("Label4", "Rest Frame S");
    row("Label5", QStringLiteral("Movig Frame S′"));
    row("Label8", QStringLiteral("ct′"));
    row("Label9", QStringLiteral("x′"));
    row("Label12", QStringLiteral("Rest Frame S - Δs²"));
    row("Label11", QStringLiteral("Moving Frame S′ - Δs′²"));
    row("Label13", "P - O :");
    row("SpeedButton5", "Lorentz Transformation Matrices");
    row("Label79", QStringLiteral("S′"));
    row("Label58", QStringLiteral("ct′"));
    row("Label24", QStringLiteral("x′"));
    row("Label2", QStringLiteral("O=O′"));
    row("Label1", QStringLiteral("t′=1"));
    row("Label28", QStringLiteral("t′=2"));
    row("Label27", QStringLiteral("x′=1"));
    row("Label30", QStringLiteral("x′=2"));
    row("Label25", "P");
    row("Label90", "Q");
    row("Label59", "v=c");
    row("Label15", "v=-c");
    row("Label31", "Spacelike - Elsewhere");
}

void LorentzScreenTest::startUpTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    Screen screen;
    // The object name is passed as Latin-1 because text() takes a plain char pointer.
    QCOMPARE(screen.text(name.toLatin1().constData()), text);
}

// The colour a field's text is drawn in, and where it sits, for a few fields
// of each kind: the value boxes of the intervals keep the platform's text
// colour inside their green group; labels without a designed alignment read
// from the left.
void LorentzScreenTest::fieldColoursAndAlignment()
{
    Screen screen;
    // The interval boxes are compared with the application palette's text colour, whatever the
    // platform makes it.
    const QColor platform = QGuiApplication::palette().color(QPalette::Text);
    const struct {
        const char* name;
        QColor colour;
        Qt::Alignment horizontal;
    } fields[] = {
        {"Edit4", QColor(0xDC143C), Qt::AlignHCenter},  {"Edit21", QColor(0x556B2F), Qt::AlignHCenter},
        {"Edit6", QColor(0xDC143C), Qt::AlignHCenter},  {"Edit2", QColor(0x556B2F), Qt::AlignHCenter},
        {"Edit30", platform, Qt::AlignHCenter},         {"Edit31", platform, Qt::AlignHCenter},
        {"Edit47", platform, Qt::AlignHCenter},         {"Edit48", platform, Qt::AlignHCenter},
        {"Edit43", platform, Qt::AlignHCenter},         {"Edit44", platform, Qt::AlignHCenter},
        {"Label48", QColor(0x556B2F), Qt::AlignLeft},   {"Label60", QColor(0x556B2F), Qt::AlignLeft},
        {"Label4", QColor(0x556B2F), Qt::AlignHCenter}, {"Label13", QColor(0x556B2F), Qt::AlignHCenter},
        {"Label113", QColor(0x00008B), Qt::AlignLeft},  {"Label114", QColor(0x00008B), Qt::AlignLeft},
        {"Label17", QColor(0x00008B), Qt::AlignLeft},
    };
    for (const auto& f : fields) {
        QWidget* widget = screen.get<QWidget>(f.name);
        // Line edits draw their text in the Text role and labels in WindowText, so the role read
        // depends on the widget's type. Anything that is not a line edit is read as a QLabel.
        const bool isEdit = qobject_cast<QLineEdit*>(widget) != nullptr;
        const QColor shown = widget->palette().color(isEdit ? QPalette::Text : QPalette::WindowText);
        QVERIFY2(shown == f.colour, qPrintable(QStringLiteral("%1: %2").arg(f.name, shown.name())));
        const Qt::Alignment alignment =
            isEdit ? static_cast<QLineEdit*>(widget)->alignment() : static_cast<QLabel*>(widget)->alignment();
        // Only the horizontal bits are compared; the vertical alignment may be anything.
        QVERIFY2((alignment & Qt::AlignHorizontal_Mask) == f.horizontal, f.name);
    }
}

void LorentzScreenTest::startUpMatrices()
{
    Screen screen;
    const auto& st = screen.frame->state();
    struct Cell {
        const char* grid;
        int column, row;
        QString held, shown;
    };
    // held is the cell's stored text and shown is what the grid displays. The value grids store
    // the full number and show two decimals, while the symbol grids store and show the same
    // symbol. Backward's off-diagonals are +βγ, shown as 0.20 against the forward -0.20.
    const Cell cells[] = {
        {"ForwardMatrix", 0, 0, General(st.Forward.M[0][0]), "1.02"},
        {"ForwardMatrix", 1, 0, General(st.Forward.M[0][1]), "-0.20"},
        {"ForwardMatrix", 0, 1, General(st.Forward.M[1][0]), "-0.20"},
        {"ForwardMatrix", 1, 1, General(st.Forward.M[1][1]), "1.02"},
        {"BackwardMatrix", 0, 0, General(st.Backward.M[0][0]), "1.02"},
        {"BackwardMatrix", 1, 0, General(st.Backward.M[0][1]), "0.20"},
        {"BackwardMatrix", 0, 1, General(st.Backward.M[1][0]), "0.20"},
        {"BackwardMatrix", 1, 1, General(st.Backward.M[1][1]), "1.02"},
        {"ForwardLorentz", 0, 0, QStringLiteral("ɣ"), QStringLiteral("ɣ")},
        {"ForwardLorentz", 1, 0, QStringLiteral("-βɣ"), QStringLiteral("-βɣ")},
        {"ForwardLorentz", 0, 1, QStringLiteral("-βɣ"), QStringLiteral("-βɣ")},
        {"BackwardLorentz", 1, 0, QStringLiteral("βɣ"), QStringLiteral("βɣ")},
        {"BackwardLorentz", 1, 1, QStringLiteral("ɣ"), QStringLiteral("ɣ")},
    };
    for (const Cell& c : cells) {
        auto* grid = screen.get<StringGrid>(c.grid);
        QCOMPARE(grid->cells(c.column, c.row), c.held);
        QCOMPARE(grid->displayedText(c.column, c.row), c.shown);
    }
    // At beta 0.2 gamma is 1/sqrt(0.96) = 1.0206207261596..., which the stored cell keeps beyond
    // the displayed 1.02.
    QVERIFY(screen.get<StringGrid>("ForwardMatrix")->cells(0, 0).startsWith("1.0206207261596"));
    QCOMPARE(screen.get<StringGrid>("ForwardLorentz")->columnTitle(0), QStringLiteral("Λ : S → S′"));
    QCOMPARE(screen.get<StringGrid>("BackwardLorentz")->columnTitle(0), QStringLiteral("Λ⁻¹: S′ → S"));
    QCOMPARE(screen.get<StringGrid>("ForwardMatrix")->columnTitle(0), QStringLiteral("Λ : S → S′"));
    QCOMPARE(screen.get<StringGrid>("BackwardMatrix")->columnTitle(0), QStringLiteral("Λ⁻¹: S′ → S"));
    // The second column title of the value grids is empty.
    QCOMPARE(screen.get<StringGrid>("BackwardMatrix")->columnTitle(1), QString());

    // Every cell of every grid is painted bisque by the cell-drawing handler.
    for (const char* name : {"ForwardLorentz", "BackwardLorentz", "ForwardMatrix", "BackwardMatrix"}) {
        auto* grid = screen.get<StringGrid>(name);
        QCOMPARE(grid->size(), QSize(190, 84));
        const QImage image = grid->grab().toImage();
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r)
                QCOMPARE(image.pixelColor((grid->cellBounds(c, r).topLeft() + QPointF(3, 3)).toPoint()),
                         QColor(0xFF, 0xE4, 0xC4));
        // The pixel at (5, 5) must not be bisque, so the colour is confined to the cells rather
        // than filling the whole widget.
        QVERIFY(image.pixelColor(QPoint(5, 5)) != QColor(0xFF, 0xE4, 0xC4));
    }
}

void LorentzScreenTest::startUpSymmetryOfTheMovingCoordinates()
{
    Screen screen;
    // P and Q mirror each other through x = -ct, so ct′ of P equals -x′ of Q. At 0.2, Edit39 shows
    // -1.43, and its leading minus is dropped to compare with Edit2's 1.43.
    QString minusX = screen.text("Edit39");
    minusX.remove(0, 1);
    QCOMPARE(screen.text("Edit2"), minusX);         // ct' of P = -x' of Q
    QCOMPARE(screen.text("Edit1"), "-" + screen.text("Edit40"));  // x' of P = -ct' of Q
}

void LorentzScreenTest::slider_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("gamma");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("diagonal");
    QTest::addColumn<QString>("forwardOff");
    QTest::addColumn<QString>("backwardOff");
    // x′ of P (ct 1, x −2) and ct′ of Q (ct 2, x −1): γ(x − β ct), γ(ct − β x).
    QTest::addColumn<QString>("pXPrime");
    QTest::addColumn<QString>("qCtPrime");
    // At -0.99, x′ of P is 7.089 * (-2 + 0.99) = -7.16, and at 0.99 it is 7.089 * (-2 - 0.99) =
    // -21.20. forwardOff is -βγ and backwardOff is +βγ, 7.02 in size at either end.
    QTest::newRow("-0.99") << -0.99 << " v = -0.99 c" << QStringLiteral("γ = 7.09") << QStringLiteral("β = v/c =  -0.99")
                           << "7.09" << "7.02" << "-7.02" << "-7.16" << "7.16";
    QTest::newRow("0") << 0.0 << " v = 0.00 c" << QStringLiteral("γ = 1.00") << QStringLiteral("β = v/c =  0.00")
                       << "1.00" << "0.00" << "0.00" << "-2.00" << "2.00";
    QTest::newRow("0.99") << 0.99 << " v = 0.99 c" << QStringLiteral("γ = 7.09") << QStringLiteral("β = v/c =  0.99")
                          << "7.09" << "-7.02" << "7.02" << "-21.20" << "21.20";
    // At -0.5 gamma is 1.1547, so x′ of P is 1.1547 * (-2 + 0.5) = -1.73 and ct′ of Q is 1.1547 *
    // (2 - 0.5) = 1.73.
    QTest::newRow("-0.5") << -0.5 << " v = -0.50 c" << QStringLiteral("γ = 1.15") << QStringLiteral("β = v/c =  -0.50")
                          << "1.15" << "0.58" << "-0.58" << "-1.73" << "1.73";
}

void LorentzScreenTest::slider()
{
    QFETCH(double, value);
    QFETCH(QString, velocity);
    QFETCH(QString, gamma);
    QFETCH(QString, beta);
    QFETCH(QString, diagonal);
    QFETCH(QString, forwardOff);
    QFETCH(QString, backwardOff);
    QFETCH(QString, pXPrime);
    QFETCH(QString, qCtPrime);
    Screen screen;
    // These fields show only S coordinates, S intervals and kinds, which depend on the events
    // alone. Their texts are taken before the slider moves.
    const char* unchanged[] = {"Edit5", "Edit6", "Edit35", "Edit36", "Edit30", "Edit47", "Edit43",
                               "Label113", "Label114", "Label17"};
    QStringList before;
    for (const char* name : unchanged)
        before << screen.text(name);

    // Setting the value is enough to update every field read below; no event loop is run in
    // between.
    screen.slider()->setValue(value);

    QCOMPARE(screen.text("Edit4"), velocity);
    QCOMPARE(screen.text("Edit21"), gamma);
    QCOMPARE(screen.text("Edit34"), beta);
    auto* forward = screen.get<StringGrid>("ForwardMatrix");
    auto* backward = screen.get<StringGrid>("BackwardMatrix");
    for (StringGrid* grid : {forward, backward}) {
        QCOMPARE(grid->displayedText(0, 0), diagonal);
        QCOMPARE(grid->displayedText(1, 1), diagonal);
    }
    QCOMPARE(forward->displayedText(1, 0), forwardOff);
    QCOMPARE(forward->displayedText(0, 1), forwardOff);
    QCOMPARE(backward->displayedText(1, 0), backwardOff);
    QCOMPARE(backward->displayedText(0, 1), backwardOff);

    // The slider moves neither event; the S intervals and kinds stay.
    for (int i = 0; i < int(std::size(unchanged)); ++i)
        QCOMPARE(screen.text(unchanged[i]), before.at(i));
    // The S' intervals stay equal to the S values as displayed.
    QCOMPARE(screen.text("Edit31"), screen.text("Edit30"));
    QCOMPARE(screen.text("Edit48"), screen.text("Edit47"));
    QCOMPARE(screen.text("Edit44"), screen.text("Edit43"));

    QCOMPARE(screen.text("Edit1"), pXPrime);
    QCOMPARE(screen.text("Edit40"), qCtPrime);
    // At rest the S′ coordinates show the S ones unchanged.
    if (value == 0.0) {
        QCOMPARE(screen.text("Edit1"), screen.text("Edit5"));
        QCOMPARE(screen.text("Edit2"), screen.text("Edit6"));
        QCOMPARE(forward->cells(1, 0), "0");  // the negative zero is written "0"
    }
    if (value == -0.5) {
        QCOMPARE(screen.text("Edit2"), "0.00");   // P on the x' axis
        QCOMPARE(screen.text("Edit39"), "0.00");  // Q on the ct' axis
    }
}

// The Right key steps the slider by one hundredth, from 0.20 to 0.21, and Home sends it to -0.99,
// so key input reaches the velocity handler just as setValue does.
void LorentzScreenTest::sliderKeysReachTheHandler()
{
    Screen screen;
    screen.slider()->setFocus();
    QTest::keyClick(screen.slider(), Qt::Key_Right);
    QCOMPARE(screen.text("Edit4"), " v = 0.21 c");
    QTest::keyClick(screen.slider(), Qt::Key_Home);
    QCOMPARE(screen.text("Edit34"), QStringLiteral("β = v/c =  -0.99"));
    // A click on the track's left end.
    QTest::mouseClick(screen.slider(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 9));
    QCOMPARE(screen.text("Edit4"), " v = -0.99 c");
    // A click just inside the right end gives 0.99, the other limit.
    QTest::mouseClick(screen.slider(), Qt::LeftButton, Qt::NoModifier, QPoint(screen.slider()->width() - 1, 9));
    QCOMPARE(screen.text("Edit4"), " v = 0.99 c");
}

// At the designed size the plot is 740 x 740 with O at (370, 370); P starts
// at (170, 270) and Q at (270, 170).
void LorentzScreenTest::dragP_data()
{
    // Plot pixels map to coordinates as x = (px - 370) / 100 and ct = (370 - py) / 100, that is
    // 100 pixels per unit.
    QTest::addColumn<double>("beta");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("ct");
    QTest::addColumn<QPointF>("handle");
    QTest::addColumn<QString>("kind");
    // (374, 367) gives x 0.04 and ct 0.03, both within 0.06 of an axis, so P lands on O and its
    // interval with O is 0.
    QTest::newRow("onto O") << 0.2 << QPoint(374, 367) << "0.00" << "0.00" << QPointF(370, 370) << "Light-like";
    QTest::newRow("onto the ct axis") << 0.2 << QPoint(375, 250) << "0.00" << "1.20" << QPointF(370, 250)
                                      << "Time-like";
    QTest::newRow("onto the x axis") << 0.2 << QPoint(420, 365) << "0.50" << "0.00" << QPointF(420, 370)
                                     << "Space-like";
    // (470, 265) gives x 1.00 and ct 1.05, which is within 0.06 of x = ct, so ct becomes 1.00 and
    // the handle moves up to y 270.
    QTest::newRow("onto x = ct") << 0.2 << QPoint(470, 265) << "1.00" << "1.00" << QPointF(470, 270) << "Light-like";
    // The same snapping holds at beta -0.73: (565, 180) gives 1.95 and 1.90, snapped to 1.95 and
    // 1.95. The velocity plays no part in the snap.
    QTest::newRow("onto x = ct, other beta") << -0.73 << QPoint(565, 180) << "1.95" << "1.95" << QPointF(565, 175)
                                             << "Light-like";
    QTest::newRow("onto x = -ct") << 0.2 << QPoint(470, 467) << "1.00" << "-1.00" << QPointF(470, 470)
                                  << "Light-like";
    // x 0.07 lies just beyond the 0.06 bound, so P stays off the ct axis. Its interval, 0.0049 -
    // 0.25, is negative, so it is time-like.
    QTest::newRow("off every line") << 0.2 << QPoint(377, 320) << "0.07" << "0.50" << QPointF(377, 320)
                                    << "Time-like";
    // A pointer left of and above the plot is held at the plot's corner (0, 0), which is x -3.70,
    // ct 3.70, on the light line x = -ct.
    QTest::newRow("clamped to the plot") << 0.2 << QPoint(-50, -40) << "-3.70" << "3.70" << QPointF(0, 0)
                                         << "Light-like";
}

void LorentzScreenTest::dragP()
{
    QFETCH(double, beta);
    QFETCH(QPoint, to);
    QFETCH(QString, x);
    QFETCH(QString, ct);
    QFETCH(QPointF, handle);
    QFETCH(QString, kind);
    Screen screen;
    // The velocity is set first, so snapping is checked away from the start value.
    screen.slider()->setValue(beta);
    QCOMPARE(screen.point("SP1"), QPointF(170, 270));
    screen.drag(QPoint(170, 270), to);
    QCOMPARE(screen.text("Edit5"), x);
    QCOMPARE(screen.text("Edit6"), ct);
    QCOMPARE(screen.point("SP1"), handle);
    // P's name label moves with the handle to the same pixel.
    QCOMPARE(screen.labelAt("Label25"), handle);
    QCOMPARE(screen.text("Label113"), kind);
    // Any light-like P shows a zero interval in both frames.
    if (kind == "Light-like") {
        QCOMPARE(screen.text("Edit30"), "0.00");
        QCOMPARE(screen.text("Edit31"), "0.00");
    }
    if (x == "0.00" && ct == "0.00")  // P on O: P - Q equals Q - O
        QCOMPARE(screen.text("Edit43"), screen.text("Edit47"));
    // Dragging never changes the velocity.
    QCOMPARE(screen.frame->beta(), screen.frame->state().Beta);
    QCOMPARE(screen.text("Edit4"), QString(" v = ") + QString::fromStdString(aurivel::FormatFixed(beta, 3, 2)) + " c");
}

void LorentzScreenTest::dragQOntoP()
{
    Screen screen;
    // Q is dropped on P's centre and takes P's coordinates, x -2 and ct 1. The P - Q interval is
    // then 0, and Q - O equals P - O.
    screen.drag(QPoint(270, 170), QPoint(170, 270));
    QCOMPARE(screen.point("SP3"), screen.point("SP1"));
    QCOMPARE(screen.text("Edit35"), "-2.00");
    QCOMPARE(screen.text("Edit36"), "1.00");
    QCOMPARE(screen.text("Edit43"), "0.00");
    QCOMPARE(screen.text("Edit44"), "0.00");
    QCOMPARE(screen.text("Label17"), "Light-like");
    QCOMPARE(screen.text("Edit47"), screen.text("Edit30"));
}

void LorentzScreenTest::grabAreas_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QString>("held");
    // P's grab area reaches 5 pixels from its centre, up-left and right-down, but not 6 pixels to
    // the left.
    QTest::newRow("P centre") << QPoint(170, 270) << "SP1";
    QTest::newRow("P, 5 px up-left") << QPoint(165, 265) << "SP1";
    QTest::newRow("P, 6 px left") << QPoint(164, 270) << "";
    QTest::newRow("P box, right-down") << QPoint(175, 275) << "SP1";
    // Q's box is larger. It still takes a press at x 369, and one at y 210, 40 pixels below Q's
    // centre, but not one at y 211.
    QTest::newRow("Q centre") << QPoint(270, 170) << "SP3";
    QTest::newRow("Q box, far right") << QPoint(369, 170) << "SP3";
    QTest::newRow("Q box, bottom") << QPoint(300, 210) << "SP3";
    QTest::newRow("below Q box") << QPoint(300, 211) << "";
    QTest::newRow("Q, 5 px left") << QPoint(265, 172) << "SP3";
    // A press on O grabs nothing, since O's handle is disabled.
    QTest::newRow("O is disabled") << QPoint(370, 370) << "";
    QTest::newRow("empty plot") << QPoint(600, 600) << "";
}

void LorentzScreenTest::grabAreas()
{
    QFETCH(QPoint, press);
    QFETCH(QString, held);
    Screen screen;
    QTest::mousePress(screen.plot(), Qt::LeftButton, Qt::NoModifier, press);
    // heldPoint() is null when no handle took the press, which the row gives as an empty name.
    // Releasing must always let the handle go.
    SelectionPoint* point = screen.plot()->heldPoint();
    QCOMPARE(point ? point->objectName() : QString(), held);
    QTest::mouseRelease(screen.plot(), Qt::LeftButton, Qt::NoModifier, press);
    QVERIFY(!screen.plot()->heldPoint());
}

void LorentzScreenTest::qGrabbedFiftyPixelsRightJumpsToThePointer()
{
    Screen screen;
    // First put P inside Q's box: where they overlap Q takes the pointer.
    screen.drag(QPoint(170, 270), QPoint(320, 190));
    QCOMPARE(screen.point("SP1"), QPointF(320, 190));
    // Where the two overlap, the press goes to Q even though P's centre is exactly under the
    // pointer.
    QTest::mousePress(screen.plot(), Qt::LeftButton, Qt::NoModifier, QPoint(320, 190));
    QCOMPARE(screen.plot()->heldPoint(), screen.get<SelectionPoint>("SP3"));
    // One pixel of movement puts Q's centre at the pointer instead of moving it one pixel from
    // where it was: x = (321 - 370) / 100 = -0.49 and ct = (370 - 190) / 100 = 1.80. P stays where
    // it was dropped.
    QTest::mouseMove(screen.plot(), QPoint(321, 190));
    QTest::mouseRelease(screen.plot(), Qt::LeftButton, Qt::NoModifier, QPoint(321, 190));
    QCOMPARE(screen.point("SP3"), QPointF(321, 190));
    QCOMPARE(screen.point("SP1"), QPointF(320, 190));
    QCOMPARE(screen.text("Edit35"), "-0.49");
    QCOMPARE(screen.text("Edit36"), "1.80");
}

void LorentzScreenTest::originNeverMoves()
{
    Screen screen;
    // Pressing on O grabs nothing, so the drag moves no handle and P and Q keep their fields.
    screen.drag(QPoint(370, 370), QPoint(420, 300));
    QCOMPARE(screen.point("SelectionPointOx"), QPointF(370, 370));
    QCOMPARE(screen.labelAt("Label2"), QPointF(370, 370));
    QCOMPARE(screen.text("Edit5"), "-2.00");
    QCOMPARE(screen.text("Edit36"), "2.00");
}

void LorentzScreenTest::hoverMarksTheHandle_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QString>("hot");
    QTest::newRow("over P") << QPoint(172, 268) << "SP1";
    // Hovering inside Q's box, away from its centre, still marks Q.
    QTest::newRow("in Q's box") << QPoint(330, 200) << "SP3";
    QTest::newRow("over O") << QPoint(370, 370) << "";
    QTest::newRow("nowhere") << QPoint(600, 100) << "";
}

void LorentzScreenTest::hoverMarksTheHandle()
{
    QFETCH(QPoint, pointer);
    QFETCH(QString, hot);
    Screen screen;
    QTest::mouseMove(screen.plot(), pointer);
    // Only the handle named in the row may be hot. With none hot the plot shows the arrow cursor;
    // with one hot it shows the pointing hand.
    for (const char* name : {"SP1", "SP3", "SelectionPointOx"})
        QCOMPARE(screen.get<SelectionPoint>(name)->isHot(), hot == name);
    QCOMPARE(screen.plot()->cursor().shape(), hot.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (!hot.isEmpty()) {
        // A hot handle is painted pure red at its centre.
        const QImage image = screen.plot()->grab().toImage();
        const QPointF centre = screen.point(hot.toLatin1().constData());
        QCOMPARE(image.pixelColor(centre.toPoint()), QColor(0xFF, 0x00, 0x00));
    }
}

// Labels are placed in plot pixels but not cut off at the plot's edge.
void LorentzScreenTest::labelsReachBeyondThePlot()
{
    // At 1280 x 752 the plot is 688 x 688, and Label34 sits on its right edge, 10 pixels above O
    // at 344.
    Screen screen(QSize(1280, 752));
    auto* s = screen.get<PlotLabel>("Label34");
    QCOMPARE(s->position(), QPointF(688, 334));
    // In frame coordinates the label's rectangle starts at or past Panel1's right edge, yet lies
    // inside the frame and is visible, so the label is not clipped to the plot.
    const QRect inFrame(s->mapTo(screen.frame.get(), QPoint(0, 0)), s->size());
    const QRect panel1 = screen.get<QWidget>("Panel1")->geometry();
    QVERIFY(inFrame.left() >= panel1.right());
    QVERIFY(screen.frame->rect().contains(inFrame));
    QVERIFY(s->isVisible());
}

// A 1000 x 1000 plot: frame height 1064.
void LorentzScreenTest::diagramPlacement_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<QPointF>("spx0");
    QTest::addColumn<QPointF>("spt0");
    QTest::addColumn<QPointF>("s");  // "S'" label
    // At 0.2 the ct′ axis meets the top edge, 5 units above O, at x = 0.2 * 5 = 1 unit, which is
    // pixel 600. The x′ axis meets the right edge at ct = 1, pixel y 400, and "S′" sits 10 pixels
    // above that end.
    QTest::newRow("0.2") << 0.2 << QPointF(600, 0) << QPointF(1000, 400) << QPointF(1000, 390);
    // For a negative beta the x′ axis runs to the left edge, and "S′" is placed 20 pixels left of
    // the plot.
    QTest::newRow("-0.2") << -0.2 << QPointF(400, 0) << QPointF(0, 400) << QPointF(-20, 390);
    QTest::newRow("0") << 0.0 << QPointF(500, 0) << QPointF(1000, 500) << QPointF(1000, 490);
    // Near the light line "S′" moves down the edge, clear of "v=c".
    QTest::newRow("0.99") << 0.99 << QPointF(995, 0) << QPointF(1000, 5) << QPointF(1000, 41);
}

void LorentzScreenTest::diagramPlacement()
{
    QFETCH(double, beta);
    QFETCH(QPointF, spx0);
    QFETCH(QPointF, spt0);
    QFETCH(QPointF, s);
    Screen screen(QSize(1600, 1064));
    // The frame height leaves 1064 - 48 - 16 = 1000 pixels for the plot, by the same rule
    // resizeRule checks.
    QCOMPARE(screen.plot()->size(), QSize(1000, 1000));
    screen.slider()->setValue(beta);
    const auto& st = screen.frame->state();
    const double sign = beta >= 0 ? 1.0 : -1.0;
    // The S′ grid lines are 100 / gamma pixels apart along the plot's edges, 97.98 at beta 0.2.
    const double unit = 100.0 / st.Gamma;

    QCOMPARE(screen.point("SelectionPointOx"), QPointF(500, 500));
    // The anchors that end the moving axes and grid lines are never shown themselves.
    for (const char* anchor : {"SPX1Eq0", "SPX1Eq1", "SPX1Eq2", "SPT1Eq0", "SPT1Eq1", "SPT1Eq2"})
        QVERIFY(screen.get<SelectionPoint>(anchor)->isHidden());
    QCOMPARE(screen.point("SP1"), QPointF(300, 400));
    QCOMPARE(screen.point("SP3"), QPointF(400, 300));
    QCOMPARE(screen.point("SPX1Eq0"), spx0);
    QCOMPARE(screen.point("SPT1Eq0"), spt0);
    QCOMPARE(screen.labelAt("Label79"), s);
    // Expected coordinates are rounded to float before the comparison, to match the positions as
    // reported. The grid steps go towards the side S′ moves to.
    QCOMPARE(screen.point("SPX1Eq1"), QPointF(float(spx0.x() + sign * unit), 0.0));
    QCOMPARE(screen.point("SPX1Eq2"), QPointF(float(spx0.x() + sign * unit * 2), 0.0));
    QCOMPARE(screen.point("SPT1Eq1"), QPointF(spt0.x(), float(spt0.y() - unit)));
    QCOMPARE(screen.point("SPT1Eq2"), QPointF(spt0.x(), float(spt0.y() - unit * 2)));

    // The feet are the pixels of x' = s, 2s (ct' = 0) and ct' = 1, 2 (x' = 0).
    screen.plot()->grab();
    const auto& B = st.Backward.M;
    // The plot maps x and ct to pixels at 100 per unit around O at (500, 500).
    const auto pixel = [](double x, double ct) { return QPointF(500 + x * 100, 500 - ct * 100); };
    const QPointF x1 = screen.frame->property("XPrimeLine1Foot").toPointF();
    const QPointF x2 = screen.frame->property("XPrimeLine2Foot").toPointF();
    const QPointF t1 = screen.frame->property("TPrimeLine1Foot").toPointF();
    const QPointF t2 = screen.frame->property("TPrimeLine2Foot").toPointF();
    const auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-3; };
    // The foot of the line x′ = s, ct′ = 0 is Backward applied to (s, 0), that is x = B[0][0] s
    // and ct = B[1][0] s, with s the sign of beta. The foot of ct′ = 1, x′ = 0 is column 1 of
    // Backward.
    QVERIFY(near(x1, pixel(sign * B[0][0], sign * B[1][0])));
    QVERIFY(near(x2, pixel(2 * sign * B[0][0], 2 * sign * B[1][0])));
    QVERIFY(near(t1, pixel(B[0][1], B[1][1])));
    QVERIFY(near(t2, pixel(2 * B[0][1], 2 * B[1][1])));

    if (beta == 0.0) {
        // At rest Backward is the identity, so x′ = 1 lies 100 pixels right of O and ct′ = 1 lies
        // 100 pixels above it.
        QCOMPARE(x1, QPointF(600, 500));
        QCOMPARE(t1, QPointF(500, 400));
    }
    if (beta == 0.99) {  // of the S' grid only the axes cross the plot
        QVERIFY(screen.point("SPX1Eq1").x() > 1000);
        QVERIFY(screen.point("SPT1Eq1").y() < 0);
        QVERIFY(x1.x() > 1000 && t1.y() < 0);
    }
}

void LorentzScreenTest::diagramLines_data()
{
    QTest::addColumn<double>("beta");
    QTest::newRow("0.2") << 0.2;
    QTest::newRow("-0.2") << -0.2;
    QTest::newRow("0") << 0.0;
    QTest::newRow("0.99") << 0.99;
}

// The dotted lines are parallel to the S' axes and end on them.
void LorentzScreenTest::diagramLines()
{
    QFETCH(double, beta);
    Screen screen(QSize(1600, 1064));
    screen.slider()->setValue(beta);
    screen.plot()->grab();
    // ctAxis points from O to the ct′ axis's end on the top edge, and xAxis points to the x′
    // axis's end on the side edge.
    const QPointF o = screen.point("SelectionPointOx");
    const QPointF ctAxis = screen.point("SPX1Eq0") - o;
    const QPointF xAxis = screen.point("SPT1Eq0") - o;
    // The feet of the x′ = const lines lie on the x′ axis, and those of the ct′ = const lines lie
    // on the ct′ axis.
    for (const char* foot : {"XPrimeLine1Foot", "XPrimeLine2Foot"})
        QVERIFY(std::fabs(Skew(screen.frame->property(foot).toPointF() - o, xAxis)) < 1e-6);
    for (const char* foot : {"TPrimeLine1Foot", "TPrimeLine2Foot"})
        QVERIFY(std::fabs(Skew(screen.frame->property(foot).toPointF() - o, ctAxis)) < 1e-6);
    // From foot to edge anchor, each x′ = const line runs parallel to the ct′ axis and each ct′ =
    // const line runs parallel to the x′ axis.
    QVERIFY(std::fabs(Skew(screen.point("SPX1Eq1") - screen.frame->property("XPrimeLine1Foot").toPointF(), ctAxis)) < 1e-6);
    QVERIFY(std::fabs(Skew(screen.point("SPX1Eq2") - screen.frame->property("XPrimeLine2Foot").toPointF(), ctAxis)) < 1e-6);
    QVERIFY(std::fabs(Skew(screen.point("SPT1Eq1") - screen.frame->property("TPrimeLine1Foot").toPointF(), xAxis)) < 1e-6);
    QVERIFY(std::fabs(Skew(screen.point("SPT1Eq2") - screen.frame->property("TPrimeLine2Foot").toPointF(), xAxis)) < 1e-6);

    // The light lines fill the plot on its diagonals, behind everything.
    auto* line3 = screen.get<PlotLine>("Line3");
    auto* line4 = screen.get<PlotLine>("Line4");
    QCOMPARE(line4->startPoint(), QPointF(0, 0));
    QCOMPARE(line4->endPoint(), QPointF(1000, 1000));
    QCOMPARE(line3->startPoint(), QPointF(1000, 0));
    QCOMPARE(line3->endPoint(), QPointF(0, 1000));
    const QObjectList& kids = screen.plot()->children();
    // Children are painted in order, so being among the plot's first two children puts the light
    // lines under everything else.
    QVERIFY(kids.indexOf(line3) < 2 && kids.indexOf(line4) < 2);
}

void LorentzScreenTest::labels_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPointF>("at");
    // unit is 100 / gamma at 0.2, about 97.98 pixels, the spacing of the S′ grid along the edges.
    const double unit = 100.0 / (1.0 / std::sqrt(1.0 - 0.2 * 0.2));
    // Rows with one place serve both signs. The grid labels stand 6 pixels left of their anchor
    // for a positive beta and 30 pixels left for a negative one, where the text carries a minus
    // sign. Values are rounded through float twice to match the label positions.
    const struct {
        const char* name;
        QPointF plus, minus;
    } rows[] = {
        {"Label59", {978, 10}, {978, 10}},
        {"Label15", {20, 10}, {20, 10}},
        {"Label34", {1000, 490}, {1000, 490}},
        {"Label35", {598, 485}, {598, 485}},
        {"Label46", {498, 385}, {498, 385}},
        {"Label19", {500, 50}, {500, 50}},
        {"Label20", {float(500 + 1000 / 3.0), 482}, {float(500 + 1000 / 3.0), 482}},
        {"Label58", {594, 2}, {378, 2}},
        {"Label27", {float(float(600 + unit) - 6.0), 2}, {float(float(400 - unit) - 30.0), 2}},
        {"Label30", {float(float(600 + unit * 2) - 6.0), 2}, {float(float(400 - unit * 2) - 30.0), 2}},
        {"Label24", {970, 386}, {20, 390}},
        {"Label1", {970, float(float(400 - unit) - 14.0)}, {20, float(float(400 - unit) - 10.0)}},
        {"Label28", {970, float(float(400 - unit * 2) - 14.0)}, {20, float(float(400 - unit * 2) - 10.0)}},
        {"Label32", {425, -20}, {425, -20}},
        {"Label33", {425, 980}, {425, 980}},
        {"Label31", {-70, 484}, {-70, 484}},
        {"Label36", {875, 510}, {875, 510}},
        {"Label2", {500, 500}, {500, 500}},
        {"Label25", {300, 400}, {300, 400}},
        {"Label90", {400, 300}, {400, 300}},
    };
    for (const auto& r : rows) {
        // Each label gives two rows, named with the label and the velocity.
        QTest::addRow("%s, 0.2", r.name) << 0.2 << QString(r.name) << r.plus;
        QTest::addRow("%s, -0.2", r.name) << -0.2 << QString(r.name) << r.minus;
    }
}

void LorentzScreenTest::labels()
{
    QFETCH(double, beta);
    QFETCH(QString, name);
    QFETCH(QPointF, at);
    Screen screen(QSize(1600, 1064));
    screen.slider()->setValue(beta);
    // Only the label's position is compared here; its text and visibility are checked in other
    // tests.
    QCOMPARE(screen.labelAt(name.toLatin1().constData()), at);
}

void LorentzScreenTest::movingFrameLabelsAtRestAndNearLightSpeed_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPointF>("at");
    // 100 * sqrt(1 - 0.99²) is 100 / gamma, about 14.1 pixels, the grid spacing at 0.99. With the
    // axes ending at 995 and 5, the grid labels at 0.99 fall beyond the plot's right edge or above
    // its top.
    const double near = 100.0 * std::sqrt(1.0 - 0.99 * 0.99);  // F / gamma at 0.99
    const struct {
        const char* name;
        QPointF rest, fast;
    } rows[] = {
        // ct' moves to the far side of its axis, x' and S' below theirs, clear of "v=c".
        {"Label58", {494, 2}, {961, 2}},
        {"Label27", {594, 2}, {float(float(995 + near) - 6.0), 2}},
        {"Label30", {694, 2}, {float(float(995 + near * 2) - 6.0), 2}},
        {"Label24", {970, 486}, {970, 33}},
        {"Label1", {970, 386}, {970, float(float(5 - near) - 14.0)}},
        {"Label28", {970, 286}, {970, float(float(5 - near * 2) - 14.0)}},
        {"Label79", {1000, 490}, {1000, 41}},
    };
    for (const auto& r : rows) {
        QTest::addRow("%s, 0", r.name) << 0.0 << QString(r.name) << r.rest;
        QTest::addRow("%s, 0.99", r.name) << 0.99 << QString(r.name) << r.fast;
    }
}

void LorentzScreenTest::movingFrameLabelsAtRestAndNearLightSpeed()
{
    // Runs the same checks on this slot's rows, since labels() fetches beta, name and at from
    // whichever data the current slot has.
    labels();
}

// The first update runs on the designed 799 x 611 plot: O at its centre and
// the x' axis with the slope beta * 611 / 799.
void LorentzScreenTest::unsquaredPlotBeforeTheFirstLayout()
{
    Screen screen;
    // The plot is forced back to its designed, non-square size before the update is run by name.
    screen.plot()->setGeometry(0, 0, 799, 611);
    QVERIFY(QMetaObject::invokeMethod(screen.frame.get(), "UpdateLorentzFrame"));
    // O is the centre, (399.5, 305.5). The x′ axis ends on the right edge 0.2 * 611 / 2 = 61.1
    // pixels above O, at y 244.4, and the ct′ axis ends on the top edge 61.1 pixels right of O.
    QCOMPARE(screen.point("SelectionPointOx"), QPointF(399.5, 305.5));
    QCOMPARE(screen.point("SPT1Eq0"), QPointF(799, float(305.5 - 0.2 * 611 / 2)));
    QCOMPARE(screen.point("SPX1Eq0"), QPointF(float(399.5 + 0.2 * 611 / 2), 0));
    const QPointF axis = screen.point("SPT1Eq0") - screen.point("SelectionPointOx");
    QVERIFY(std::fabs(-axis.y() / axis.x() - 0.2 * 611 / 799) < 1e-6);
}

void LorentzScreenTest::dragAlongTheLightLine_data()
{
    QTest::addColumn<double>("beta");
    QTest::newRow("0.2") << 0.2;
    QTest::newRow("-0.9") << -0.9;
    QTest::newRow("0.99") << 0.99;
}

// Within 0.05 units of x = ct (in ct) P stays exactly on the line.
void LorentzScreenTest::dragAlongTheLightLine()
{
    QFETCH(double, beta);
    Screen screen;
    screen.slider()->setValue(beta);
    QPoint at(170, 270);
    // For k = 1 to 3 the target is x = k + 0.07, with ct ranging from 0.05 below to 0.05 above it,
    // giving eleven drags per line. Each drag starts where the last one left P.
    for (int x = 1; x <= 3; ++x) {
        for (int dy = -5; dy <= 5; ++dy) {
            const QPoint to(370 + 100 * x + 7, 370 - 100 * x - 7 + dy);  // x = ct = k + 0.07
            screen.drag(at, to);
            // The next drag must start on P's handle, so its pixel is read back after each drop.
            at = screen.point("SP1").toPoint();
            QCOMPARE(screen.text("Edit5"), screen.text("Edit6"));
            QCOMPARE(screen.text("Edit30"), "0.00");
            QCOMPARE(screen.text("Label113"), "Light-like");
            // The handle ends with its pixel row set from its column, exactly on x = ct.
            QCOMPARE(at, QPoint(to.x(), 370 - (to.x() - 370)));
        }
    }
}

void LorentzScreenTest::gridLines_data()
{
    QTest::addColumn<int>("extent");
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<QList<double>>("thickness");
    // Lines run from the centre outwards, alternating sides, 100 pixels apart. The 2-pixel centre
    // line sits at half the extent, rounded, plus 1 (370 + 1 = 371). The others sit at half-pixel
    // positions such as 370 + 100 + 0.5 = 470.5.
    QTest::newRow("740") << 740 << QList<double>{371, 470.5, 270.5, 570.5, 170.5, 670.5, 70.5}
                         << QList<double>{2, 1, 1, 1, 1, 1, 1};
    // 799 / 2 = 399.5 rounds to the even 400.
    QTest::newRow("799") << 799 << QList<double>{401, 500.5, 300.5, 600.5, 200.5, 700.5, 100.5}
                         << QList<double>{2, 1, 1, 1, 1, 1, 1};
    // 611 / 2 = 305.5 rounds to the even 306, so the centre line is at 307.
    QTest::newRow("611") << 611 << QList<double>{307, 406.5, 206.5, 506.5, 106.5, 606.5, 6.5}
                         << QList<double>{2, 1, 1, 1, 1, 1, 1};
    // For 1000 the list stops at 100.5 and 900.5, with no line at 0.5.
    QTest::newRow("1000") << 1000
                          << QList<double>{501, 600.5, 400.5, 700.5, 300.5, 800.5, 200.5, 900.5, 100.5}
                          << QList<double>{2, 1, 1, 1, 1, 1, 1, 1, 1};
}

void LorentzScreenTest::gridLines()
{
    QFETCH(int, extent);
    QFETCH(QList<double>, positions);
    QFETCH(QList<double>, thickness);
    const auto lines = PlotGrid::gridLines(extent, 100.0, 100.0);
    QCOMPARE(lines.size(), positions.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].position, positions[i]);
        QCOMPARE(lines[i].thickness, thickness[i]);
        // The centre line is opaque and the others are drawn at 0.4 opacity.
        QCOMPARE(lines[i].opacity, thickness[i] == 2 ? 1.0 : 0.4);
    }
}

// Colours of a few pixels of the drawn diagram (1000 x 1000, beta = 0.5).
void LorentzScreenTest::paintedColours()
{
    Screen screen(QSize(1600, 1064));
    screen.slider()->setValue(0.5);
    const QImage image = screen.plot()->grab().toImage();
    const auto dominant = [&](QPoint p) {
        // The strongest colour in a 3x3 patch that is not the white background.
        QColor best(Qt::white);
        int bestDistance = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = image.pixelColor(p + QPoint(dx, dy));
                // The distance is how far below full intensity the three channels add up to.
                const int d = (255 - c.red()) + (255 - c.green()) + (255 - c.blue());
                if (d > bestDistance) {
                    bestDistance = d;
                    best = c;
                }
            }
        return best;
    };
    const auto redDominates = [](QColor c) { return c.red() > 150 && c.green() < 120 && c.blue() < 130; };
    const auto blueDominates = [](QColor c) { return c.blue() > 90 && c.red() < 100 && c.green() < 100; };
    // The ct' axis from (750, 0) to O, at its middle; the x' axis at its middle.
    QVERIFY(redDominates(dominant(QPoint(625, 250))));
    QVERIFY(redDominates(dominant(QPoint(750, 375))));
    // The light line x = ct near (800, 200).
    QVERIFY(blueDominates(dominant(QPoint(800, 200))));
    // A plain background pixel away from every line.
    QCOMPARE(image.pixelColor(QPoint(555, 655)), QColor(Qt::white));
}

void LorentzScreenTest::movingAxesAsDrawn_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<bool>("projections");
    QTest::newRow("0.2") << 0.2 << false;
    QTest::newRow("-0.2") << -0.2 << false;
    QTest::newRow("0.5, projection lines") << 0.5 << true;
    QTest::newRow("-0.6, projection lines") << -0.6 << true;
    QTest::newRow("0.9") << 0.9 << false;
}

// The S' axes as the grab shows them: the ct' axis through (x, ct) = (beta,
// 1) and (2 beta, 2), the x' axis through (1, beta) and (2, 2 beta) (or
// their opposites for beta < 0), not their mirror images; with the projection lines on, both halves, so that
// P's projection onto the x' axis ends on a drawn axis.
void LorentzScreenTest::movingAxesAsDrawn()
{
    QFETCH(double, beta);
    QFETCH(bool, projections);
    Screen screen(QSize(1600, 1064));
    screen.slider()->setValue(beta);
    if (projections)
        QTest::mouseClick(screen.get<QToolButton>("projectionLinesToggle"), Qt::LeftButton);
    const QImage image = screen.plot()->grab().toImage();
    const QPointF o = screen.point("SelectionPointOx");
    // frequency() is taken as pixels per unit to map coordinates onto the grab.
    const double f = screen.plot()->frequency();
    const auto pixel = [&](double x, double ct) { return (o + QPointF(x * f, -ct * f)).toPoint(); };
    // Crimson within a pixel of the point.
    const auto crimsonAt = [&](QPoint p) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = image.pixelColor(p + QPoint(dx, dy));
                // These are the same thresholds as the red test in paintedColours.
                if (c.red() > 150 && c.green() < 120 && c.blue() < 130)
                    return true;
            }
        return false;
    };
    // The x' axis is drawn towards the side S' moves to.
    const double side = beta >= 0.0 ? 1.0 : -1.0;
    // Points at t = 1 and 2 on each axis must be crimson, and their mirror images must not be.
    for (const double t : {1.0, 2.0}) {
        QVERIFY2(crimsonAt(pixel(beta * t, t)), "ct' axis");
        QVERIFY2(crimsonAt(pixel(side * t, side * beta * t)), "x' axis");
        QVERIFY2(!crimsonAt(pixel(-beta * t, t)), "mirrored ct' axis");
        QVERIFY2(!crimsonAt(pixel(side * t, -side * beta * t)), "mirrored x' axis");
        // The halves behind the origin.
        QCOMPARE(crimsonAt(pixel(-beta * t * 1.5, -t * 1.5)), projections);
        QCOMPARE(crimsonAt(pixel(-side * t * 1.5, -side * beta * t * 1.5)), projections);
    }
    if (projections) {
        // P = (x -2, ct 1) lies behind the ct' axis: its foot on the x' axis is drawn.
        const QLineF toXAxis = screen.frame->projectionLine(0, 1);
        QVERIFY(toXAxis.p2().x() < o.x());
        QVERIFY(crimsonAt(toXAxis.p2().toPoint()));
    }
}

void LorentzScreenTest::labelsKeepApart_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<QStringList>("gridTexts");  // Label27, Label30
    QTest::newRow("0.2") << 0.2 << QStringList{QStringLiteral("x′=1"), QStringLiteral("x′=2")};
    // For a negative beta the grid labels carry a true minus sign, U+2212, not a hyphen.
    QTest::newRow("-0.2") << -0.2 << QStringList{QStringLiteral("x′=−1"), QStringLiteral("x′=−2")};
    QTest::newRow("0.9") << 0.9 << QStringList{QStringLiteral("x′=1"), QStringLiteral("x′=2")};
    QTest::newRow("0.99") << 0.99 << QStringList{QStringLiteral("x′=1"), QStringLiteral("x′=2")};
    QTest::newRow("-0.99") << -0.99 << QStringList{QStringLiteral("x′=−1"), QStringLiteral("x′=−2")};
    QTest::newRow("-0.95") << -0.95 << QStringList{QStringLiteral("x′=−1"), QStringLiteral("x′=−2")};
}

// The labels' texts as drawn never cover one another; the axes' labels and
// "S′" always show; for beta < 0 the grid lines beside the ct' axis are
// named x' = -1 and -2, which they are.
void LorentzScreenTest::labelsKeepApart()
{
    QFETCH(double, beta);
    QFETCH(QStringList, gridTexts);
    // The checks run at two sizes, with a fresh screen built for each.
    for (const QSize size : {QSize(1600, 1064), QSize(1280, 752)}) {
        Screen screen(size);
        screen.slider()->setValue(beta);
        QCOMPARE(screen.text("Label27"), gridTexts.at(0));
        QCOMPARE(screen.text("Label30"), gridTexts.at(1));
        const char* names[] = {"Label58", "Label24", "Label79", "Label59", "Label15", "Label34", "Label19",
                               "Label20", "Label35", "Label46", "Label27", "Label30", "Label1",  "Label28"};
        // These labels must show at every velocity, whatever the others do.
        for (const char* always : {"Label58", "Label24", "Label79", "Label59", "Label34"})
            QVERIFY2(screen.get<PlotLabel>(always)->isVisible(), always);
        for (const char* a : names)
            for (const char* b : names) {
                auto* first = screen.get<PlotLabel>(a);
                auto* second = screen.get<PlotLabel>(b);
                // qstrcmp skips a label paired with itself and checks each unordered pair once;
                // hidden labels take no part.
                if (qstrcmp(a, b) >= 0 || !first->isVisible() || !second->isVisible())
                    continue;
                QVERIFY2(!first->textBox().intersects(second->textBox()),
                         qPrintable(QStringLiteral("%1 \"%2\" covers %3 \"%4\"")
                                        .arg(a, first->text(), b, second->text())));
            }
    }
    // Moderate speeds keep the designed places.
    Screen screen(QSize(1600, 1064));
    // At 0.2 the grid labels fit, and all of them must show.
    screen.slider()->setValue(0.2);
    for (const char* name : {"Label27", "Label30", "Label1", "Label28"})
        QVERIFY(screen.get<PlotLabel>(name)->isVisible());
}

void LorentzScreenTest::largerLabelsKeepApart_data()
{
    QTest::addColumn<double>("beta");
    QTest::addColumn<bool>("projectionLines");
    QTest::addColumn<QSize>("size");
    QTest::newRow("start") << 0.2 << false << QSize(1445, 804);
    QTest::newRow("start, large") << 0.2 << false << QSize(1664, 1040);
    QTest::newRow("-0.2") << -0.2 << false << QSize(1445, 804);
    QTest::newRow("-0.99, projection lines") << -0.99 << true << QSize(1445, 804);
    QTest::newRow("0.99, projection lines") << 0.99 << true << QSize(1664, 1040);
    QTest::newRow("-0.99, projection lines, small") << -0.99 << true << QSize(1280, 752);
}

// In the projector profile the labels are half as large again: no two shown
// texts cover each other (region names included), the axes' labels still
// show, and "v=-c" and "v=c" keep clear of their own light lines.
void LorentzScreenTest::largerLabelsKeepApart()
{
    QFETCH(double, beta);
    QFETCH(bool, projectionLines);
    QFETCH(QSize, size);
    // The value is held in a local for the whole test.
    const auto designed = ProjectorProfileFor(true);
    Screen screen(size);
    screen.slider()->setValue(beta);
    if (projectionLines)
        screen.get<QToolButton>("projectionLinesToggle")->click();

    auto* layer = screen.get<QWidget>("PlotGrid1Labels");
    QList<PlotLabel*> shown;
    // Only visible direct children of the label layer take part.
    for (PlotLabel* label : layer->findChildren<PlotLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisible())
            shown.append(label);
    for (const char* always : {"Label58", "Label24", "Label79", "Label59", "Label15", "Label34", "Label2"})
        QVERIFY2(screen.get<PlotLabel>(always)->isVisible(), always);
    // Every pair of shown labels is checked once, region names included.
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown[i]->textBox().intersects(shown[j]->textBox()),
                     qPrintable(QStringLiteral("\"%1\" covers \"%2\"").arg(shown[i]->text(), shown[j]->text())));

    // The light lines x = -ct and x = ct through the origin, in the layer.
    const QPointF o = screen.point("SelectionPointOx") + QPointF(screen.get<PlotLabel>("Label15")->origin());
    const QRectF minus = screen.get<PlotLabel>("Label15")->textBox();
    const QRectF plus = screen.get<PlotLabel>("Label59")->textBox();
    // On the pixel grid, x = -ct through O is the line dx = dy and x = ct is the line dx = -dy.
    // Each check puts the box's bottom-left corner at least a pixel to the right of its line.
    QVERIFY2((minus.left() - o.x()) - (minus.bottom() - o.y()) >= 1.0, "v=-c crosses its light line");
    QVERIFY2((plus.left() - o.x()) + (plus.bottom() - o.y()) >= 1.0, "v=c crosses its light line");
    // The region names keep off the axes of S' (drawn whole with the
    // projection lines), walked in steps of 1/1000.
    for (const char* end : {"SPX1Eq0", "SPT1Eq0"}) {
        const QPointF axis = screen.point(end) + QPointF(screen.get<PlotLabel>("Label15")->origin()) - o;
        for (const char* name : {"Label32", "Label33", "Label31", "Label36"}) {
            auto* region = screen.get<PlotLabel>(name);
            // The axis is walked from O to its end in 1000 steps, and from the opposite end as
            // well when the projection lines draw both halves. A hidden region is not checked.
            for (int i = projectionLines ? -1000 : 0; i <= 1000 && region->isVisible(); ++i)
                QVERIFY2(!region->textBox().contains(o + axis * (i / 1000.0)),
                         qPrintable(region->text() + QStringLiteral(" lies across an axis of S′")));
        }
    }
    // Nor do "ct′" and "x′" lie across their axes.
    for (const auto& [name, end] : {std::pair{"Label58", "SPX1Eq0"}, std::pair{"Label24", "SPT1Eq0"}}) {
        const QPointF axis = screen.point(end) + QPointF(screen.get<PlotLabel>(name)->origin()) - o;
        const QRectF box = screen.get<PlotLabel>(name)->textBox();
        // Each corner's signed distance from the axis through O is the cross product divided by
        // the axis length. The box passes only when all four corners lie at least a pixel to one
        // side.
        double least = 1e9, most = -1e9;  // signed distances of the box's corners from the axis
        for (const QPointF c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
            const double side =
                ((c.x() - o.x()) * axis.y() - (c.y() - o.y()) * axis.x()) / std::hypot(axis.x(), axis.y());
            least = std::min(least, side);
            most = std::max(most, side);
        }
        QVERIFY2(least >= 1.0 || most <= -1.0, qPrintable(screen.text(name) + QStringLiteral(" lies across its axis")));
    }
}

// Switched on and off again while shown, the profile leaves every label
// where it was designed to be, and shown.
void LorentzScreenTest::profileSwitchedBackRestoresTheDesignedPlaces()
{
    Screen screen;
    screen.slider()->setValue(0.2);
    auto* layer = screen.get<QWidget>("PlotGrid1Labels");
    const QList<PlotLabel*> labels = layer->findChildren<PlotLabel*>(Qt::FindDirectChildrenOnly);
    QList<QRect> designed;
    // Hidden labels are recorded as an empty rectangle, so a label that turns hidden or shown also
    // counts as a change.
    for (PlotLabel* label : labels)
        designed.append(label->isVisible() ? label->geometry() : QRect());
    // The projector profile is switched on while the screen is shown.
    const auto off = ProjectorProfileFor(true);
    // Larger, "Timelike - The Future" has moved off "ct′".
    auto* future = screen.get<PlotLabel>("Label32");
    // The larger "Timelike - The Future" label has moved left of its designed place.
    QVERIFY(future->geometry().x() < designed.at(labels.indexOf(future)).x());
    // Switching the profile off by hand must restore every geometry and visibility recorded
    // before.
    aurivel::toolkit::DisplayProfile::instance().setProjector(false);
    for (qsizetype i = 0; i < labels.size(); ++i)
        QCOMPARE(labels.at(i)->isVisible() ? labels.at(i)->geometry() : QRect(), designed.at(i));
}

void LorentzScreenTest::resizeRule_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QRect>("panel4");
    QTest::addColumn<QRect>("panel1");
    QTest::addColumn<QStringList>("events");  // P and Q in S where the plot cannot show them where they were
    // These are the fields at start-up, with P at x -2, ct 1 and Q at x -1, ct 2.
    const QStringList start{"Edit5=-2.00", "Edit6=1.00", "Edit35=-1.00", "Edit36=2.00"};
    // Panel4 is 440 wide and as tall as the frame less the 48-pixel toolbar. The plot is that
    // height less 16, here 804 - 48 - 16 = 740, and stands 8 pixels down. It starts at x = 440
    // plus half the width left over: 1445 - 440 - 740 = 265, halved to 132.5 and rounded to the
    // even 132.
    QTest::newRow("designed, 132.5 rounds to 132") << QSize(1445, 804) << QRect(0, 0, 440, 756)
                                                   << QRect(572, 8, 740, 740) << start;
    // 1447 leaves 267, whose half, 133.5, rounds to the even 134.
    QTest::newRow("133.5 rounds to 134") << QSize(1447, 804) << QRect(0, 0, 440, 756) << QRect(574, 8, 740, 740)
                                         << start;
    // 752 - 48 - 16 = 688, and (1280 - 440 - 688) / 2 = 76, so the plot starts at 516.
    QTest::newRow("host at 1280 x 752") << QSize(1280, 752) << QRect(0, 0, 440, 704) << QRect(516, 8, 688, 688)
                                        << start;
    // Here the leftover is negative, (900 - 440 - 740) / 2 = -140, so the plot moves left over the
    // panel to 300.
    QTest::newRow("narrow: diagram over the left panel") << QSize(900, 804) << QRect(0, 0, 440, 756)
                                                         << QRect(300, 8, 740, 740) << start;
    // The plot reaches 1.68 units from O: P and Q are brought to its edge.
    QTest::newRow("wide and low") << QSize(1600, 400) << QRect(0, 0, 440, 352) << QRect(852, 8, 336, 336)
                                  << QStringList{"Edit5=-1.68", "Edit6=1.00", "Edit35=-1.00", "Edit36=1.68"};
}

void LorentzScreenTest::resizeRule()
{
    QFETCH(QSize, frameSize);
    QFETCH(QRect, panel4);
    QFETCH(QRect, panel1);
    QFETCH(QStringList, events);
    Screen screen(frameSize);
    QCOMPARE(screen.get<QWidget>("Panel4")->geometry(), panel4);
    QCOMPARE(screen.get<QWidget>("Panel1")->geometry(), panel1);
    // The plot fills Panel1 from its top-left corner.
    QCOMPARE(screen.plot()->geometry(), QRect(QPoint(0, 0), panel1.size()));
    QCOMPARE(screen.get<QWidget>("ToolBar4")->geometry(), QRect(0, frameSize.height() - 48, frameSize.width(), 48));
    const double half = panel1.width() / 2.0;
    // O is at the plot's centre; the plot is square, so one half serves both axes.
    QCOMPARE(screen.point("SelectionPointOx"), QPointF(half, half));
    QStringList shown;
    for (const char* field : {"Edit5", "Edit6", "Edit35", "Edit36"})
        shown << QStringLiteral("%1=%2").arg(QLatin1String(field), screen.get<QLineEdit>(field)->text());
    QCOMPARE(shown, events);
    // The handles stand where the fields say, on the plot.
    const auto at = [&](int x, int ct) { return QPointF(float(half + x), float(half - ct)); };
    // Turns a row such as "Edit5=-1.68" into -168.
    const auto value = [&](int i) { return int(std::lround(events.at(i).section('=', 1).toDouble() * 100)); };
    QCOMPARE(screen.point("SP1"), at(value(0), value(1)));
    QCOMPARE(screen.point("SP3"), at(value(2), value(3)));
    const QRectF plot(QPointF(0, 0), QSizeF(panel1.size()));
    QVERIFY(plot.contains(screen.point("SP1")) && plot.contains(screen.point("SP3")));
    // The events' names stay on the plot too.
    const QRect onFrame(screen.get<QWidget>("Panel1")->pos(), panel1.size());
    for (const char* name : {"Label25", "Label90"})
        QVERIFY2(onFrame.contains(screen.get<QWidget>(name)->geometry()), name);
}

void LorentzScreenTest::matricesToggle()
{
    Screen screen;
    auto* matrices = screen.get<QGroupBox>("GroupBox3");
    auto* button = screen.get<QToolButton>("SpeedButton5");
    QVERIFY(matrices->isVisible());
    QCOMPARE(button->toolTip(), "Toggle for show/hide Lorentz Transformation Matrices ");
    // Hiding the matrices must not move the diagram.
    const QRect before = screen.get<QWidget>("Panel1")->geometry();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!matrices->isVisible());
    QCOMPARE(screen.get<QWidget>("Panel1")->geometry(), before);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(matrices->isVisible());
    // Shown again, the matrices still hold the values for beta 0.2.
    QCOMPARE(screen.get<StringGrid>("ForwardMatrix")->displayedText(0, 0), "1.02");
    QCOMPARE(screen.get<StringGrid>("BackwardMatrix")->displayedText(1, 0), "0.20");
}

// The handlers are slots: the tracking handler returns the snapped centre
// through its in-out arguments.
void LorentzScreenTest::handlersByName()
{
    Screen screen;
    float x = 473.4f;  // u = 1.034, w = 0.996: onto x = ct at (1.03, 1.03)
    float y = 270.4f;
    // DirectConnection runs the slot at once, so the float references are written back before
    // invokeMethod returns.
    QVERIFY(QMetaObject::invokeMethod(screen.frame.get(), "SP1Track", Qt::DirectConnection,
                                      Q_ARG(QObject*, screen.frame.get()), Q_ARG(float&, x), Q_ARG(float&, y)));
    // The snapped (1.03, 1.03) maps back to the pixels 370 + 103 = 473 and 370 - 103 = 267.
    QCOMPARE(x, 473.0f);
    QCOMPARE(y, 267.0f);
    QCOMPARE(screen.text("Edit5"), "1.03");
    QCOMPARE(screen.text("Edit6"), "1.03");
    QCOMPARE(screen.point("SP1"), QPointF(473, 267));

    screen.slider()->setValue(0.5);
    // Even with a null sender the button's handler hides the matrices, which start shown.
    QVERIFY(QMetaObject::invokeMethod(screen.frame.get(), "SpeedButton5Click", Q_ARG(QObject*, nullptr)));
    QVERIFY(screen.get<QGroupBox>("GroupBox3")->isHidden());
    // The tracking handler reads the slider's value, 0.5, into the velocity field.
    QVERIFY(QMetaObject::invokeMethod(screen.frame.get(), "TrackBar3Tracking", Q_ARG(QObject*, nullptr)));
    QCOMPARE(screen.text("Edit4"), " v = 0.50 c");
    screen.frame->resize(1280, 752);
    // After the resize, FrameResized lays out the 688-pixel plot for the 1280 x 752 size, with O
    // at 344.
    QVERIFY(QMetaObject::invokeMethod(screen.frame.get(), "FrameResized"));
    QCOMPARE(screen.point("SelectionPointOx"), QPointF(344, 344));
    // Each of these slots can also be run by name with no arguments.
    for (const char* slot : {"UpdateLorentzFrame", "PlaceDiagram", "InitialiseLorentzFrame"})
        QVERIFY(QMetaObject::invokeMethod(screen.frame.get(), slot));
}

void LorentzScreenTest::documentButton()
{
    QList<QUrl> opened;
    // setUrlOpener installs a recorder and returns the opener it replaced, which is put back once
    // the screen is gone.
    const auto previous = aurivel::toolkit::setUrlOpener([&](const QUrl& url) { opened << url; });
    {
        Screen screen;
        auto* button = screen.get<QAbstractButton>("SpeedButton1");
        QCOMPARE(button->toolTip(), "Explanation of how this simulation works (pdf)");
        QCOMPARE(screen.frame->documentButton(), button);
        // The button is 48 pixels square, with its left edge 53 pixels in from the frame's right
        // edge, and it sits 45 pixels above the frame's top.
        QCOMPARE(button->geometry(), QRect(1445 - 53, -45, 48, 48));
        // Anchored to the top and right edges while the frame holds it.
        screen.frame->resize(1600, 900);
        // After a resize it keeps the same offsets from the right and top edges.
        QCOMPARE(button->geometry(), QRect(1600 - 53, -45, 48, 48));
        button->click();
    }
    aurivel::toolkit::setUrlOpener(previous);
    // The single click opened exactly one address, the document under the website's base address.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().toString(),
             aurivel::WebsiteBaseAddress() +
                 "/wp-content/uploads/2026/12/SRLorentzTransformationsInMinkowskiSpaceTime.pdf");
}

QTEST_MAIN(LorentzScreenTest)
#include "test_lorentz_screen.moc"
