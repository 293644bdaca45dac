// Cost of the Doppler screen at the designed window size (a 1280 x 752
// frame, 840 x 712 waves view): an animation tick (the fronts advanced by
// one 60 Hz frame of time and the waves view repainted) and a speed slider
// step (every readout rewritten, the fronts restarted, the whole frame
// repainted). Each is reported as the median over its steps and as a share
// of one 60 Hz frame (16.7 ms), beside its aim (0.10 and 0.06 of a frame).
// A third figure is the process's CPU time over 5 s of a running event loop
// with the animation paused, which should be nothing.
// Run with QT_QPA_PLATFORM=offscreen.
#include "doppler/DopplerScreen.h"
#include "toolkit/TrackBar.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

constexpr double FrameMilliseconds = 1000.0 / 60.0;

void Report(benchmark::State& state, std::vector<double>& stepMilliseconds, double aimShare)
{
    std::sort(stepMilliseconds.begin(), stepMilliseconds.end());
    const double median = stepMilliseconds[stepMilliseconds.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["share_of_60Hz_frame"] = median / FrameMilliseconds;
    state.counters["aim_share"] = aimShare;
}

struct ShownScreen {
    ShownScreen()
    {
        screen.resize(1280, 752);
        screen.show();
        QApplication::processEvents();
        // The benchmark drives the ticks itself.
        screen.pause();
        view = screen.findChild<QWidget*>(QStringLiteral("wavesView"));
        slider = screen.findChild<aurivel::toolkit::TrackBar*>(QStringLiteral("dopplerSpeedSlider"));
        screen.repaint();
    }
    aurivel::doppler::DopplerScreen screen{nullptr};
    QWidget* view = nullptr;
    aurivel::toolkit::TrackBar* slider = nullptr;
};

double Elapsed(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_DopplerAnimationTick(benchmark::State& state)
{
    ShownScreen shown;
    std::vector<double> steps;
    steps.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shown.screen.advanceAnimation(1.0 / 60.0);
        shown.view->repaint();
        const double took = Elapsed(start);
        steps.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    Report(state, steps, 0.10);
}
BENCHMARK(BM_DopplerAnimationTick)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_DopplerSliderStep(benchmark::State& state)
{
    ShownScreen shown;
    std::vector<double> steps;
    steps.reserve(size_t(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        // Walk the speed back and forth across its range in 0.01 steps.
        const int k = i % 396;
        const double value = (k < 198 ? -0.99 + 0.01 * k : 0.99 - 0.01 * (k - 198));
        ++i;
        const auto start = std::chrono::steady_clock::now();
        shown.slider->setValue(value);
        // Paints what the step marked for repainting, as the event loop does.
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const double took = Elapsed(start);
        steps.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    Report(state, steps, 0.06);
}
BENCHMARK(BM_DopplerSliderStep)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

// CPU time of the whole process over 5 s of event loop with the screen
// shown and paused.
void BM_DopplerPausedCpu(benchmark::State& state)
{
    ShownScreen shown;
    QApplication::processEvents();
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        const std::clock_t before = std::clock();
        loop.exec();
        const double cpuMs = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC;
        state.counters["cpu_ms_in_5s"] = cpuMs;
        state.counters["cpu_share"] = cpuMs / 5000.0;
        state.SetIterationTime(5.0);
    }
}
BENCHMARK(BM_DopplerPausedCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
