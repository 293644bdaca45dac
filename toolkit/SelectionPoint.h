// A round grip on a plot, placed by its centre in single-precision plot
// pixels. The plot that holds it decides when the pointer takes it (see
// PlotGrid); while held, every pointer move is offered to `track`, whose
// handlers may change the proposed centre before the point is placed there.
//
// Keyboard, in one of two ways. A point with a key step takes focus by Tab
// and shows a focus ring; each arrow key proposes the centre moved by one
// key step (ten with Shift), kept inside the parent, through the same
// `track` path as a drag. A step the handlers undo (a snap holding the
// point) is taken again from the proposed centre, up to ten times, so that
// the point can leave a snap. A point without a key step that was given a
// focus policy of its own raises `arrowKey` with the direction instead (Shift
// for a coarse step), and its handlers move it.
#pragma once

#include "toolkit/PlotLabel.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace aurivel::toolkit {


class SelectionPoint : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPointF position READ position WRITE setPosition)
    Q_PROPERTY(double positionX READ positionXValue)
    Q_PROPERTY(double positionY READ positionYValue)
    Q_PROPERTY(double gripSize READ gripSize WRITE setGripSize)
    Q_PROPERTY(double shownGripSize READ shownGripSize)
    Q_PROPERTY(QSize grabBox READ grabBox WRITE setGrabBox)
    Q_PROPERTY(bool hot READ isHot WRITE setHot)
    Q_PROPERTY(double keyStep READ keyStep WRITE setKeyStep)

public:
    explicit SelectionPoint(QWidget* parent = nullptr);

    // Centre of the grip.
    QPointF position() const { return QPointF(m_x, m_y); }
    float positionX() const { return m_x; }
    float positionY() const { return m_y; }
    double positionXValue() const { return m_x; }
    double positionYValue() const { return m_y; }
    void setPosition(QPointF position) { setPosition(float(position.x()), float(position.y())); }
    void setPosition(float x, float y);

    // Radius of the drawn circle (5 by default).
    double gripSize() const { return m_gripSize; }
    void setGripSize(double radius);
    // The radius drawn and grabbed: the grip size, larger in the projector
    // profile.
    double shownGripSize() const;

    // The point's own box, extending right and down from its centre; the
    // pointer takes the point inside it or within gripSize of the centre.
    QSize grabBox() const { return m_grabBox; }
    void setGrabBox(QSize box) { m_grabBox = box; }
    bool grabs(QPointF pointer) const;

    // True while the pointer is over the point (drawn red).
    bool isHot() const { return m_hot; }
    void setHot(bool hot);

    // A label that travels with the point: its top-left corner sits on the centre.
    void attachLabel(PlotLabel* label);
    PlotLabel* label() const { return m_label; }

    // Pixels an arrow key moves the point; 0 (the default) leaves the
    // keyboard alone and the point out of the focus chain.
    double keyStep() const { return m_keyStep; }
    void setKeyStep(double pixels);

    // Offers a proposed centre to the handlers of `track`; returns the
    // centre they settled on.
    QPointF offerTrack(float x, float y);

signals:
    void track(QObject* sender, float& X, float& Y);
    // An arrow key while focused: right and up are -1, 0 or 1 (up the
    // screen is +1); coarse while Shift is held.
    void arrowKey(QObject* sender, int right, int up, bool coarse);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void relayout();

    float m_x = 0.0f;
    float m_y = 0.0f;
    double m_gripSize = 5.0;
    QSize m_grabBox{0, 0};
    bool m_hot = false;
    double m_keyStep = 0.0;
    QPointer<PlotLabel> m_label;
};

}  // namespace aurivel::toolkit
