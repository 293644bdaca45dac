// Base of the simulation screens.
//
// A frame is built complete by its constructor (design, start-up routine,
// one run of its resize handler at the designed size, no parent yet). The
// main window then parents it to its host panel, makes it fill the host, and
// shows the frame's document button at the right end of the window's toolbar
// (a Qt child cannot draw outside its parent, so the button is handed over).
// Destroying the frame destroys the button wherever it then lives.
//
// Every screen carries the same teaching tools, made here: the undo history
// of its settings with its undo, redo and reset buttons, and the picture and
// the values to take away; its explanation inside the program is its own.
#pragma once

#include <QAbstractButton>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QElapsedTimer;
class QTimer;
class QToolButton;

namespace aurivel::toolkit {

class ExplanationPanel;
class ScreenHistory;
class SpeedButton;
class ViewExport;
struct Readout;
struct ViewPicture;

class SimulationFrame : public QWidget {
    Q_OBJECT

public:
    // A frame named `name` (its class name, as the shell and the tests know it).
    SimulationFrame(QObject* owner, QSize designedSize, const char* name);
    ~SimulationFrame() override;

    // The frame's own document button ("SpeedButton1").
    QAbstractButton* documentButton() const { return m_documentButton; }

    // Keeps the frame filling `host` from now on (client alignment).
    void alignToClient(QWidget* host);

    // Moves the document button into `toolbar`, 5 pixels inside its right
    // edge, and keeps it there when the toolbar is resized.
    void showDocumentButtonIn(QWidget* toolbar);

    // What the user has set on this screen, as a lesson step's "state"
    // (keys as the screen's table of lesson keys names them). Empty for a
    // screen that has nothing to save.
    virtual QJsonObject lessonState() const { return {}; }
    // Why `state` cannot be shown on this screen as it is now (a point
    // outside the diagram, a speed the chosen wave cannot take), as
    // "\"key\": reason"; empty when it can. Checks the whole state and
    // changes nothing. The types and ranges of the keys table are already
    // checked by the lesson reader.
    virtual QString lessonStateProblem(const QJsonObject& state) const
    {
        Q_UNUSED(state);
        return {};
    }
    // Brings the screen to `state` through the paths of the user's own
    // actions; keys left out take the screen's start values. Only called
    // with a state lessonStateProblem accepts.
    virtual void applyLessonState(const QJsonObject& state) { Q_UNUSED(state); }

    // The screen's readouts as labelled values to take away.
    virtual QList<Readout> readouts() const = 0;
    ScreenHistory* history() const { return m_history; }
    ViewExport* viewExport() const { return m_export; }

public slots:
    // Lays the screen out for its current size.
    virtual void FrameResized() = 0;

    // What F1 opens: the screen's explanation. By default what the document
    // button opens; a screen whose button opens a web document shows its
    // explanation inside the program instead.
    virtual void ShowExplanation();

protected:
    // Creates the document button "SpeedButton1" (48 x 48, information look,
    // its hint) at its designed position, above the frame's top edge. While
    // the frame still holds it, it keeps 5 pixels to the frame's right edge.
    // Screens whose explanation is shown inside the program give their own hint.
    // The last step of a screen's construction: its texts in the language in
    // use, then every text fitted to its control.
    void finishTexts();

    SpeedButton* makeDocumentButton(QPoint designedPosition,
                                    const QString& hint = QStringLiteral("Explanation of how this simulation works (pdf)"));
    // The document button of a screen whose explanation is shown inside the
    // program: at the right end of the designed width, with its own hint.
    SpeedButton* makeExplanationButton();
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // What the user has set, as numbers, for the undo history.
    virtual QList<double> settings() const = 0;
    virtual void writeSettings(const QList<double>& settings) = 0;
    // The undo history of settings(), from the settings as they are now; a
    // press on one of `watched` and its release make one step.
    void makeHistory(std::initializer_list<QWidget*> watched);
    // The undo, redo and reset buttons ("undoButton", "redoButton",
    // "resetButton") in `toolbar`, from `x` on, each `width` wide and 2 pixels
    // apart, as tall as the toolbar.
    QList<QToolButton*> makeHistoryButtons(QWidget* toolbar, int x, int width);
    // The picture `picture` draws and the readouts, to take away under `name`.
    void makeExport(std::function<ViewPicture()> picture, const QString& name);
    // The buttons of the export's actions ("copyImageButton",
    // "saveImageButton", "copyValuesButton"), laid out as the history's.
    QList<QToolButton*> makeExportButtons(QWidget* toolbar, int x, int width);
    // Starts an animation's timer (and its clock, from now) when `run` and
    // it is stopped, stops it when not: a hidden, paused or minimised
    // screen draws nothing.
    static void runTimer(QTimer* timer, QElapsedTimer& clock, bool run);
    // Whether the window the user sees is minimised: this frame's window, or
    // the view that shows it scaled.
    bool shownMinimised() const;
    // Called when the window the user sees is minimised or restored.
    virtual void shownWindowStateChanged() {}
    void showEvent(QShowEvent* event) override;

    ScreenHistory* m_history = nullptr;
    ViewExport* m_export = nullptr;
    ExplanationPanel* m_explanation = nullptr;

private:
    QWidget* shownWindow() const;
    void placeDocumentButton();
    QList<QToolButton*> makeToolRow(QWidget* toolbar, int x, int width,
                                    std::initializer_list<std::pair<const char*, QAction*>> actions);

    QPointer<QAbstractButton> m_documentButton;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_toolbar;
    QPointer<QWidget> m_watchedWindow;  // the window the user sees
};

}  // namespace aurivel::toolkit
