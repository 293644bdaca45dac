// Cost of one step of the hyperbolic screen's two interactions at the
// designed window size (a 1280 x 752 frame): a rapidity slider step and a
// drag step of E, each with the frame's full rewrite and the painting of
// what changed, beside the floor of a repaint of both diagrams (see
// StepTiming.h). Aim: each step at most 0.06 of a 60 Hz frame.
// Run with QT_QPA_PLATFORM=offscreen.
#include "bench/StepTiming.h"
#include "hyperbolic/HyperbolicScreen.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/TrackBar.h"

#include <benchmark/benchmark.h>

namespace {

using aurivel::bench::MeasureFloor;
using aurivel::bench::PaintPending;
using aurivel::bench::StepTimes;

constexpr int Steps = 400;

struct ShownFrame {
    ShownFrame()
    {
        frame.resize(1280, 752);
        frame.show();
        PaintPending();
        boost = frame.findChild<aurivel::toolkit::PlotGrid*>(QStringLiteral("boostDiagram"));
        rotation = frame.findChild<QWidget*>(QStringLiteral("rotationDiagram"));
        e = frame.findChild<aurivel::toolkit::SelectionPoint*>(QStringLiteral("eventEHandle"));
        slider = frame.findChild<aurivel::toolkit::TrackBar*>(QStringLiteral("rapiditySlider"));
    }
    StepTimes floor() { return MeasureFloor({boost, rotation}); }
    HyperbolicScreen frame{nullptr};
    aurivel::toolkit::PlotGrid* boost = nullptr;
    QWidget* rotation = nullptr;
    aurivel::toolkit::SelectionPoint* e = nullptr;
    aurivel::toolkit::TrackBar* slider = nullptr;
};

void BM_HyperbolicDragStep(benchmark::State& state)
{
    ShownFrame shown;
    for (auto _ : state) {
        const StepTimes floor = shown.floor();
        StepTimes steps;
        for (int i = 0; i < Steps; ++i) {
            // Sweep E across the upper half of the diagram, one pixel per step.
            const float x = float(20 + (i % 470));
            const float y = float(40 + (i / 470) % 200);
            steps.time([&] {
                shown.e->setPosition(shown.e->offerTrack(x, y));
                PaintPending();
            });
        }
        aurivel::bench::Report(state, steps, floor, 0.06);
    }
}
BENCHMARK(BM_HyperbolicDragStep)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HyperbolicSliderStep(benchmark::State& state)
{
    ShownFrame shown;
    for (auto _ : state) {
        const StepTimes floor = shown.floor();
        StepTimes steps;
        for (int i = 0; i < Steps; ++i) {
            const double value = aurivel::bench::BackAndForth(i, -2.65, 2.65, 0.01);
            steps.time([&] {
                shown.slider->setValue(value);
                PaintPending();
            });
        }
        aurivel::bench::Report(state, steps, floor, 0.06);
    }
}
BENCHMARK(BM_HyperbolicSliderStep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
