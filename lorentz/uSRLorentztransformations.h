// The Lorentz transformation screen: the velocity slider, the coordinates of
// the events P and Q in the rest frame S and the moving frame S', the
// squared spacetime intervals and their kinds, the Lorentz matrices, and the
// Minkowski diagram with the axes and grid of S' and the draggable events.
//
// Teaching tools beside the design, all off or idle at start: the invariant
// hyperbolae through P and Q and the S' projection lines of both events
// (toggles in the bottom toolbar), typed values in the velocity field and
// the S coordinates of P and Q, arrow keys on the focused event, undo, redo
// and reset of the velocity and the events, and the diagram's image and the
// screen's values to take away.
#pragma once

#include "lessons/LessonFile.h"
#include "lorentz/LorentzGuides.h"
#include "lorentz/LorentzKinematics.h"
#include "toolkit/SimulationFrame.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRect>

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QToolButton;

namespace aurivel::toolkit {
class PlotGrid;
class PlotLabel;
class PlotLine;
class SelectionPoint;
class StrokeRegion;
class StringGrid;
class TrackBar;
}  // namespace aurivel::toolkit

class TFrameLorentztransformations : public aurivel::toolkit::SimulationFrame {
    Q_OBJECT
    // Ends of the dotted lines on the S' axes, in plot pixels.
    Q_PROPERTY(QPointF XPrimeLine1Foot READ xPrimeLine1Foot)
    Q_PROPERTY(QPointF XPrimeLine2Foot READ xPrimeLine2Foot)
    Q_PROPERTY(QPointF TPrimeLine1Foot READ tPrimeLine1Foot)
    Q_PROPERTY(QPointF TPrimeLine2Foot READ tPrimeLine2Foot)
    Q_PROPERTY(double beta READ beta)

public:
    explicit TFrameLorentztransformations(QObject* owner);

    const aurivel::lorentz::LorentzState& state() const { return m_state; }
    double beta() const { return m_state.Beta; }
    QPointF xPrimeLine1Foot() const { return QPointF(m_xFoot1[0], m_xFoot1[1]); }
    QPointF xPrimeLine2Foot() const { return QPointF(m_xFoot2[0], m_xFoot2[1]); }
    QPointF tPrimeLine1Foot() const { return QPointF(m_tFoot1[0], m_tFoot1[1]); }
    QPointF tPrimeLine2Foot() const { return QPointF(m_tFoot2[0], m_tFoot2[1]); }

    // The invariant hyperbola through P (event 0) or Q (event 1) as drawn,
    // in plot pixels: one polyline per branch, or the two light lines when
    // the interval shows as 0.00. Empty while the hyperbolae are hidden.
    QList<QPolygonF> hyperbola(int event) const { return m_guides.hyperbola(event); }
    // The S' projection lines of an event as drawn: [0] parallel to the x'
    // axis, ending on the ct' axis; [1] parallel to the ct' axis, ending on
    // the x' axis. Each runs from the event to its foot.
    QLineF projectionLine(int event, int line) const { return m_guides.projectionLine(event, line); }

    // The diagram as a picture to take away, and the screen's readouts.
    aurivel::toolkit::ViewPicture diagramPicture() const;
    // What the picture takes in, in plot pixels: the plot and every shown
    // label whole, some of which lie beside or above it.
    QRect diagramPictureArea() const;
    QList<aurivel::toolkit::Readout> readouts() const override;

    // Lessons (LorentzLessonState.cpp): beta, P, Q, hyperbolae, projection_lines.
    static std::vector<aurivel::lessons::StateKey> LessonKeys();
    QJsonObject lessonState() const override;
    QString lessonStateProblem(const QJsonObject& state) const override;
    void applyLessonState(const QJsonObject& state) override;

public slots:
    void InitialiseLorentzFrame();
    void FrameResized() override;
    void TrackBar3Tracking(QObject* sender);
    void SP1Track(QObject* sender, float& X, float& Y);
    void SP3Track(QObject* sender, float& X, float& Y);
    void UpdateLorentzFrame();
    void PlaceDiagram();  // the current state on the plot's current size
    void PlaceDiagram(const aurivel::lorentz::LorentzState& state, double W, double H);
    void PlotGrid1Paint(QObject* sender, QPainter* canvas, const QRectF& rect);
    void ForwardLorentzDrawColumnCell(QObject* sender, QPainter* canvas, int column, const QRectF& bounds,
                                      int row, const QString& value, int state);
    void SpeedButton5Click(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void HyperbolaeToggled(bool shown);
    // F1: the explanation inside the program (the document button opens
    // the web document).
    void ShowExplanation() override;
    void ProjectionLinesToggled(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void describeControls();
    void buildDesign();
    void buildDiagram();
    void alignToolBars();
    void placeLabelLayer();
    void keepLabelsApart(bool ahead);
    // True while the S' axes are drawn through the origin in both directions.
    bool wholeMovingAxes() const;
    void trackEvent(aurivel::lorentz::SpacetimeEvent& event, QLineEdit* xField, QLineEdit* ctField, float& X,
                    float& Y);
    void buildTools();
    void placeExplanation();
    void placeEvent(aurivel::lorentz::SpacetimeEvent& event, QLineEdit* xField, QLineEdit* ctField,
                    const aurivel::lorentz::SpacetimeEvent& snapped);
    QString takeVelocity(const QString& text);
    QString takeCoordinate(int event, bool time, const QString& text);
    // What the plot shows of the diagram, in whole steps of 0.01.
    struct Reach {
        double xLow, xHigh, ctLow, ctHigh;
    };
    Reach reach() const;
    void keepEventsInReach();
    void rebuildGuides();
    void addMovingAxes(aurivel::toolkit::StrokeRegion& region) const;
    QList<double> settings() const override;
    void writeSettings(const QList<double>& settings) override;
    void writeInterval(double dx, double dct, double dxPrime, double dctPrime, QLineEdit* restField,
                       QLineEdit* movingField, QLabel* kindField);

    aurivel::lorentz::LorentzState m_state = aurivel::lorentz::InitialLorentzState();
    float m_xFoot1[2] = {0.0f, 0.0f};
    float m_xFoot2[2] = {0.0f, 0.0f};
    float m_tFoot1[2] = {0.0f, 0.0f};
    float m_tFoot2[2] = {0.0f, 0.0f};
    aurivel::lorentz::LorentzGuides m_guides;
    // What the plot was last drawn for: the velocity, the plot's size and
    // its grid. A step that keeps the size and grid repaints only the lines
    // that moved.
    std::array<double, 4> m_axesDrawnFor{};
    // The plot's grid with the S' axes and grid lines over it as the device
    // last showed them, painted in their place while what they show stays
    // (a drag of P or Q), and what it shows; made when the same is painted
    // a second time (a step of the velocity changes it every time).
    QImage m_backdrop;
    std::vector<double> m_backdropFor;
    std::vector<double> m_backdropOnce;

    // Teaching tools.
    QToolButton* HyperbolaeToggle = nullptr;
    QToolButton* ProjectionLinesToggle = nullptr;

    // Frame level.
    QWidget* ToolBar4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    aurivel::toolkit::SpeedButton* SpeedButton1 = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Panel1 = nullptr;

    // Left column.
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    aurivel::toolkit::TrackBar* TrackBar3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit21 = nullptr;
    QLineEdit* Edit34 = nullptr;
    QLabel* Label48 = nullptr;
    QLabel* Label60 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit35 = nullptr;
    QLineEdit* Edit36 = nullptr;
    QLineEdit* Edit39 = nullptr;
    QLineEdit* Edit40 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* Edit30 = nullptr;
    QLineEdit* Edit31 = nullptr;
    QLineEdit* Edit43 = nullptr;
    QLineEdit* Edit44 = nullptr;
    QLineEdit* Edit47 = nullptr;
    QLineEdit* Edit48 = nullptr;
    QLabel* Label113 = nullptr;
    QLabel* Label114 = nullptr;
    QLabel* Label17 = nullptr;
    aurivel::toolkit::StringGrid* ForwardLorentz = nullptr;
    aurivel::toolkit::StringGrid* BackwardLorentz = nullptr;
    aurivel::toolkit::StringGrid* ForwardMatrix = nullptr;
    aurivel::toolkit::StringGrid* BackwardMatrix = nullptr;

    // Diagram.
    aurivel::toolkit::PlotGrid* PlotGrid1 = nullptr;
    QWidget* m_labelLayer = nullptr;  // the diagram's labels, over the whole frame
    aurivel::toolkit::PlotLine* Line3 = nullptr;
    aurivel::toolkit::PlotLine* Line4 = nullptr;
    aurivel::toolkit::SelectionPoint* SelectionPointOx = nullptr;
    aurivel::toolkit::SelectionPoint* SP1 = nullptr;
    aurivel::toolkit::SelectionPoint* SP3 = nullptr;
    aurivel::toolkit::SelectionPoint* SPX1Eq0 = nullptr;
    aurivel::toolkit::SelectionPoint* SPX1Eq1 = nullptr;
    aurivel::toolkit::SelectionPoint* SPX1Eq2 = nullptr;
    aurivel::toolkit::SelectionPoint* SPT1Eq0 = nullptr;
    aurivel::toolkit::SelectionPoint* SPT1Eq1 = nullptr;
    aurivel::toolkit::SelectionPoint* SPT1Eq2 = nullptr;
    aurivel::toolkit::PlotLabel* Label1 = nullptr;
    aurivel::toolkit::PlotLabel* Label2 = nullptr;
    aurivel::toolkit::PlotLabel* Label15 = nullptr;
    aurivel::toolkit::PlotLabel* Label19 = nullptr;
    aurivel::toolkit::PlotLabel* Label20 = nullptr;
    aurivel::toolkit::PlotLabel* Label24 = nullptr;
    aurivel::toolkit::PlotLabel* Label25 = nullptr;
    aurivel::toolkit::PlotLabel* Label27 = nullptr;
    aurivel::toolkit::PlotLabel* Label28 = nullptr;
    aurivel::toolkit::PlotLabel* Label30 = nullptr;
    aurivel::toolkit::PlotLabel* Label31 = nullptr;
    aurivel::toolkit::PlotLabel* Label32 = nullptr;
    aurivel::toolkit::PlotLabel* Label33 = nullptr;
    aurivel::toolkit::PlotLabel* Label34 = nullptr;
    aurivel::toolkit::PlotLabel* Label35 = nullptr;
    aurivel::toolkit::PlotLabel* Label36 = nullptr;
    aurivel::toolkit::PlotLabel* Label46 = nullptr;
    aurivel::toolkit::PlotLabel* Label58 = nullptr;
    aurivel::toolkit::PlotLabel* Label59 = nullptr;
    aurivel::toolkit::PlotLabel* Label79 = nullptr;
    aurivel::toolkit::PlotLabel* Label90 = nullptr;
};
