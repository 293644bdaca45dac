// How the views draw: as designed, or in the projector profile for bright
// rooms and far rows. The projector profile draws every diagram and chart
// line at least 2 pixels wide, grids at full opacity, handles and diagram
// labels half as large again, and the value boxes' text bold. The designed
// look is the profile's off state: every function below then returns what it
// is given.
//
// Views read the profile when they paint; what they keep between paints
// (sizes, cached pictures, chart pens) they renew on changed().
#pragma once

#include <QFont>
#include <QObject>

class QWidget;

namespace aurivel::toolkit {

class DisplayProfile : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool projector READ projector WRITE setProjector NOTIFY changed)

public:
    // The program's one profile.
    static DisplayProfile& instance();

    bool projector() const { return m_projector; }

public slots:
    // Switches the profile and redraws every window at once.
    void setProjector(bool on);

signals:
    void changed(bool projector);

private:
    DisplayProfile() = default;
    bool m_projector = false;
};

// Whether the projector profile is on.
bool ProjectorProfile();

// The width to draw a designed line of `width` pixels with: at least 2 in
// the projector profile. A cosmetic pen (width 0) counts as 1 pixel.
double Stroke(double width);

// The opacity to draw a designed grid line of `opacity` with: full in the
// projector profile.
double GridOpacity(double opacity);

// How much larger handles and diagram labels are drawn: 1.5 in the
// projector profile, else 1.
double HandleScale();

// `font` as a diagram label is drawn with: half as large again in the
// projector profile.
QFont LabelFont(const QFont& font);

// Gives the value boxes (the line edits, read-only readouts and typed
// fields alike) below `root` the weight the profile asks for, each fitted
// again to its box; with the profile off each gets back the font it had.
void ApplyValueFonts(QWidget* root);

}  // namespace aurivel::toolkit
