// Cost of one step of the spacetime lab's two heavy interactions at the
// designed window size (a 1280 x 752 frame): a drag step of an event (the
// scene solved again, every readout rewritten, the diagram repainted) and a
// step of the animated change of frame (the scene in the new frame, the
// diagram and the readouts), beside the floor of a repaint of the diagram
// and the readouts (see StepTiming.h). Aims: the drag step at most 0.06 and
// the frame-change step at most 0.25 of a 60 Hz frame; and a step of the
// now time while playing (markers, clocks, strip, now line), at most 0.10,
// and at most 0.25 on a 3840 x 2160 screen. A last figure is the process's
// CPU time over 5 s of the lab playing, as a share of one core (aim 0.15).
// Run with QT_QPA_PLATFORM=offscreen.
#include "bench/StepTiming.h"
#include "spacetime/LabDiagram.h"
#include "spacetime/SpacetimeLabScreen.h"
#include "toolkit/TrackBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QVariantAnimation>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using aurivel::bench::MeasureFloor;
using aurivel::bench::PaintPending;
using aurivel::bench::StepTimes;
using aurivel::spacetime::SpacetimeLabScreen;

constexpr int Steps = 400;

// A 3840 x 2160 screen below the window's toolbar: as the program shows it
// there (run with QT_SCALE_FACTOR=3: a 1280 x 704 frame of three device
// pixels each), or at scale 1 (a 3840 x 2112 frame, the worst case).
QSize FourKFrame()
{
    return qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 3 ? QSize(1280, 704) : QSize(3840, 2160 - 48);
}

struct ShownLab {
    explicit ShownLab(int scenario, QSize size = QSize(1280, 752))
    {
        frame.resize(size);
        frame.show();
        frame.ScenarioChosen(scenario);
        PaintPending();
        readouts = frame.findChild<QWidget*>(QStringLiteral("readoutsGroup"));
    }
    StepTimes floor() { return MeasureFloor({frame.diagram(), readouts}); }
    SpacetimeLabScreen frame{nullptr};
    QWidget* readouts = nullptr;
};

void BM_LabEventDragStep(benchmark::State& state)
{
    ShownLab shown(0);  // the twins: two bodies, twenty flashes
    shown.frame.AddEventClick();
    PaintPending();
    for (auto _ : state) {
        const StepTimes floor = shown.floor();
        StepTimes steps;
        for (int i = 0; i < Steps; ++i) {
            const double ct = aurivel::bench::BackAndForth(i, 0.5, 9.5, 0.05);
            steps.time([&] {
                shown.frame.EventDragged(0, aurivel::spacetime::SpacetimeEvent{ct, 2.0});
                PaintPending();
            });
        }
        aurivel::bench::Report(state, steps, floor, 0.06);
    }
}
BENCHMARK(BM_LabEventDragStep)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LabFrameChangeStep(benchmark::State& state)
{
    ShownLab shown(0);
    // A change to Ben's rest frame begun, then driven one picture at a time.
    shown.frame.findChild<QAbstractButton*>(QStringLiteral("viewFromBody"))->click();
    if (auto* animation = shown.frame.findChild<QVariantAnimation*>())
        animation->stop();
    for (auto _ : state) {
        const StepTimes floor = shown.floor();
        StepTimes steps;
        for (int i = 0; i < Steps; ++i) {
            const double share = aurivel::bench::BackAndForth(i, 0.0, 1.0, 0.025);
            steps.time([&] {
                shown.frame.FrameChangeStep(share);
                PaintPending();
            });
        }
        aurivel::bench::Report(state, steps, floor, 0.25);
    }
}
BENCHMARK(BM_LabFrameChangeStep)->Iterations(1)->Unit(benchmark::kMillisecond);

// The twins mid-journey with the lattice and "sees" on: every marker,
// clock, the strip and the now line move with each step.
void PlaySteps(benchmark::State& state, QSize size, double aim)
{
    ShownLab shown(0, size);
    for (const char* name : {"latticeToggle", "seesToggle"})
        shown.frame.findChild<QAbstractButton*>(QLatin1String(name))->click();
    auto* slider = shown.frame.findChild<aurivel::toolkit::TrackBar*>(QStringLiteral("timeSlider"));
    QWidget* strip = shown.frame.findChild<QWidget*>(QStringLiteral("spaceStrip"));
    for (auto _ : state) {
        const StepTimes floor = MeasureFloor({shown.frame.diagram(), strip, shown.readouts});
        StepTimes steps;
        for (int i = 0; i < Steps; ++i) {
            const double t = aurivel::bench::BackAndForth(i, 0.0, 10.0, 0.02);
            steps.time([&] {
                slider->setValue(t);
                PaintPending();
            });
        }
        aurivel::bench::Report(state, steps, floor, aim);
    }
}

void BM_LabPlayStep(benchmark::State& state) { PlaySteps(state, QSize(1280, 752), 0.10); }
BENCHMARK(BM_LabPlayStep)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same step on a 3840 x 2160 screen (see FourKFrame).
void BM_LabPlayStep4K(benchmark::State& state) { PlaySteps(state, FourKFrame(), 0.25); }
BENCHMARK(BM_LabPlayStep4K)->Iterations(1)->Unit(benchmark::kMillisecond);

// CPU time of the whole process over 5 s of event loop with the twins
// playing from the start at speed 1 (lattice and "sees" on) at the designed
// size, as a share of one core, measured as the start-up runner measures
// the home screen.
void BM_LabPlayingCpu(benchmark::State& state)
{
    ShownLab shown(0);
    for (const char* name : {"latticeToggle", "seesToggle"})
        shown.frame.findChild<QAbstractButton*>(QLatin1String(name))->click();
    auto* slider = shown.frame.findChild<aurivel::toolkit::TrackBar*>(QStringLiteral("timeSlider"));
    slider->setValue(slider->minimum());
    shown.frame.findChild<QAbstractButton*>(QStringLiteral("playButton"))->click();
    QApplication::processEvents();
    for (auto _ : state) {
        const double cpuMs = aurivel::bench::CpuMillisecondsOfEventLoop(5.0);
        state.counters["cpu_share"] = cpuMs / 5000.0;
        state.counters["aim"] = 0.15;
        state.counters["now_reached"] = shown.frame.now();
        state.SetIterationTime(5.0);
    }
}
BENCHMARK(BM_LabPlayingCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
