// A horizontal slider holding a double value.
//
// Every new value, from the pointer, the keyboard or code, is clamped to
// [minimum, maximum] and snapped to round(value / frequency) * frequency.
// When that changes the held value, `tracking` is emitted synchronously,
// before setValue returns; assigning the value already held emits nothing.
#pragma once

#include <QWidget>

namespace aurivel::toolkit {

class TrackBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY tracking USER true)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double frequency READ frequency WRITE setFrequency)

public:
    explicit TrackBar(QWidget* parent = nullptr);

    double value() const { return m_value; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double frequency() const { return m_frequency; }

    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setFrequency(double frequency);

    // Sets minimum, maximum, frequency and value as designed, without
    // raising `tracking` (a design is loaded silently).
    void setDesign(double minimum, double maximum, double frequency, double value);

    // The value this control would hold after being given `value`.
    double normalised(double value) const;

    QSize sizeHint() const override;

public slots:
    void setValue(double value);

signals:
    // Raised on every change of the held value; the argument is this control.
    void tracking(QObject* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    static constexpr int ThumbWidth = 12;
    double valueAt(double x) const;
    double thumbCentre() const;

    double m_minimum = 0.0;
    double m_maximum = 10.0;
    double m_frequency = 0.0;
    double m_value = 0.0;
    bool m_dragging = false;
};

}  // namespace aurivel::toolkit
