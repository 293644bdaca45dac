// Cost of one step of the Lorentz screen's two interactions at the designed
// window size (a 1280 x 752 frame, 688 x 688 plot): a drag step of P
// (tracking handler, frame update and the plot's repaint) and a slider step
// (velocity handler, frame update and repaint), each also with the
// hyperbolae and the S' projection lines shown. Each is reported as the
// median over its steps and as a share of one 60 Hz frame (16.7 ms).
// Run with QT_QPA_PLATFORM=offscreen.
#include "lorentz/uSRLorentztransformations.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/TrackBar.h"

#include <QApplication>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr double FrameMilliseconds = 1000.0 / 60.0;

void Report(benchmark::State& state, std::vector<double>& stepMilliseconds)
{
    std::sort(stepMilliseconds.begin(), stepMilliseconds.end());
    const double median = stepMilliseconds[stepMilliseconds.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["share_of_60Hz_frame_%"] = 100.0 * median / FrameMilliseconds;
}

struct ShownFrame {
    explicit ShownFrame(bool guides = false)
    {
        frame.resize(1280, 752);
        frame.show();
        QApplication::processEvents();
        plot = frame.findChild<aurivel::toolkit::PlotGrid*>(QStringLiteral("PlotGrid1"));
        p = frame.findChild<aurivel::toolkit::SelectionPoint*>(QStringLiteral("SP1"));
        slider = frame.findChild<aurivel::toolkit::TrackBar*>(QStringLiteral("TrackBar3"));
        for (const char* toggle : {"hyperbolaeToggle", "projectionLinesToggle"})
            frame.findChild<QToolButton*>(QLatin1String(toggle))->setChecked(guides);
        plot->repaint();
    }
    TFrameLorentztransformations frame{nullptr};
    aurivel::toolkit::PlotGrid* plot = nullptr;
    aurivel::toolkit::SelectionPoint* p = nullptr;
    aurivel::toolkit::TrackBar* slider = nullptr;
};

void DragSteps(benchmark::State& state, bool guides)
{
    ShownFrame shown(guides);
    std::vector<double> steps;
    steps.reserve(size_t(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        // Sweep P across the upper half of the plot, one pixel per step.
        float x = float(100 + (i % 480));
        float y = float(150 + (i / 480) % 100);
        ++i;
        const auto start = std::chrono::steady_clock::now();
        shown.frame.SP1Track(shown.p, x, y);
        shown.p->setPosition(x, y);
        shown.plot->repaint();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        steps.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
    }
    Report(state, steps);
}
void BM_LorentzDragStep(benchmark::State& state) { DragSteps(state, false); }
void BM_LorentzDragStepWithGuides(benchmark::State& state) { DragSteps(state, true); }
BENCHMARK(BM_LorentzDragStepWithGuides)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LorentzDragStep)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

void SliderSteps(benchmark::State& state, bool guides)
{
    ShownFrame shown(guides);
    std::vector<double> steps;
    steps.reserve(size_t(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        // Walk the slider back and forth across its range in 0.01 steps.
        const int k = i % 396;
        const double value = (k < 198 ? -0.99 + 0.01 * k : 0.99 - 0.01 * (k - 198));
        ++i;
        const auto start = std::chrono::steady_clock::now();
        shown.slider->setValue(value);
        shown.plot->repaint();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        steps.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
    }
    Report(state, steps);
}
void BM_LorentzSliderStep(benchmark::State& state) { SliderSteps(state, false); }
void BM_LorentzSliderStepWithGuides(benchmark::State& state) { SliderSteps(state, true); }
BENCHMARK(BM_LorentzSliderStepWithGuides)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LorentzSliderStep)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
