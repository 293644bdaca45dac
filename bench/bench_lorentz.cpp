// Cost of one step of the Lorentz screen's two interactions at the designed
// window size (a 1280 x 752 frame, 688 x 688 plot): a drag step of P
// (tracking handler, frame update and painting what changed) and a slider
// step (velocity handler, frame update and painting), each also with the
// hyperbolae and the S' projection lines shown, beside the floor of a
// repaint of the plot (see StepTiming.h). Aim: a drag step at most 4 floors
// and 0.06 of a 60 Hz frame, a slider step at most 0.06 of a frame.
// Run with QT_QPA_PLATFORM=offscreen.
#include "bench/StepTiming.h"
#include "lorentz/uSRLorentztransformations.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/TrackBar.h"

#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

using aurivel::bench::MeasureFloor;
using aurivel::bench::PaintPending;
using aurivel::bench::StepTimes;

constexpr int Steps = 400;

struct ShownFrame {
    explicit ShownFrame(bool guides)
    {
        frame.resize(1280, 752);
        frame.show();
        PaintPending();
        plot = frame.findChild<aurivel::toolkit::PlotGrid*>(QStringLiteral("PlotGrid1"));
        p = frame.findChild<aurivel::toolkit::SelectionPoint*>(QStringLiteral("SP1"));
        slider = frame.findChild<aurivel::toolkit::TrackBar*>(QStringLiteral("TrackBar3"));
        for (const char* toggle : {"hyperbolaeToggle", "projectionLinesToggle"})
            frame.findChild<QToolButton*>(QLatin1String(toggle))->setChecked(guides);
        PaintPending();
    }
    TFrameLorentztransformations frame{nullptr};
    aurivel::toolkit::PlotGrid* plot = nullptr;
    aurivel::toolkit::SelectionPoint* p = nullptr;
    aurivel::toolkit::TrackBar* slider = nullptr;
};

void DragSteps(benchmark::State& state, bool guides)
{
    ShownFrame shown(guides);
    for (auto _ : state) {
        const StepTimes floor = MeasureFloor({shown.plot});
        StepTimes steps;
        for (int i = 0; i < Steps; ++i) {
            // Sweep P across the upper half of the plot, one pixel per step,
            // as the plot does for a pointer move.
            const float x = float(100 + (i % 480));
            const float y = float(150 + (i / 480) % 100);
            steps.time([&] {
                shown.p->setPosition(shown.p->offerTrack(x, y));
                PaintPending();
            });
        }
        aurivel::bench::Report(state, steps, floor, 0.06);
    }
}
void BM_LorentzDragStep(benchmark::State& state) { DragSteps(state, false); }
void BM_LorentzDragStepWithGuides(benchmark::State& state) { DragSteps(state, true); }
BENCHMARK(BM_LorentzDragStep)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LorentzDragStepWithGuides)->Iterations(1)->Unit(benchmark::kMillisecond);

void SliderSteps(benchmark::State& state, bool guides)
{
    ShownFrame shown(guides);
    for (auto _ : state) {
        const StepTimes floor = MeasureFloor({shown.plot});
        StepTimes steps;
        for (int i = 0; i < Steps; ++i) {
            const double value = aurivel::bench::BackAndForth(i, -0.99, 0.99, 0.01);
            steps.time([&] {
                shown.slider->setValue(value);
                PaintPending();
            });
        }
        aurivel::bench::Report(state, steps, floor, 0.06);
    }
}
void BM_LorentzSliderStep(benchmark::State& state) { SliderSteps(state, false); }
void BM_LorentzSliderStepWithGuides(benchmark::State& state) { SliderSteps(state, true); }
BENCHMARK(BM_LorentzSliderStep)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LorentzSliderStepWithGuides)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
