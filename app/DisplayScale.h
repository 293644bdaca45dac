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
#include <QList>
#include <QRect>
#include <QSizeF>
#include <QString>

class QGraphicsProxyWidget;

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

// QT_SCALE_FACTOR, taken out of the environment: Qt reads it itself when the
// application object is made, unchecked (100 makes a window of 32767
// pixels, "inf" one of a single pixel), so it is read and removed before
// that and treated as --scale is. Returns its value when ParseScale accepts
// it; otherwise nothing, with `refusal` set to the line to print when it was
// set to anything but an empty text.
std::optional<double> TakeEnvironmentScale(QString* refusal);

// The factor a run starts at, and why a remembered one was not used.
struct StartScale {
    double factor = 1.0;
    QString note;  // empty, or the line to print
};

// Decides the factor for a screen whose free area is `available` pixels:
// `requested` (--scale or QT_SCALE_FACTOR) as it is; else `remembered` (a
// --scale of an earlier run) when the designed window fits at it; else the
// factor ChooseScale gives, with a note when a remembered one was too large.
StartScale DecideStartScale(std::optional<double> requested, std::optional<double> remembered, QSizeF available,
                            double titleBar = 32.0);

// Makes `factor` Qt's own for factors of 1 and above; call it after the
// application object is made and before any window.
void ApplyStartScale(double factor);

// The free areas of the screens (without panels), the primary one first.
QList<QRect> FreeAreas();

// Which of `freeAreas` a window remembered at `place` opens on: the one
// holding most of it (its title bar included), else the first.
qsizetype AreaFor(const std::optional<QRect>& place, const QList<QRect>& freeAreas, int titleBar = 32);

// The window's place in `freeArea` for a remembered client rectangle
// `place`, which may be damaged: a size that is not positive or does not fit
// the area with a title bar of `titleBar` pixels is dropped for `least` (the
// designed window at the run's factor), a smaller one grows to `least`; the
// window is then moved so that it and its title bar lie inside the area as
// far as its size allows. All in pixels at scale 1; no place stays none.
std::optional<QRect> FitWindowPlace(const std::optional<QRect>& place, const QRect& freeArea, QSize least,
                                    int titleBar = 32);

// The smallest window at `factor`: the designed client area, scaled,
// rounded up.
QSize LeastWindowSize(double factor);

// Shows `window` at `factor`: directly, or for a factor below 1 inside a
// ScaledWindow (returned; it lives as long as the window is shown); at
// `place` (device-independent pixels of this run) when given, full screen if
// asked.
class ScaledWindow;
ScaledWindow* ShowAtScale(QWidget* window, double factor, const std::optional<QRect>& place = std::nullopt,
                          bool fullScreen = false);

// The window on screen that shows `widget`: its own window, or the scaled
// view that window is shown in.
QWidget* ShownWindow(const QWidget* widget);

// The main window shown smaller than designed: a frameless view of the
// window, scaled by a factor below 1, passing input through to it. Resizing
// the view resizes the window inside, at the same factor.
//
// The menus, dialogs and message boxes the window inside opens stay windows
// of their own on the screen, at their own size, over this view: a widget
// window shown from inside a proxied widget would otherwise be taken into
// the scene as an item of its own, where it cannot be closed properly (Esc
// on such a menu frees it twice). The window carries
// Qt::BypassGraphicsProxyWidget, which its child windows inherit; when one
// is shown, this view becomes its transient parent (so that it stays on top
// of the view) and a dialog is centred over the view, inside the screen.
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
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A menu, dialog or message box the window inside opens.
    bool openedInside(const QWidget* shown) const;
    void placeOpened(QWidget* shown);

    QWidget* m_window;
    QGraphicsProxyWidget* m_proxy;
    double m_factor;
};

}  // namespace aurivel
