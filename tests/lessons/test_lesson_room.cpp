// A lesson's bar never costs a screen its designed height: the window grows
// by the bar, so that every control of every screen stays whole and
// uncovered, and gets its height back when the lesson closes; a window that
// cannot grow lets the screen's area scroll between its top and its bottom.
#include "app/LessonHost.h"
#include "app/Unit1.h"
#include "toolkit/Chart.h"
#include "toolkit/LessonBar.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TrackBar.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int ToolBarHeight = 48;
constexpr int DesignedScreenHeight = 752;

bool IsControl(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QGroupBox*>(w) || qobject_cast<const aurivel::toolkit::TrackBar*>(w)
           || qobject_cast<const aurivel::toolkit::StringGrid*>(w) || qobject_cast<const aurivel::toolkit::Chart*>(w);
}

}  // namespace

class LessonRoomTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;

    // A one-step lesson of `screen` with a question, so the bar is as tall
    // as a step makes it.
    QString lessonFor(const QString& screen)
    {
        const QString path = dir.filePath(screen + QStringLiteral(".aurivel"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QStringLiteral(R"({ "format": "aurivel-lesson", "version": 1, "title": "Room",
            "steps": [ { "screen": "%1", "state": {}, "note": "What the screen shows.",
              "question": { "ask": "Which one?", "kind": "choice", "choices": [ "this", "that" ], "answer": 0 } } ] })")
                       .arg(screen)
                       .toUtf8());
        return path;
    }

    QWidget* frame() const { return form->ActiveSimulation.data(); }

    // The controls of the open screen not whole inside `band` (the window's
    // pixels between its toolbar and the bar).
    QStringList outside(const QRect& band) const
    {
        QStringList cut;
        for (const QWidget* w : frame()->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(form.get()) || !IsControl(w))
                continue;
            const QRect shown(w->mapTo(form.get(), QPoint(0, 0)), w->size());
            if (!band.contains(shown))
                cut << QStringLiteral("%1 (%2, %3, %4 x %5)")
                           .arg(w->objectName())
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height());
        }
        return cut;
    }

    static void screens()
    {
        QTest::addColumn<QString>("screen");
        for (const char* name : {"lorentz", "momentum", "doppler", "hyperbolic", "lab"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    QRect bandAboveBar() const
    {
        const int barTop = form->Lessons->bar()->isVisible() ? form->Lessons->bar()->y() : form->height();
        return QRect(0, ToolBarHeight, form->width(), barTop - ToolBarHeight);
    }

private slots:
    void initTestCase()
    {
        // Opened lessons are remembered: in the test's own settings.
        QVERIFY(dir.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    }

    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    void everyControlWholeWithTheBar_data() { screens(); }

    void everyControlWholeWithTheBar()
    {
        QFETCH(QString, screen);
        QVERIFY(form->OpenSimulationNamed(screen));
        QCOMPARE(outside(bandAboveBar()), QStringList());  // as designed

        QVERIFY(form->Lessons->openLesson(lessonFor(screen)));
        QVERIFY(form->Lessons->bar()->isVisible());
        const int bar = form->Lessons->bar()->height();
        QVERIFY(bar > 0);
        QTRY_COMPARE(form->height(), 800 + bar);
        QCOMPARE(frame()->height(), DesignedScreenHeight);
        QVERIFY(form->SimulationScroll->isHidden());
        QCOMPARE(outside(bandAboveBar()), QStringList());

        form->Lessons->closeLesson();
        QTRY_COMPARE(form->height(), 800);
        QCOMPARE(frame()->height(), DesignedScreenHeight);
    }

    void screenScrollsWhereTheWindowCannotGrow_data() { screens(); }
    void screenScrollsWhereTheWindowCannotGrow()
    {
        QFETCH(QString, screen);
        form->setMaximumHeight(800);
        QVERIFY(form->Lessons->openLesson(lessonFor(screen)));
        QCOMPARE(form->height(), 800);
        QCOMPARE(frame()->height(), DesignedScreenHeight);
        QScrollBar* scroll = form->SimulationScroll;
        QVERIFY(scroll->isVisible());
        const QRect band = bandAboveBar();
        QCOMPARE(scroll->maximum(), DesignedScreenHeight - band.height());

        // Each control is whole at one end or the other.
        scroll->setValue(0);
        QCOMPARE(frame()->mapTo(form.get(), QPoint(0, 0)).y(), ToolBarHeight);
        const QStringList cutAtTop = outside(band);
        scroll->setValue(scroll->maximum());
        QCOMPARE(frame()->mapTo(form.get(), QPoint(0, frame()->height())).y(), band.bottom() + 1);
        const QStringList cutAtBottom = outside(band);
        for (const QString& control : cutAtTop)
            QVERIFY2(!cutAtBottom.contains(control), qPrintable(control));

        form->Lessons->closeLesson();
        QVERIFY(scroll->isHidden());
        QCOMPARE(frame()->mapTo(form.get(), QPoint(0, 0)).y(), ToolBarHeight);
    }
};

QTEST_MAIN(LessonRoomTest)
#include "test_lesson_room.moc"
