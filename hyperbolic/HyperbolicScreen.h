// The hyperbolic rotation screen: a Lorentz boost shown as a rotation of
// spacetime through the rapidity phi. The left column holds the rapidity
// slider and its readouts, the boost and rotation matrices side by side, a
// second boost phi2 with the composition of the two, and the event E in S,
// S' and S''. On the right the rotation of the plane through theta = phi and
// the Minkowski diagram with the invariant hyperbolae, the axes of S' and
// S'', the hyperbolic sector of area phi/2 and the draggable event E.
//
// Teaching tools beside the design: undo, redo and reset in a bottom
// toolbar, typed values for phi, phi2 and E's coordinates in S, the boost
// diagram's image and the screen's values to take away.
#pragma once

#include "hyperbolic/Rapidity.h"
#include "lessons/LessonFile.h"
#include "toolkit/ScreenLook.h"
#include "toolkit/SimulationFrame.h"
#include "toolkit/StaticLabels.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QPainter;

namespace aurivel::toolkit {
class PlotGrid;
}  // namespace aurivel::toolkit

namespace aurivel::hyperbolic {

class HyperbolicScreen : public aurivel::toolkit::SimulationFrame {
    Q_OBJECT
    Q_PROPERTY(QPointF eventE READ eventE)
    Q_PROPERTY(bool moveWithBoost READ moveWithBoost)
    Q_PROPERTY(double rapidity READ rapidity)
    Q_PROPERTY(double secondRapidity READ secondRapidity)

public:
    explicit HyperbolicScreen(QObject* owner);

    // E in S as (x, ct), diagram units, and whether it moves with the boost.
    QPointF eventE() const { return QPointF(m_event.X, m_event.Ct); }
    bool moveWithBoost() const { return m_moveWithBoost; }
    double rapidity() const { return m_rapidity; }
    double secondRapidity() const { return m_secondRapidity; }
    // Plot pixels of a diagram point (x, ct) and back.
    QPointF toPlot(double x, double ct) const;
    aurivel::lorentz::SpacetimeEvent fromPlot(QPointF pixel) const;

    // Half the width of the Minkowski diagram, in diagram units.
    static constexpr double DiagramReach = 4.0;

    // A text the boost diagram draws beside its lines, where it was drawn
    // last (the box its advance and height take, in plot pixels).
    struct DiagramLabel {
        QString text;
        QRectF box;
        QColor colour;
        QFont font;
        QPointF baseline;
    };
    // The labels of the axes, frames, hyperbolae and sector as the boost
    // diagram draws them now: those that would pile up on others stepped
    // aside and are not among them. E's letter is drawn with E.
    QList<DiagramLabel> boostLabels() const;

    // Lessons (HyperbolicLessonState.cpp): phi, phi2, E, carried.
    static std::vector<aurivel::lessons::StateKey> LessonKeys();
    QJsonObject lessonState() const override;
    QString lessonStateProblem(const QJsonObject& state) const override;
    void applyLessonState(const QJsonObject& state) override;

    // The boost diagram as a picture to take away, and the screen's readouts.
    aurivel::toolkit::ViewPicture diagramPicture() const;
    QList<aurivel::toolkit::Readout> readouts() const override;

public slots:
    void FrameResized() override;
    void rapiditySliderTracking(QObject* sender);
    void secondRapiditySliderTracking(QObject* sender);
    void moveWithBoostToggled(bool on);
    void eventETrack(QObject* sender, float& X, float& Y);
    void eventEKeyStep(QObject* sender, int right, int up, bool coarse);
    void updateHyperbolicFrame();
    void boostDiagramPaint(QObject* sender, QPainter* canvas, const QRectF& rect);
    void matrixDrawColumnCell(QObject* sender, QPainter* canvas, int column, const QRectF& bounds, int row,
                              const QString& value, int state);
    void documentButtonClick(QObject* sender);
    void typedValueReason(const QString& reason);

private:
    void buildDesign();
    void buildLeftColumn();
    void buildDiagrams();
    void buildTools();
    QString takeRapidity(aurivel::toolkit::TrackBar* slider, const QString& symbol, const QString& text);
    QString takeCoordinate(bool time, const QString& text);
    QList<double> settings() const override;
    void writeSettings(const QList<double>& settings) override;
    void drawInvariantHyperbolae(QPainter& canvas) const;
    void drawBoostDiagram(QPainter& canvas);
    void placeEvent(const aurivel::lorentz::SpacetimeEvent& snapped);
    void renderInvariantHyperbolae();
    void paintRotationDiagram(QPainter& canvas);
    double unitPixels() const;
    aurivel::hyperbolic::DiagramBounds diagramBounds() const;
    // What E adds to the boost diagram: its hyperbola and its letter.
    QRegion eventMarks() const;

    // The left column, the bottom toolbar and the message under a typed
    // value.
    QWidget* m_leftColumn = nullptr;
    QWidget* m_toolBar = nullptr;
    QLabel* m_typedValueMessage = nullptr;

    // The boost by phi: its slider and value, what follows from phi, and the
    // boost and the rotation it mirrors, each as a matrix in symbols and in
    // numbers.
    double m_rapidity = 0.5;
    aurivel::toolkit::SliderField m_rapidityField;
    QLineEdit* m_betaValue = nullptr;
    QLineEdit* m_gammaValue = nullptr;
    QLineEdit* m_betaGammaValue = nullptr;
    QLineEdit* m_axisAngleValue = nullptr;
    aurivel::toolkit::MatrixPair m_boostMatrix;
    aurivel::toolkit::MatrixPair m_rotationMatrix;

    // The second boost by phi2 and the two composed.
    double m_secondRapidity = 0.0;
    aurivel::toolkit::SliderField m_secondRapidityField;
    QLineEdit* m_secondBetaValue = nullptr;
    QLineEdit* m_rapiditySumValue = nullptr;
    QLineEdit* m_composedBetaValue = nullptr;
    QLineEdit* m_velocityAdditionValue = nullptr;
    QLineEdit* m_galileanSumValue = nullptr;

    // The rapidities and the diagram size the diagrams were last drawn in
    // full for: a step that leaves them (a move of E) repaints only E's
    // marks on the boost diagram and leaves the rotation alone.
    std::array<double, 4> m_drawnFor{};
    // The grid with the invariant hyperbolae and light lines, drawn once per
    // plot size; the rotation's plane likewise.
    QPixmap m_hyperbolae;
    QPixmap m_plane;
    aurivel::toolkit::StaticLabels m_labels;
    // The advance of each label text in its font, by text.
    mutable QHash<QString, double> m_labelAdvances;
    // The two diagrams under their captions, and E's handle.
    QLabel* m_rotationCaption = nullptr;
    QWidget* m_rotationDiagram = nullptr;
    QLabel* m_boostCaption = nullptr;
    aurivel::toolkit::PlotGrid* m_boostDiagram = nullptr;
    aurivel::toolkit::SelectionPoint* m_eventHandle = nullptr;

    // E in S. In the active view E is always Boost(phi - m_startRapidity,
    // m_eventStart), computed afresh, so a sweep of phi and back returns it.
    aurivel::lorentz::SpacetimeEvent m_event{2.0, 1.0};
    aurivel::lorentz::SpacetimeEvent m_eventStart{2.0, 1.0};
    double m_startRapidity = 0.5;
    bool m_moveWithBoost = false;
    std::vector<aurivel::lorentz::SpacetimeEvent> m_eventOrbit;
    // Whether E moves with the boost; E in S, S' and S'', its interval, its
    // kind and its hyperbolic angle.
    QCheckBox* m_moveWithBoostToggle = nullptr;
    aurivel::toolkit::EventFields m_eventInS;
    aurivel::toolkit::EventFields m_eventInSPrime;
    aurivel::toolkit::EventFields m_eventInSDoublePrime;
    QLineEdit* m_eventIntervalValue = nullptr;
    QLabel* m_eventKindLabel = nullptr;
    QLineEdit* m_eventAngleValue = nullptr;
};

}  // namespace aurivel::hyperbolic

// The shell names the screen by its class alone.
using aurivel::hyperbolic::HyperbolicScreen;
