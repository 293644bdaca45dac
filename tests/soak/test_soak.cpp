// Long run through the main window: every simulation opened and closed
// hundreds of times, every slider swept over every position both ways, P, Q
// and E dragged with the mouse over the whole diagram and past its edges,
// thousands of object and graph changes in a fixed random order, with undo,
// redo and reset among them; on the Lorentz screen thousands of slider
// clicks, arrow keys on P and Q, typed values good and bad, guide toggles,
// undo, redo and reset in a fixed random order; and the Doppler screen's
// waves, views, animation, observer, undo, redo and reset changed at random;
// the spacetime lab's scenarios, frames, events, objects and typed values
// likewise. Throughout,
// every readout must be a valid text of its field's form and no error box
// may appear; at the end the main window owns exactly the objects it owned
// after start-up.
//
// AURIVEL_SOAK_SCALE (a fraction, default 1) shortens the repeated parts for
// slow builds such as the sanitizer build.
#include "app/Application.h"
#include "app/Unit1.h"
#include "doppler/DopplerShift.h"
#include "text/NumberText.h"
#include "tests/support/SoakScale.h"
#include "toolkit/SelectionPoint.h"

#include <QAction>
#include <QAbstractButton>
#include <QComboBox>
#include <QTableWidget>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using aurivel::testing::SoakScale;
int scaled(int count) { return aurivel::testing::Scaled(count); }

// A spacing that grows as the counts shrink.
int spaced(int spacing) { return std::max(1, static_cast<int>(std::lround(spacing / SoakScale()))); }

// 0 to `last`, every one at full scale, spaced out as the counts shrink;
// both ends always.
std::vector<int> visits(int last)
{
    std::vector<int> at;
    for (int k = 0; k < last; k += spaced(1))
        at.push_back(k);
    at.push_back(last);
    return at;
}

// Texts of the number forms.
const QString Fixed2 = QStringLiteral(R"((?!-0\.00$)-?(?:0|[1-9]\d*)\.\d{2})");  // FormatFixed(x, 5, 2)
const QString FixedFallback = QStringLiteral(R"(-?[1-9](?:\.\d*[1-9])?E\d{2,})");  // its exponent form
const QString Exponent = QStringLiteral(R"((?:-?[1-9]\.\d{4}E[+-]\d{2,}|0\.0000E\+00|INF|-INF))");
const QString Fixed4 = QStringLiteral(R"((?!-0\.0000$)-?(?:0|[1-9]\d*)\.\d{4})");  // FormatFixed(x, 5, 4)
const QString Fixed6 = QStringLiteral(R"((?!-0\.000000$)-?(?:0|[1-9]\d*)\.\d{6})");  // FormatFixed(x, 7, 6)
const QString General = QStringLiteral(R"(-?(?:0|[1-9]\d*)(?:\.\d*[1-9])?|-?[1-9](?:\.\d*[1-9])?E-?\d+)");

struct FieldForm {
    const char* name;
    QRegularExpression form;
};

QRegularExpression whole(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

QString textOf(QObject* control)
{
    return control ? control->property("text").toString() : QStringLiteral("<missing>");
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

public:
    SoakTest() : m_random(20261216), m_historyRandom(20261217) {}

private slots:
    void initTestCase();
    void openAndCloseEachSimulation();
    void lorentzSliderSweep();
    void lorentzDragPAndQ();
    void lorentzRandomToolSteps();
    void momentumSliderSweeps();
    void momentumRandomSelections();
    void dopplerSliderSweeps();
    void dopplerRandomSteps();
    void hyperbolicSliderSweeps();
    void hyperbolicDragE();
    void labRandomSteps();
    void labPlayingSteps();
    void cleanupTestCase();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QObject* open(const char* menuSlot);
    void back();
    void settle();
    int ownedObjects() const { return static_cast<int>(m_window->findChildren<QObject*>().size()); }
    QObject* control(const char* name) const;
    void checkNoErrorBox();
    void checkLorentzReadouts();
    void checkMomentumReadouts();
    void checkDopplerReadouts();
    void checkHyperbolicReadouts();
    void checkLabReadouts();
    void sweep(const char* sliderName, void (SoakTest::*check)());
    void takeSteps(int count, void (SoakTest::*check)(), const std::function<void()>& step);
    void dragAlongRaster(const char* plotName, const char* handle, bool rowsDownwards, void (SoakTest::*check)());

    std::unique_ptr<TForm1> m_window;
    QObject* m_frame = nullptr;
    QStringList m_errorBoxes;
    int m_objectsAfterStart = 0;
    int m_widgetsAfterStart = 0;
    QRandomGenerator m_random;
    QRandomGenerator m_historyRandom;  // the tools' steps, apart from the selections' order
};

bool SoakTest::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box || watched->objectName() == QLatin1String("ErrorBox")) {
            m_errorBoxes << (box ? box->text() : watched->objectName());
            QMetaObject::invokeMethod(watched, "reject", Qt::QueuedConnection);
        }
    }
    return false;
}

void SoakTest::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QObject* SoakTest::control(const char* name) const
{
    QObject* found = m_frame ? m_frame->findChild<QObject*>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("control %s not found", name);
    return found;
}

QObject* SoakTest::open(const char* menuSlot)
{
    [&] { QVERIFY(QMetaObject::invokeMethod(m_window.get(), menuSlot)); }();
    m_frame = m_window->property("activeSimulation").value<QObject*>();
    [&] { QVERIFY2(m_frame, menuSlot); }();
    QCoreApplication::processEvents();
    return m_frame;
}

void SoakTest::back()
{
    [&] { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "SpeedButton2Click")); }();
    m_frame = nullptr;
    settle();
}

void SoakTest::checkNoErrorBox()
{
    QVERIFY2(m_errorBoxes.isEmpty(), qPrintable(QStringLiteral("error box shown: ") + m_errorBoxes.join(" | ")));
}

void SoakTest::initTestCase()
{
    qApp->installEventFilter(this);
    m_window = std::make_unique<TForm1>();
    Form1 = m_window.get();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    settle();
    m_objectsAfterStart = ownedObjects();
    m_widgetsAfterStart = static_cast<int>(QApplication::allWidgets().size());
}

void SoakTest::openAndCloseEachSimulation()
{
    const int rounds = scaled(300);
    for (const char* menu :
         {"ListBoxItem23Click", "ListBoxItem24Click", "ListBoxItem8Click", "ListBoxItem28Click", "ListBoxItem29Click"}) {
        for (int i = 0; i < rounds; ++i) {
            if (!open(menu))
                return;
            QCOMPARE(m_frame->parent(), m_window->findChild<QObject*>(QStringLiteral("Panel3")));
            back();
            QVERIFY(!m_window->property("activeSimulation").value<QObject*>());
        }
        QCOMPARE(ownedObjects(), m_objectsAfterStart);
        QCOMPARE(static_cast<int>(QApplication::allWidgets().size()), m_widgetsAfterStart);
    }
    checkNoErrorBox();
}

// Lorentz screen: the velocity texts, the coordinates and intervals of both
// frames, the kinds (which must agree with the sign of the S interval), the
// numeric matrices, and P's fields against P's handle.
void SoakTest::checkLorentzReadouts()
{
    static const FieldForm forms[] = {
        {"Edit4", whole(QStringLiteral(" v = -?\\d\\.\\d\\d c"))},
        {"Edit21", whole(QStringLiteral("γ = ") + Fixed2)},
        {"Edit34", whole(QStringLiteral("β = v/c =  ") + Fixed2)},
    };
    for (const auto& f : forms) {
        const QString t = textOf(control(f.name));
        QVERIFY2(f.form.match(t).hasMatch(), qPrintable(QString("%1 = \"%2\"").arg(f.name, t)));
    }
    static const QRegularExpression number = whole(Fixed2 + "|" + FixedFallback);
    for (const char* name : {"Edit5", "Edit6", "Edit35", "Edit36", "Edit1", "Edit2", "Edit39", "Edit40", "Edit30",
                             "Edit31", "Edit47", "Edit48", "Edit43", "Edit44"}) {
        const QString t = textOf(control(name));
        QVERIFY2(number.match(t).hasMatch(), qPrintable(QString("%1 = \"%2\"").arg(name, t)));
    }
    const std::pair<const char*, const char*> kinds[] = {
        {"Edit30", "Label113"}, {"Edit47", "Label114"}, {"Edit43", "Label17"}};
    for (const auto& [interval, kind] : kinds) {
        const double s = textOf(control(interval)).toDouble();
        const QString want = s > 0 ? "Space-like" : s < 0 ? "Time-like" : "Light-like";
        QCOMPARE(textOf(control(kind)), want);
    }
    static const QRegularExpression general = whole(General);
    for (const char* grid : {"ForwardMatrix", "BackwardMatrix"}) {
        QObject* g = control(grid);
        QString cell[2][2];
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r) {
                QMetaObject::invokeMethod(g, "cells", Q_RETURN_ARG(QString, cell[c][r]), Q_ARG(int, c), Q_ARG(int, r));
                QVERIFY2(general.match(cell[c][r]).hasMatch(), qPrintable(QString("%1 cell = \"%2\"").arg(grid, cell[c][r])));
            }
        QCOMPARE(cell[0][0], cell[1][1]);
    }
    // P's fields show the handle's position in diagram units.
    QObject* origin = control("SelectionPointOx");
    QObject* p = control("SP1");
    const double x = (p->property("positionX").toDouble() - origin->property("positionX").toDouble()) / 100;
    const double ct = -(p->property("positionY").toDouble() - origin->property("positionY").toDouble()) / 100;
    QCOMPARE(textOf(control("Edit5")), QString::fromStdString(aurivel::FormatFixed(x, 5, 2)));
    QCOMPARE(textOf(control("Edit6")), QString::fromStdString(aurivel::FormatFixed(ct, 5, 2)));
}

// Momentum screen: the forms differ between the photon and the massive
// objects; no readout may ever show NAN.
void SoakTest::checkMomentumReadouts()
{
    const bool photon = control("RadioButton7")->property("checked").toBool();
    const QString fixedNumber = "(?:" + Fixed2 + "|" + FixedFallback + ")";
    const QString na = QStringLiteral("N/A");
    const std::pair<const char*, QString> massive[] = {
        {"Edit4", R"((?:0\.\d{2,6}|1\.00) c)"},  // typed speeds keep their decimals
        {"Edit19", Exponent},
        {"Edit18", Exponent},
        {"Edit21", Exponent + "   Joule"},
        {"Edit22", Exponent + "   MeV"},
        {"Edit20", Exponent + "   Joule"},
        {"Edit23", Exponent + "   MeV"},
        {"Edit17", Exponent + "     m"},
        {"Edit16", Exponent + "     Hz"},
    };
    const std::pair<const char*, QString> light[] = {
        {"Edit4", "1\\.00 c"},
        {"Edit19", Exponent},
        {"Edit18", na},
        {"Edit21", Exponent + "   Joule"},
        {"Edit22", Exponent + "   eV"},
        {"Edit20", na},
        {"Edit23", na},
        {"Edit17", fixedNumber + "     nm"},
        {"Edit16", R"((?:[1-9]\d* THz|2500     THz))"},
    };
    for (const auto& [name, pattern] : photon ? light : massive) {
        const QString t = textOf(control(name));
        QVERIFY2(whole(pattern).match(t).hasMatch(),
                 qPrintable(QString("%1 = \"%2\" (%3)").arg(name, t, photon ? "photon" : "massive object")));
    }
    int visibleCharts = 0;
    for (int i = 1; i <= 7; ++i)
        visibleCharts += control(qPrintable(QString("Chart%1").arg(i)))->property("visible").toBool();
    QCOMPARE(visibleCharts, 1);
}

// Doppler screen: every readout in its form, "—" exactly where the source
// outruns its sound, and the animation timer running only while the waves
// are shown and playing.
void SoakTest::checkDopplerReadouts()
{
    const bool light = m_frame->property("light").toBool();
    const double beta = m_frame->property("beta").toDouble();
    const double theta = m_frame->property("theta").toDouble();
    const QString dash = QStringLiteral("\u2014");
    const QString length = light ? R"(\d+\.\d nm)" : R"(\d+\.\d{3} m|\d\.\d{4}E-\d{2} m)";
    const QString ratio = R"(\d+\.\d{4})";
    // Theta is the angle at emission of the wave the observer receives now, if one does.
    const bool receiving = m_frame->property("receiving").toBool();
    const bool defined = receiving && aurivel::doppler::ObservedRatio(light ? aurivel::doppler::WaveKind::Light
                                                                            : aurivel::doppler::WaveKind::Sound,
                                                                      beta, theta)
                                          .has_value();
    const std::pair<const char*, QString> forms[] = {
        {"speedEdit", "β = " + Fixed2},
        {"observerAngleEdit", receiving ? QStringLiteral(R"(θ = \d{1,3}°)") : "θ = " + dash},
        {"observedFrequencyEdit", defined ? Exponent + " Hz" : dash},
        {"observedWavelengthEdit", defined ? length : dash},
        {"redShiftEdit", defined ? QStringLiteral(R"(-?\d+\.\d{3})") : dash},
        {"aheadRatioEdit", ratio + "|" + dash},
        {"acrossRatioEdit", ratio},
        {"behindRatioEdit", ratio + "|" + dash},
        {"aheadFrequencyEdit", Exponent + " Hz|" + dash},
        {"behindWavelengthEdit", length + "|" + dash},
    };
    for (const auto& [name, pattern] : forms) {
        const QString t = textOf(control(name));
        QVERIFY2(whole(pattern).match(t).hasMatch(),
                 qPrintable(QString("%1 = \"%2\" (%3, beta %4, theta %5)").arg(name, t, light ? "light" : "sound").arg(beta).arg(theta)));
    }
    const bool shouldRun = control("wavesViewRadio")->property("checked").toBool() &&
                           control("playPauseButton")->property("text").toString() == QLatin1String("Pause");
    QCOMPARE(m_frame->property("animating").toBool(), shouldRun);
}

void SoakTest::sweep(const char* sliderName, void (SoakTest::*check)())
{
    QObject* slider = control(sliderName);
    const double min = slider->property("minimum").toDouble();
    const double max = slider->property("maximum").toDouble();
    const double step = slider->property("frequency").toDouble();
    const int positions = static_cast<int>(std::lround((max - min) / step));
    for (int direction : {1, -1}) {
        for (int k : visits(positions)) {
            const int i = direction > 0 ? k : positions - k;
            slider->setProperty("value", min + i * step);
            QCOMPARE(slider->property("value").toDouble(), std::round((min + i * step) / step) * step);
            (this->*check)();
            if (QTest::currentTestFailed())
                return;
        }
    }
    // The same with the mouse: a press on the left end, a drag to the right
    // end pixel by pixel and back.
    auto* widget = qobject_cast<QWidget*>(slider);
    if (!widget->isEnabled())
        return;
    const int y = widget->height() / 2;
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(0, y));
    for (int x : visits(widget->width())) {
        QTest::mouseMove(widget, QPoint(x, y));
        (this->*check)();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(slider->property("value").toDouble(), max);
    const std::vector<int> back = visits(widget->width());
    for (auto x = back.rbegin(); x != back.rend(); ++x)
        QTest::mouseMove(widget, QPoint(*x, y));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(0, y));
    QCOMPARE(slider->property("value").toDouble(), min);
    (this->*check)();
}

// `count` steps (fewer at a smaller scale), each followed by `check`, then
// back to the home screen; the first failure ends them.
void SoakTest::takeSteps(int count, void (SoakTest::*check)(), const std::function<void()>& step)
{
    const int steps = scaled(count);
    for (int i = 0; i < steps; ++i) {
        step();
        if (QTest::currentTestFailed())
            return;
        (this->*check)();
        if (QTest::currentTestFailed())
            return;
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    back();
    checkNoErrorBox();
}

void SoakTest::lorentzSliderSweep()
{
    if (!open("ListBoxItem23Click"))
        return;
    checkLorentzReadouts();
    sweep("TrackBar3", &SoakTest::checkLorentzReadouts);
    back();
    checkNoErrorBox();
}

// Drags a handle with the mouse along a raster that covers the whole plot
// and runs 30 pixels past each edge; after every move the handle must sit
// on the snapped pointer position (at most 0.06 units plus half a pixel
// away, inside the plot) and every readout must be valid.
void SoakTest::dragAlongRaster(const char* plotName, const char* handle, bool rowsDownwards,
                               void (SoakTest::*check)())
{
    auto* plot = qobject_cast<QWidget*>(control(plotName));
    QObject* point = control(handle);
    const QPoint grab(qRound(point->property("positionX").toDouble()), qRound(point->property("positionY").toDouble()));
    QTest::mousePress(plot, Qt::LeftButton, {}, grab);
    const int w = plot->width(), h = plot->height();
    const int margin = 30;
    const int rowStep = spaced(23);
    const int columnStep = spaced(9);
    bool rightwards = true;
    for (int row = 0; row <= h + 2 * margin; row += rowStep) {
        const int y = rowsDownwards ? row - margin : h + margin - row;
        for (int col = 0; col <= w + 2 * margin; col += columnStep) {
            const int x = rightwards ? col - margin : w + margin - col;
            QTest::mouseMove(plot, QPoint(x, y));
            const double px = point->property("positionX").toDouble();
            const double py = point->property("positionY").toDouble();
            const double cx = std::clamp(x, 0, w), cy = std::clamp(y, 0, h);
            QVERIFY2(std::fabs(px - cx) <= 6.5 && std::fabs(py - cy) <= 6.5,
                     qPrintable(QString("%1 at (%2, %3) for the pointer at (%4, %5)").arg(handle).arg(px).arg(py).arg(x).arg(y)));
            (this->*check)();
            if (QTest::currentTestFailed())
                return;
        }
        rightwards = !rightwards;
    }
    QTest::mouseRelease(plot, Qt::LeftButton, {}, QPoint(rowsDownwards ? 0 : w, rowsDownwards ? h : 0));
    settle();
}

void SoakTest::lorentzDragPAndQ()
{
    if (!open("ListBoxItem23Click"))
        return;
    // P ends in the bottom-left corner and Q in the top-right one, so
    // neither lies under the other's grab area for the next drag.
    for (double beta : {0.2, -0.75}) {
        control("TrackBar3")->setProperty("value", beta);
        dragAlongRaster("PlotGrid1", "SP1", false, &SoakTest::checkLorentzReadouts);
        if (QTest::currentTestFailed())
            return;
        dragAlongRaster("PlotGrid1", "SP3", true, &SoakTest::checkLorentzReadouts);
        if (QTest::currentTestFailed())
            return;
    }
    back();
    checkNoErrorBox();
}

void SoakTest::lorentzRandomToolSteps()
{
    if (!open("ListBoxItem23Click"))
        return;
    auto* frame = qobject_cast<QWidget*>(m_frame);
    const char* fields[] = {"Edit4", "Edit5", "Edit6", "Edit35", "Edit36"};
    const char* typed[] = {"0.5", "-1.25", "3", "abc", "", "INF", "NAN", "1e400", "-0.99", "9", "0.03", "2.5e-1"};
    const char* buttons[] = {"undoButton", "redoButton", "resetButton", "hyperbolaeToggle", "projectionLinesToggle"};
    const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    takeSteps(3000, &SoakTest::checkLorentzReadouts, [&] {
        const int action = m_historyRandom.bounded(10);
        if (action < 2) {
            auto* slider = qobject_cast<QWidget*>(control("TrackBar3"));
            QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(m_historyRandom.bounded(slider->width()), 9));
        } else if (action < 4) {
            auto* point = qobject_cast<QWidget*>(control(action == 2 ? "SP1" : "SP3"));
            point->setFocus(Qt::TabFocusReason);
            QTest::keyClick(point, arrows[m_historyRandom.bounded(4)],
                            m_historyRandom.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (action < 6) {
            auto* field = qobject_cast<QLineEdit*>(control(fields[m_historyRandom.bounded(5)]));
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, QLatin1String(typed[m_historyRandom.bounded(12)]));
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Escape);
            QVERIFY(field->isReadOnly());
        } else {
            QTest::mouseClick(qobject_cast<QWidget*>(control(buttons[m_historyRandom.bounded(5)])), Qt::LeftButton);
        }
        QVERIFY(frame->isVisible());
    });
}

void SoakTest::momentumSliderSweeps()
{
    if (!open("ListBoxItem24Click"))
        return;
    checkMomentumReadouts();
    sweep("TrackBar3", &SoakTest::checkMomentumReadouts);
    QTest::mouseClick(qobject_cast<QWidget*>(control("RadioButton7")), Qt::LeftButton);
    QVERIFY(control("RadioButton7")->property("checked").toBool());
    QVERIFY(control("TrackBar1")->property("enabled").toBool());
    sweep("TrackBar1", &SoakTest::checkMomentumReadouts);
    back();
    checkNoErrorBox();
}

void SoakTest::momentumRandomSelections()
{
    if (!open("ListBoxItem24Click"))
        return;
    const char* objects[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
                             "RadioButton5", "RadioButton6", "RadioButton7"};
    takeSteps(10000, &SoakTest::checkMomentumReadouts, [&] {
        const int action = m_random.bounded(12);
        if (action == 11) {  // a typed speed, good or bad
            const char* typed[] = {"0.999", "0.5", "1", "abc", "0.123456", "-1", "1e400", "", "0.9999999"};
            auto* field = qobject_cast<QLineEdit*>(control("Edit4"));
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, QLatin1String(typed[m_random.bounded(9)]));
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Escape);
            QVERIFY(field->isReadOnly());
        } else if (action < 7) {
            auto* button = qobject_cast<QWidget*>(control(objects[action]));
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->property("checked").toBool());
        } else if (action < 9) {
            auto* button = qobject_cast<QWidget*>(control(action == 7 ? "RadioButton8" : "RadioButton9"));
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->property("checked").toBool());
        } else {
            QObject* slider = control(action == 9 ? "TrackBar3" : "TrackBar1");
            if (slider->property("enabled").toBool())
                slider->setProperty("value", action == 9 ? m_random.bounded(101) * 0.01 : 1.0 + m_random.bounded(3000));
        }
        checkMomentumReadouts();
        // Undo, redo or reset now and then, from a sequence of their own.
        const int history = m_historyRandom.bounded(8);
        if (history < 3) {
            const char* buttons[] = {"undoButton", "redoButton", "resetButton"};
            QTest::mouseClick(qobject_cast<QWidget*>(control(buttons[history])), Qt::LeftButton);
        }
    });
}

void SoakTest::dopplerSliderSweeps()
{
    if (!open("ListBoxItem8Click"))
        return;
    for (const char* wave : {"waveLightRadio", "waveSoundRadio"}) {
        QTest::mouseClick(qobject_cast<QWidget*>(control(wave)), Qt::LeftButton, {}, QPoint(8, 8));
        checkDopplerReadouts();
        for (const char* slider : {"dopplerSpeedSlider", "emissionSlider", "observerAngleSlider", "animationSpeedSlider"}) {
            sweep(slider, &SoakTest::checkDopplerReadouts);
            if (QTest::currentTestFailed())
                return;
        }
    }
    back();
    checkNoErrorBox();
}

// Hyperbolic screen: the readouts of both boosts, the two composed
// velocities (equal as shown), the Galilean sum crimson exactly when it
// reaches 1, E in the three frames, its interval, kind and hyperbolic angle,
// E within the plot, and in the passive view E's fields against its handle.
void SoakTest::checkHyperbolicReadouts()
{
    const QString number = "(?:" + Fixed2 + "|" + FixedFallback + ")";
    const std::pair<const char*, QString> forms[] = {
        {"rapidityValue", Fixed2},         {"betaValue", Fixed4},          {"gammaValue", Fixed4},
        {"betaGammaValue", Fixed4},        {"axisAngleValue", Fixed2 + "°"}, {"secondBetaValue", Fixed4},
        {"rapiditySumValue", Fixed2},      {"composedBetaValue", Fixed6},  {"velocityAdditionValue", Fixed6},
        {"galileanSumValue", Fixed4},      {"eventCtS", number},           {"eventXS", number},
        {"eventCtSPrime", number},         {"eventXSPrime", number},       {"eventCtSDoublePrime", number},
        {"eventXSDoublePrime", number},    {"eventIntervalValue", number}, {"eventAngleValue", Fixed4 + "|—"},
    };
    for (const auto& [name, pattern] : forms) {
        const QString t = textOf(control(name));
        QVERIFY2(whole(pattern).match(t).hasMatch(), qPrintable(QString("%1 = \"%2\"").arg(name, t)));
    }
    QCOMPARE(textOf(control("composedBetaValue")), textOf(control("velocityAdditionValue")));
    const bool crimson = std::fabs(textOf(control("galileanSumValue")).toDouble()) >= 1.0;
    const QColor shown = control("galileanSumValue")->property("palette").value<QPalette>().color(QPalette::Text);
    QCOMPARE(shown == QColor(0xDC, 0x14, 0x3C), crimson);
    const double s = textOf(control("eventIntervalValue")).toDouble();
    const QString kind = s > 0 ? "Space-like" : s < 0 ? "Time-like" : "Light-like";
    QCOMPARE(textOf(control("eventKindLabel")), kind);
    QCOMPARE(textOf(control("eventAngleValue")) == QStringLiteral("—"), s == 0.0);
    auto* plot = qobject_cast<QWidget*>(control("boostDiagram"));
    QObject* e = control("eventEHandle");
    // Carried or not, E stays where it can be grabbed.
    QVERIFY(QRectF(plot->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(e->property("position").toPointF()));
    if (control("moveWithBoostToggle")->property("checked").toBool())
        return;
    const double unit = plot->width() / 8.0;
    const double x = (e->property("positionX").toDouble() - plot->width() / 2.0) / unit;
    const double ct = -(e->property("positionY").toDouble() - plot->height() / 2.0) / unit;
    QCOMPARE(textOf(control("eventXS")), QString::fromStdString(aurivel::FormatFixed(x, 5, 2)));
    QCOMPARE(textOf(control("eventCtS")), QString::fromStdString(aurivel::FormatFixed(ct, 5, 2)));
}

void SoakTest::hyperbolicSliderSweeps()
{
    if (!open("ListBoxItem28Click"))
        return;
    checkHyperbolicReadouts();
    sweep("rapiditySlider", &SoakTest::checkHyperbolicReadouts);
    sweep("secondRapiditySlider", &SoakTest::checkHyperbolicReadouts);
    // The active view: E travels along its hyperbola and is back where it
    // started when the slider is.
    QObject* slider = control("rapiditySlider");
    slider->setProperty("value", 0.5);
    QTest::mouseClick(qobject_cast<QWidget*>(control("moveWithBoostToggle")), Qt::LeftButton, {}, QPoint(8, 10));
    QVERIFY(control("moveWithBoostToggle")->property("checked").toBool());
    const QVariant start = m_frame->property("eventE");
    sweep("rapiditySlider", &SoakTest::checkHyperbolicReadouts);
    slider->setProperty("value", 0.5);
    QCOMPARE(m_frame->property("eventE"), start);
    back();
    checkNoErrorBox();
}

// Random steps on the Doppler screen: waves, views, play and pause, every
// slider, drags of the observer to random places anywhere in the view (and
// past it), undo, redo and reset, and animation ticks.
void SoakTest::dopplerRandomSteps()
{
    if (!open("ListBoxItem8Click"))
        return;
    auto* view = qobject_cast<QWidget*>(control("wavesView"));
    const char* buttons[] = {"waveLightRadio", "waveSoundRadio", "wavesViewRadio", "chartsViewRadio", "playPauseButton"};
    const char* sliders[] = {"dopplerSpeedSlider", "emissionSlider", "observerAngleSlider", "animationSpeedSlider"};
    takeSteps(5000, &SoakTest::checkDopplerReadouts, [&] {
        const int action = m_random.bounded(14);
        if (action >= 12) {
            // Undo, redo or reset through the toolbar's actions.
            const char* steps[] = {"undoAction", "redoAction", "resetAction"};
            auto* step = m_frame->findChild<QAction*>(QLatin1String(steps[m_random.bounded(3)]));
            QVERIFY(step);
            step->trigger();
        } else if (action < 5) {
            QTest::mouseClick(qobject_cast<QWidget*>(control(buttons[action])), Qt::LeftButton, {}, QPoint(8, 8));
        } else if (action < 9) {
            QObject* slider = control(sliders[action - 5]);
            const double min = slider->property("minimum").toDouble();
            const double max = slider->property("maximum").toDouble();
            slider->setProperty("value", min + (max - min) * m_random.generateDouble());
        } else if (action < 11 && view->isVisible()) {
            const QPoint from = view->property("observerCentre").toPointF().toPoint();
            const QPoint to(m_random.bounded(-20, view->width() + 20), m_random.bounded(-20, view->height() + 20));
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            QTest::mouseMove(view, to);
            QTest::mouseRelease(view, Qt::LeftButton, {}, to);
            const double theta = m_frame->property("theta").toDouble();
            QVERIFY2(theta >= 0.0 && theta <= 180.0, qPrintable(QString("theta %1").arg(theta)));
        } else {
            QTest::qWait(20);  // the timer's own ticks, when it runs
        }
    });
}

void SoakTest::hyperbolicDragE()
{
    if (!open("ListBoxItem28Click"))
        return;
    for (double phi : {0.5, -2.65}) {
        control("rapiditySlider")->setProperty("value", phi);
        control("secondRapiditySlider")->setProperty("value", -phi / 2);
        dragAlongRaster("boostDiagram", "eventEHandle", phi > 0, &SoakTest::checkHyperbolicReadouts);
        if (QTest::currentTestFailed())
            return;
    }
    back();
    checkNoErrorBox();
}

// Spacetime lab: the readouts of the selection in their forms (a dash
// where there is nothing to show), the interval's kind agreeing with the
// sign shown, and a selected body at rest in its own rest frame.
void SoakTest::checkLabReadouts()
{
    const QString fixed2 = "(?:" + Fixed2 + "|" + FixedFallback + "|—)";
    const QString fixed3 = QStringLiteral(R"((?:(?:0|[1-9]\d*)\.\d{3}|INF|—))");
    const QString fixed4 = "(?:" + Fixed4 + "|" + FixedFallback + "|—)";
    // The interval's square overflows for events typed far out.
    const QString square = "(?:" + Fixed2 + "|" + FixedFallback + "|-?INF|—)";
    const std::pair<const char*, QString> forms[] = {
        {"velocityValue", fixed2}, {"gammaValue", fixed3},    {"properTimeValue", fixed2}, {"bodyCtValue", fixed2},
        {"bodyXValue", fixed2},    {"deltaCtValue", fixed2},  {"deltaXValue", fixed2},     {"intervalValue", square},
        {"alongBodyValue", fixed2}, {"objectCtValue", fixed4}, {"objectXValue", fixed4},    {"objectBetaValue", fixed4},
    };
    for (const auto& [name, pattern] : forms) {
        QObject* field = control(name);
        // A typed text waiting for correction is not a readout.
        const auto typing = field->findChildren<QObject*>();
        if (std::any_of(typing.begin(), typing.end(), [](QObject* o) { return o->property("editing").toBool(); }))
            continue;
        const QString t = textOf(field);
        QVERIFY2(whole(pattern).match(t).hasMatch(), qPrintable(QString("%1 = \"%2\"").arg(name, t)));
    }
    const QString kind = textOf(control("intervalKindLabel"));
    const QString interval = textOf(control("intervalValue"));
    if (interval == QStringLiteral("—"))
        QCOMPARE(kind, QString());
    else if (interval == QStringLiteral("-INF"))
        QCOMPARE(kind, QStringLiteral("Time-like"));
    else if (interval == QStringLiteral("INF"))
        QCOMPARE(kind, QStringLiteral("Space-like"));
    else
        QVERIFY2(kind == "Time-like" || kind == "Space-like" || kind == "Light-like", qPrintable(kind));
    const bool restFrame = control("viewFromBody")->property("checked").toBool()
                           && !m_frame->property("animating").toBool()
                           && control("bodyChoice")->property("currentIndex").toInt()
                                  == m_frame->property("selectedBody").toInt();
    if (restFrame && textOf(control("velocityValue")) != QStringLiteral("—"))
        QCOMPARE(textOf(control("velocityValue")), QStringLiteral("0.00"));
}

// Random steps on the spacetime lab: scenarios, every way of viewing, both
// sliders, drags of the events over the diagram and past its edges, arrow
// keys, objects added and deleted, typed values good and bad, toggles, zoom,
// undo, redo and reset, and the now time played, paused and scrubbed.
void SoakTest::labRandomSteps()
{
    if (!open("ListBoxItem29Click"))
        return;
    auto* diagram = qobject_cast<QWidget*>(control("labDiagram"));
    auto* table = qobject_cast<QTableWidget*>(control("objectsTable"));
    const char* radios[] = {"viewFromS", "viewFromSPrime", "viewFromRod", "viewFromBody"};
    const char* toggles[] = {"lightConesToggle", "simultaneityToggle", "ticksToggle", "latticeToggle", "seesToggle"};
    const char* buttons[] = {"addBodyButton", "addRodButton", "addEventButton", "addSignalButton",
                             "deleteObjectButton", "undoButton", "redoButton", "resetButton", "playButton"};
    const char* fields[] = {"objectCtValue", "objectXValue", "objectBetaValue", "viewBetaValue"};
    const QString typed[] = {"0.5", "-3", "0.99", "1", "abc", "", "INF", "1e300", "-0.999999999999", "NAN"};
    takeSteps(3000, &SoakTest::checkLabReadouts, [&] {
        const int action = m_random.bounded(16);
        if (action == 0) {
            auto* combo = qobject_cast<QComboBox*>(control("scenarioChoice"));
            combo->setFocus();
            QTest::keyClick(combo, m_random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
        } else if (action == 1) {
            auto* radio = qobject_cast<QWidget*>(control(radios[m_random.bounded(4)]));
            if (radio->isEnabled())
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
        } else if (action < 4) {
            const char* sliders[] = {"viewBetaSlider", "timeSlider", "speedSlider"};
            QObject* slider = control(sliders[m_random.bounded(3)]);
            const double min = slider->property("minimum").toDouble();
            const double max = slider->property("maximum").toDouble();
            slider->setProperty("value", min + (max - min) * m_random.generateDouble());
        } else if (action < 7) {
            const auto handles = diagram->findChildren<aurivel::toolkit::SelectionPoint*>();
            if (!handles.isEmpty()) {
                auto* handle = handles.at(m_random.bounded(int(handles.size())));
                const QPoint from = handle->position().toPoint();
                const QPoint to(m_random.bounded(-30, diagram->width() + 30), m_random.bounded(-30, diagram->height() + 30));
                QTest::mousePress(diagram, Qt::LeftButton, {}, from);
                QTest::mouseMove(diagram, to);
                QTest::mouseRelease(diagram, Qt::LeftButton, {}, to);
                QTest::keyClick(handle, Qt::Key_Left, m_random.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier);
            } else {
                QTest::keyClick(diagram, m_random.bounded(2) ? Qt::Key_Plus : Qt::Key_Minus);
            }
        } else if (action < 9) {
            if (table->rowCount() > 0)
                table->selectRow(m_random.bounded(table->rowCount()));
        } else if (action < 11) {
            auto* edit = qobject_cast<QLineEdit*>(control(fields[m_random.bounded(4)]));
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, typed[m_random.bounded(10)]);
            QTest::keyClick(edit, m_random.bounded(4) ? Qt::Key_Return : Qt::Key_Escape);
        } else if (action < 13) {
            auto* toggle = qobject_cast<QAbstractButton*>(control(toggles[m_random.bounded(5)]));
            toggle->click();
        } else if (action < 15) {
            auto* button = qobject_cast<QAbstractButton*>(control(buttons[m_random.bounded(9)]));
            if (button->isEnabled())
                button->click();
        } else {
            QTest::qWait(30);  // a change of frame runs its course
        }
    });
}

// The lab while its now time plays: scrubbed, paused and played again,
// viewed from every frame (animated changes among them), the lattice's
// frame and the speed changed, scenarios changed; the readouts keep their
// forms and the timer runs exactly while playing.
void SoakTest::labPlayingSteps()
{
    if (!open("ListBoxItem29Click"))
        return;
    auto* play = qobject_cast<QAbstractButton*>(control("playButton"));
    const char* radios[] = {"viewFromS", "viewFromSPrime", "viewFromRod", "viewFromBody"};
    const char* combos[] = {"scenarioChoice", "bodyChoice", "rodChoice", "latticeFrameChoice"};
    const char* sliders[] = {"timeSlider", "viewBetaSlider", "speedSlider"};
    play->click();
    const int steps = scaled(1500);
    for (int i = 0; i < steps; ++i) {
        const int action = m_random.bounded(12);
        if (action < 3) {
            QObject* slider = control(sliders[action]);
            const double min = slider->property("minimum").toDouble();
            const double max = slider->property("maximum").toDouble();
            slider->setProperty("value", min + (max - min) * m_random.generateDouble());
        } else if (action < 5) {
            auto* radio = qobject_cast<QWidget*>(control(radios[m_random.bounded(4)]));
            if (radio->isEnabled())
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
        } else if (action < 7) {
            auto* combo = qobject_cast<QComboBox*>(control(combos[m_random.bounded(4)]));
            if (combo->isEnabled()) {
                combo->setFocus();
                QTest::keyClick(combo, m_random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
            }
        } else if (action == 7) {
            qobject_cast<QAbstractButton*>(control(m_random.bounded(2) ? "latticeToggle" : "seesToggle"))->click();
        } else if (action == 8) {
            play->click();
        } else if (action == 9 && !play->isChecked()) {
            play->click();  // mostly playing
        } else {
            QTest::qWait(m_random.bounded(5, 25));  // the timer ticks, a change of frame runs on
        }
        checkLabReadouts();
        QCOMPARE(m_frame->property("playing").toBool(), play->isChecked());
        QCOMPARE(m_frame->property("timerRunning").toBool(), play->isChecked());
        QObject* time = control("timeSlider");
        const double now = time->property("value").toDouble();
        QVERIFY2(now >= time->property("minimum").toDouble() && now <= time->property("maximum").toDouble(),
                 qPrintable(QString::number(now)));
        if (QTest::currentTestFailed())
            return;
    }
    if (play->isChecked())
        play->click();
    back();
    checkNoErrorBox();
}

void SoakTest::cleanupTestCase()
{
    if (m_frame)
        back();
    settle();
    qInfo("objects owned by the main window: %d after start-up, %d at the end; widgets: %d and %d",
          m_objectsAfterStart, ownedObjects(), m_widgetsAfterStart,
          static_cast<int>(QApplication::allWidgets().size()));
    QCOMPARE(ownedObjects(), m_objectsAfterStart);
    QCOMPARE(static_cast<int>(QApplication::allWidgets().size()), m_widgetsAfterStart);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<QMessageBox*>(w) || !w->isVisible(), "an error box is still open");
    checkNoErrorBox();
    qApp->removeEventFilter(this);
    m_window.reset();
    Form1 = nullptr;
}

int main(int argc, char** argv)
{
    aurivel::Application app(argc, argv);
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_soak.moc"
