// Benchmarks of the number texts (text/NumberText.h) on a fixed mix of
// values from 1e-34 to 1e40 in magnitude (with zero, infinities, NaN and
// exact ties), beside a bare std::to_chars(x, scientific, 17) on the same
// values, which every format call performs once.
//
// Goal: FormatExponent(x, 5, 2) and FormatFixed(x, 5, 2) at most 2x the bare
// to_chars. BM_TextRatio measures both against to_chars in the same loop and
// reports the ratios as counters; the ratios are also printed to stderr when
// the program ends.
#include "text/NumberText.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds the values once on first call, as a function-local static, so every benchmark and every
// iteration formats the same list. It holds 1000 random values, then the 20 special values three
// times, 1060 in all.
const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::vector<double> v;
        // The fixed seed gives the same engine sequence on every run, so the mix stays the same
        // from run to run on one standard library.
        std::mt19937_64 rng(2024);
        std::uniform_real_distribution<double> exponent(-34.0, 40.0);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int i = 0; i < 1000; ++i) {
            // The exponent is uniform in [-34, 40), so magnitudes spread evenly over the decades.
            // For example, an exponent of 2.5 gives about 316.2.
            double x = std::pow(10.0, exponent(rng));
            // Half the values, on average, are made negative, so sign handling is part of every
            // pass.
            if (unit(rng) < 0.5)
                x = -x;
            v.push_back(x);
        }
        const double special[] = {0.0, -0.0, std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  // exact ties and carries
                                  1.125, -1.125, 0.125, 2.5, 99999.5, 9.99995, 12.345, 1.03125,
                                  0.005, -0.005, 999.5, 0.95, -0.99, 1.0, 100.0};
        // With three copies, the 20 special values make up 60 of the 1060 values, enough to weigh
        // in the averages.
        for (int rep = 0; rep < 3; ++rep)
            v.insert(v.end(), std::begin(special), std::end(special));
        return v;
    }();
    return values;
}

// Counts one item per value per iteration, so the reported rate is values formatted per second
// rather than passes over the list.
void SetPerValue(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Values().size()));
}

void BM_ToChars17(benchmark::State& state)
{
    // The longest scientific text with 17 decimals needs 25 characters: a sign, one digit, a
    // point, 17 digits, 'e', an exponent sign and three digits. 64 covers it.
    char buf[64];
    for (auto _ : state) {
        for (double x : Values()) {
            auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
            // DoNotOptimize and ClobberMemory keep the compiler from dropping the conversion or
            // its writes to buf, which no one reads.
            benchmark::DoNotOptimize(r.ptr);
            benchmark::ClobberMemory();
        }
    }
    SetPerValue(state);
}
BENCHMARK(BM_ToChars17);

void BM_FormatExponent_5_2(benchmark::State& state)
{
    for (auto _ : state)
        for (double x : Values())
            benchmark::DoNotOptimize(aurivel::FormatExponent(x, 5, 2));
    SetPerValue(state);
}
BENCHMARK(BM_FormatExponent_5_2);

void BM_FormatFixed_5_2(benchmark::State& state)
{
    for (auto _ : state)
        for (double x : Values())
            benchmark::DoNotOptimize(aurivel::FormatFixed(x, 5, 2));
    SetPerValue(state);
}
BENCHMARK(BM_FormatFixed_5_2);

void BM_FormatFixed_3_2(benchmark::State& state)
{
    for (auto _ : state)
        for (double x : Values())
            benchmark::DoNotOptimize(aurivel::FormatFixed(x, 3, 2));
    SetPerValue(state);
}
BENCHMARK(BM_FormatFixed_3_2);

void BM_FormatGeneral(benchmark::State& state)
{
    for (auto _ : state)
        for (double x : Values())
            benchmark::DoNotOptimize(aurivel::FormatGeneral(x));
    SetPerValue(state);
}
BENCHMARK(BM_FormatGeneral);

// The pattern comes from each BENCHMARK_CAPTURE below, so one body serves the three patterns, each
// reported under its own name.
void BM_FormatPattern(benchmark::State& state, const char* pattern)
{
    for (auto _ : state)
        for (double x : Values())
            benchmark::DoNotOptimize(aurivel::FormatPattern(x, pattern));
    SetPerValue(state);
}
BENCHMARK_CAPTURE(BM_FormatPattern, fixed_0_00, "0.00");
BENCHMARK_CAPTURE(BM_FormatPattern, sci_00e_0, "00e-0");
BENCHMARK_CAPTURE(BM_FormatPattern, sci_hash_E_0, "#.###E-0");

void BM_RoundToDecimals_2(benchmark::State& state)
{
    for (auto _ : state)
        for (double x : Values())
            benchmark::DoNotOptimize(aurivel::RoundToDecimals(x, 2));
    SetPerValue(state);
}
BENCHMARK(BM_RoundToDecimals_2);

void BM_ParseNumber(benchmark::State& state)
{
    // The texts are made before the timed loop, so only ParseNumber is measured. They are the same
    // texts FormatFixed(x, 5, 2) produces for the value mix.
    std::vector<std::string> texts;
    for (double x : Values())
        texts.push_back(aurivel::FormatFixed(x, 5, 2));
    for (auto _ : state)
        for (const std::string& t : texts)
            benchmark::DoNotOptimize(aurivel::ParseNumber(t));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_ParseNumber);

// The ratios, measured in one loop so that both sides see the same machine
// state; printed once more when the program ends.
struct RatioReport {
    double exponent = 0, fixed = 0;
    bool measured = false;
    // Runs at static destruction, after all benchmarks. It prints only if BM_TextRatio ran and
    // measured, so a filtered run prints nothing.
    ~RatioReport()
    {
        if (measured)
            std::fprintf(stderr,
                         "bench_text: FormatExponent(x,5,2) / to_chars(x,scientific,17) = %.2f, "
                         "FormatFixed(x,5,2) / to_chars(x,scientific,17) = %.2f (goal: at most 2)\n",
                         exponent, fixed);
    }
} ratioReport;

// Each iteration times the three passes back to back and adds each to its own sum. This way a slow
// stretch of the machine falls on all three alike.
void BM_TextRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration base{}, exponent{}, fixed{};
    char buf[64];
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (double x : Values()) {
            auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
            benchmark::DoNotOptimize(r.ptr);
            benchmark::ClobberMemory();
        }
        const auto t1 = Clock::now();
        for (double x : Values())
            benchmark::DoNotOptimize(aurivel::FormatExponent(x, 5, 2));
        const auto t2 = Clock::now();
        for (double x : Values())
            benchmark::DoNotOptimize(aurivel::FormatFixed(x, 5, 2));
        const auto t3 = Clock::now();
        base += t1 - t0;
        exponent += t2 - t1;
        fixed += t3 - t2;
    }
    const double b = std::chrono::duration<double>(base).count();
    // This guards the division should the clock have measured no time for the baseline at all.
    if (b > 0) {
        // For example, a baseline of 2 ms in total and 3 ms for FormatExponent give a ratio of
        // 1.5.
        ratioReport.exponent = std::chrono::duration<double>(exponent).count() / b;
        ratioReport.fixed = std::chrono::duration<double>(fixed).count() / b;
        ratioReport.measured = true;
        state.counters["exponent_vs_to_chars"] = ratioReport.exponent;
        state.counters["fixed_vs_to_chars"] = ratioReport.fixed;
    }
}
// At least one second of iterations makes the summed durations long against the clock's
// resolution.
BENCHMARK(BM_TextRatio)->MinTime(1.0);

}  // namespace
