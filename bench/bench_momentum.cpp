// The momentum screen's reactions, each timed as the median of 60 runs and
// printed as a share of one 60 Hz frame (16.7 ms) and as a multiple of the
// floor of a repaint of the chart on show (see StepTiming.h), in wall-clock
// and in processor time (the latter is what counts on a busy machine).
// With drawing, a run ends when the screen is drawn as the event loop would
// draw it: the queued chart replot is carried out and the changed parts of
// the frame are painted, at the designed window size (frame 1280 x 752).
// Aims: an object selection with repaint at most 0.25 of a frame, a slider
// step at most 0.06.
#include "bench/StepTiming.h"
#include "momentum/uSRRelativisticMomentum.h"
#include "toolkit/Chart.h"
#include "toolkit/TrackBar.h"

#include <QAbstractButton>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using aurivel::bench::MeasureFloor;
using aurivel::bench::PaintPending;
using aurivel::bench::StepTimes;

constexpr int Runs = 60;

std::unique_ptr<TFrameRelativisticMomentum> openScreen()
{
    auto frame = std::make_unique<TFrameRelativisticMomentum>(nullptr);
    frame->resize(1280, 752);
    frame->show();
    PaintPending();
    return frame;
}

// The chart on show: the floor of every step here is a repaint of its area.
QWidget* shownChart(TFrameRelativisticMomentum& frame)
{
    for (auto* chart : frame.findChildren<aurivel::toolkit::Chart*>())
        if (chart->isVisible())
            return chart;
    return &frame;
}

// Runs `step(i)` Runs times, painting after each when `draw`, and reports
// the medians beside the floor and the aim.
void measure(benchmark::State& state, TFrameRelativisticMomentum& frame, bool draw, double aimShare,
             const std::function<void(int)>& step)
{
    for (auto _ : state) {
        const StepTimes floor = MeasureFloor({shownChart(frame)});
        StepTimes steps;
        for (int i = 0; i < Runs; ++i)
            steps.time([&] {
                step(i);
                if (draw)
                    PaintPending();
            });
        aurivel::bench::Report(state, steps, floor, aimShare);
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
    measure(state, *frame, true, 0.25, [&](int i) { (i % 2 ? electron : proton)->click(); });
}

void BM_FullFrameRepaint(benchmark::State& state)
{
    auto frame = openScreen();
    measure(state, *frame, false, 0.0, [&](int) { frame->repaint(); });
}

void BM_GraphSwitchWithRepaint(benchmark::State& state)
{
    auto frame = openScreen();
    QAbstractButton* momentum = find(*frame, "RadioButton8");
    QAbstractButton* energy = find(*frame, "RadioButton9");
    measure(state, *frame, true, 0.0, [&](int i) { (i % 2 ? momentum : energy)->click(); });
}

void BM_SpeedSliderStep(benchmark::State& state)
{
    auto frame = openScreen();
    auto* slider = find<aurivel::toolkit::TrackBar>(*frame, "TrackBar3");
    const bool draw = state.range(0) != 0;
    measure(state, *frame, draw, 0.06, [&](int i) { slider->setValue(i % 2 ? 0.5 : 0.51); });
}

void BM_FrequencySliderStep(benchmark::State& state)
{
    auto frame = openScreen();
    find(*frame, "RadioButton7")->click();
    PaintPending();
    auto* slider = find<aurivel::toolkit::TrackBar>(*frame, "TrackBar1");
    const bool draw = state.range(0) != 0;
    measure(state, *frame, draw, 0.06, [&](int i) { slider->setValue(i % 2 ? 1200 : 1201); });
}

}  // namespace

BENCHMARK(BM_ObjectSelectionWithRepaint)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrameRepaint)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphSwitchWithRepaint)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeedSliderStep)->ArgName("repaint")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrequencySliderStep)->ArgName("repaint")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
