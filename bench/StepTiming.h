// Timing of one interactive step of a screen, and the floor it is compared
// with.
//
// A step is timed from the handler's call until the event loop has painted
// what the step marked for repainting (and the backing store is flushed),
// in wall-clock time and in the process's processor time, which counts the
// raster engine's helper threads too and is what holds on a busy machine.
//
// The floor is measured in the same process, at the same moment, on the same
// widgets: a repaint of each widget's area that paints nothing but a cached
// copy of it, the cost any repaint of that area pays however little changed.
// A step's multiple of its floor is what compares between machines; its
// share of a 60 Hz frame is what a student sees.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace aurivel::bench {

constexpr double FrameMilliseconds = 1000.0 / 60.0;

inline double ProcessCpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The process's processor milliseconds, helper threads included, over
// `seconds` of event loop: as the start-up runner measures the home screen
// left alone.
inline double CpuMillisecondsOfEventLoop(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000.0), &loop, &QEventLoop::quit);
    const double before = ProcessCpuMilliseconds();
    loop.exec();
    return ProcessCpuMilliseconds() - before;
}

// The i-th value of a slider walked back and forth from `low` to `high` in
// `step`s (the value shown at each step, as the slider holds it).
inline double BackAndForth(int i, double low, double high, double step)
{
    const int positions = int(std::lround((high - low) / step));
    const int k = i % (2 * positions);
    return k < positions ? low + step * k : high - step * (k - positions);
}

// Paints what is marked for repainting, as the event loop does after a
// step: posted events first (a chart's queued replot), then the update
// requests they leave.
inline void PaintPending()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Wall and processor milliseconds of a series of steps.
struct StepTimes {
    std::vector<double> wall;
    std::vector<double> cpu;

    template <typename Step>
    void time(Step&& step)
    {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuMilliseconds();
        step();
        cpu.push_back(ProcessCpuMilliseconds() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    double wallMedian() const { return Median(wall); }
    double cpuMedian() const { return Median(cpu); }
};

// A stand-in laid over a widget, above everything else in its window, that
// paints a copy of it taken once.
class CachedCopy : public QWidget {
public:
    explicit CachedCopy(QWidget* original) : QWidget(original->window()), m_copy(original->grab())
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(QRect(original->mapTo(original->window(), QPoint(0, 0)), original->size()));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_copy);
    }

private:
    QPixmap m_copy;
};

// The floor of a step that repaints `widgets`: one repaint of each of their
// areas painting only a cached copy, timed together, median of `runs`.
inline StepTimes MeasureFloor(std::initializer_list<QWidget*> widgets, int runs = 200)
{
    std::vector<CachedCopy*> copies;
    for (QWidget* widget : widgets)
        copies.push_back(new CachedCopy(widget));
    PaintPending();
    StepTimes floor;
    for (int i = 0; i < runs; ++i)
        floor.time([&] {
            for (CachedCopy* copy : copies)
                copy->repaint();
        });
    for (CachedCopy* copy : copies)
        delete copy;
    PaintPending();
    return floor;
}

// Prints a step's figures beside its floor and aim (a share of a frame).
inline void Report(benchmark::State& state, const StepTimes& step, const StepTimes& floor, double aimShare)
{
    const double wall = step.wallMedian();
    const double cpu = step.cpuMedian();
    const double floorWall = floor.wallMedian();
    const double floorCpu = floor.cpuMedian();
    state.counters["wall_ms"] = wall;
    state.counters["cpu_ms"] = cpu;
    state.counters["frame_share"] = wall / FrameMilliseconds;
    state.counters["cpu_frame_share"] = cpu / FrameMilliseconds;
    state.counters["floor_wall_ms"] = floorWall;
    state.counters["floor_cpu_ms"] = floorCpu;
    state.counters["x_floor"] = floorWall > 0.0 ? wall / floorWall : 0.0;
    state.counters["cpu_x_floor"] = floorCpu > 0.0 ? cpu / floorCpu : 0.0;
    state.counters["aim_share"] = aimShare;
}

}  // namespace aurivel::bench
