/*
 * Builds and drives a teaching screen that shows a Lorentz boost as a hyperbolic rotation. It has
 * a left column of sliders, readouts, matrices and coordinate fields, a square diagram of an
 * ordinary rotation, and a larger spacetime plot with a draggable event E. Every change (a slider,
 * the carry toggle, a drag, an arrow key or a typed value) ends in updateHyperbolicFrame, which
 * rewrites all readouts from m_rapidity, m_secondRapidity and m_event and then schedules repaints.
 * Both diagrams are painted from that same state, with their static layers cached in pixmaps. The
 * history stores the six numbers from settings() and replays them through writeSettings.
 */
#include "hyperbolic/HyperbolicScreen.h"

#include "text/NumberText.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Colours.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/ExplanationPanel.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/PlotLabel.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/StaticLabels.h"
#include "toolkit/StrokeRegion.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/ScreenLook.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TrackBar.h"
#include "toolkit/Translation.h"
#include "toolkit/TypedEntry.h"
#include "toolkit/ViewExport.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

using aurivel::hyperbolic::DiagramBounds;
using aurivel::lorentz::SpacetimeEvent;
using namespace aurivel::toolkit;
namespace aurivel::hyperbolic {

namespace hyp = aurivel::hyperbolic;

namespace {

using namespace aurivel::colours;

// The S'' axes' colour and the event's: orange and dashed beside E's
// solid magenta, so that the two are not taken for each other.
const QColor SecondFrameColour = DarkOrange;
// The event colour is shared by E's orbit, its letter and the dot on the rotation diagram's unit
// circle, which ties the two diagrams together.
const QColor EventColour = DarkMagenta;
// Grey for the hyperbolae with s² of 4 and 9; the unit pair (s² = ±1) uses the darker colour below
// and twice the width.
const QColor HyperbolaColour(0x80, 0x80, 0x80);
const QColor UnitHyperbolaColour(0x50, 0x50, 0x50);

// The bottom toolbar's height, as on the Lorentz screen.
constexpr int ToolBarHeight = 48;
// Height of one control row, and also of the captions over the diagrams, so the diagrams start at
// 8 + RowHeight + 4 = 32 px.
constexpr int RowHeight = 20;

// The square plane of the rotation, painted by the screen.
class RotationDiagram : public QWidget {
public:
    // Paints only through the screen's callback, so the rotation diagram's content and its caching
    // live in HyperbolicScreen::paintRotationDiagram.
    RotationDiagram(QWidget* parent, std::function<void(QPainter&)> paint) : QWidget(parent), m_paint(std::move(paint))
    {
        // The callback covers every pixel with the cached white plane, so Qt need not clear the
        // background before each paint.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_paint(painter);
    }

private:
    // Called on every paint event; it captures the screen, which is this widget's parent.
    std::function<void(QPainter&)> m_paint;
};

// Widths go through Stroke() and the pen is non-cosmetic, so the width follows any painter
// transform; flat caps end lines exactly at their end points.
QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, aurivel::toolkit::Stroke(width), style, Qt::FlatCap);
    pen.setCosmetic(false);
    return pen;
}

}  // namespace

// The order matters. buildTools wires the history, typed entries and export to widgets that
// buildDesign made, and FrameResized needs the diagrams to exist before it lays them out and fills
// the readouts.
HyperbolicScreen::HyperbolicScreen(QObject* owner) : SimulationFrame(owner, QSize(1280, 752), "HyperbolicScreen")
{
    buildDesign();
    buildTools();
    FrameResized();
    finishTexts();
}

// ---------------------------------------------------------------------------
// Design

void HyperbolicScreen::buildDesign()
{
    // Each click shows or hides the explanation panel.
    QAbstractButton* const button = makeExplanationButton();
    connect(button, &QAbstractButton::clicked, this, [this, button] { documentButtonClick(button); });

    // Given its design height here; FrameResized later stretches it to the screen's height.
    m_leftColumn = Place(new QWidget(this), "leftColumn", 8, 0, 440, 752);
    buildLeftColumn();
    buildDiagrams();

    // Created after the diagrams so it stacks above them when shown; FrameResized gives it the
    // whole area right of the column.
    m_explanation = new aurivel::toolkit::ExplanationPanel(this);
    m_explanation->setObjectName(QStringLiteral("explanationPanel"));
    m_explanation->setTitle(QStringLiteral("Lorentz boosts as hyperbolic rotations of spacetime"));
    m_explanation->setExplanation(QStringLiteral("hyperbolic"));
    m_explanation->hide();
    // Raised because the panel, created later, would otherwise stack over the button needed to
    // hide it again.
    documentButton()->raise();
}

void HyperbolicScreen::buildLeftColumn()
{
    QWidget* const column = m_leftColumn;

    // Rapidity of S' relative to S.
    QGroupBox* rapidity =
        MakeGroupBox(column, "rapidityGroup", QStringLiteral("Rapidity of S′ relative to S"), QRect(5, 8, 430, 128));
    const QString rapidityCaption = QStringLiteral("Rapidity φ");
    // Spans ±MaximumRapidity in RapidityStep steps, the same range LessonKeys declares for phi,
    // and starts at m_rapidity.
    m_rapidityField.slider =
        aurivel::toolkit::MakeSlider(rapidity, "rapiditySlider", QRect(122, 24, 298, RowHeight), -hyp::MaximumRapidity,
                                     hyp::MaximumRapidity, hyp::RapidityStep, m_rapidity, rapidityCaption);
    aurivel::toolkit::MakeCaptionFor(m_rapidityField.slider, rapidityCaption, QRect(8, 24, 110, RowHeight));
    // The φ readout is also a typed field: buildTools attaches a TypedEntry that sends typed text
    // to takeRapidity.
    m_rapidityField.value =
        MakeReadout(rapidity, "rapidityValue", QStringLiteral("φ"), QRect(8, 52, 110, RowHeight), 90);
    m_betaValue = MakeReadout(rapidity, "betaValue", QStringLiteral("β = tanh φ"), QRect(220, 52, 110, RowHeight), 90);
    m_gammaValue = MakeReadout(rapidity, "gammaValue", QStringLiteral("γ = cosh φ"), QRect(8, 76, 110, RowHeight), 90);
    m_betaGammaValue =
        MakeReadout(rapidity, "betaGammaValue", QStringLiteral("βγ = sinh φ"), QRect(220, 76, 110, RowHeight), 90);
    m_axisAngleValue = MakeReadout(rapidity, "axisAngleValue", QStringLiteral("Angle of the ct′ axis, atan β"),
                                   QRect(8, 100, 322, RowHeight), 90);
    // Each slider move ends in updateHyperbolicFrame and a history record.
    connect(m_rapidityField.slider, &TrackBar::tracking, this, &HyperbolicScreen::rapiditySliderTracking);

    // The boost beside the rotation through the same number.
    QGroupBox* matrices =
        MakeGroupBox(column, "matricesGroup", QStringLiteral("Boost and rotation matrices"), QRect(5, 144, 430, 204));
    // The symbolic grids show the formulas; the numeric grids below are refilled by
    // updateHyperbolicFrame with the entries for the current φ.
    m_boostMatrix.symbolic =
        MakeMatrixGrid(matrices, "boostSymbolicMatrix", 8, 22, -1, 92, QStringLiteral("Boost matrix"));
    m_rotationMatrix.symbolic =
        MakeMatrixGrid(matrices, "rotationSymbolicMatrix", 224, 22, -1, 92, QStringLiteral("Rotation matrix"));
    m_boostMatrix.numeric =
        MakeMatrixGrid(matrices, "boostNumericMatrix", 8, 112, 4, 92, QStringLiteral("Boost matrix values"));
    m_rotationMatrix.numeric =
        MakeMatrixGrid(matrices, "rotationNumericMatrix", 224, 112, 4, 92, QStringLiteral("Rotation matrix values"));
    const QString coshText = QStringLiteral("cosh φ");
    const QString sinhText = QStringLiteral("−sinh φ");
    // The boost matrix is symmetric, so its four-entry list reads the same whichever way the grid
    // fills it.
    aurivel::toolkit::ShowMatrix(m_boostMatrix.symbolic, {coshText, sinhText, sinhText, coshText},
                                 QStringLiteral("Λ(φ) : S → S′"));
    const QString cosText = QStringLiteral("cos θ");
    aurivel::toolkit::ShowMatrix(m_rotationMatrix.symbolic,
                                 {cosText, QStringLiteral("−sin θ"), QStringLiteral("sin θ"), cosText},
                                 QStringLiteral("R(θ), θ = φ"));
    // All four grids paint their title column through matrixDrawColumnCell.
    for (StringGrid* grid :
         {m_boostMatrix.symbolic, m_rotationMatrix.symbolic, m_boostMatrix.numeric, m_rotationMatrix.numeric})
        connect(grid, &StringGrid::drawColumnCell, this, &HyperbolicScreen::matrixDrawColumnCell);

    // A second boost from S' to S''.
    QGroupBox* second = MakeGroupBox(column, "secondBoostGroup", QStringLiteral("Second boost: S″ relative to S′"),
                                     QRect(5, 356, 430, 152));
    const QString secondCaption = QStringLiteral("Rapidity φ₂");
    // Same range and step as φ, so a typed φ₂ is held to the same ends by takeRapidity.
    m_secondRapidityField.slider = aurivel::toolkit::MakeSlider(
        second, "secondRapiditySlider", QRect(122, 24, 298, RowHeight), -hyp::MaximumRapidity, hyp::MaximumRapidity,
        hyp::RapidityStep, m_secondRapidity, secondCaption);
    aurivel::toolkit::MakeCaptionFor(m_secondRapidityField.slider, secondCaption, QRect(8, 24, 110, RowHeight));
    m_secondBetaValue =
        MakeReadout(second, "secondBetaValue", QStringLiteral("β₂ = tanh φ₂"), QRect(8, 52, 110, RowHeight), 90);
    m_rapiditySumValue =
        MakeReadout(second, "rapiditySumValue", QStringLiteral("φ₁ + φ₂"), QRect(220, 52, 110, RowHeight), 90);
    m_composedBetaValue =
        MakeReadout(second, "composedBetaValue", QStringLiteral("β = tanh(φ₁ + φ₂)"), QRect(8, 76, 214, RowHeight), 90);
    m_velocityAdditionValue = MakeReadout(second, "velocityAdditionValue", QStringLiteral("β = (β₁ + β₂)/(1 + β₁β₂)"),
                                          QRect(8, 100, 214, RowHeight), 90);
    m_galileanSumValue = MakeReadout(second, "galileanSumValue", QStringLiteral("Galilean sum β₁ + β₂"),
                                     QRect(8, 124, 214, RowHeight), 90);
    // phi2 itself, to read and to type.
    m_secondRapidityField.value =
        MakeReadout(second, "secondRapidityValue", QStringLiteral("φ₂"), QRect(328, 76, 26, RowHeight), 64);
    // Like φ, each move updates everything and records history.
    connect(m_secondRapidityField.slider, &TrackBar::tracking, this, &HyperbolicScreen::secondRapiditySliderTracking);

    // The event E.
    QGroupBox* event =
        MakeGroupBox(column, "eventGroup", QStringLiteral("Event E (drag it, or Tab to it and use the arrow keys)"),
                     QRect(5, 516, 430, 168));
    // Toggling it rebases the carrying at E's present place and the present φ; see
    // moveWithBoostToggled.
    m_moveWithBoostToggle = Place(new QCheckBox(QStringLiteral("Move E with the boost"), event), "moveWithBoostToggle",
                                  8, 22, 300, RowHeight);
    ApplyLook(m_moveWithBoostToggle, {true, DarkOliveGreen});
    connect(m_moveWithBoostToggle, &QCheckBox::toggled, this, &HyperbolicScreen::moveWithBoostToggled);
    // Column x positions shared by the frame captions and the ct and x fields of S, S′ and S″, so
    // each field sits under its frame's name.
    const int columnX[3] = {60, 180, 300};
    const QString frames[3] = {QStringLiteral("S"), QStringLiteral("S′"), QStringLiteral("S″")};
    const QString primes[3] = {QString(), QStringLiteral("′"), QStringLiteral("″")};
    const char* names[3] = {"eventFrameS", "eventFrameSPrime", "eventFrameSDoublePrime"};
    for (int i = 0; i < 3; ++i)
        MakeCaption(event, QLatin1String(names[i]), frames[i], QRect(columnX[i], 46, 100, RowHeight), CaptionLook,
                    Qt::AlignCenter);
    MakeCaption(event, QStringLiteral("eventCtCaption"), QStringLiteral("ct :"), QRect(8, 68, 48, RowHeight));
    MakeCaption(event, QStringLiteral("eventXCaption"), QStringLiteral("x :"), QRect(8, 92, 48, RowHeight));
    // Only the S fields take typed input (buildTools). The S′ and S″ fields are filled by
    // updateHyperbolicFrame from boosts of E.
    aurivel::toolkit::EventFields* fields[3] = {&m_eventInS, &m_eventInSPrime, &m_eventInSDoublePrime};
    const char* ctNames[3] = {"eventCtS", "eventCtSPrime", "eventCtSDoublePrime"};
    const char* xNames[3] = {"eventXS", "eventXSPrime", "eventXSDoublePrime"};
    for (int i = 0; i < 3; ++i) {
        // Accessible names are composed from the arrays; for i = 1 they read "ct′ of E in S′" and
        // "x′ of E in S′".
        fields[i]->ct = MakeValueBox(event, ctNames[i], QRect(columnX[i], 68, 100, RowHeight), PlainBox(),
                                     QStringLiteral("ct") + primes[i] + QStringLiteral(" of E in ") + frames[i]);
        fields[i]->x = MakeValueBox(event, xNames[i], QRect(columnX[i], 92, 100, RowHeight), PlainBox(),
                                    QStringLiteral("x") + primes[i] + QStringLiteral(" of E in ") + frames[i]);
    }
    // Its text is later parsed back to choose the kind label, so the label agrees with the digits
    // shown.
    m_eventIntervalValue =
        MakeReadout(event, "eventIntervalValue", QStringLiteral("s² = x² − (ct)²"), QRect(8, 116, 160, RowHeight), 100);
    // Starts empty; ShowIntervalKind fills it on each frame update.
    m_eventKindLabel = MakeCaption(event, QStringLiteral("eventKindLabel"), QString(), QRect(280, 116, 140, RowHeight),
                                   {false, DarkBlue}, Leading);
    m_eventAngleValue = MakeReadout(event, "eventAngleValue", QStringLiteral("Hyperbolic angle of E"),
                                    QRect(8, 140, 160, RowHeight), 100);
}

void HyperbolicScreen::buildDiagrams()
{
    m_rotationCaption = MakeCaption(this, QStringLiteral("rotationDiagramCaption"),
                                    QStringLiteral("Rotation of the plane through θ = φ"),
                                    QRect(456, 8, 300, RowHeight), CaptionLook, Qt::AlignCenter);
    m_boostCaption = MakeCaption(this, QStringLiteral("boostDiagramCaption"),
                                 QStringLiteral("Boost: hyperbolic rotation of spacetime through φ"),
                                 QRect(760, 8, 500, RowHeight), CaptionLook, Qt::AlignCenter);

    // Paints through paintRotationDiagram; its accessible name is taken from the caption above it.
    m_rotationDiagram = new RotationDiagram(this, [this](QPainter& canvas) { paintRotationDiagram(canvas); });
    m_rotationDiagram->setObjectName(QStringLiteral("rotationDiagram"));
    m_rotationDiagram->setAccessibleName(m_rotationCaption->text());

    // The boost plot's paint signal hands the painting to boostDiagramPaint. FrameResized sets its
    // grid spacing to one unit.
    m_boostDiagram = new PlotGrid(this);
    m_boostDiagram->setObjectName(QStringLiteral("boostDiagram"));
    m_boostDiagram->setAccessibleName(m_boostCaption->text());
    m_boostDiagram->setMarks(1000.0);  // only the centre lines, the S axes, drawn strong
    m_boostDiagram->setLineColor(CadetBlue);
    connect(m_boostDiagram, &PlotGrid::paint, this, &HyperbolicScreen::boostDiagramPaint);

    // E's handle is a child of the plot, so its position is in plot pixels, the space that toPlot
    // and fromPlot convert.
    m_eventHandle = new SelectionPoint(m_boostDiagram);
    m_eventHandle->setObjectName(QStringLiteral("eventEHandle"));
    m_eventHandle->setAccessibleName(QStringLiteral("Event E"));
    m_eventHandle->setGripSize(6.0);
    m_eventHandle->setCursor(Qt::PointingHandCursor);
    m_eventHandle->setFocusPolicy(Qt::StrongFocus);
    // A direct connection runs the slot inside the drag, so its writes to X and Y reach the
    // handle, which then sits on the snapped place.
    connect(m_eventHandle, &SelectionPoint::track, this, &HyperbolicScreen::eventETrack, Qt::DirectConnection);
    // Arrow keys on the focused handle move E in coordinate steps instead of pixels.
    connect(m_eventHandle, &SelectionPoint::arrowKey, this, &HyperbolicScreen::eventEKeyStep);
}

// ---------------------------------------------------------------------------
// Layout

void HyperbolicScreen::FrameResized()
{
    // Returns early if a resize arrives before buildDesign has made the widgets.
    if (!m_boostDiagram)
        return;  // a resize before the design exists
    m_leftColumn->setGeometry(8, 0, 440, height());

    // The two squares share the room right of the column; the boost gets
    // about two thirds of it, as much as the height allows.
    const int left = 456;
    const int top = 8 + RowHeight + 4;
    // Worked with the design size 1280×752: room is 816; boostSide is min(664, 517) made even,
    // 516; rotationSide is min(292, 387) = 292; used is 816, so x0 is 456 and the boost plot
    // starts at 756.
    const int room = std::max(0, width() - left - 8);
    // Making the sides even puts each square's centre, the origin of toPlot, on a whole pixel; 40
    // px is the floor.
    const int boostSide =
        std::max(40, std::min(height() - top - 8 - ToolBarHeight, (room - 8) * 64 / 100) / 2 * 2);
    const int rotationSide = std::max(40, std::min(room - 8 - boostSide, boostSide * 3 / 4) / 2 * 2);
    const int used = rotationSide + 8 + boostSide;
    // Leftover room is split to centre the pair. A negative leftover, possible when both sides sit
    // at their 40 px floor, is ignored.
    const int x0 = left + std::max(0, (room - used) / 2);
    m_rotationDiagram->setGeometry(x0, top, rotationSide, rotationSide);
    m_boostDiagram->setGeometry(x0 + rotationSide + 8, top, boostSide, boostSide);
    m_rotationCaption->setGeometry(x0, 8, rotationSide, RowHeight);
    m_boostCaption->setGeometry(m_boostDiagram->x(), 8, boostSide, RowHeight);
    // Grid lines fall one unit apart, on the same scale toPlot uses.
    m_boostDiagram->setFrequency(unitPixels());
    m_explanation->setGeometry(left, 8, room, std::max(0, height() - 16));
    if (m_toolBar)
        m_toolBar->setGeometry(0, height() - ToolBarHeight, width(), ToolBarHeight);

    m_hyperbolae = QPixmap();  // drawn again for the new size (or profile)
    // The rotation plane is likewise rebuilt on its next paint.
    m_plane = QPixmap();
    m_labelAdvances.clear();   // measured again in the fonts of now
    // Refills the readouts and repaints; if a plot's width changed, the repaint covers the whole
    // plots.
    updateHyperbolicFrame();
}

// Pixels per unit of x or ct: the plot's half width spans DiagramReach units.
double HyperbolicScreen::unitPixels() const { return m_boostDiagram->width() / (2.0 * DiagramReach); }

// Because the plot is square, both reaches come out as DiagramReach; a taller plot would give a
// larger ct reach.
DiagramBounds HyperbolicScreen::diagramBounds() const
{
    const double reachX = m_boostDiagram->width() / 2.0 / unitPixels();
    const double reachCt = m_boostDiagram->height() / 2.0 / unitPixels();
    return DiagramBounds{-reachX, reachX, -reachCt, reachCt};
}

// Origin at the plot's centre and ct upward, so the pixel y is the centre minus ct times the
// scale.
QPointF HyperbolicScreen::toPlot(double x, double ct) const
{
    const double f = unitPixels();
    return QPointF(m_boostDiagram->width() / 2.0 + x * f, m_boostDiagram->height() / 2.0 - ct * f);
}

// The exact inverse of toPlot.
SpacetimeEvent HyperbolicScreen::fromPlot(QPointF pixel) const
{
    const double f = unitPixels();
    return SpacetimeEvent{.Ct = -(pixel.y() - m_boostDiagram->height() / 2.0) / f,
                          .X = (pixel.x() - m_boostDiagram->width() / 2.0) / f};
}

// ---------------------------------------------------------------------------
// Sliders, toggle, E and the frame update

void HyperbolicScreen::rapiditySliderTracking(QObject*)
{
    // Reads the slider itself, so the stored rapidity is whatever value the slider settled on.
    m_rapidity = m_rapidityField.slider->value();
    updateHyperbolicFrame();
    // The history is made in buildTools; any tracking before then is not recorded.
    if (m_history)
        m_history->record();
}

void HyperbolicScreen::secondRapiditySliderTracking(QObject*)
{
    m_secondRapidity = m_secondRapidityField.slider->value();
    updateHyperbolicFrame();
    if (m_history)
        m_history->record();
}

// Whether carrying is switched on or off, E's present place and φ become the new start, so later
// carrying moves E from where it is now.
void HyperbolicScreen::moveWithBoostToggled(bool on)
{
    m_moveWithBoost = on;
    // Both views start from where E is now.
    m_eventStart = m_event;
    m_startRapidity = m_rapidity;
    updateHyperbolicFrame();
    if (m_history)
        m_history->record();
}

// The common end of drags, arrow keys and typed coordinates. E and its carrying start are both set
// here, so a carried E next moves from this place at the present φ.
void HyperbolicScreen::placeEvent(const SpacetimeEvent& snapped)
{
    m_event = snapped;
    m_eventStart = snapped;
    m_startRapidity = m_rapidity;
    updateHyperbolicFrame();
    if (m_history)
        m_history->record();
}

// X and Y arrive as the handle's proposed pixel and are overwritten with the snapped one.
void HyperbolicScreen::eventETrack(QObject*, float& X, float& Y)
{
    const SpacetimeEvent proposed = fromPlot(QPointF(double(X), double(Y)));
    // Snapping may pull E onto an axis or light line; the handle and the stored E then show the
    // same place.
    const SpacetimeEvent snapped = aurivel::lorentz::SnapEventPosition(proposed.X, proposed.Ct);
    const QPointF at = toPlot(snapped.X, snapped.Ct);
    X = float(at.x());
    Y = float(at.y());
    placeEvent(snapped);
}

void HyperbolicScreen::eventEKeyStep(QObject*, int right, int up, bool coarse)
{
    // One step of 0.01 (0.1 with Shift) through the drag's snapping. Where
    // the snapping would hold E in place (near an axis or a light line),
    // further steps are taken until E leaves, as a drag would.
    const double step = coarse ? 0.1 : 0.01;
    const DiagramBounds bounds = diagramBounds();
    SpacetimeEvent moved = m_event;
    // At most 20 tries, each k steps away, so E may jump as far as 0.2 with fine steps or 2.0 with
    // coarse ones. Each try is clamped to the plot, so pressing against an edge leaves E
    // unchanged. If no try moves E, placeEvent still runs with E's own place.
    for (int k = 1; k <= 20; ++k) {
        const double u = std::clamp(m_event.X + k * right * step, bounds.XMin, bounds.XMax);
        const double w = std::clamp(m_event.Ct + k * up * step, bounds.CtMin, bounds.CtMax);
        moved = aurivel::lorentz::SnapEventPosition(u, w);
        // Stops at the first try whose snapped place differs from E.
        if (moved.X != m_event.X || moved.Ct != m_event.Ct)
            break;
    }
    placeEvent(moved);
}

// Recomputes every readout and derived value from the two rapidities, E and the carrying state,
// then repaints. It runs after every state change and after each layout.
void HyperbolicScreen::updateHyperbolicFrame()
{
    const double phi = m_rapidity;
    const double beta = hyp::BetaOfRapidity(phi);
    WriteReadout(m_rapidityField.value, Fixed(phi, 5, 2));
    WriteReadout(m_betaValue, Fixed(beta, 5, 4));
    WriteReadout(m_gammaValue, Fixed(hyp::GammaOfRapidity(phi), 5, 4));
    WriteReadout(m_betaGammaValue, Fixed(hyp::BetaGammaOfRapidity(phi), 5, 4));
    // The ct′ axis angle is derived from β, not from φ directly.
    WriteReadout(m_axisAngleValue, Fixed(hyp::AxisAngleDegrees(beta), 5, 2) + QStringLiteral("°"));

    // The grids take (column, row) while the matrices are indexed [row][column], hence the swapped
    // indices below.
    const hyp::LorentzMatrix boost = hyp::BoostMatrix(phi);
    const hyp::RotationMatrix rotation = hyp::PlaneRotation(phi);
    m_boostMatrix.numeric->setColumnTitle(0, QStringLiteral("φ = ") + Fixed(phi, 5, 2));
    m_rotationMatrix.numeric->setColumnTitle(0, QStringLiteral("θ = ") + Fixed(phi, 5, 2) + QStringLiteral(" rad"));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            m_boostMatrix.numeric->setCells(column, row, General(boost.M[row][column]));
            m_rotationMatrix.numeric->setCells(column, row, General(rotation.M[row][column]));
        }

    const double phi2 = m_secondRapidity;
    const double beta2 = hyp::BetaOfRapidity(phi2);
    // The composed rapidity also drives the S″ axes, S″ coordinates and the second frame's labels.
    const double phiSum = hyp::ComposedRapidity(phi, phi2);
    WriteReadout(m_secondBetaValue, Fixed(beta2, 5, 4));
    WriteReadout(m_secondRapidityField.value, Fixed(phi2, 5, 2));
    WriteReadout(m_rapiditySumValue, Fixed(phiSum, 5, 2));
    // Six decimals: near the ends of the sum's range the step shows there.
    WriteReadout(m_composedBetaValue, Fixed(hyp::BetaOfRapidity(phiSum), 7, 6));
    // The velocity-addition result is shown to the same six decimals as tanh of the composed
    // rapidity, so the two can be compared digit by digit.
    WriteReadout(m_velocityAdditionValue, Fixed(hyp::ComposedBeta(beta, beta2), 7, 6));
    WriteReadout(m_galileanSumValue, Fixed(hyp::GalileanBeta(beta, beta2), 5, 4));
    // Crimson when the sum as shown reaches the speed of light.
    const QByteArray galilean = m_galileanSumValue->text().toLatin1();
    const std::optional<double> shown = aurivel::ParseNumber(std::string_view(galilean.constData(), size_t(galilean.size())));
    const QColor sumColour =
        shown && std::fabs(*shown) >= 1.0 ? Crimson : QGuiApplication::palette().color(QPalette::Text);
    // The palette is set only when the colour changes, sparing a restyle on every slider step.
    if (m_galileanSumValue->palette().color(QPalette::Text) != sumColour) {
        QPalette palette = m_galileanSumValue->palette();
        palette.setColor(QPalette::Text, sumColour);
        m_galileanSumValue->setPalette(palette);
    }

    // Computed afresh from where E stood when carrying began: a sweep of phi
    // and back returns it exactly.
    if (m_moveWithBoost)
        m_event = hyp::CarriedEvent(m_eventStart, phi - m_startRapidity, diagramBounds());
    // S′ coordinates come from a boost of E through φ, and S″ coordinates from a boost through the
    // composed rapidity, both applied to E in S.
    ShowEvent(m_eventInS, m_event, 5, 2);
    ShowEvent(m_eventInSPrime, hyp::Boost(phi, m_event), 5, 2);
    ShowEvent(m_eventInSDoublePrime, hyp::Boost(phiSum, m_event), 5, 2);
    WriteReadout(m_eventIntervalValue, Fixed(hyp::IntervalSquared(m_event), 5, 2));
    // The kind is that of the text just shown.
    const QByteArray interval = m_eventIntervalValue->text().toLatin1();
    const auto kind =
        aurivel::lorentz::ClassifyInterval(std::string_view(interval.constData(), size_t(interval.size())));
    aurivel::toolkit::ShowIntervalKind(m_eventKindLabel, kind);
    // Some events have no hyperbolic angle; the readout then shows a dash.
    const std::optional<double> angle = hyp::HyperbolicAngle(m_event);
    WriteReadout(m_eventAngleValue, angle ? Fixed(*angle, 5, 4) : DashText);

    // The old orbit's and letter's region is taken before m_eventOrbit changes, so a partial
    // repaint also clears where they were.
    const QRegion marksBefore = eventMarks();
    // 96 points of E's boost hyperbola within the plot, reused by eventMarks and drawBoostDiagram.
    m_eventOrbit = hyp::BoostOrbit(m_event, diagramBounds(), 96);
    m_eventHandle->setPosition(toPlot(m_event.X, m_event.Ct));
    // A change of either rapidity or of either diagram's width invalidates the whole drawing
    // (axes, sector, labels). Otherwise only E moved, and only its old and new marks are
    // repainted.
    const std::array<double, 4> drawnFor{phi, phi2, double(m_boostDiagram->width()),
                                         double(m_rotationDiagram->width())};
    if (drawnFor != m_drawnFor) {
        m_drawnFor = drawnFor;
        m_boostDiagram->update();
        m_rotationDiagram->update();
    } else {
        m_boostDiagram->update(marksBefore | eventMarks());
    }
}

// The region to repaint for E: the orbit stroked one unit wide, plus a box around the letter E.
QRegion HyperbolicScreen::eventMarks() const
{
    aurivel::toolkit::StrokeRegion orbit(m_boostDiagram->rect());
    QPolygonF line;
    for (const SpacetimeEvent& e : m_eventOrbit)
        line.append(toPlot(e.X, e.Ct));
    orbit.add(line, 1.0);
    // The letter, drawn from its baseline 8 px right of and above E's centre.
    const QRectF letter = QRectF(m_eventHandle->position() + QPointF(8.0, -8.0), QSizeF(0.0, 0.0))
                              .adjusted(-2.0, -24.0, 24.0, 8.0);
    return orbit.region() | letter.toAlignedRect();
}

// Gives every title-column cell of the four matrix grids a bisque ground; the other arguments are
// not needed.
void HyperbolicScreen::matrixDrawColumnCell(QObject*, QPainter* canvas, int, const QRectF& bounds, int,
                                            const QString&, int)
{
    canvas->fillRect(bounds, QBrush(Bisque, Qt::SolidPattern));
}

void HyperbolicScreen::documentButtonClick(QObject*)
{
    m_explanation->toggle();
}

// ---------------------------------------------------------------------------
// Diagrams

void HyperbolicScreen::renderInvariantHyperbolae()
{
    // One opaque picture of the plot's grid with the hyperbolae and the
    // light lines over it: copied, not blended, on every repaint.
    const qreal ratio = m_boostDiagram->devicePixelRatioF();
    // Sized in device pixels and tagged with the ratio, so it is drawn at widget size and stays
    // sharp on high-density screens.
    m_hyperbolae = QPixmap(m_boostDiagram->size() * ratio);
    m_hyperbolae.setDevicePixelRatio(ratio);
    m_hyperbolae.fill(Qt::white);
    QPainter canvas(&m_hyperbolae);
    // The grid goes in first, so the hyperbolae and light lines lie over it in the cached picture.
    canvas.drawPixmap(0, 0, m_boostDiagram->gridImage());
    drawInvariantHyperbolae(canvas);
}

// Used for the cached picture on raster painters, and directly on other painters by
// boostDiagramPaint.
void HyperbolicScreen::drawInvariantHyperbolae(QPainter& canvas) const
{
    // Saved and restored so the pen and render hint do not leak into later drawing on the same
    // painter.
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    const DiagramBounds bounds = diagramBounds();
    const auto polyline = [this](const std::vector<SpacetimeEvent>& events) {
        QPolygonF line;
        line.reserve(qsizetype(events.size()));
        for (const SpacetimeEvent& e : events)
            line.append(toPlot(e.X, e.Ct));
        return line;
    };
    // s² of 1, 4 and 9 put the vertices at 1, 2 and 3 units; the unit pair is darker and 2 wide.
    for (const double s2 : {1.0, 4.0, 9.0}) {
        const bool unit = s2 == 1.0;
        canvas.setPen(Pen(unit ? UnitHyperbolaColour : HyperbolaColour, unit ? 2.0 : 1.0));
        // For each s², x² − (ct)² = s² gives the right and left branches, and = −s² gives the
        // future and past ones: four polylines of 96 points each.
        for (const auto& [value, branches] :
             {std::pair{s2, std::pair{hyp::Branch::Right, hyp::Branch::Left}},
              std::pair{-s2, std::pair{hyp::Branch::Future, hyp::Branch::Past}}}) {
            canvas.drawPolyline(polyline(hyp::HyperbolaBranch(value, branches.first, bounds, 96)));
            canvas.drawPolyline(polyline(hyp::HyperbolaBranch(value, branches.second, bounds, 96)));
        }
    }
    // The light lines.
    canvas.setPen(Pen(Navy, 1.0, Qt::DashLine));
    // The smaller reach keeps both 45° lines inside the plot whatever its shape.
    const double r = std::min(bounds.XMax, bounds.CtMax);
    canvas.drawLine(toPlot(-r, -r), toPlot(r, r));
    canvas.drawLine(toPlot(-r, r), toPlot(r, -r));
    canvas.restore();
}

QList<HyperbolicScreen::DiagramLabel> HyperbolicScreen::boostLabels() const
{
    // Each label with the places it may take, the first its usual one, in
    // order of importance: the S axes, S', S'' (only where its axes are
    // apart from those of S'), the frames' names, the hyperbolae's s^2 and
    // the sector. A label whose places are all taken, or would reach past
    // the plot, steps aside.
    const double phi = m_rapidity;
    const double phiSum = hyp::ComposedRapidity(phi, m_secondRapidity);
    const double reach = diagramBounds().XMax;
    const double end = reach * 0.9;

    QFont axisFont = font();
    axisFont.setItalic(true);
    axisFont.setBold(true);
    QFont nameFont = font();
    nameFont.setBold(true);
    // A font's size is held either in pixels or in points, and pixelSize() is −1 for a point size,
    // so each branch grows or shrinks the unit the font actually uses.
    if (nameFont.pixelSize() > 0)
        nameFont.setPixelSize(nameFont.pixelSize() + 4);
    else
        nameFont.setPointSizeF(nameFont.pointSizeF() + 3.0);
    QFont smallFont = font();
    // Small labels shrink by 2 px or 1.5 pt, but not below 9 px or 7 pt.
    if (smallFont.pixelSize() > 0)
        smallFont.setPixelSize(std::max(9, smallFont.pixelSize() - 2));
    else
        smallFont.setPointSizeF(std::max(7.0, smallFont.pointSizeF() - 1.5));
    // Half as large again in the projector profile.
    axisFont = aurivel::toolkit::LabelFont(axisFont);
    nameFont = aurivel::toolkit::LabelFont(nameFont);
    smallFont = aurivel::toolkit::LabelFont(smallFont);

    // A label before placement: its text, font, colour and candidate baselines, most preferred
    // first.
    struct Wanted {
        QString text;
        QFont font;
        QColor colour;
        QList<QPointF> baselines;
    };
    QList<Wanted> wanted;
    const auto want = [&](const QString& text, const QFont& f, const QColor& colour, QList<QPointF> baselines) {
        wanted.append(Wanted{text, f, colour, std::move(baselines)});
    };
    // The texts are few and fixed, each in one font: measured once per
    // layout (a slider step repaints them all).
    const auto advance = [this](const QFont& f, const QString& text) {
        // The cache is keyed by text alone, so it relies on each text appearing in only one font;
        // FrameResized empties it.
        auto known = m_labelAdvances.constFind(text);
        if (known == m_labelAdvances.constEnd())
            known = m_labelAdvances.insert(text, QFontMetricsF(f).horizontalAdvance(text));
        return *known;
    };

    // Drawn larger, "ct" would reach past the plot's top edge: it may go
    // down by what its ascent grew.
    const double ctGrown = QFontMetricsF(axisFont).ascent() * (1.0 - 1.0 / aurivel::toolkit::HandleScale());
    // Worked: if HandleScale() returned 1.5 and the ascent were 15 px, ctGrown would be 15 × (1 −
    // 2/3) = 5 px, and the second place for "ct" would sit 5 px lower.
    want(QStringLiteral("ct"), axisFont, Navy,
         {toPlot(0.0, reach * 0.94) + QPointF(6.0, 0.0), toPlot(0.0, reach * 0.94) + QPointF(6.0, ctGrown)});
    // "x" has a single place, below the x axis near its right end.
    want(QStringLiteral("x"), axisFont, Navy, {toPlot(reach * 0.94, 0.0) + QPointF(-4.0, 16.0)});

    // The ends of a frame's axes, where their letters go: beside the ct'
    // axis, else on its other side; above the x' axis, else below it.
    const auto axisLabels = [&](double rapidity, const QColor& colour, const QString& prime) {
        const double b = hyp::BetaOfRapidity(rapidity);
        const QString ct = QStringLiteral("ct") + prime;
        const QString x = QStringLiteral("x") + prime;
        // top is where the frame's ct axis (x = β ct) meets ct = 0.9 reach; side is where its x
        // axis (ct = β x) meets x = 0.9 reach.
        const QPointF top = toPlot(b * end, end);
        const QPointF side = toPlot(end, b * end);
        // Drawn larger, the letters stand off their slanted axis by what they grew.
        const double off = 6.0 + ctGrown;
        // Four places for the ct letter: right of the axis, left of it (shifted by the text's
        // width), and each of those again 20 px lower.
        want(ct, axisFont, colour,
             {top + QPointF(off, 0.0), top + QPointF(-off - advance(axisFont, ct), 0.0), top + QPointF(off, 20.0),
              top + QPointF(-off - advance(axisFont, ct), 20.0)});
        // Four places for the x letter: just left of the axis end above and below it, then further
        // left by the text's width plus 6 px.
        want(x, axisFont, colour,
             {side + QPointF(-6.0, -8.0), side + QPointF(-6.0, 20.0), side + QPointF(-12.0 - advance(axisFont, x), -8.0),
              side + QPointF(-12.0 - advance(axisFont, x), 20.0)});
    };
    // S'' is told apart from S' where the ends of their ct axes lie a
    // label's width apart; closer, its axes lie on those of S' and its
    // letters would cover theirs.
    const double apart = std::fabs(toPlot(hyp::BetaOfRapidity(phiSum) * end, end).x() -
                                   toPlot(hyp::BetaOfRapidity(phi) * end, end).x());
    // Worked: with φ₂ = 0 the two ct ends coincide, apart is 0, and S″ gets no labels, though its
    // dashed axes are still drawn under those of S′.
    const bool secondApart = apart >= 16.0;
    axisLabels(phi, Crimson, QStringLiteral("′"));
    if (secondApart)
        axisLabels(phiSum, SecondFrameColour, QStringLiteral("″"));

    // The frames' names at the left end of their x axes, on the side the
    // axis leaves free.
    const QFontMetricsF nameMetrics(nameFont);
    const auto frameName = [&](double rapidity, const QColor& colour, const QString& name) {
        const double b = hyp::BetaOfRapidity(rapidity);
        // left is the frame's x axis at the plot's left edge. For β ≥ 0, S included, the place
        // below is tried first; otherwise the place above is.
        const QPointF left = toPlot(-reach, -b * reach);
        const double ascent = nameMetrics.ascent();
        const QPointF below = left + QPointF(4.0, ascent + 4.0);
        const QPointF above = left + QPointF(4.0, -6.0);
        want(name, nameFont, colour, b >= 0.0 ? QList<QPointF>{below, above} : QList<QPointF>{above, below});
    };
    frameName(0.0, CadetBlue, QStringLiteral("S"));
    frameName(phi, Crimson, QStringLiteral("S′"));
    if (secondApart)
        frameName(phiSum, SecondFrameColour, QStringLiteral("S″"));

    // The hyperbolae's s^2 by their vertices: the space-like ones below the
    // x axis, the time-like ones left of the ct axis.
    for (const int s2 : {1, 4, 9}) {
        // a is 1, 2 or 3, each hyperbola's distance from the origin to its vertex.
        const double a = std::sqrt(double(s2));
        const QString space = QStringLiteral("s²=") + QString::fromLatin1(aurivel::FormatGeneral(double(s2)));
        const QString time = QStringLiteral("s²=−") + QString::fromLatin1(aurivel::FormatGeneral(double(s2)));
        const QPointF right = toPlot(a, 0.0);
        const QPointF up = toPlot(0.0, a);
        // The space-like label goes below its vertex on the x axis, else above it.
        want(space, smallFont, UnitHyperbolaColour, {right + QPointF(3.0, 13.0), right + QPointF(3.0, -4.0)});
        // The time-like label goes left of the ct axis at its vertex, else right of it.
        want(time, smallFont, UnitHyperbolaColour,
             {up + QPointF(-3.0 - advance(smallFont, time), -4.0), up + QPointF(3.0, -4.0)});
    }

    // At φ = 0 there is no sector, so there is no φ/2 label.
    if (phi != 0.0) {
        // The last point of the half-rapidity arc. At 55% of the way to it from the origin the
        // label falls inside the sector, shifted right or left by φ's sign.
        const SpacetimeEvent middle = hyp::HyperbolicSectorArc(phi / 2.0, 1).back();
        // Drawn larger, it keeps its centre, off the sector's edges.
        const QFont sectorFont = aurivel::toolkit::LabelFont(font());
        const double grown =
            advance(sectorFont, QStringLiteral("φ/2")) * (1.0 - 1.0 / aurivel::toolkit::HandleScale());
        want(QStringLiteral("φ/2"), sectorFont, Navy,
             {toPlot(middle.X * 0.55, middle.Ct * 0.55) + QPointF((phi > 0.0 ? 2.0 : -32.0) - grown / 2.0, 0.0)});
    }

    // Each wanted label becomes candidate boxes: top at the baseline minus the ascent, height the
    // font's full height, width its advance.
    QList<QList<QRectF>> candidates;
    QList<double> ascents;
    for (const Wanted& w : wanted) {
        const QFontMetricsF metrics(w.font);
        ascents.append(metrics.ascent());
        const double width = advance(w.font, w.text);
        QList<QRectF> boxes;
        for (const QPointF& baseline : w.baselines)
            boxes.append(QRectF(baseline.x(), baseline.y() - metrics.ascent(), width, metrics.height()));
        candidates.append(boxes);
    }
    // PlaceApart returns one box per label, a null one where none of its places is free inside the
    // plot; those labels are dropped.
    const QList<QRectF> placed = aurivel::toolkit::PlaceApart(candidates, QRectF(m_boostDiagram->rect()));
    QList<DiagramLabel> labels;
    // Each baseline is rebuilt from the chosen box's top plus the ascent stored for that label.
    for (qsizetype i = 0; i < wanted.size(); ++i)
        if (!placed.at(i).isNull())
            labels.append(DiagramLabel{wanted.at(i).text, placed.at(i), wanted.at(i).colour, wanted.at(i).font,
                                       placed.at(i).topLeft() + QPointF(0.0, ascents.at(i))});
    return labels;
}

void HyperbolicScreen::boostDiagramPaint(QObject*, QPainter* canvas, const QRectF&)
{
    // On a painter that is not a raster one (an SVG file) the hyperbolae
    // are drawn as lines, not copied as a picture.
    if (canvas->paintEngine() && canvas->paintEngine()->type() != QPaintEngine::Raster) {
        drawInvariantHyperbolae(*canvas);
    } else {
        // Rebuilt when missing, as after FrameResized, or when the plot's device-pixel size no
        // longer matches the picture.
        if (m_hyperbolae.isNull() ||
            m_hyperbolae.size() != m_boostDiagram->size() * m_boostDiagram->devicePixelRatioF())
            renderInvariantHyperbolae();
        canvas->drawPixmap(0, 0, m_hyperbolae);
    }
    // The moving parts are always drawn over the static layer.
    drawBoostDiagram(*canvas);
}

void HyperbolicScreen::drawBoostDiagram(QPainter& canvas)
{
    const double phi = m_rapidity;
    const double phiSum = hyp::ComposedRapidity(phi, m_secondRapidity);
    const DiagramBounds bounds = diagramBounds();
    const double reach = bounds.XMax;

    // The hyperbolic sector of area phi/2, cut to the plot (filling the
    // whole sector, far beyond the plot at large rapidities, costs more).
    // Its fill is not antialiased, a third of a repaint otherwise; its edges
    // lie on the axes and the unit hyperbola. The lines below are one pixel
    // wide, which takes the painter's fast path.
    QPolygonF sector;
    // The outline in 48 steps, already cut to the plot bounds.
    for (const SpacetimeEvent& e : hyp::HyperbolicSectorOutline(phi, bounds, 48))
        sector.append(toPlot(e.X, e.Ct));
    canvas.setPen(Qt::NoPen);
    // Crimson at alpha 56 of 255, the same tint the rotation diagram uses for its sector.
    canvas.setBrush(QColor(Crimson.red(), Crimson.green(), Crimson.blue(), 56));
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.drawPolygon(sector);
    canvas.setRenderHint(QPainter::Antialiasing, true);
    canvas.setBrush(Qt::NoBrush);

    // E's own hyperbola: the path boosts carry it along.
    if (m_eventOrbit.size() >= 2) {
        // A polyline needs at least two points; a shorter orbit is not drawn.
        QPolygonF orbit;
        orbit.reserve(qsizetype(m_eventOrbit.size()));
        for (const SpacetimeEvent& e : m_eventOrbit)
            orbit.append(toPlot(e.X, e.Ct));
        canvas.setPen(Pen(EventColour, 1.0));
        canvas.drawPolyline(orbit);
    }

    // The axes of S' and S'' through the origin, with their unit marks;
    // those of S'' dashed.
    const auto axes = [&](double rapidity, const QColor& colour, bool dashed) {
        const double b = hyp::BetaOfRapidity(rapidity);
        QPen pen = Pen(colour, 1.0);
        // The dash pattern is in units of the pen width: 6 on, 3 off.
        if (dashed)
            pen.setDashPattern({6.0, 3.0});
        canvas.setPen(pen);
        // The ct axis is x = β ct and the x axis is ct = β x, each drawn from −reach to +reach
        // along its driving coordinate.
        canvas.drawLine(toPlot(-b * reach, -reach), toPlot(b * reach, reach));
        canvas.drawLine(toPlot(-reach, -b * reach), toPlot(reach, b * reach));
        // Unit marks use a solid pen even for the dashed frame, so their outlines are unbroken.
        canvas.setPen(Pen(colour, 1.0));
        canvas.setBrush(colour);
        // Only the right and top edges are checked before drawing a mark.
        for (const SpacetimeEvent& mark : {hyp::UnitMarkOnXPrimeAxis(rapidity), hyp::UnitMarkOnCtPrimeAxis(rapidity)})
            if (mark.X <= bounds.XMax && mark.Ct <= bounds.CtMax)
                canvas.drawEllipse(toPlot(mark.X, mark.Ct), 3.5, 3.5);
        canvas.setBrush(Qt::NoBrush);
    };
    // S″ is drawn first, so where its axes coincide with those of S′ the solid crimson lies over
    // the dashed orange.
    axes(phiSum, SecondFrameColour, true);
    axes(phi, Crimson, false);

    // Each label on a white ground, readable where lines crowd towards the
    // light lines (opaque: a blended ground costs a tenth of a step).
    for (const DiagramLabel& label : boostLabels()) {
        // The ground reaches a pixel past the text box on each side and is 2 px shorter at top and
        // bottom.
        canvas.fillRect(label.box.adjusted(-1.0, 2.0, 1.0, -2.0), Qt::white);
        canvas.setPen(Pen(label.colour, 1.0));
        canvas.setFont(label.font);
        m_labels.draw(canvas, label.baseline, label.text);
    }

    // E's letter is drawn last, over every label, at the handle plus (8, −8), the same place
    // eventMarks repaints.
    QFont letterFont = aurivel::toolkit::LabelFont(font());
    letterFont.setBold(true);
    canvas.setPen(Pen(EventColour, 1.0));
    canvas.setFont(letterFont);
    m_labels.draw(canvas, m_eventHandle->position() + QPointF(8.0, -8.0), QStringLiteral("E"));
}

// ---------------------------------------------------------------------------
// Teaching tools: history, typed values, the image and values to take away

void HyperbolicScreen::buildTools()
{
    // FrameResized keeps the bar along the bottom at full width.
    m_toolBar = Place(new QWidget(this), "hyperbolicToolBar", 0, height() - ToolBarHeight, width(), ToolBarHeight);
    m_toolBar->setAutoFillBackground(true);

    // Undo, redo and reset of both rapidities, E and the active view.
    makeHistory({m_boostDiagram, m_rapidityField.slider, m_secondRapidityField.slider});
    // Wide enough for the German and Dutch words at the design font.
    const QList<QToolButton*> historyButtons = makeHistoryButtons(m_toolBar, 8, 96);

    // The reason a typed value was not taken, shown under its field.
    m_typedValueMessage = new QLabel(this);
    m_typedValueMessage->setObjectName(QStringLiteral("typedValueMessage"));
    // Drawn over the row below the field while it shows: framed, on white.
    m_typedValueMessage->setAutoFillBackground(true);
    m_typedValueMessage->setFrameShape(QFrame::Box);
    m_typedValueMessage->setMargin(2);
    ApplyLook(m_typedValueMessage, {false, Crimson});
    QPalette ground = m_typedValueMessage->palette();
    ground.setColor(QPalette::Window, Qt::white);
    m_typedValueMessage->setPalette(ground);
    // Hidden until a typed value is refused.
    m_typedValueMessage->hide();

    // Each typed field gets a TypedEntry whose take callback returns an empty string on success or
    // the refusal reason. reasonChanged goes to typedValueReason, which hides the message on an
    // empty reason.
    const auto typed = [this](QLineEdit* field, std::function<QString()> editText,
                              std::function<QString(const QString&)> take) {
        auto* entry = new aurivel::toolkit::TypedEntry(field, std::move(editText), std::move(take));
        connect(entry, &aurivel::toolkit::TypedEntry::reasonChanged, this, &HyperbolicScreen::typedValueReason);
    };
    // φ and φ₂ are taken through their sliders, so typed values obey the slider's ends.
    typed(m_rapidityField.value, {},
          [this](const QString& t) { return takeRapidity(m_rapidityField.slider, QStringLiteral("φ"), t); });
    typed(m_secondRapidityField.value, {},
          [this](const QString& t) { return takeRapidity(m_secondRapidityField.slider, QStringLiteral("φ₂"), t); });
    // Only E's S coordinates can be typed; true selects ct, false selects x.
    typed(m_eventInS.ct, {}, [this](const QString& t) { return takeCoordinate(true, t); });
    typed(m_eventInS.x, {}, [this](const QString& t) { return takeCoordinate(false, t); });

    // Tab order runs down the left column, then to E's handle, then through the first three
    // history buttons.
    QWidget* const order[] = {m_rapidityField.slider,
                              m_rapidityField.value,
                              m_secondRapidityField.slider,
                              m_secondRapidityField.value,
                              m_moveWithBoostToggle,
                              m_eventInS.ct,
                              m_eventInS.x,
                              m_eventHandle,
                              historyButtons[0],
                              historyButtons[1],
                              historyButtons[2]};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The exported image is the boost plot rendered with its children, through diagramPicture.
    makeExport([this] { return diagramPicture(); }, QStringLiteral("Hyperbolic rotation"));
    m_export->attachTo(m_boostDiagram);
}

// Shows a refusal reason under the field that caused it. It hides the message when the reason is
// empty or the sender is no TypedEntry.
void HyperbolicScreen::typedValueReason(const QString& reason)
{
    auto* entry = qobject_cast<aurivel::toolkit::TypedEntry*>(sender());
    if (reason.isEmpty() || !entry) {
        m_typedValueMessage->hide();
        m_typedValueMessage->clear();
        return;
    }
    // Under the field, kept inside the frame.
    QLineEdit* field = entry->field();
    m_typedValueMessage->setText(reason);
    m_typedValueMessage->adjustSize();
    // The field's bottom-left corner plus 2 px, in this screen's coordinates. x is clamped so the
    // whole message stays within the screen's width, and the message is raised over whatever it
    // covers.
    QPoint at = field->mapTo(this, QPoint(0, field->height() + 2));
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - m_typedValueMessage->width())));
    m_typedValueMessage->move(at);
    m_typedValueMessage->show();
    m_typedValueMessage->raise();
}

// Checks typed text against the slider's ends, rounds it to two decimals and moves the slider. It
// returns the reason on refusal and an empty string on success.
QString HyperbolicScreen::takeRapidity(TrackBar* slider, const QString& symbol, const QString& text)
{
    aurivel::toolkit::TypedRule rule;
    rule.name = symbol;
    rule.low = slider->minimum();
    rule.high = slider->maximum();
    // The ends appear with two decimals in any refusal message.
    rule.lowText = Fixed(slider->minimum(), 3, 2);
    rule.highText = Fixed(slider->maximum(), 3, 2);
    QString reason;
    const std::optional<double> value = aurivel::toolkit::ReadTypedNumber(text, rule, reason);
    if (!value)
        return reason;
    // As the slider takes it: two decimals, within its ends.
    const double phi = aurivel::RoundToDecimals(*value, 2);
    // The rounded value is checked again against the slider's own ends before it is set.
    if (!(phi >= slider->minimum() && phi <= slider->maximum()))
        return aurivel::toolkit::TypedRangeText(rule);
    slider->setValue(phi);
    return QString();
}

// Takes one typed S coordinate of E and keeps the other, snaps the pair as a drag would, and
// places E.
QString HyperbolicScreen::takeCoordinate(bool time, const QString& text)
{
    // The part of the diagram a drag reaches: the plot.
    const DiagramBounds b = diagramBounds();
    aurivel::toolkit::TypedRule rule;
    rule.name = time ? QStringLiteral("ct") : QStringLiteral("x");
    // The offered range is rounded to two decimals, but the snapped result is checked against the
    // unrounded plot. If XMax were 4.567, a typed 4.57 would pass reading but fail the inside test
    // and get the range text.
    rule.low = aurivel::RoundToDecimals(time ? b.CtMin : b.XMin, 2);
    rule.high = aurivel::RoundToDecimals(time ? b.CtMax : b.XMax, 2);
    rule.lowText = Fixed(rule.low, 5, 2);
    rule.highText = Fixed(rule.high, 5, 2);
    QString reason;
    const std::optional<double> value = aurivel::toolkit::ReadTypedNumber(text, rule, reason);
    if (!value)
        return reason;
    // Snapping can move both coordinates, so the one not typed may change as well.
    const SpacetimeEvent snapped =
        aurivel::lorentz::SnapEventPosition(time ? m_event.X : *value, time ? *value : m_event.Ct);
    const bool inside = snapped.X >= b.XMin && snapped.X <= b.XMax && snapped.Ct >= b.CtMin && snapped.Ct <= b.CtMax;
    if (!inside)
        return aurivel::toolkit::TypedRangeText(rule);
    placeEvent(snapped);
    return QString();
}

// Six numbers in a fixed order that writeSettings reads back: φ, φ₂, the start's ct and x, the
// start rapidity, and carrying as 1 or 0.
QList<double> HyperbolicScreen::settings() const
{
    // E is kept as where it stood when carrying began and the rapidity then:
    // with the rapidity they give E in both views.
    return {m_rapidityField.slider->value(),
            m_secondRapidityField.slider->value(),
            m_eventStart.Ct,
            m_eventStart.X,
            m_startRapidity,
            m_moveWithBoost ? 1.0 : 0.0};
}

// Restores a state from settings() without re-entering the screen's own change handlers.
void HyperbolicScreen::writeSettings(const QList<double>& s)
{
    // Signals are blocked so setting the sliders does not run their tracking slots, which would
    // record history while it is being replayed.
    for (TrackBar* slider : {m_rapidityField.slider, m_secondRapidityField.slider})
        slider->blockSignals(true);
    m_rapidityField.slider->setValue(s.at(0));
    m_secondRapidityField.slider->setValue(s.at(1));
    for (TrackBar* slider : {m_rapidityField.slider, m_secondRapidityField.slider}) {
        slider->blockSignals(false);
        slider->update();
    }
    // Read back from the sliders, which may clamp what they were given.
    m_rapidity = m_rapidityField.slider->value();
    m_secondRapidity = m_secondRapidityField.slider->value();
    m_eventStart = SpacetimeEvent{.Ct = s.at(2), .X = s.at(3)};
    // E starts at its stored start; if carrying is on, updateHyperbolicFrame moves it by φ minus
    // the start rapidity.
    m_event = m_eventStart;
    m_startRapidity = s.at(4);
    m_moveWithBoost = s.at(5) != 0.0;
    // Blocked so the toggle's slot does not rebase the start at the E just set.
    const QSignalBlocker quiet(m_moveWithBoostToggle);
    m_moveWithBoostToggle->setChecked(m_moveWithBoost);
    // Runs last, after every field is set, because it derives E and all readouts from them.
    updateHyperbolicFrame();
}

// Renders the live plot widget with its children, so E's handle is included. On a non-raster
// device boostDiagramPaint draws the hyperbolae as lines instead of copying the picture.
aurivel::toolkit::ViewPicture HyperbolicScreen::diagramPicture() const
{
    aurivel::toolkit::ViewPicture picture;
    picture.size = m_boostDiagram->size();
    picture.paint = [this](QPaintDevice* device) {
        QPainter painter(device);
        m_boostDiagram->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    };
    return picture;
}

// Returns the displayed texts, so the values carry exactly the screen's rounding.
QList<aurivel::toolkit::Readout> HyperbolicScreen::readouts() const
{
    // Each value as shown, by its caption.
    const auto row = [](const QString& label, const QLineEdit* field) {
        return aurivel::toolkit::Readout{label, field->text()};
    };
    QList<aurivel::toolkit::Readout> rows = {
        row(QStringLiteral("φ"), m_rapidityField.value),
        row(QStringLiteral("β = tanh φ"), m_betaValue),
        row(QStringLiteral("γ = cosh φ"), m_gammaValue),
        row(QStringLiteral("βγ = sinh φ"), m_betaGammaValue),
        row(QStringLiteral("Angle of the ct′ axis, atan β"), m_axisAngleValue),
        row(QStringLiteral("φ₂"), m_secondRapidityField.value),
        row(QStringLiteral("β₂ = tanh φ₂"), m_secondBetaValue),
        row(QStringLiteral("φ₁ + φ₂"), m_rapiditySumValue),
        row(QStringLiteral("β = tanh(φ₁ + φ₂)"), m_composedBetaValue),
        row(QStringLiteral("β = (β₁ + β₂)/(1 + β₁β₂)"), m_velocityAdditionValue),
        row(QStringLiteral("Galilean sum β₁ + β₂"), m_galileanSumValue),
        row(QStringLiteral("E ct (S)"), m_eventInS.ct),
        row(QStringLiteral("E x (S)"), m_eventInS.x),
        row(QStringLiteral("E ct′ (S′)"), m_eventInSPrime.ct),
        row(QStringLiteral("E x′ (S′)"), m_eventInSPrime.x),
        row(QStringLiteral("E ct″ (S″)"), m_eventInSDoublePrime.ct),
        row(QStringLiteral("E x″ (S″)"), m_eventInSDoublePrime.x),
        row(QStringLiteral("s² = x² − (ct)²"), m_eventIntervalValue),
    };
    // The kind comes from a caption label, not a line edit, so it is added apart from row().
    rows.append({QStringLiteral("Kind of E"), m_eventKindLabel->text()});
    rows.append(row(QStringLiteral("Hyperbolic angle of E"), m_eventAngleValue));
    const char* const rowNames[2] = {"row 1", "row 2"};
    // Each matrix adds two rows, its two displayed cells joined by a tab.
    for (const auto& [name, grid] :
         {std::pair{"Λ(φ)", m_boostMatrix.numeric}, std::pair{"R(θ)", m_rotationMatrix.numeric}})
        for (int r = 0; r < 2; ++r)
            rows.append({QString::fromUtf8(name) + QLatin1Char(' ') + QLatin1String(rowNames[r]),
                         grid->displayedText(0, r) + QLatin1Char('\t') + grid->displayedText(1, r)});
    return rows;
}

void HyperbolicScreen::paintRotationDiagram(QPainter& canvas)
{
    const double side = m_rotationDiagram->width();
    const QPointF centre(side / 2.0, side / 2.0);
    const double unit = side / 3.0;  // the plane from -1.5 to 1.5
    const auto at = [&](double x, double y) { return QPointF(centre.x() + x * unit, centre.y() - y * unit); };
    // The unit circle's bounding box, from (−1, 1) at top left to (1, −1) at bottom right.
    const QRectF circle(at(-1.0, 1.0), at(1.0, -1.0));

    // The plane, its axes and the unit circle, drawn once per size.
    const qreal ratio = m_rotationDiagram->devicePixelRatioF();
    // Rebuilt when the size in device pixels changes; the null pixmap FrameResized leaves never
    // matches a widget that has a size.
    if (m_plane.size() != m_rotationDiagram->size() * ratio) {
        m_plane = QPixmap(m_rotationDiagram->size() * ratio);
        m_plane.setDevicePixelRatio(ratio);
        m_plane.fill(Qt::white);
        QPainter plane(&m_plane);
        plane.setRenderHint(QPainter::Antialiasing);
        plane.setPen(Pen(QColor(0xB4, 0xB4, 0xB4), 1.0));
        // The border is inset half a pixel so the one-pixel line falls inside the widget.
        plane.drawRect(QRectF(m_rotationDiagram->rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        plane.setPen(Pen(CadetBlue, 2.0));
        plane.drawLine(at(-1.5, 0.0), at(1.5, 0.0));
        plane.drawLine(at(0.0, -1.5), at(0.0, 1.5));
        plane.setPen(Pen(QColor(0x50, 0x50, 0x50), 2.0));
        plane.drawEllipse(circle);
        QFont axisFont = aurivel::toolkit::LabelFont(font());
        axisFont.setItalic(true);
        axisFont.setBold(true);
        plane.setFont(axisFont);
        plane.setPen(Pen(Navy, 1.0));
        plane.drawText(at(1.4, 0.0) + QPointF(-8.0, 16.0), QStringLiteral("x"));
        plane.drawText(at(0.0, 1.4) + QPointF(6.0, 4.0), QStringLiteral("y"));
    }
    // The cached plane covers the whole widget, as the opaque-paint attribute requires.
    canvas.drawPixmap(0, 0, m_plane);
    canvas.setRenderHint(QPainter::Antialiasing);
    // The rotation angle is φ itself, taken as radians.
    const double theta = m_rapidity;

    // The sector of area theta/2 from the x axis to the x' axis.
    QPainterPath sector(centre);
    // arcTo takes degrees, counter-clockwise positive from the x axis, so θ > 0 sweeps upward with
    // the rotated x′ axis.
    sector.arcTo(circle, 0.0, theta * 180.0 / std::numbers::pi);
    sector.closeSubpath();
    // Filled without antialiasing, like the boost sector.
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.fillPath(sector, QColor(Crimson.red(), Crimson.green(), Crimson.blue(), 56));
    canvas.setRenderHint(QPainter::Antialiasing, true);

    const hyp::RotationMatrix r = hyp::PlaneRotation(theta);
    // The rotation matrix's first column, (cos θ, sin θ), is the image of the x unit vector.
    const double c = r.M[0][0];
    const double s = r.M[1][0];
    canvas.setPen(Pen(Crimson, 1.0));
    // x′ runs along (c, s) and y′ along (−s, c), each drawn 1.4 units both ways.
    canvas.drawLine(at(-1.4 * c, -1.4 * s), at(1.4 * c, 1.4 * s));
    canvas.drawLine(at(1.4 * s, -1.4 * c), at(-1.4 * s, 1.4 * c));

    QFont labelFont = aurivel::toolkit::LabelFont(font());
    labelFont.setItalic(true);
    labelFont.setBold(true);
    canvas.setFont(labelFont);
    m_labels.draw(canvas, at(1.25 * c, 1.25 * s) + QPointF(4.0, -4.0), QStringLiteral("x′"));
    m_labels.draw(canvas, at(-1.25 * s, 1.25 * c) + QPointF(4.0, -4.0), QStringLiteral("y′"));
    canvas.setPen(Pen(Navy, 1.0));
    canvas.setFont(aurivel::toolkit::LabelFont(font()));
    // Placed half a unit out along the sector's bisector; omitted at θ = 0.
    if (theta != 0.0)
        m_labels.draw(canvas, at(0.5 * std::cos(theta / 2.0), 0.5 * std::sin(theta / 2.0)) + QPointF(-10.0, 4.0),
                        QStringLiteral("θ/2"));

    canvas.setPen(Pen(EventColour, 1.0));
    canvas.setBrush(Qt::white);
    // The dot at (c, s), the image of (1, 0) on the unit circle, grows with HandleScale().
    const double dot = 5.0 * aurivel::toolkit::HandleScale();
    canvas.drawEllipse(at(c, s), dot, dot);
}

}  // namespace aurivel::hyperbolic
