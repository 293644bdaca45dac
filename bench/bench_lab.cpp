// Cost of one step of the spacetime lab's two heavy interactions at the
// designed window size (a 1280 x 752 frame): a drag step of an event (the
// scene solved again, every readout rewritten, the diagram repainted) and a
// step of the animated change of frame (the scene in the new frame, the
// diagram and the readouts), beside the floor of a repaint of the diagram
// and the readouts (see StepTiming.h). Aims: the drag step at most 0.06 and
// the frame-change step at most 0.25 of a 60 Hz frame; and a step of the
// now time while playing (markers, clocks, strip, now line), at most 0.10.
// Run with QT_QPA_PLATFORM=offscreen.
#include "bench/StepTiming.h"
#include "spacetime/LabDiagram.h"
#include "spacetime/SpacetimeLabScreen.h"
#include "toolkit/TrackBar.h"

#include <QAbstractButton>
#include <QVariantAnimation>

#include <benchmark/benchmark.h>

namespace {

using aurivel::bench::MeasureFloor;
using aurivel::bench::PaintPending;
using aurivel::bench::StepTimes;
using aurivel::spacetime::SpacetimeLabScreen;

constexpr int Steps = 400;

struct ShownLab {
    explicit ShownLab(int scenario)
    {
        frame.resize(1280, 752);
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

void BM_LabPlayStep(benchmark::State& state)
{
    // The twins mid-journey with the lattice and "sees" on: every marker,
    // clock, the strip and the now line move with each step.
    ShownLab shown(0);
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
        aurivel::bench::Report(state, steps, floor, 0.10);
    }
}
BENCHMARK(BM_LabPlayStep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
