// The scale the whole designed layout is shown at.
//
// The screens are designed for a 1280 x 800 client area. On a smaller
// screen the layout is shown smaller, on a larger one larger, uniformly, so
// that every control stays visible and keeps its place relative to the
// others. At factors of 1 and above Qt's own high-DPI scaling does the work
// (text, lines and handles are drawn crisp at the larger size). Qt cannot
// draw widgets below a factor of 1 (it never scales a painter down), so a
// smaller layout is shown through a scaled view of the window instead.
#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;
#include <QSizeF>
#include <QString>

#include <optional>

namespace aurivel {

// The designed client area of the main window.
inline constexpr QSize DesignedClientSize{1280, 800};

// The factor for a screen whose free area (without panels) is `available`
// device-independent pixels: the largest multiple of 0.05 at which the
// designed window, with `titleBar` pixels for its title bar, fits; between
// 0.5 and 4.
double ChooseScale(QSizeF available, double titleBar = 32.0);

// Reads a scale factor given on the command line ("1.25"): a number from
// 0.5 to 4, or no value with `error` set to the reason.
std::optional<double> ParseScale(const QString& text, QString* error);

// Decides the factor the program starts at and, for factors of 1 and above,
// makes it Qt's own; call it after the application object is made and
// before any window. `requested` (the --scale option) wins; then a
// QT_SCALE_FACTOR the environment set (Qt has applied it already: one below
// 1 is taken back from Qt and returned, for a ScaledWindow to show); then
// the factor chosen for the primary screen's free area.
double ApplyStartScale(std::optional<double> requested);

// Shows `window` at `factor`: directly, or for a factor below 1 inside a
// ScaledWindow (returned; it lives as long as the window is shown); with a
// remembered `geometry` (QWidget::saveGeometry's form) restored first, full
// screen if asked.
class ScaledWindow;
ScaledWindow* ShowAtScale(QWidget* window, double factor, const QByteArray& geometry = {}, bool fullScreen = false);

// The window on screen that shows `widget`: its own window, or the scaled
// view that window is shown in.
QWidget* ShownWindow(const QWidget* widget);

// The main window shown smaller than designed: a frameless view of the
// window, scaled by a factor below 1, passing input through to it. Resizing
// the view resizes the window inside, at the same factor.
class ScaledWindow : public QGraphicsView {
    Q_OBJECT
    Q_PROPERTY(double factor READ factor)

public:
    // Takes `window` (a top-level widget) into the view.
    ScaledWindow(QWidget* window, double factor);
    // Hands the window back to its owner, undeleted.
    ~ScaledWindow() override;

    double factor() const { return m_factor; }
    QWidget* window() const { return m_window; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_window;
    QGraphicsProxyWidget* m_proxy;
    double m_factor;
};

}  // namespace aurivel
