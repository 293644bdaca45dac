// Shared by the two start-up probes: reports the time from the launch (a
// CLOCK_MONOTONIC timestamp the runner passes in AURIVEL_LAUNCH_NS just
// before it starts the process) to the moment the window's first frame has
// been painted, and the process's peak resident memory.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <functional>

#include <sys/resource.h>

namespace startup {

inline long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Microseconds since the launch timestamp, or -1 when none was passed.
inline double sinceLaunchMs()
{
    const char* launch = std::getenv("AURIVEL_LAUNCH_NS");
    if (!launch)
        return -1;
    return static_cast<double>(monotonicNs() - std::atoll(launch)) / 1e6;
}

// Peak resident set size in KiB (VmHWM of /proc/self/status).
inline long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Watches every paint event of `window` and its children. The first one
// marks the start of the first frame; the frame is complete once the event
// loop comes back after painting and flushing it, and `done` then runs with
// both times.
class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe(QWidget* window, std::function<void(double, double)> done)
        : m_window(window), m_done(std::move(done))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != m_window)
            return false;
        m_seen = true;
        const double firstPaint = sinceLaunchMs();
        QTimer::singleShot(0, this, [this, firstPaint] {
            qApp->removeEventFilter(this);
            m_done(firstPaint, sinceLaunchMs());
        });
        return false;
    }

private:
    QWidget* m_window;
    std::function<void(double, double)> m_done;
    bool m_seen = false;
};

// CPU time (user and system) the process has used so far, in milliseconds.
inline double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The seconds of idle event loop to measure when the probe was started with
// "--idle-cpu S", or 0.
inline int idleSecondsAsked(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--idle-cpu") == 0)
            return std::atoi(argv[i + 1]);
    return 0;
}

// Runs the event loop for `seconds` with the window left alone (after one
// second to settle) and prints the process's CPU time over that span as a
// share of one core, in per cent.
inline void printIdleCpu(int seconds)
{
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    const double before = processCpuMs();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    std::printf("idle-cpu-percent %.2f\n", 100.0 * (processCpuMs() - before) / (seconds * 1000.0));
    std::fflush(stdout);
}

inline void printFrame(double firstPaint, double frameDone)
{
    std::printf("first-paint-ms %.3f\nfirst-frame-ms %.3f\n", firstPaint, frameDone);
    std::fflush(stdout);
}

}  // namespace startup
