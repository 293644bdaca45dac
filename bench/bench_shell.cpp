// The home screen's logo: the cost of one frame of its animation.
#include "app/LogoViewport.h"

#include <QSequentialAnimationGroup>

#include <benchmark/benchmark.h>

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
