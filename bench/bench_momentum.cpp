// The momentum screen's reactions, each timed as the median of 60 runs and
// printed as a share of one 60 Hz frame (16.7 ms), in wall-clock time and in
// the thread's processor time (the latter is what counts on a busy machine).
// With drawing, a run ends when the screen is drawn as the event loop would
// draw it: the queued chart replot is carried out and the changed parts of
// the frame are painted, at the designed window size (frame 1280 x 752).
#include "momentum/uSRRelativisticMomentum.h"
#include "toolkit/TrackBar.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Runs = 60;
constexpr double FrameMs = 1000.0 / 60.0;

std::unique_ptr<TFrameRelativisticMomentum> openScreen()
{
    auto frame = std::make_unique<TFrameRelativisticMomentum>(nullptr);
    frame->resize(1280, 752);
    frame->show();
    QCoreApplication::processEvents();
    frame->repaint();
    return frame;
}

void drawNow(TFrameRelativisticMomentum&)
{
    QCoreApplication::processEvents();  // the chart's queued replot
    QCoreApplication::processEvents();  // painting what changed
}

double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Runs `step(i)` Runs times and reports the median.
void measure(benchmark::State& state, TFrameRelativisticMomentum& frame, bool draw,
             const std::function<void(int)>& step)
{
    for (auto _ : state) {
        std::vector<double> wall, cpu;
        wall.reserve(Runs);
        cpu.reserve(Runs);
        for (int i = 0; i < Runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadMs();
            step(i);
            if (draw)
                drawNow(frame);
            cpu.push_back(threadMs() - cpuStart);
            wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const double wallMedian = median(wall);
        const double cpuMedian = median(cpu);
        state.counters["wall_ms"] = wallMedian;
        state.counters["wall_frames"] = wallMedian / FrameMs;
        state.counters["cpu_ms"] = cpuMedian;
        state.counters["cpu_frames"] = cpuMedian / FrameMs;
    }
}

template <typename T = QAbstractButton>
T* find(TFrameRelativisticMomentum& frame, const char* name)
{
    return frame.findChild<T*>(QString::fromLatin1(name));
}

void BM_ObjectSelectionWithRepaint(benchmark::State& state)
{
    auto frame = openScreen();
    QAbstractButton* electron = find(*frame, "RadioButton2");
    QAbstractButton* proton = find(*frame, "RadioButton3");
    measure(state, *frame, true, [&](int i) { (i % 2 ? electron : proton)->click(); });
}

void BM_FullFrameRepaint(benchmark::State& state)
{
    auto frame = openScreen();
    measure(state, *frame, false, [&](int) { frame->repaint(); });
}

void BM_GraphSwitchWithRepaint(benchmark::State& state)
{
    auto frame = openScreen();
    QAbstractButton* momentum = find(*frame, "RadioButton8");
    QAbstractButton* energy = find(*frame, "RadioButton9");
    measure(state, *frame, true, [&](int i) { (i % 2 ? momentum : energy)->click(); });
}

void BM_SpeedSliderStep(benchmark::State& state)
{
    auto frame = openScreen();
    auto* slider = find<aurivel::toolkit::TrackBar>(*frame, "TrackBar3");
    const bool draw = state.range(0) != 0;
    measure(state, *frame, draw, [&](int i) { slider->setValue(i % 2 ? 0.5 : 0.51); });
}

void BM_FrequencySliderStep(benchmark::State& state)
{
    auto frame = openScreen();
    find(*frame, "RadioButton7")->click();
    drawNow(*frame);
    auto* slider = find<aurivel::toolkit::TrackBar>(*frame, "TrackBar1");
    const bool draw = state.range(0) != 0;
    measure(state, *frame, draw, [&](int i) { slider->setValue(i % 2 ? 1200 : 1201); });
}

}  // namespace

BENCHMARK(BM_ObjectSelectionWithRepaint)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrameRepaint)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphSwitchWithRepaint)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeedSliderStep)->ArgName("repaint")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrequencySliderStep)->ArgName("repaint")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
