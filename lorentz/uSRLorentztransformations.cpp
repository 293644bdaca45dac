#include "lorentz/uSRLorentztransformations.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Colours.h"

#include "text/NumberText.h"
#include "toolkit/DesignFont.h"
#include "toolkit/DisplayProfile.h"
#include "toolkit/DocumentOpener.h"
#include "toolkit/ExplanationPanel.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/PlotLabel.h"
#include "toolkit/PlotLine.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/StrokeRegion.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ScreenLook.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TrackBar.h"
#include "toolkit/Translation.h"
#include "toolkit/TypedEntry.h"
#include "toolkit/ViewExport.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

using aurivel::lorentz::LorentzState;
using aurivel::lorentz::SpacetimeEvent;
using namespace aurivel::toolkit;

namespace {

using namespace aurivel::colours;

const QString DocumentPath =
    QStringLiteral("/wp-content/uploads/2026/12/SRLorentzTransformationsInMinkowskiSpaceTime.pdf");


// Draws the segment a-b with the canvas's pen, leaving out what lies beyond
// `visible`: the dash pattern keeps its phase, so the drawn part looks the
// same as when the whole segment is drawn, at a fraction of the cost for
// the long grid lines of S' at large velocities.
void DrawVisiblePart(QPainter* canvas, QPointF a, QPointF b, const QRectF& visible)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const auto clip = [&](double p, double q) {  // Liang-Barsky
        if (p == 0.0)
            return q >= 0.0;
        const double r = q / p;
        if (p < 0.0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!clip(-dx, a.x() - visible.left()) || !clip(dx, visible.right() - a.x()) ||
        !clip(-dy, a.y() - visible.top()) || !clip(dy, visible.bottom() - a.y()))
        return;
    QPen pen = canvas->pen();
    if (t0 > 0.0 && pen.style() != Qt::SolidLine) {
        const double skipped = t0 * std::hypot(dx, dy) / std::max(pen.widthF(), 1.0);
        pen.setDashOffset(pen.dashOffset() + skipped);
        canvas->setPen(pen);
    }
    canvas->drawLine(QPointF(a.x() + t0 * dx, a.y() + t0 * dy), QPointF(a.x() + t1 * dx, a.y() + t1 * dy));
    if (t0 > 0.0 && pen.style() != Qt::SolidLine) {
        pen.setDashOffset(0.0);
        canvas->setPen(pen);
    }
}

// How far each edge of a label's text lies beyond where it lies as designed:
// half the width and half the height it gained in the projector profile,
// zero otherwise.
QSizeF Grown(const PlotLabel* label)
{
    const double gained = (1.0 - 1.0 / aurivel::toolkit::HandleScale()) / 2.0;
    return label->textBox().size() * gained;
}

// Moves `label` along the unit direction `along` just so far that its text
// lies wholly on that side of the line through `p` and `q` (in the label's
// parent), 2 pixels clear; a label clear already stays.
void MoveClearOf(PlotLabel* label, QPointF p, QPointF q, QPointF along)
{
    const QPointF a = q - p;
    const double length = std::hypot(a.x(), a.y());
    if (length == 0.0)
        return;
    // How fast a step along `along` moves a point off the line.
    const double k = (a.x() * along.y() - a.y() * along.x()) / length;
    if (std::abs(k) < 1e-6)
        return;
    const QRectF box = label->textBox();
    double least = std::numeric_limits<double>::infinity();
    double most = -least;
    for (const QPointF c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const double d = (a.x() * (c.y() - p.y()) - a.y() * (c.x() - p.x())) / length;
        least = std::min(least, d);
        most = std::max(most, d);
    }
    const double t = k > 0.0 ? (2.0 - least) / k : (most + 2.0) / -k;
    if (t > 0.0)
        label->setPosition(label->position() + t * along);
}

// Whether the segment `line` runs through `box`.
bool Crosses(const QLineF& line, const QRectF& box)
{
    // The part of the segment within the box's height, then its width.
    double t0 = 0.0, t1 = 1.0;
    const double dy = line.dy();
    if (dy == 0.0) {
        if (line.y1() < box.top() || line.y1() > box.bottom())
            return false;
    } else {
        const double a = (box.top() - line.y1()) / dy;
        const double b = (box.bottom() - line.y1()) / dy;
        t0 = std::max(t0, std::min(a, b));
        t1 = std::min(t1, std::max(a, b));
        if (t0 > t1)
            return false;
    }
    const double x0 = line.x1() + t0 * line.dx();
    const double x1 = line.x1() + t1 * line.dx();
    return std::max(x0, x1) >= box.left() && std::min(x0, x1) <= box.right();
}

// With the labels drawn larger, the region names keep off the diagram's
// other labels, each other and the `lines` they must not cross: each moves
// along its edge, in steps of what it grew, to the nearest free place
// inside `room`; a name with no free place is left out.
void KeepNamesApart(const QList<PlotLabel*>& names, QList<QRectF> taken, const QList<QLineF>& lines,
                    const QRectF& room)
{
    for (PlotLabel* name : names) {
        const QPointF designed = name->position();
        const QSizeF grown = Grown(name);
        const bool upright = std::fmod(name->rotationAngle(), 180.0) == 0.0;
        const QPointF step = upright ? QPointF(std::max(grown.width(), 4.0), 0.0)
                                     : QPointF(0.0, std::max(grown.height(), 4.0));
        bool placed = false;
        for (int k = 0; k <= 8 && !placed; ++k)
            for (const double side : {-1.0, 1.0}) {
                name->setPosition(designed + side * k * step);
                const QRectF box = name->textBox();
                const QRectF spaced = box.adjusted(-1.0, -1.0, 1.0, 1.0);
                if (room.contains(box) &&
                    std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(spaced); }) &&
                    std::none_of(lines.begin(), lines.end(), [&](const QLineF& l) { return Crosses(l, spaced); })) {
                    placed = true;
                    break;
                }
            }
        if (!placed)
            name->setPosition(designed);
        name->setVisible(placed);
        if (placed)
            taken.append(name->textBox());
    }
}

}  // namespace

TFrameLorentztransformations::TFrameLorentztransformations(QObject* owner)
    : SimulationFrame(owner, QSize(1445, 804), "TFrameLorentztransformations")
{
    buildDesign();
    InitialiseLorentzFrame();
    FrameResized();
    buildTools();
    describeControls();
    finishTexts();
}

void TFrameLorentztransformations::describeControls()
{
    // What a screen reader says of each control, from what is read beside it.
    aurivel::toolkit::Describe(
        this, {
                  {"TrackBar3", QStringLiteral("velocity of S′ as a fraction of c"),
                   QStringLiteral("relative velocity β of the moving frame S′, from -0.99 to 0.99")},
                  {"Edit4", QStringLiteral("velocity of S′")},
                  {"Edit21", QStringLiteral("Lorentz factor γ")},
                  {"Edit34", QStringLiteral("relative velocity β")},
                  {"Edit6", QStringLiteral("P, ct in rest frame S")},
                  {"Edit5", QStringLiteral("P, x in rest frame S")},
                  {"Edit36", QStringLiteral("Q, ct in rest frame S")},
                  {"Edit35", QStringLiteral("Q, x in rest frame S")},
                  {"Edit2", QStringLiteral("P, ct′ in moving frame S′")},
                  {"Edit1", QStringLiteral("P, x′ in moving frame S′")},
                  {"Edit40", QStringLiteral("Q, ct′ in moving frame S′")},
                  {"Edit39", QStringLiteral("Q, x′ in moving frame S′")},
                  {"Edit30", QStringLiteral("interval P - O in rest frame S, Δs²")},
                  {"Edit31", QStringLiteral("interval P - O in moving frame S′, Δs′²")},
                  {"Edit47", QStringLiteral("interval Q - O in rest frame S, Δs²")},
                  {"Edit48", QStringLiteral("interval Q - O in moving frame S′, Δs′²")},
                  {"Edit43", QStringLiteral("interval P - Q in rest frame S, Δs²")},
                  {"Edit44", QStringLiteral("interval P - Q in moving frame S′, Δs′²")},
                  {"ForwardLorentz", QStringLiteral("Lorentz matrix from S to S′, symbolic")},
                  {"BackwardLorentz", QStringLiteral("Lorentz matrix from S′ to S, symbolic")},
                  {"ForwardMatrix", QStringLiteral("Lorentz matrix from S to S′, values")},
                  {"BackwardMatrix", QStringLiteral("Lorentz matrix from S′ to S, values")},
                  {"SP1", QStringLiteral("event P"), QStringLiteral("drag to move P in the diagram")},
                  {"SP3", QStringLiteral("event Q"), QStringLiteral("drag to move Q in the diagram")},
                  {"PlotGrid1", QStringLiteral("Minkowski diagram")},
                  {"SpeedButton5", QStringLiteral("show or hide the Lorentz transformation matrices")},
              });
}

// ---------------------------------------------------------------------------
// Design

void TFrameLorentztransformations::buildDesign()
{
    setFont(aurivel::toolkit::DesignFont(12));

    // Bottom toolbar with the matrices toggle.
    ToolBar4 = Place(new QWidget(this), "ToolBar4", 0, height() - 48, width(), 48);
    ToolBar4->setAutoFillBackground(true);
    SpeedButton5 = aurivel::toolkit::MakeToolButton(ToolBar4, "SpeedButton5", QRect(8, 0, 186, 48));
    SpeedButton5->setText(QStringLiteral("Lorentz Transformation Matrices"));
    SpeedButton5->setToolTip(QStringLiteral("Toggle for show/hide Lorentz Transformation Matrices "));
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(SpeedButton5); });

    // Document button, above the frame's top edge; the main window shows it in its toolbar.
    SpeedButton1 = makeDocumentButton(QPoint(1392, -45));
    connect(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });

    Panel4 = Place(new QWidget(this), "Panel4", 8, 0, 440, 761);
    Panel1 = Place(new QWidget(this), "Panel1", 456, 30, 799, 611);

    // Velocity group.
    GroupBox1 = MakeGroupBox(Panel4, "GroupBox1", QStringLiteral("Lorentz Transformation"), QRect(5, 8, 430, 137));
    GroupBox2 = MakeGroupBox(GroupBox1, "GroupBox2", QString(), QRect(9, 22, 413, 107));
    Edit4 = MakeValueBox(GroupBox2, "Edit4", QRect(8, 26, 73, 17), {{false, Crimson}});
    TrackBar3 = aurivel::toolkit::MakeSlider(GroupBox2, "TrackBar3", QRect(90, 26, 315, 19), -0.99, 0.99, 0.01, 0.2);
    connect(TrackBar3, &TrackBar::tracking, this, &TFrameLorentztransformations::TrackBar3Tracking);
    const Look oliveBold{true, DarkOliveGreen};
    Label48 = MakeCaption(GroupBox2, "Label48", QString(), QRect(8, 55, 130, 17), oliveBold, Leading);
    Edit21 = MakeValueBox(GroupBox2, "Edit21", QRect(150, 55, 110, 17), {oliveBold});
    Label60 = MakeCaption(GroupBox2, "Label60", QString(), QRect(8, 77, 130, 17), oliveBold, Leading);
    Edit34 = MakeValueBox(GroupBox2, "Edit34", QRect(150, 77, 110, 17), {oliveBold});

    // Events group.
    GroupBox6 = MakeGroupBox(Panel4, "GroupBox6", QStringLiteral("Events Coordinates P && Q  (drag to move)"),
                             QRect(5, 153, 430, 120));
    const Look heading{true, DarkOliveGreen, true};
    MakeCaption(GroupBox6, "Label4", QStringLiteral("Rest Frame S"), QRect(62, 20, 90, 17), heading, Qt::AlignCenter);
    Label5 = MakeCaption(GroupBox6, "Label5", QString(), QRect(272, 20, 90, 17), heading, Qt::AlignCenter);
    MakeCaption(GroupBox6, "Label6", QStringLiteral("ct"), QRect(60, 40, 20, 17), oliveBold, Qt::AlignCenter);
    MakeCaption(GroupBox6, "Label7", QStringLiteral("x"), QRect(134, 40, 20, 17), oliveBold, Qt::AlignCenter);
    Label8 = MakeCaption(GroupBox6, "Label8", QString(), QRect(270, 40, 20, 17), oliveBold, Qt::AlignCenter);
    Label9 = MakeCaption(GroupBox6, "Label9", QString(), QRect(344, 40, 20, 17), oliveBold, Qt::AlignCenter);
    MakeCaption(GroupBox6, "Label3", QStringLiteral("P :"), QRect(8, 60, 20, 17), oliveBold, Qt::AlignCenter);
    MakeCaption(GroupBox6, "Label10", QStringLiteral("Q :"), QRect(8, 90, 20, 17), oliveBold, Qt::AlignCenter);
    const Look crimson{false, Crimson};
    const Look olive{false, DarkOliveGreen};
    Edit6 = MakeValueBox(GroupBox6, "Edit6", QRect(40, 60, 60, 17), {crimson});
    Edit5 = MakeValueBox(GroupBox6, "Edit5", QRect(114, 60, 60, 17), {crimson});
    Edit36 = MakeValueBox(GroupBox6, "Edit36", QRect(40, 90, 60, 17), {crimson});
    Edit35 = MakeValueBox(GroupBox6, "Edit35", QRect(114, 90, 60, 17), {crimson});
    Edit2 = MakeValueBox(GroupBox6, "Edit2", QRect(250, 60, 60, 17), {olive});
    Edit1 = MakeValueBox(GroupBox6, "Edit1", QRect(324, 60, 60, 17), {olive});
    Edit40 = MakeValueBox(GroupBox6, "Edit40", QRect(250, 90, 60, 17), {olive});
    Edit39 = MakeValueBox(GroupBox6, "Edit39", QRect(324, 90, 60, 17), {olive});

    // Intervals group.
    GroupBox7 = MakeGroupBox(Panel4, "GroupBox7", QString(), QRect(5, 281, 430, 120));
    Label12 = MakeCaption(GroupBox7, "Label12", QString(), QRect(50, 20, 130, 17), heading, Qt::AlignCenter);
    Label11 = MakeCaption(GroupBox7, "Label11", QString(), QRect(197, 20, 130, 17), heading, Qt::AlignCenter);
    MakeCaption(GroupBox7, "Label13", QStringLiteral("P - O :"), QRect(8, 45, 40, 17), oliveBold, Qt::AlignCenter);
    MakeCaption(GroupBox7, "Label14", QStringLiteral("Q - O :"), QRect(8, 70, 40, 17), oliveBold, Qt::AlignCenter);
    MakeCaption(GroupBox7, "Label16", QStringLiteral("P - Q :"), QRect(8, 95, 40, 17), oliveBold, Qt::AlignCenter);
    // The value boxes keep the platform's text colour, not the group's green.
    const Look plain{false, QGuiApplication::palette().color(QPalette::Text)};
    const Look kind{false, DarkBlue};
    Edit30 = MakeValueBox(GroupBox7, "Edit30", QRect(73, 45, 73, 17), {plain});
    Edit31 = MakeValueBox(GroupBox7, "Edit31", QRect(220, 45, 73, 17), {plain});
    Label113 = MakeCaption(GroupBox7, "Label113", QStringLiteral("Spacelike"), QRect(350, 45, 60, 17), kind, Leading);
    Edit47 = MakeValueBox(GroupBox7, "Edit47", QRect(73, 70, 73, 17), {plain});
    Edit48 = MakeValueBox(GroupBox7, "Edit48", QRect(220, 70, 73, 17), {plain});
    Label114 = MakeCaption(GroupBox7, "Label114", QStringLiteral("Timelike"), QRect(350, 70, 60, 17), kind, Leading);
    Edit43 = MakeValueBox(GroupBox7, "Edit43", QRect(73, 95, 73, 17), {plain});
    Edit44 = MakeValueBox(GroupBox7, "Edit44", QRect(220, 95, 73, 17), {plain});
    Label17 = MakeCaption(GroupBox7, "Label17", QStringLiteral("Timelike"), QRect(350, 95, 60, 17), kind, Leading);

    // Matrices group.
    GroupBox3 =
        MakeGroupBox(Panel4, "GroupBox3", QStringLiteral("Lorentz Transformation Matrices"), QRect(5, 418, 430, 247));
    GroupBox4 = MakeGroupBox(GroupBox3, "GroupBox4", QStringLiteral("Symbolic Form"), QRect(8, 20, 413, 112));
    GroupBox5 = MakeGroupBox(GroupBox3, "GroupBox5", QStringLiteral("Numerical Values"), QRect(9, 132, 413, 109));
    ForwardLorentz = MakeMatrixGrid(GroupBox4, "ForwardLorentz", 8, 20, 5);
    BackwardLorentz = MakeMatrixGrid(GroupBox4, "BackwardLorentz", 210, 20, 5);
    ForwardMatrix = MakeMatrixGrid(GroupBox5, "ForwardMatrix", 8, 20, 2);
    BackwardMatrix = MakeMatrixGrid(GroupBox5, "BackwardMatrix", 210, 20, 2);
    for (StringGrid* grid : {ForwardLorentz, BackwardLorentz, ForwardMatrix, BackwardMatrix})
        connect(grid, &StringGrid::drawColumnCell, this, &TFrameLorentztransformations::ForwardLorentzDrawColumnCell);

    buildDiagram();
}

void TFrameLorentztransformations::buildDiagram()
{
    PlotGrid1 = Place(new PlotGrid(Panel1), "PlotGrid1", 0, 0, Panel1->width(), Panel1->height());
    PlotGrid1->setFrequency(100.0);
    PlotGrid1->setMarks(100.0);
    PlotGrid1->setLineColor(CadetBlue);
    PlotGrid1->setPaintsGrid(false);  // PlotGrid1Paint paints it, or its backdrop
    connect(PlotGrid1, &PlotGrid::paint, this, &TFrameLorentztransformations::PlotGrid1Paint);

    // The labels are placed in plot pixels but are not cut off at the plot's
    // side edges: they live in a transparent layer over the frame, so that
    // those just beyond the edge ("S", "v=c", "S′" for negative velocities)
    // show.
    m_labelLayer = new QWidget(this);
    m_labelLayer->setObjectName(QStringLiteral("PlotGrid1Labels"));
    m_labelLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelLayer->setAttribute(Qt::WA_NoSystemBackground);
    m_labelLayer->setGeometry(rect());
    QWidget* const labels = m_labelLayer;

    Line3 = new PlotLine(PlotGrid1);
    Line3->setObjectName(QStringLiteral("Line3"));
    Line3->setColor(Navy);
    Line3->setRotationAngle(90.0);
    Line4 = new PlotLine(PlotGrid1);
    Line4->setObjectName(QStringLiteral("Line4"));
    Line4->setColor(Navy);

    const Look navyOblique{false, Navy, false, true};
    Label19 = MakePlotLabel(labels, "Label19", QStringLiteral("ct"), 20, 20, navyOblique);
    Label20 = MakePlotLabel(labels, "Label20", QStringLiteral("x"), 20, 20, navyOblique);
    Label24 = MakePlotLabel(labels, "Label24", QString(), 20, 20, navyOblique);
    Label58 = MakePlotLabel(labels, "Label58", QString(), 20, 23, navyOblique);
    Label59 = MakePlotLabel(labels, "Label59", QStringLiteral("v=c"), 30, 20, navyOblique);
    Label15 = MakePlotLabel(labels, "Label15", QStringLiteral("v=-c"), 30, 20, navyOblique);
    Label27 = MakePlotLabel(labels, "Label27", QString(), 30, 20, navyOblique);
    Label30 = MakePlotLabel(labels, "Label30", QString(), 30, 20, navyOblique);
    Label1 = MakePlotLabel(labels, "Label1", QString(), 30, 20, navyOblique);
    Label28 = MakePlotLabel(labels, "Label28", QString(), 30, 20, navyOblique);
    const Look navy{false, Navy};
    Label35 = MakePlotLabel(labels, "Label35", QStringLiteral("1"), 20, 17, navy);
    Label46 = MakePlotLabel(labels, "Label46", QStringLiteral("1"), 20, 17, navy);
    Label34 = MakePlotLabel(labels, "Label34", QStringLiteral("S"), 30, 20, {true, CadetBlue, false, true, 18}, 1.0,
                            Qt::AlignLeft | Qt::AlignVCenter);
    Label79 = MakePlotLabel(labels, "Label79", QString(), 30, 20, {true, Crimson, false, true, 18}, 1.0,
                            Qt::AlignLeft | Qt::AlignVCenter);
    const Look region{false, Navy, false, false, 14};
    Label32 = MakePlotLabel(labels, "Label32", QStringLiteral("Timelike - The Future"), 150, 20, region, 0.4);
    Label33 = MakePlotLabel(labels, "Label33", QStringLiteral("Timelike - The Past"), 150, 20, region, 0.4);
    Label31 = MakePlotLabel(labels, "Label31", QStringLiteral("Spacelike - Elsewhere"), 180, 20, region, 0.4,
                            Qt::AlignCenter, 270.0);
    Label36 = MakePlotLabel(labels, "Label36", QStringLiteral("Spacelike - Elsewhere"), 150, 20, region, 0.4,
                            Qt::AlignCenter, 90.0);

    // Stored positions of the S' lines' ends; made invisible at start-up.
    SPX1Eq0 = MakePoint(PlotGrid1, "SPX1Eq0");
    SPX1Eq1 = MakePoint(PlotGrid1, "SPX1Eq1");
    SPX1Eq2 = MakePoint(PlotGrid1, "SPX1Eq2");
    SPT1Eq0 = MakePoint(PlotGrid1, "SPT1Eq0");
    SPT1Eq1 = MakePoint(PlotGrid1, "SPT1Eq1");
    SPT1Eq2 = MakePoint(PlotGrid1, "SPT1Eq2");

    // The three handles, each with its label; Q lies above P.
    const Look handle{true, DarkMagenta};
    SelectionPointOx = MakePoint(PlotGrid1, "SelectionPointOx");
    SelectionPointOx->setEnabled(false);
    Label2 = MakePlotLabel(labels, "Label2", QString(), 0, 0, handle);
    SelectionPointOx->attachLabel(Label2);

    SP1 = MakePoint(PlotGrid1, "SP1");
    SP1->setGrabBox(QSize(6, 6));
    SP1->setCursor(Qt::PointingHandCursor);
    Label25 = MakePlotLabel(labels, "Label25", QStringLiteral("P"), 0, 0, handle);
    SP1->attachLabel(Label25);
    connect(SP1, &SelectionPoint::track, this, &TFrameLorentztransformations::SP1Track, Qt::DirectConnection);

    SP3 = MakePoint(PlotGrid1, "SP3");
    SP3->setGrabBox(QSize(100, 41));
    SP3->setCursor(Qt::PointingHandCursor);
    Label90 = MakePlotLabel(labels, "Label90", QStringLiteral("Q"), 0, 0, handle);
    SP3->attachLabel(Label90);
    connect(SP3, &SelectionPoint::track, this, &TFrameLorentztransformations::SP3Track, Qt::DirectConnection);

    placeLabelLayer();
    SpeedButton1->raise();
    // Placed again once the labels have taken their new sizes.
    connect(&aurivel::toolkit::DisplayProfile::instance(), &aurivel::toolkit::DisplayProfile::changed, this,
            [this] { PlaceDiagram(); });
}

void TFrameLorentztransformations::placeLabelLayer()
{
    // The layer spans the whole frame, so that labels beside and above the
    // plot show; a label placed partly past the frame's edges (such as the
    // title above the plot's top edge, which has only 8 pixels above it) is
    // shifted just inside them and stays whole.
    const QPoint plotOrigin = Panel1->pos() + PlotGrid1->pos();
    m_labelLayer->setGeometry(rect());
    for (PlotLabel* label : m_labelLayer->findChildren<PlotLabel*>(Qt::FindDirectChildrenOnly)) {
        label->setKeepInside(true);
        label->setOrigin(plotOrigin);
    }
    // The events' names stay on the plot, beside their handles.
    for (PlotLabel* name : {Label25, Label90})
        name->setRoom(QRect(plotOrigin, PlotGrid1->size()));
}

void TFrameLorentztransformations::alignToolBars()
{
    // Platform alignment: the toolbar sits on the bottom edge.
    ToolBar4->setGeometry(0, height() - ToolBar4->height(), width(), ToolBar4->height());
}

void TFrameLorentztransformations::resizeEvent(QResizeEvent* event)
{
    alignToolBars();
    SimulationFrame::resizeEvent(event);
}

// ---------------------------------------------------------------------------
// Start-up, layout, buttons

void TFrameLorentztransformations::InitialiseLorentzFrame()
{
    GroupBox2->setTitle(QStringLiteral("Velocity of the Moving Frame S′"));
    Label48->setText(QStringLiteral("Lorentz Factor, γ : "));
    Label60->setText(QStringLiteral("Relative Velocity, β :"));

    const QString gamma = QStringLiteral("ɣ");
    aurivel::toolkit::ShowMatrix(ForwardLorentz, {gamma, QStringLiteral("-βɣ"), QStringLiteral("-βɣ"), gamma},
                                 QStringLiteral("Λ : S → S′"));
    aurivel::toolkit::ShowMatrix(BackwardLorentz, {gamma, QStringLiteral("βɣ"), QStringLiteral("βɣ"), gamma},
                                 QStringLiteral("Λ⁻¹: S′ → S"));

    ForwardMatrix->setColumnTitle(0, QStringLiteral("Λ : S → S′"));
    BackwardMatrix->setColumnTitle(0, QStringLiteral("Λ⁻¹: S′ → S"));

    Line3->lower();
    Line4->lower();

    Label79->setText(QStringLiteral("S′"));
    Label58->setText(QStringLiteral("ct′"));
    Label24->setText(QStringLiteral("x′"));
    Label2->setText(QStringLiteral("O=O′"));
    Label1->setText(QStringLiteral("t′=1"));
    Label28->setText(QStringLiteral("t′=2"));
    Label27->setText(QStringLiteral("x′=1"));
    Label30->setText(QStringLiteral("x′=2"));

    Label5->setText(QStringLiteral("Movig Frame S′"));
    Label8->setText(QStringLiteral("ct′"));
    Label9->setText(QStringLiteral("x′"));
    GroupBox7->setTitle(QStringLiteral("Spacetime intervals:    Δs² = -(cΔt)² + Δx²"));
    Label12->setText(QStringLiteral("Rest Frame S - Δs²"));
    Label11->setText(QStringLiteral("Moving Frame S′ - Δs′²"));

    m_state.P = SpacetimeEvent{.Ct = 1.0, .X = -2.0};
    m_state.Q = SpacetimeEvent{.Ct = 2.0, .X = -1.0};
    aurivel::toolkit::WriteReadout(Edit5, Fixed(m_state.P.X, 5, 2));
    aurivel::toolkit::WriteReadout(Edit6, Fixed(m_state.P.Ct, 5, 2));
    aurivel::toolkit::WriteReadout(Edit35, Fixed(m_state.Q.X, 5, 2));
    aurivel::toolkit::WriteReadout(Edit36, Fixed(m_state.Q.Ct, 5, 2));

    for (SelectionPoint* anchor : {SPT1Eq0, SPT1Eq1, SPT1Eq2, SPX1Eq0, SPX1Eq1, SPX1Eq2})
        anchor->setVisible(false);

    // Qt has no separate cursor service; the frame keeps its default cursor.

    TrackBar3Tracking(this);
}

void TFrameLorentztransformations::FrameResized()
{
    if (!Panel4)
        return;  // a resize before the design exists
    const int panel4X = 0;
    const int panel4Height = height() - ToolBar4->height();
    const int panel4Y = ToolBar4->y() - panel4Height;
    Panel4->setGeometry(panel4X, panel4Y, Panel4->width(), panel4Height);

    const int side = Panel4->height() - 16;
    const int panel1X = int(std::nearbyint(double(width() - Panel4->width() - side) / 2.0)) + Panel4->width();
    const int panel1Y = ToolBar4->y() - Panel4->height() + 8;
    Panel1->setGeometry(panel1X, panel1Y, side, side);

    // The plot and its two light lines fill the panel.
    PlotGrid1->setGeometry(Panel1->rect());
    Line3->setGeometry(PlotGrid1->rect());
    Line4->setGeometry(PlotGrid1->rect());
    placeLabelLayer();
    placeExplanation();

    UpdateLorentzFrame();
}

void TFrameLorentztransformations::SpeedButton5Click(QObject*)
{
    GroupBox3->setVisible(GroupBox3->isHidden());
}

void TFrameLorentztransformations::SpeedButton1Click(QObject*)
{
    m_explanation->openDocument();
}

void TFrameLorentztransformations::ShowExplanation() { m_explanation->toggle(); }

void TFrameLorentztransformations::ForwardLorentzDrawColumnCell(QObject*, QPainter* canvas, int, const QRectF& bounds,
                                                                int, const QString&, int)
{
    canvas->save();
    canvas->setOpacity(1.0);
    canvas->fillRect(bounds, QBrush(Bisque, Qt::SolidPattern));
    canvas->restore();
}

// ---------------------------------------------------------------------------
// Slider, dragging and the frame update

void TFrameLorentztransformations::TrackBar3Tracking(QObject*)
{
    aurivel::lorentz::SetVelocity(m_state, TrackBar3->value());
    aurivel::toolkit::WriteReadout(Edit4, QStringLiteral(" v = ") + Fixed(m_state.Beta, 3, 2) + QStringLiteral(" c"));
    aurivel::toolkit::WriteReadout(Edit21, QStringLiteral("γ = ") + Fixed(m_state.Gamma, 5, 2));
    aurivel::toolkit::WriteReadout(Edit34, QStringLiteral("β = v/c =  ") + Fixed(m_state.Beta, 5, 2));

    const auto& f = m_state.Forward.M;
    aurivel::toolkit::ShowMatrix(ForwardMatrix,
                                 {General(f[0][0]), General(f[0][1]), General(f[1][0]), General(f[1][1])});
    const auto& b = m_state.Backward.M;
    aurivel::toolkit::ShowMatrix(BackwardMatrix,
                                 {General(b[0][0]), General(b[0][1]), General(b[1][0]), General(b[1][1])});

    UpdateLorentzFrame();
    if (m_history)
        m_history->record();
}

void TFrameLorentztransformations::trackEvent(SpacetimeEvent& event, QLineEdit* xField, QLineEdit* ctField, float& X,
                                              float& Y)
{
    const double ox = SelectionPointOx->positionX();
    const double oy = SelectionPointOx->positionY();
    const double f = PlotGrid1->frequency();
    const double u = (double(X) - ox) / f;
    const double w = -(double(Y) - oy) / f;
    const SpacetimeEvent snapped = aurivel::lorentz::SnapEventPosition(u, w);
    X = float(ox + snapped.X * f);
    Y = float(oy - snapped.Ct * f);
    placeEvent(event, xField, ctField, snapped);
}

void TFrameLorentztransformations::placeEvent(SpacetimeEvent& event, QLineEdit* xField, QLineEdit* ctField,
                                              const SpacetimeEvent& snapped)
{
    event = snapped;
    aurivel::toolkit::WriteReadout(xField, Fixed(snapped.X, 5, 2));
    aurivel::toolkit::WriteReadout(ctField, Fixed(snapped.Ct, 5, 2));
    UpdateLorentzFrame();
    if (m_history)
        m_history->record();
}

void TFrameLorentztransformations::SP1Track(QObject*, float& X, float& Y)
{
    trackEvent(m_state.P, Edit5, Edit6, X, Y);
}

void TFrameLorentztransformations::SP3Track(QObject*, float& X, float& Y)
{
    trackEvent(m_state.Q, Edit35, Edit36, X, Y);
}

void TFrameLorentztransformations::writeInterval(double dx, double dct, double dxPrime, double dctPrime,
                                                 QLineEdit* restField, QLineEdit* movingField, QLabel* kindField)
{
    aurivel::toolkit::WriteReadout(restField, Fixed(aurivel::lorentz::IntervalSquared(dx, dct), 5, 2));
    aurivel::toolkit::WriteReadout(movingField, Fixed(aurivel::lorentz::IntervalSquared(dxPrime, dctPrime), 5, 2));
    // The kind is that of the text just shown.
    const QByteArray shown = restField->text().toLatin1();
    const auto kind = aurivel::lorentz::ClassifyInterval(std::string_view(shown.constData(), size_t(shown.size())));
    aurivel::toolkit::ShowIntervalKind(kindField, kind);
}

void TFrameLorentztransformations::UpdateLorentzFrame()
{
    SelectionPointOx->setPosition(float(PlotGrid1->width() / 2.0), float(PlotGrid1->height() / 2.0));
    keepEventsInReach();

    LorentzState& s = m_state;
    s.PPrime = aurivel::lorentz::ToMovingFrame(s.Forward, s.P);
    aurivel::toolkit::WriteReadout(Edit1, Fixed(s.PPrime.X, 5, 2));
    aurivel::toolkit::WriteReadout(Edit2, Fixed(s.PPrime.Ct, 5, 2));
    s.QPrime = aurivel::lorentz::ToMovingFrame(s.Forward, s.Q);
    aurivel::toolkit::WriteReadout(Edit39, Fixed(s.QPrime.X, 5, 2));
    aurivel::toolkit::WriteReadout(Edit40, Fixed(s.QPrime.Ct, 5, 2));

    writeInterval(s.P.X, s.P.Ct, s.PPrime.X, s.PPrime.Ct, Edit30, Edit31, Label113);
    writeInterval(s.Q.X, s.Q.Ct, s.QPrime.X, s.QPrime.Ct, Edit47, Edit48, Label114);
    writeInterval(s.P.X - s.Q.X, s.P.Ct - s.Q.Ct, s.PPrime.X - s.QPrime.X, s.PPrime.Ct - s.QPrime.Ct, Edit43, Edit44,
                  Label17);

    // What the paint handler draws over the grid that a step can move: the
    // S' axes and grid lines (with β) and the guides (with β, P and Q).
    // Those of before and after are repainted; handles and labels repaint
    // their own places.
    const bool betaChanged = m_state.Beta != m_axesDrawnFor[0];
    // The whole S' axes turning repaint the whole plot (below): no region
    // of what moved is gathered for them.
    const bool wholeAxesTurn = betaChanged && wholeMovingAxes();
    aurivel::toolkit::StrokeRegion changed(PlotGrid1->rect());
    const aurivel::lorentz::LorentzGuides guidesBefore = m_guides;
    if (betaChanged && !wholeAxesTurn)
        addMovingAxes(changed);
    PlaceDiagram();
    rebuildGuides();
    const std::array<double, 4> drawnFor{m_state.Beta, double(PlotGrid1->width()), double(PlotGrid1->height()),
                                         PlotGrid1->frequency()};
    if (drawnFor[1] != m_axesDrawnFor[1] || drawnFor[2] != m_axesDrawnFor[2] || drawnFor[3] != m_axesDrawnFor[3]) {
        PlotGrid1->update();
    } else {
        const bool wholePlot = wholeAxesTurn || m_guides.addChanged(changed, guidesBefore);
        if (betaChanged && !wholePlot)
            addMovingAxes(changed);
        // A moved hyperbola is repainted with the whole plot: the tiles
        // along the old and the new curve make a region dearer to clip the
        // grid, the hyperbolae's images and the plot's children to than
        // the plain repaint (benchmark), its stroke costing the same.
        // So are the whole S' axes turning: four lines across the plot
        // and the projection lines make a region of tiles dearer to clip
        // to than the plot.
        if (wholePlot)
            PlotGrid1->update();
        else if (!changed.isEmpty())
            PlotGrid1->update(changed.region());
    }
    m_axesDrawnFor = drawnFor;
}

void TFrameLorentztransformations::addMovingAxes(aurivel::toolkit::StrokeRegion& region) const
{
    // As PlotGrid1Paint draws them, all 1 px wide.
    const QPointF origin = SelectionPointOx->position();
    region.add(QLineF(SPT1Eq0->position(), origin), 1.0);
    region.add(QLineF(SPX1Eq0->position(), origin), 1.0);
    if (wholeMovingAxes()) {
        region.add(QLineF(origin, 2.0 * origin - SPT1Eq0->position()), 1.0);
        region.add(QLineF(origin, 2.0 * origin - SPX1Eq0->position()), 1.0);
    }
    region.add(QLineF(SPX1Eq1->position(), xPrimeLine1Foot()), 1.0);
    region.add(QLineF(SPX1Eq2->position(), xPrimeLine2Foot()), 1.0);
    region.add(QLineF(SPT1Eq1->position(), tPrimeLine1Foot()), 1.0);
    region.add(QLineF(SPT1Eq2->position(), tPrimeLine2Foot()), 1.0);
}

// ---------------------------------------------------------------------------
// Minkowski diagram

void TFrameLorentztransformations::PlaceDiagram()
{
    PlaceDiagram(m_state, PlotGrid1->width(), PlotGrid1->height());
}

void TFrameLorentztransformations::PlaceDiagram(const LorentzState& st, double W, double H)
{
    const double F = PlotGrid1->frequency();
    const double ox = SelectionPointOx->positionX();
    const double oy = SelectionPointOx->positionY();
    const bool ahead = st.Beta >= 0.0;  // zero included
    const double s = ahead ? 1.0 : -1.0;
    const auto& B = st.Backward.M;
    const auto put = [](QWidget* item, double x, double y) {
        if (auto* point = qobject_cast<SelectionPoint*>(item))
            point->setPosition(float(x), float(y));
        else
            static_cast<PlotLabel*>(item)->setPosition(float(x), float(y));
    };

    put(SP1, ox + st.P.X * F, oy - st.P.Ct * F);
    put(SP3, ox + st.Q.X * F, oy - st.Q.Ct * F);

    put(Label59, ox + W / 2 - 22, oy - H / 2 + 10);
    put(Label15, ox - W / 2 + 20, oy - H / 2 + 10);
    put(Label34, ox + W / 2, oy - 10);
    put(Label35, ox + F - 2, oy - 15);
    put(Label46, ox - 2, oy - F - 15);

    const double unit = F / st.Gamma;
    put(SPX1Eq0, ox + st.Beta * H / 2, oy - H / 2);
    put(SPX1Eq1, SPX1Eq0->positionX() + s * unit, SPX1Eq0->positionY());
    put(SPX1Eq2, SPX1Eq0->positionX() + s * unit * 2, SPX1Eq0->positionY());

    if (ahead) {
        put(SPT1Eq0, ox + W / 2, oy - st.Beta * H / 2);
        put(Label79, SPT1Eq0->positionX(), SPT1Eq0->positionY() - 10.0);
    } else {
        put(SPT1Eq0, ox - W / 2, oy + st.Beta * H / 2);
        put(Label79, SPT1Eq0->positionX() - 20.0, SPT1Eq0->positionY() - 10.0);
    }
    put(SPT1Eq1, SPT1Eq0->positionX(), SPT1Eq0->positionY() - unit);
    put(SPT1Eq2, SPT1Eq0->positionX(), SPT1Eq0->positionY() - unit * 2);

    m_xFoot1[0] = float(ox + double(float(s * B[0][0])) * F);
    m_xFoot1[1] = float(oy - double(float(s * B[1][0])) * F);
    m_xFoot2[0] = float(ox + double(float(2 * s * B[0][0])) * F);
    m_xFoot2[1] = float(oy - double(float(2 * s * B[1][0])) * F);
    m_tFoot1[0] = float(ox + double(float(B[0][1])) * F);
    m_tFoot1[1] = float(oy - double(float(B[1][1])) * F);
    m_tFoot2[0] = float(ox + double(float(2 * B[0][1])) * F);
    m_tFoot2[1] = float(oy - double(float(2 * B[1][1])) * F);

    put(Label19, ox, oy - H / 2 + 50);
    put(Label20, ox + W / 3, oy - 18);

    // Labels of the S' axes and grid lines, offset from their anchors.
    const double axisDx = ahead ? -6.0 : -22.0;
    const double gridDx = ahead ? -6.0 : -30.0;
    put(Label58, SPX1Eq0->positionX() + axisDx, SPX1Eq0->positionY() + 2.0);
    put(Label27, SPX1Eq1->positionX() + gridDx, SPX1Eq1->positionY() + 2.0);
    put(Label30, SPX1Eq2->positionX() + gridDx, SPX1Eq2->positionY() + 2.0);
    const double sideDx = ahead ? -30.0 : 20.0;
    const double sideDy = ahead ? -14.0 : -10.0;
    put(Label24, SPT1Eq0->positionX() + sideDx, SPT1Eq0->positionY() + sideDy);
    put(Label1, SPT1Eq1->positionX() + sideDx, SPT1Eq1->positionY() + sideDy);
    put(Label28, SPT1Eq2->positionX() + sideDx, SPT1Eq2->positionY() + sideDy);
    // The grid lines beside the ct' axis are x' = 1, 2 ahead and x' = -1, -2 behind.
    Label27->setText(aurivel::toolkit::Tr(ahead ? QStringLiteral("x′=1") : QStringLiteral("x′=−1")));
    Label30->setText(aurivel::toolkit::Tr(ahead ? QStringLiteral("x′=2") : QStringLiteral("x′=−2")));
    // Drawn larger, the labels would lie across their lines: each moves
    // off its line, the way it lies from it as designed, until clear.
    const bool large = aurivel::toolkit::ProjectorProfile();
    if (large) {
        const QPointF layer(Label15->origin());
        const QPointF o = SelectionPointOx->position() + layer;
        const QPointF right(1.0, 0.0), up(0.0, -1.0), beside(s, 0.0);
        MoveClearOf(Label15, o, o + QPointF(-1.0, -1.0), right);     // v=-c
        MoveClearOf(Label59, o, o + QPointF(1.0, -1.0), right);      // v=c
        MoveClearOf(Label19, o, o + up, right);                      // ct
        MoveClearOf(Label20, o, o + right, up);                      // x
        MoveClearOf(Label35, o, o + right, up);                      // 1
        MoveClearOf(Label58, o, SPX1Eq0->position() + layer, beside);
        MoveClearOf(Label27, SPX1Eq1->position() + layer, xPrimeLine1Foot() + layer, beside);
        MoveClearOf(Label30, SPX1Eq2->position() + layer, xPrimeLine2Foot() + layer, beside);
        MoveClearOf(Label24, o, SPT1Eq0->position() + layer, up);
        MoveClearOf(Label1, SPT1Eq1->position() + layer, tPrimeLine1Foot() + layer, up);
        MoveClearOf(Label28, SPT1Eq2->position() + layer, tPrimeLine2Foot() + layer, up);
    }
    keepLabelsApart(ahead);

    // Region labels, placed with their own widths.
    put(Label32, ox - Label32->boxSize().width() / 2, oy - H / 2 - 20);
    put(Label33, ox - Label33->boxSize().width() / 2, oy + H / 2 - 20);
    put(Label31, ox - W / 2 - Label31->boxSize().width() / 2 + 20, oy - 16);
    put(Label36, ox + W / 2 - Label36->boxSize().width() / 2 - 50, oy + 10);
    const QList<PlotLabel*> regions{Label32, Label33, Label31, Label36};
    if (large) {
        QList<QRectF> taken;
        for (PlotLabel* label : m_labelLayer->findChildren<PlotLabel*>(Qt::FindDirectChildrenOnly))
            if (!regions.contains(label) && label != Label25 && label != Label90 && label->isVisibleTo(m_labelLayer))
                taken.append(label->textBox());
        // Nor do they cross the axes of S'.
        const QPointF layer(Label32->origin());
        const QPointF o = SelectionPointOx->position() + layer;
        QList<QLineF> axes{QLineF(o, SPX1Eq0->position() + layer), QLineF(o, SPT1Eq0->position() + layer)};
        if (wholeMovingAxes())
            axes << QLineF(o, 2.0 * o - axes[0].p2()) << QLineF(o, 2.0 * o - axes[1].p2());
        KeepNamesApart(regions, taken, axes, m_labelLayer->rect());
    } else {
        for (PlotLabel* label : regions)
            label->setVisible(true);
    }
}

void TFrameLorentztransformations::keepLabelsApart(bool ahead)
{
    // Towards the light line the S' axes and grid lines crowd into the
    // plot's corner and their labels onto those of the light line and of
    // each other. In order of importance, a label whose text would cover
    // one placed before moves to the next of its places; a grid line's
    // label with no free place steps aside. At moderate speeds every label
    // keeps its first, designed place.
    QList<QRectF> taken;
    for (PlotLabel* fixed : {Label59, Label15, Label19, Label20, Label35, Label46})
        taken.append(fixed->textBox());
    const auto free = [&](PlotLabel* label) {
        const QRectF box = label->textBox().adjusted(-1.0, -1.0, 1.0, 1.0);
        return std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(box); });
    };
    const auto place = [&](PlotLabel* label, std::initializer_list<QPointF> places, bool mayStepAside) {
        bool placed = false;
        for (const QPointF& at : places) {
            label->setPosition(at);
            if (free(label)) {
                placed = true;
                break;
            }
        }
        if (!placed && !mayStepAside)
            label->setPosition(*places.begin());
        label->setVisible(placed || !mayStepAside);
        if (label->isVisibleTo(m_labelLayer))
            taken.append(label->textBox());
    };
    const QPointF top = SPX1Eq0->position();   // the ct' axis at the plot's top edge
    const QPointF side = SPT1Eq0->position();  // the x' axis at its side edge
    // ct' beside its axis, else on the side away from the light line; x'
    // above the end of its axis, else below it; S' by that end, else
    // further along the edge.
    if (aurivel::toolkit::ProjectorProfile()) {
        // Drawn larger, on the far side it goes further until clear of its
        // axis, and may go further still or lower.
        const QPointF layer(Label58->origin());
        const auto farSide = [&](QPointF at) {
            Label58->setPosition(at);
            MoveClearOf(Label58, SelectionPointOx->position() + layer, top + layer, QPointF(ahead ? -1.0 : 1.0, 0.0));
            return Label58->position();
        };
        const QPointF first = Label58->position();
        place(Label58,
              {first, farSide(top + QPointF(ahead ? -34.0 : 10.0, 2.0)),
               farSide(top + QPointF(ahead ? -54.0 : 30.0, 2.0)), farSide(top + QPointF(ahead ? -34.0 : 10.0, 30.0))},
              false);
    } else {
        place(Label58, {Label58->position(), top + QPointF(ahead ? -34.0 : 10.0, 2.0)}, false);
    }
    if (aurivel::toolkit::ProjectorProfile()) {
        // Drawn larger, below its axis it goes down until clear of it.
        const QPointF layer(Label24->origin());
        const auto below = [&](QPointF at) {
            Label24->setPosition(at);
            MoveClearOf(Label24, SelectionPointOx->position() + layer, side + layer, QPointF(0.0, 1.0));
            return Label24->position();
        };
        const QPointF first = Label24->position();
        place(Label24,
              {first, below(side + QPointF(ahead ? -30.0 : 20.0, 28.0)),
               below(side + QPointF(ahead ? -24.0 : 4.0, 28.0))},
              false);
    } else {
        place(Label24, {Label24->position(), side + QPointF(ahead ? -30.0 : 20.0, 28.0)}, false);
    }
    // S' lies on S at rest, as designed.
    place(Label79, {Label79->position(), side + QPointF(ahead ? 0.0 : -20.0, 36.0)}, false);
    taken.append(Label34->textBox());
    for (PlotLabel* grid : {Label27, Label30, Label1, Label28})
        place(grid, {grid->position()}, true);
}

void TFrameLorentztransformations::PlotGrid1Paint(QObject*, QPainter* canvas, const QRectF&)
{
    const QPointF origin = SelectionPointOx->position();
    const QRectF visible = QRectF(PlotGrid1->rect()).adjusted(-2.0, -2.0, 2.0, 2.0);
    const bool raster = canvas->paintEngine() && canvas->paintEngine()->type() == QPaintEngine::Raster;

    // Under the guides: the grid (on a raster canvas; the plot draws it on
    // others), the S' axes and the S' grid lines, or the backdrop of all
    // three while they show what it shows.
    std::vector<double> backdropFor;
    if (raster) {
        const QPixmap grid = PlotGrid1->gridImage();
        const QTransform& t = canvas->deviceTransform();
        const QPaintDevice* device = canvas->paintEngine()->paintDevice();
        backdropFor = {double(grid.cacheKey()),
                       t.m11(),
                       t.dx(),
                       t.dy(),
                       double(device && device->devType() == QInternal::Image
                                  ? static_cast<const QImage*>(device)->format()
                                  : QImage::Format_Invalid),
                       double(canvas->renderHints().toInt()),
                       double(PlotGrid1->gridHints().toInt()),
                       aurivel::toolkit::Stroke(1.0),
                       double(wholeMovingAxes())};
        for (const QPointF point :
             {origin, SPT1Eq0->position(), SPX1Eq0->position(), SPX1Eq1->position(), xPrimeLine1Foot(),
              SPX1Eq2->position(), xPrimeLine2Foot(), SPT1Eq1->position(), tPrimeLine1Foot(), SPT1Eq2->position(),
              tPrimeLine2Foot(), visible.topLeft(), visible.bottomRight()})
            backdropFor.insert(backdropFor.end(), {point.x(), point.y()});
        if (!m_backdrop.isNull() && backdropFor == m_backdropFor) {
            canvas->save();
            canvas->setCompositionMode(QPainter::CompositionMode_Source);
            canvas->drawImage(QPointF(0.0, 0.0), m_backdrop);
            canvas->restore();
            m_guides.draw(canvas);
            return;
        }
        // As the plot paints its grid, before it turns antialiasing on.
        canvas->save();
        canvas->setRenderHints(canvas->renderHints(), false);
        canvas->setRenderHints(PlotGrid1->gridHints(), true);
        canvas->drawPixmap(0, 0, grid);
        canvas->restore();
    }

    QPen pen(Crimson);
    pen.setWidthF(aurivel::toolkit::Stroke(1.0));
    pen.setCapStyle(Qt::FlatCap);
    canvas->setOpacity(1.0);

    pen.setStyle(Qt::SolidLine);
    canvas->setPen(pen);
    canvas->drawLine(SPT1Eq0->position(), origin);
    canvas->drawLine(SPX1Eq0->position(), origin);
    // With the projection lines the axes are drawn whole: an event behind
    // the origin projects onto their other halves.
    if (wholeMovingAxes()) {
        canvas->drawLine(origin, 2.0 * origin - SPT1Eq0->position());
        canvas->drawLine(origin, 2.0 * origin - SPX1Eq0->position());
    }

    pen.setDashPattern({1.0, 1.0});
    canvas->setPen(pen);
    DrawVisiblePart(canvas, SPX1Eq1->position(), xPrimeLine1Foot(), visible);
    DrawVisiblePart(canvas, SPX1Eq2->position(), xPrimeLine2Foot(), visible);
    DrawVisiblePart(canvas, SPT1Eq1->position(), tPrimeLine1Foot(), visible);
    DrawVisiblePart(canvas, SPT1Eq2->position(), tPrimeLine2Foot(), visible);

    // The device's pixels of the plot, now the backdrop, are kept when the
    // same is painted a second time over the whole plot.
    QRect plot;
    QImage* device = raster ? aurivel::lorentz::WholePlotOnDevice(canvas, QSizeF(PlotGrid1->size()), plot) : nullptr;
    if (device && backdropFor == m_backdropOnce) {
        m_backdrop = device->copy(plot);
        m_backdrop.setDevicePixelRatio(canvas->deviceTransform().m11());
        m_backdropFor = backdropFor;
    } else if (device) {
        m_backdropOnce = backdropFor;
    }

    m_guides.draw(canvas);
}

// ---------------------------------------------------------------------------
// Teaching tools: hyperbolae, projection lines, typed values, keyboard,
// history, images and values to take away

void TFrameLorentztransformations::buildTools()
{
    const auto toolButton = [this](const char* name, const QString& text, int x, int w, const QString& hint) {
        auto* button = aurivel::toolkit::MakeToolButton(ToolBar4, name, QRect(x, 0, w, 48));
        button->setText(text);
        button->setToolTip(hint);
        button->setAccessibleName(text);
        return button;
    };
    HyperbolaeToggle = toolButton("hyperbolaeToggle", QStringLiteral("Hyperbolae"), 196, 90,
                                  QStringLiteral("Show/hide the invariant hyperbolae through P and Q (Ctrl+H)"));
    HyperbolaeToggle->setCheckable(true);
    HyperbolaeToggle->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    connect(HyperbolaeToggle, &QToolButton::toggled, this, &TFrameLorentztransformations::HyperbolaeToggled);
    ProjectionLinesToggle = toolButton("projectionLinesToggle", QStringLiteral("S′ Projection Lines"), 288, 130,
                                       QStringLiteral("Show/hide the lines from P and Q to the S′ axes (Ctrl+L)"));
    ProjectionLinesToggle->setCheckable(true);
    ProjectionLinesToggle->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    connect(ProjectionLinesToggle, &QToolButton::toggled, this, &TFrameLorentztransformations::ProjectionLinesToggled);

    // Undo, redo and reset of the velocity and the two events.
    makeHistory({PlotGrid1, TrackBar3});
    // Wide enough for their German and Dutch names ("Rückgängig").
    const QList<QToolButton*> historyButtons = makeHistoryButtons(ToolBar4, 426, 90);
    // Reset brings back the screen as it opened: the guides off and the
    // matrices shown too.
    connect(m_history->resetAction(), &QAction::triggered, this, [this] {
        HyperbolaeToggle->setChecked(false);
        ProjectionLinesToggle->setChecked(false);
        GroupBox3->setVisible(true);
    });

    // Typed values: the velocity and the S coordinates of both events; the
    // reason a typed value is not taken shows beside its field.
    const auto typed = [](QLineEdit* field, std::function<QString()> editText,
                          std::function<QString(const QString&)> take) {
        new aurivel::toolkit::TypedEntry(field, std::move(editText), std::move(take));
    };
    typed(Edit4, [this] { return Fixed(m_state.Beta, 3, 2); }, [this](const QString& t) { return takeVelocity(t); });
    typed(Edit6, {}, [this](const QString& t) { return takeCoordinate(0, true, t); });
    typed(Edit5, {}, [this](const QString& t) { return takeCoordinate(0, false, t); });
    typed(Edit36, {}, [this](const QString& t) { return takeCoordinate(1, true, t); });
    typed(Edit35, {}, [this](const QString& t) { return takeCoordinate(1, false, t); });
    Edit4->setAccessibleName(QStringLiteral("Velocity β"));
    Edit6->setAccessibleName(QStringLiteral("P, ct in S"));
    Edit5->setAccessibleName(QStringLiteral("P, x in S"));
    Edit36->setAccessibleName(QStringLiteral("Q, ct in S"));
    Edit35->setAccessibleName(QStringLiteral("Q, x in S"));

    // The arrow keys move the focused event by 0.01, with Shift by 0.1.
    SP1->setKeyStep(PlotGrid1->frequency() / 100.0);
    SP1->setAccessibleName(QStringLiteral("Event P"));
    SP3->setKeyStep(PlotGrid1->frequency() / 100.0);
    SP3->setAccessibleName(QStringLiteral("Event Q"));

    QWidget* const order[] = {TrackBar3,
                              SP1,
                              SP3,
                              SpeedButton5,
                              HyperbolaeToggle,
                              ProjectionLinesToggle,
                              historyButtons[0],
                              historyButtons[1],
                              historyButtons[2],
                              Edit4,
                              Edit6,
                              Edit5,
                              Edit36,
                              Edit35};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    makeExport([this] { return diagramPicture(); }, QStringLiteral("Minkowski diagram"));
    m_export->attachTo(PlotGrid1);

    // The explanation inside the program, over the diagram.
    m_explanation = new aurivel::toolkit::ExplanationPanel(this);
    m_explanation->setTitle(aurivel::toolkit::Tr(QStringLiteral("Lorentz transformations in the Minkowski spacetime")));
    m_explanation->setExplanation(QStringLiteral("lorentz"));
    m_explanation->setDocumentPath(DocumentPath);
    placeExplanation();
}

void TFrameLorentztransformations::placeExplanation()
{
    if (!m_explanation)
        return;
    const int left = Panel4->width() + 20;
    m_explanation->setGeometry(left, 8, std::max(200, width() - left - 20), std::max(0, ToolBar4->y() - 16));
}

void TFrameLorentztransformations::HyperbolaeToggled(bool)
{
    rebuildGuides();
    PlotGrid1->update();
}

bool TFrameLorentztransformations::wholeMovingAxes() const
{
    return ProjectionLinesToggle && ProjectionLinesToggle->isChecked();
}

void TFrameLorentztransformations::ProjectionLinesToggled(bool)
{
    rebuildGuides();
    PlotGrid1->update();
}

// Typed values are taken as typed, in the slider's and the drag's steps of
// 0.01: snapping onto an axis or a light line belongs to the pointer.
QString TFrameLorentztransformations::takeVelocity(const QString& text)
{
    aurivel::toolkit::TypedRule rule;
    rule.name = QStringLiteral("β");
    rule.low = TrackBar3->minimum();
    rule.high = TrackBar3->maximum();
    rule.lowText = Fixed(rule.low, 3, 2);
    rule.highText = Fixed(rule.high, 3, 2);
    rule.step = TrackBar3->frequency();
    rule.stepText = Fixed(rule.step, 3, 2);
    QString reason;
    const std::optional<double> value = aurivel::toolkit::ReadTypedValue(text, rule, reason);
    if (!value)
        return reason;
    TrackBar3->setValue(aurivel::RoundToDecimals(*value, 2));
    return QString();
}

TFrameLorentztransformations::Reach TFrameLorentztransformations::reach() const
{
    // The part of the diagram a drag reaches, the plot, in whole steps of 0.01.
    const double f = PlotGrid1->frequency();
    const double ox = SelectionPointOx->positionX();
    const double oy = SelectionPointOx->positionY();
    const auto inward = [](double edge, bool low) {
        const double steps = edge * 100.0;
        return (low ? std::ceil(steps - 1e-9) : std::floor(steps + 1e-9)) / 100.0;
    };
    return Reach{inward(-ox / f, true), inward((PlotGrid1->width() - ox) / f, false),
                 inward(-(PlotGrid1->height() - oy) / f, true), inward(oy / f, false)};
}

QString TFrameLorentztransformations::takeCoordinate(int event, bool time, const QString& text)
{
    const Reach r = reach();
    aurivel::toolkit::TypedRule rule;
    rule.name = time ? QStringLiteral("ct") : QStringLiteral("x");
    rule.low = time ? r.ctLow : r.xLow;
    rule.high = time ? r.ctHigh : r.xHigh;
    rule.lowText = Fixed(rule.low, 5, 2);
    rule.highText = Fixed(rule.high, 5, 2);
    rule.step = 0.01;
    rule.stepText = QStringLiteral("0.01");
    QString reason;
    const std::optional<double> value = aurivel::toolkit::ReadTypedValue(text, rule, reason);
    if (!value)
        return reason;
    const double typed = aurivel::RoundToDecimals(*value, 2);
    SpacetimeEvent& e = event == 0 ? m_state.P : m_state.Q;
    const SpacetimeEvent placed{time ? typed : e.Ct, time ? e.X : typed};
    if (event == 0)
        placeEvent(m_state.P, Edit5, Edit6, placed);
    else
        placeEvent(m_state.Q, Edit35, Edit36, placed);
    return QString();
}

void TFrameLorentztransformations::keepEventsInReach()
{
    // An event the plot no longer shows (the window shrank) is brought to
    // the plot's edge, as a drag past the edge brings it, so that its handle
    // can be grabbed; a plot too small to hold a unit leaves the events be.
    if (PlotGrid1->width() < PlotGrid1->frequency() || PlotGrid1->height() < PlotGrid1->frequency())
        return;
    const Reach r = reach();
    bool moved = false;
    for (SpacetimeEvent* e : {&m_state.P, &m_state.Q}) {
        const SpacetimeEvent kept{std::clamp(e->Ct, r.ctLow, r.ctHigh), std::clamp(e->X, r.xLow, r.xHigh)};
        if (kept.Ct != e->Ct || kept.X != e->X) {
            *e = kept;
            moved = true;
        }
    }
    if (!moved)
        return;
    aurivel::toolkit::WriteReadout(Edit5, Fixed(m_state.P.X, 5, 2));
    aurivel::toolkit::WriteReadout(Edit6, Fixed(m_state.P.Ct, 5, 2));
    aurivel::toolkit::WriteReadout(Edit35, Fixed(m_state.Q.X, 5, 2));
    aurivel::toolkit::WriteReadout(Edit36, Fixed(m_state.Q.Ct, 5, 2));
}

QList<double> TFrameLorentztransformations::settings() const
{
    return {TrackBar3->value(), m_state.P.Ct, m_state.P.X, m_state.Q.Ct, m_state.Q.X};
}

void TFrameLorentztransformations::writeSettings(const QList<double>& s)
{
    m_state.P = SpacetimeEvent{.Ct = s.at(1), .X = s.at(2)};
    m_state.Q = SpacetimeEvent{.Ct = s.at(3), .X = s.at(4)};
    aurivel::toolkit::WriteReadout(Edit5, Fixed(m_state.P.X, 5, 2));
    aurivel::toolkit::WriteReadout(Edit6, Fixed(m_state.P.Ct, 5, 2));
    aurivel::toolkit::WriteReadout(Edit35, Fixed(m_state.Q.X, 5, 2));
    aurivel::toolkit::WriteReadout(Edit36, Fixed(m_state.Q.Ct, 5, 2));
    TrackBar3->setValue(s.at(0));
    TrackBar3Tracking(TrackBar3);  // also when the slider already held the value
}

// The hyperbolae and projection lines are sampled here, once per change,
// and only drawn by the paint handler.
void TFrameLorentztransformations::rebuildGuides()
{
    if (!HyperbolaeToggle || !ProjectionLinesToggle) {
        m_guides = aurivel::lorentz::LorentzGuides();
        return;
    }
    m_guides.rebuild(m_state, HyperbolaeToggle->isChecked(), ProjectionLinesToggle->isChecked(),
                     QPointF(SelectionPointOx->positionX(), SelectionPointOx->positionY()), PlotGrid1->frequency(),
                     QSizeF(PlotGrid1->width(), PlotGrid1->height()));
}

QRect TFrameLorentztransformations::diagramPictureArea() const
{
    const QPoint plotOrigin = Panel1->pos() + PlotGrid1->pos();
    QRect area = PlotGrid1->rect();
    for (PlotLabel* label : m_labelLayer->findChildren<PlotLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->isHidden() && !label->text().isEmpty())
            area |= label->geometry().translated(-plotOrigin);
    return area;
}

aurivel::toolkit::ViewPicture TFrameLorentztransformations::diagramPicture() const
{
    // The labels live in the layer over the frame, some of them beside or
    // above the plot ("S", "S′", the regions): the picture takes in the
    // plot and every shown label whole.
    const QPoint plotOrigin = Panel1->pos() + PlotGrid1->pos();
    const QRect area = diagramPictureArea();
    aurivel::toolkit::ViewPicture picture;
    picture.size = area.size();
    picture.paint = [this, area, plotOrigin](QPaintDevice* device) {
        QPainter painter(device);
        painter.translate(-area.topLeft());
        PlotGrid1->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        for (PlotLabel* label : m_labelLayer->findChildren<PlotLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->isHidden() || label->text().isEmpty())
                continue;
            label->render(&painter, label->geometry().translated(-plotOrigin).topLeft(), QRegion(),
                          QWidget::DrawChildren);
        }
    };
    return picture;
}

QList<aurivel::toolkit::Readout> TFrameLorentztransformations::readouts() const
{
    const LorentzState& s = m_state;
    QList<aurivel::toolkit::Readout> rows = {
        {QStringLiteral("Velocity β = v/c"), Fixed(s.Beta, 5, 2)},
        {QStringLiteral("Lorentz factor γ"), Fixed(s.Gamma, 5, 2)},
        {QStringLiteral("P ct (S)"), Fixed(s.P.Ct, 5, 2)},
        {QStringLiteral("P x (S)"), Fixed(s.P.X, 5, 2)},
        {QStringLiteral("Q ct (S)"), Fixed(s.Q.Ct, 5, 2)},
        {QStringLiteral("Q x (S)"), Fixed(s.Q.X, 5, 2)},
        {QStringLiteral("P ct′ (S′)"), Edit2->text()},
        {QStringLiteral("P x′ (S′)"), Edit1->text()},
        {QStringLiteral("Q ct′ (S′)"), Edit40->text()},
        {QStringLiteral("Q x′ (S′)"), Edit39->text()},
    };
    const struct {
        const char* pair;
        QLineEdit* rest;
        QLineEdit* moving;
        QLabel* kind;
    } intervals[] = {{"P - O", Edit30, Edit31, Label113}, {"Q - O", Edit47, Edit48, Label114},
                     {"P - Q", Edit43, Edit44, Label17}};
    for (const auto& i : intervals) {
        const QString pair = QLatin1String(i.pair);
        rows.append({QStringLiteral("Δs² %1 (S)").arg(pair), i.rest->text()});
        rows.append({QStringLiteral("Δs′² %1 (S′)").arg(pair), i.moving->text()});
        rows.append({QStringLiteral("Kind of %1").arg(pair), i.kind->text()});
    }
    const struct {
        const char* name;
        StringGrid* grid;
    } matrices[] = {{"Λ (S → S′)", ForwardMatrix}, {"Λ⁻¹ (S′ → S)", BackwardMatrix}};
    const char* const rowNames[2] = {"row 1", "row 2"};
    for (const auto& m : matrices)
        for (int r = 0; r < 2; ++r)
            rows.append({QString::fromUtf8(m.name) + QLatin1Char(' ') + QLatin1String(rowNames[r]),
                         m.grid->displayedText(0, r) + QLatin1Char('\t') + m.grid->displayedText(1, r)});
    return rows;
}
