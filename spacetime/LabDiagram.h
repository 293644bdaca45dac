// The spacetime lab's Minkowski diagram: a solved scene drawn in a viewing
// frame. The viewing frame's axes are orthogonal, S's axes drawn tilted
// when the frame is another one, light lines at 45 degrees; bodies as
// coloured worldlines, rods as shaded strips between their ends, light
// signals as thin lines, receptions as small marks, the scene's events as
// handles that can be dragged or moved with the arrow keys, and the now line
// with every body's place and clock reading on it. The wheel and + / - zoom,
// a drag on empty space pans; 0 fits the span again. Space plays or pauses,
// Home and End move the now to the ends of the span.
#pragma once

#include "spacetime/Scene.h"

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <vector>

namespace aurivel::toolkit {
class SelectionPoint;
}

namespace aurivel::spacetime {

class LabDiagram : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double pixelsPerUnit READ pixelsPerUnit)
    Q_PROPERTY(double now READ now)

public:
    // What the Show box switches on.
    struct Toggles {
        bool LightCones = false;
        bool Simultaneity = false;
        bool Ticks = false;
        bool Lattice = false;
        bool Sees = false;
        // The lattice's clocks rest in the viewing frame, else in S.
        bool LatticeInView = false;
        bool operator==(const Toggles&) const = default;
    };

    explicit LabDiagram(QWidget* parent = nullptr);

    // The scene in S (held by the caller, alive while shown); `eventsOnly`
    // when nothing but its events moved.
    void setScene(const Scene* scene, bool eventsOnly = false);
    // The viewing frame, the now time in it and the frame's name for labels.
    void setView(const Frame& frame, double now, const QString& frameName);
    void setToggles(const Toggles& toggles);
    // The selected body (-1: none), the selected events, and the observer's
    // proper time for "what it sees".
    void setSelection(int body, const QList<int>& events);

    const Scene* scene() const { return m_scene; }
    const Toggles& toggles() const { return m_toggles; }
    double pixelsPerUnit() const { return m_scale; }
    double now() const { return m_now; }
    const Frame& frame() const { return m_frame; }
    // The frame the lattice of clocks rests in.
    Frame latticeFrame() const { return m_toggles.LatticeInView ? m_frame : Frame{}; }

    // Pixels of an event given in the viewing frame, and back.
    QPointF toPixel(const SpacetimeEvent& inView) const;
    SpacetimeEvent fromPixel(QPointF pixel) const;

    // The handle of the scene's event `index`.
    toolkit::SelectionPoint* eventHandle(int index) const;
    int eventCount() const { return int(m_handles.size()); }

    // Zoom about the centre, and fitting the span into the view again.
    void zoomBy(double factor);
    void fitSpan();

signals:
    // A handle is being dragged to `inView` (viewing-frame coordinates).
    void eventDragged(int index, aurivel::spacetime::SpacetimeEvent inView);
    // An arrow key on a focused handle.
    void eventKeyStep(int index, int right, int up, bool coarse);
    // A handle was taken by the pointer or the keyboard.
    void eventPicked(int index);
    // Zoom or pan changed what the diagram shows.
    void viewMoved();
    // Space: play or pause; Home and End: the now to the span's ends.
    void playKey();
    void timeKey(bool toEnd);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildHandles();
    void placeHandles();
    void paintScene(QPainter& painter);
    void paintLayer(QPainter& painter);
    // What a step of the now time repaints: the band of the now line with
    // the markers, clocks and readings on it, and what the selected body
    // sees; all of the diagram when its line of simultaneity crosses it.
    QRegion nowRegion() const;
    // The last step's region, kept with what it depends on beside the now.
    struct RegionKey {
        double Now = 0.0;
        double Rapidity = 0.0;
        double OriginCt = 0.0;
        double OriginX = 0.0;
        double CentreT = 0.0;
        double CentreX = 0.0;
        double Scale = 0.0;
        QSize Size;
        int Generation = -1;
        int SelectedBody = -1;
        bool Simultaneity = false;
        bool Sees = false;
        bool operator==(const RegionKey&) const = default;
    };
    RegionKey regionKey() const;
    QRegion m_nowRegion;
    RegionKey m_nowRegionKey;

    // Everything the kept picture of the unchanging part depends on.
    struct LayerKey {
        double Rapidity = 0.0;
        double OriginCt = 0.0;
        double OriginX = 0.0;
        double CentreT = 0.0;
        double CentreX = 0.0;
        double Scale = 0.0;
        QSize Size;
        qreal Ratio = 0.0;
        int Generation = -1;
        bool Ticks = false;
        int SelectedBody = -1;
        bool operator==(const LayerKey&) const = default;
    };
    QPixmap m_layer;
    LayerKey m_layerKey;
    int m_generation = 0;  // counts changes of the scene beyond its events

    const Scene* m_scene = nullptr;
    Scene m_inView;  // the scene in the viewing frame, solved once per frame
    Frame m_frame;
    double m_now = 0.0;
    QString m_frameName = QStringLiteral("S");
    Toggles m_toggles;
    int m_selectedBody = -1;
    QList<int> m_selectedEvents;

    // The viewing-frame point at the widget's centre and the zoom.
    double m_centreT = 0.0;
    double m_centreX = 0.0;
    double m_scale = 40.0;
    bool m_fitted = true;  // follows the span until the user zooms or pans
    std::vector<toolkit::SelectionPoint*> m_handles;
    int m_held = -1;
    bool m_panning = false;
    QPointF m_panFrom;
};

// The space strip under the diagram: the one-dimensional world at the now
// time of the viewing frame, on the diagram's x scale. Bodies are markers
// with their clocks' readings, rods bars of their length in that frame,
// light signals dots, and with the lattice on its clocks (at rest in S or
// in the viewing frame) with their readings.
class LabSpaceStrip : public QWidget {
    Q_OBJECT

public:
    // A marker as last drawn: what, where (pixels along the strip) and the
    // text beside it.
    struct Mark {
        QString what;  // a body's or a rod's label, or "clock k" of the lattice
        double x = 0.0;
        double width = 0.0;  // a rod's bar; 0 for a marker
        QString text;
    };

    LabSpaceStrip(LabDiagram* diagram, QWidget* parent);
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    const QList<Mark>& marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LabDiagram* m_diagram;
    QString m_caption;
    QList<Mark> m_marks;
};

}  // namespace aurivel::spacetime
