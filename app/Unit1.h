// The main window: toolbar, home screen, simulation host and information
// panel, and the navigation between the home screen and one simulation.
#pragma once

#include "app/LessonHost.h"
#include "app/LogoViewport.h"
#include "app/ShellControls.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include "toolkit/SimulationFrame.h"

namespace aurivel {
struct Simulation;
}

class TForm1 : public QWidget {
    Q_OBJECT
    // The open simulation screen, or null on the home screen.
    Q_PROPERTY(QObject* activeSimulation READ activeSimulation)

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QObject* activeSimulation() const { return ActiveSimulation.data(); }

    // Opens a simulation by its short name in the table of simulations
    // ("lorentz", "momentum", ...), as its menu row does; false for a name
    // without a screen.
    bool OpenSimulationNamed(const QString& name);

    // The design's controls, in stacking order.
    aurivel::ToolBar* ToolBar1;
    aurivel::SpeedButton* SpeedButton1;   // information
    aurivel::SpeedButton* SpeedButton2;   // Back
    QLabel* Label1;                       // title
    aurivel::Panel* Panel1;               // home screen
    aurivel::RoundedRectangle* Rectangle1;
    aurivel::LogoViewport* Viewport3D1;
    aurivel::ListBox* ListBox2;           // simulation menu
    aurivel::ListBoxItem* ListBoxGroupHeader5;
    aurivel::ListBoxItem* ListBoxItem23;
    aurivel::ListBoxItem* ListBoxItem24;
    aurivel::ListBoxItem* ListBoxItem8;
    aurivel::ListBoxItem* ListBoxItem28;
    aurivel::ListBoxItem* ListBoxItem29;
    QLabel* Label11;                      // hint line
    aurivel::Panel* Panel3;               // simulation host
    QScrollBar* SimulationScroll = nullptr;  // scrolls the host when a lesson's bar leaves it short
    aurivel::Panel* Panel2;               // information panel
    QPlainTextEdit* Memo1;
    aurivel::SpeedButton* SpeedButton3;   // close the information panel
    aurivel::SpeedButton* SpeedButton13;  // Dutch
    aurivel::SpeedButton* SpeedButton4;   // English
    aurivel::SpeedButton* SpeedButton5;   // Contact

    // The open simulation screen; the only navigation state.
    QPointer<aurivel::toolkit::SimulationFrame> ActiveSimulation;
    // Lessons: saving, opening, and the lesson bar.
    aurivel::LessonHost* Lessons = nullptr;
    // "Projector profile" (Ctrl+Shift+P) under the information button.
    QAction* ProjectorAction = nullptr;

public slots:
    void FormCreate();
    void FormResize();
    void ListBoxItem23Click();
    void ListBoxItem24Click();
    void ListBoxItem8Click();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton13Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void ListBoxItem28Click();
    void ListBoxItem29Click();

    // The window's keys (F1, Esc and the others; see installKeys).
    void ShowDocument();
    void ShowAbout();
    void Escape();
    void BackUnlessTyping();
    void ToggleFullScreen();
    void Quit();
    // Switches the projector profile and remembers it.
    void SetProjectorProfile(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildDesign();
    void installKeys();
    void installLessons();
    bool typing() const;
    // The window the user sees: this one, or the scaled view showing it.
    QWidget* shownWindow() const;
    void layoutDesign();
    // Makes room for a lesson's bar under the open simulation: the window
    // grows by what the simulation would lose (as far as the screen allows),
    // and gives it back when the lesson closes.
    void makeRoomForLessonBar();
    void openSimulation(const aurivel::Simulation& simulation);
    void closeSimulation();

    QSize m_laidOutFor;
    // What the window grew by for a lesson's bar, in its own pixels on the
    // screen, and the height it then had.
    int m_grownBy = 0;
    int m_grownTo = 0;
};

// The application's main window.
extern TForm1* Form1;
