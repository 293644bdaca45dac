// The home screen's logo: the cost of its first frame, of one frame of its
// animation drawn whole, and of one step as the shown home screen repaints
// it.
#include "app/LogoViewport.h"
#include "app/Unit1.h"

#include <QCoreApplication>
#include <QSequentialAnimationGroup>

#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>

static void BM_LogoFrame(benchmark::State& state)
{
    aurivel::LogoViewport logo;
    logo.animation()->stop();
    const bool withGlow = state.range(0) != 0;
    double angle = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(logo.renderScene(QSize(305, 229), angle, 1.0, withGlow));
        angle += 7.0;
    }
    state.SetLabel(withGlow ? "scene and glow" : "scene only");
}
BENCHMARK(BM_LogoFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The logo's first frame, which the program's first frame waits for: the
// word's outlines, the camera's fit and the shaded sphere, then the scene.
static void BM_LogoFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        aurivel::LogoViewport logo;
        logo.animation()->stop();
        benchmark::DoNotOptimize(logo.renderScene(QSize(305, 229), 0.0));
    }
}
BENCHMARK(BM_LogoFirstFrame)->Unit(benchmark::kMillisecond);

// One step of the running logo on the shown home screen, as the event loop
// carries it out: the angle advances 2 degrees and the window repaints what
// changed (the logo's part, and the home screen behind it). Processor time
// of the thread per step.
static void BM_LogoStepOnHomeScreen(benchmark::State& state)
{
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();
    form.Viewport3D1->animation()->pause();
    auto threadMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    double angle = 0.0;
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = threadMs();
        form.Viewport3D1->setAngle(angle);
        QCoreApplication::processEvents();
        cpu += threadMs() - start;
        angle = std::fmod(angle + 2.0, 360.0);
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu / state.iterations());
}
BENCHMARK(BM_LogoStepOnHomeScreen)->Unit(benchmark::kMillisecond);
