// Cost of the Doppler screen at the designed window size (a 1280 x 752
// frame, 840 x 712 waves view): an animation tick (the fronts advanced by
// one 60 Hz frame of time and the waves view repainted) and a speed slider
// step (every readout rewritten, the fronts restarted, the whole frame
// repainted). Each is reported as the median over its steps and as a share
// of one 60 Hz frame (16.7 ms), beside its aim (0.10 and 0.06 of a frame)
// and the floor of a repaint of the waves view (see StepTiming.h).
// A third figure is the process's CPU time over 5 s of a running event loop
// with the animation paused, which should be nothing.
// Run with QT_QPA_PLATFORM=offscreen.
#include "bench/StepTiming.h"
#include "doppler/DopplerScreen.h"
#include "toolkit/TrackBar.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// A 3840 x 2160 screen below the window's toolbar: as the program shows it
// there (run with QT_SCALE_FACTOR=3: a 1280 x 704 frame of three device
// pixels each), or at scale 1 (a 3840 x 2112 frame, the worst case).
QSize FourKFrame()
{
    return qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 3 ? QSize(1280, 704) : QSize(3840, 2160 - 48);
}

using aurivel::bench::MeasureFloor;
using aurivel::bench::PaintPending;
using aurivel::bench::StepTimes;

struct ShownScreen {
    explicit ShownScreen(QSize size = QSize(1280, 752))
    {
        screen.resize(size);
        screen.show();
        PaintPending();
        // The benchmark drives the ticks itself.
        screen.pause();
        view = screen.findChild<QWidget*>(QStringLiteral("wavesView"));
        slider = screen.findChild<aurivel::toolkit::TrackBar*>(QStringLiteral("dopplerSpeedSlider"));
        PaintPending();
    }
    aurivel::doppler::DopplerScreen screen{nullptr};
    QWidget* view = nullptr;
    aurivel::toolkit::TrackBar* slider = nullptr;
};

void BM_DopplerAnimationTick(benchmark::State& state)
{
    ShownScreen shown;
    for (auto _ : state) {
        const StepTimes floor = MeasureFloor({shown.view});
        StepTimes steps;
        for (int i = 0; i < 600; ++i)
            steps.time([&] {
                shown.screen.advanceAnimation(1.0 / 60.0);
                shown.view->repaint();
            });
        aurivel::bench::Report(state, steps, floor, 0.10);
    }
}
BENCHMARK(BM_DopplerAnimationTick)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same tick on a 3840 x 2160 screen (see FourKFrame), aim 0.10 of a
// frame; the fronts are drawn only where they cross the view and, at a
// scale above 1, row by row, a tick changing only what moved.
void BM_DopplerAnimationTick4K(benchmark::State& state)
{
    ShownScreen shown(FourKFrame());
    for (auto _ : state) {
        const StepTimes floor = MeasureFloor({shown.view});
        StepTimes steps;
        for (int i = 0; i < 600; ++i)
            steps.time([&] {
                shown.screen.advanceAnimation(1.0 / 60.0);
                PaintPending();
            });
        aurivel::bench::Report(state, steps, floor, 0.10);
    }
}
BENCHMARK(BM_DopplerAnimationTick4K)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DopplerSliderStep(benchmark::State& state)
{
    ShownScreen shown;
    for (auto _ : state) {
        const StepTimes floor = MeasureFloor({shown.view});
        StepTimes steps;
        for (int i = 0; i < 400; ++i) {
            const double value = aurivel::bench::BackAndForth(i, -0.99, 0.99, 0.01);
            steps.time([&] {
                shown.slider->setValue(value);
                PaintPending();
            });
        }
        aurivel::bench::Report(state, steps, floor, 0.06);
    }
}
BENCHMARK(BM_DopplerSliderStep)->Iterations(1)->Unit(benchmark::kMillisecond);

// CPU time of the whole process over 5 s of event loop with the screen
// shown and paused.
void BM_DopplerPausedCpu(benchmark::State& state)
{
    ShownScreen shown;
    QApplication::processEvents();
    for (auto _ : state) {
        const double cpuMs = aurivel::bench::CpuMillisecondsOfEventLoop(5.0);
        state.counters["cpu_ms_in_5s"] = cpuMs;
        state.counters["cpu_share"] = cpuMs / 5000.0;
        state.SetIterationTime(5.0);
    }
}
BENCHMARK(BM_DopplerPausedCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// CPU time of the whole process over 5 s of event loop with the screen
// shown on a 3840 x 2160 screen (see FourKFrame) and playing, as a share of
// one core (aim: at most 0.15), measured as the start-up runner measures
// the home screen.
void BM_DopplerPlayingCpu4K(benchmark::State& state)
{
    ShownScreen shown(FourKFrame());
    shown.screen.play();
    QApplication::processEvents();
    for (auto _ : state) {
        const double cpuMs = aurivel::bench::CpuMillisecondsOfEventLoop(5.0);
        state.counters["cpu_share"] = cpuMs / 5000.0;
        state.counters["aim"] = 0.15;
        state.SetIterationTime(5.0);
    }
}
BENCHMARK(BM_DopplerPlayingCpu4K)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
