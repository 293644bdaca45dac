// Cost of stepping through an open lesson at the designed window size:
// each Page Down or Page Up brings a step's state of the Lorentz screen
// (velocity, P, Q and the guides) and the painting of what changed, beside
// the floor of a repaint of the simulation area (see StepTiming.h). Aim:
// each step's state shown within 0.25 of a 60 Hz frame after the key.
// Run with QT_QPA_PLATFORM=offscreen.
#include "app/LessonHost.h"
#include "app/Unit1.h"
#include "bench/StepTiming.h"
#include "toolkit/LessonBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using aurivel::bench::MeasureFloor;
using aurivel::bench::PaintPending;
using aurivel::bench::StepTimes;

constexpr int StepCount = 10;
constexpr int Steps = 200;

// Ten steps that each move everything the Lorentz screen shows.
QByteArray TenStepLesson()
{
    QByteArray steps;
    for (int i = 0; i < StepCount; ++i) {
        const QByteArray beta = QByteArray::number(-0.9 + 0.2 * i, 'f', 2);
        const QByteArray x = QByteArray::number(-2.0 + 0.37 * i, 'f', 2);
        const QByteArray ct = QByteArray::number(2.5 - 0.41 * i, 'f', 2);
        steps += (i ? "," : "") + QByteArray(R"({"screen": "lorentz", "note": "step", "state": {"beta": )") + beta
                 + R"(, "P": {"ct": )" + ct + R"(, "x": )" + x + R"(}, "Q": {"ct": )" + x + R"(, "x": )" + ct
                 + R"(}, "hyperbolae": )" + (i % 2 ? "true" : "false") + R"(, "projection_lines": )"
                 + (i % 3 ? "true" : "false") + "}}";
    }
    return R"({"format": "aurivel-lesson", "version": 1, "title": "Ten steps", "steps": [)" + steps + "]}";
}

void BM_LessonStep(benchmark::State& state)
{
    QTemporaryDir dir;
    // The lesson is remembered among the recent ones: in a settings file of its own.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    const QString path = dir.filePath(QStringLiteral("ten.aurivel"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(TenStepLesson()) < 0) {
            state.SkipWithError("cannot write the lesson");
            return;
        }
    }
    TForm1 form;
    Form1 = &form;
    form.show();
    if (!form.Lessons->openLesson(path)) {
        state.SkipWithError(qPrintable(form.Lessons->lastMessage()));
        return;
    }
    PaintPending();
    aurivel::toolkit::LessonBar* bar = form.Lessons->bar();
    for (auto _ : state) {
        const StepTimes floor = MeasureFloor({form.Panel3});
        StepTimes steps;
        for (int i = 0; i < Steps; ++i) {
            // Forward through the lesson, then back, and again.
            const bool forward = (i / (StepCount - 1)) % 2 == 0;
            steps.time([&] {
                QKeyEvent press(QEvent::KeyPress, forward ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::NoModifier);
                QApplication::sendEvent(bar, &press);
                PaintPending();
            });
        }
        aurivel::bench::Report(state, steps, floor, 0.25);
    }
    Form1 = nullptr;
}
BENCHMARK(BM_LessonStep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
