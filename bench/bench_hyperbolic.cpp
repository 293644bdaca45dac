// Cost of one step of the hyperbolic screen's two interactions at the
// designed window size (a 1280 x 752 frame): a rapidity slider step and a
// drag step of E, each with the frame's full rewrite and the repaint of both
// diagrams. Each is reported as the median over its steps and as a share of
// one 60 Hz frame (16.7 ms). Run with QT_QPA_PLATFORM=offscreen.
#include "hyperbolic/HyperbolicScreen.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/TrackBar.h"

#include <QApplication>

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
    state.counters["aim_%"] = 6.0;
}

struct ShownFrame {
    ShownFrame()
    {
        frame.resize(1280, 752);
        frame.show();
        QApplication::processEvents();
        boost = frame.findChild<aurivel::toolkit::PlotGrid*>(QStringLiteral("boostDiagram"));
        rotation = frame.findChild<QWidget*>(QStringLiteral("rotationDiagram"));
        e = frame.findChild<aurivel::toolkit::SelectionPoint*>(QStringLiteral("eventEHandle"));
        slider = frame.findChild<aurivel::toolkit::TrackBar*>(QStringLiteral("rapiditySlider"));
        repaintDiagrams();
    }
    // Both diagrams, each painted and shown at once.
    void repaintDiagrams()
    {
        boost->repaint();
        rotation->repaint();
    }
    HyperbolicScreen frame{nullptr};
    aurivel::toolkit::PlotGrid* boost = nullptr;
    QWidget* rotation = nullptr;
    aurivel::toolkit::SelectionPoint* e = nullptr;
    aurivel::toolkit::TrackBar* slider = nullptr;
};

void BM_HyperbolicDragStep(benchmark::State& state)
{
    ShownFrame shown;
    std::vector<double> steps;
    steps.reserve(size_t(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        // Sweep E across the upper half of the diagram, one pixel per step.
        float x = float(20 + (i % 470));
        float y = float(40 + (i / 470) % 200);
        ++i;
        const auto start = std::chrono::steady_clock::now();
        shown.frame.EventETrack(shown.e, x, y);
        shown.e->setPosition(x, y);
        shown.repaintDiagrams();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        steps.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
    }
    Report(state, steps);
}
BENCHMARK(BM_HyperbolicDragStep)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

void BM_HyperbolicSliderStep(benchmark::State& state)
{
    ShownFrame shown;
    std::vector<double> steps;
    steps.reserve(size_t(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        // Walk the rapidity slider back and forth across its range in 0.01 steps.
        const int k = i % 1060;
        const double value = k < 530 ? -2.65 + 0.01 * k : 2.65 - 0.01 * (k - 530);
        ++i;
        const auto start = std::chrono::steady_clock::now();
        shown.slider->setValue(value);
        shown.repaintDiagrams();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        steps.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
    }
    Report(state, steps);
}
BENCHMARK(BM_HyperbolicSliderStep)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
