// The hyperbolic screen's teaching tools through its controls: undo, redo
// and reset (the active view's toggle included), typed values for both
// rapidities and E with their messages under the field, the boost diagram
// saved and copied, the readouts copied.
#include "hyperbolic/HyperbolicScreen.h"
#include "toolkit/PlotGrid.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/SelectionPoint.h"
#include "toolkit/TrackBar.h"
#include "toolkit/ViewExport.h"
#include "tests/support/SavedImage.h"
#include "tests/support/ScreenFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QtTest>

#include <memory>

using aurivel::toolkit::TrackBar;

namespace {

// The screen at its designed size, active, so that keys and shortcuts reach it.
struct Screen : ScreenFixture<HyperbolicScreen> {
    explicit Screen(QSize size = QSize(1280, 752)) : ScreenFixture(size, ScreenShown::Active) {}

    TrackBar* slider(const char* name = "rapiditySlider") const { return get<TrackBar>(name); }

    // A press on E, two moves, a release (one step of the history), at
    // sub-pixel positions, so that the target is exact.
    void dragE(double x, double ct) const
    {
        auto* plot = get<aurivel::toolkit::PlotGrid>("boostDiagram");
        const QPointF from = get<aurivel::toolkit::SelectionPoint>("eventEHandle")->position();
        const QPointF to = frame->toPlot(x, ct);
        const auto send = [plot](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, plot->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(plot, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2.0, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // Double-clicks a readout, types `typed` over it and presses Enter.
    void type(const char* name, const QString& typed) const
    {
        auto* field = get<QLineEdit>(name);
        field->setFocus();
        QTest::mouseDClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // What the history brings back.
    QString state() const
    {
        return QStringList{text("rapidityValue"), text("secondRapidityValue"), text("eventCtS"), text("eventXS"),
                           text("eventCtSPrime"), text("eventXSPrime"),
                           get<QCheckBox>("moveWithBoostToggle")->isChecked() ? "active" : "passive"}
            .join(QLatin1Char(' '));
    }
};

}  // namespace

class HyperbolicToolsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }
    void undoRedoReset();
    void typedValues_data();
    void typedValues();
    void savedImage_data();
    void savedImage();
    void copiedImageAndValues();
};

// Each change is one step, a drag of E one step, the toggle one step; undo
// and redo walk back and forth through literal states, reset brings back
// the start with the toggle off, and is undone in one step.
void HyperbolicToolsTest::undoRedoReset()
{
    Screen screen;
    const QString start = QStringLiteral("0.50 0.00 2.00 1.00 1.73 0.09 passive");
    QCOMPARE(screen.state(), start);
    QVERIFY(!screen.get<QToolButton>("undoButton")->isEnabled());

    screen.slider()->setValue(1.0);
    const QString faster = QStringLiteral("1.00 0.00 2.00 1.00 1.91 -0.81 passive");
    QCOMPARE(screen.state(), faster);
    screen.dragE(-1.0, 0.5);
    const QString dragged = QStringLiteral("1.00 0.00 0.50 -1.00 1.95 -2.13 passive");
    QCOMPARE(screen.state(), dragged);
    QTest::mouseClick(screen.get<QCheckBox>("moveWithBoostToggle"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    screen.slider("secondRapiditySlider")->setValue(0.3);
    // Active: phi back to 0.5 carries E (-1, 0.5) to x = -cosh 0.5 - 0.5 sinh 0.5 = -1.3882,
    // ct = sinh 0.5 + 0.5 cosh 0.5 = 1.0849, its S' coordinates kept.
    screen.slider()->setValue(0.5);
    const QString carried = QStringLiteral("0.50 0.30 1.08 -1.39 1.95 -2.13 active");
    QCOMPARE(screen.state(), carried);

    const QStringList back{QStringLiteral("1.00 0.30 0.50 -1.00 1.95 -2.13 active"),
                           QStringLiteral("1.00 0.00 0.50 -1.00 1.95 -2.13 active"), dragged, faster, start};
    for (const QString& expected : back) {
        screen.keys(QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(screen.state(), expected);
    }
    QVERIFY(!screen.frame->history()->undoAction()->isEnabled());
    screen.keys(QKeySequence(QStringLiteral("Ctrl+Y")));
    screen.keys(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QCOMPARE(screen.state(), dragged);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(screen.get<QToolButton>("redoButton"), Qt::LeftButton);
    QCOMPARE(screen.state(), carried);

    QTest::mouseClick(screen.get<QToolButton>("resetButton"), Qt::LeftButton);
    QCOMPARE(screen.state(), start);
    QCOMPARE(screen.slider()->value(), 0.5);
    QCOMPARE(screen.frame->moveWithBoost(), false);
    screen.keys(QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(screen.state(), carried);
    screen.keys(QKeySequence(QStringLiteral("Ctrl+R")));
    QCOMPARE(screen.state(), start);
}

void HyperbolicToolsTest::typedValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");  // empty: taken
    QTest::addColumn<QString>("state");   // as Screen::state after Enter
    const QString start = QStringLiteral("0.50 0.00 2.00 1.00 1.73 0.09 passive");
    QTest::newRow("phi") << "rapidityValue" << "1.234" << "" << "1.23 0.00 2.00 1.00 2.15 -1.27 passive";
    QTest::newRow("phi at the end") << "rapidityValue" << "-2.65" << ""
                                    << "-2.65 0.00 2.00 1.00 21.27 21.20 passive";
    QTest::newRow("phi too large") << "rapidityValue" << "2.66" << "φ lies between -2.65 and 2.65" << start;
    QTest::newRow("phi2") << "secondRapidityValue" << "-0.5" << "" << "0.50 -0.50 2.00 1.00 1.73 0.09 passive";
    QTest::newRow("phi2 out of range") << "secondRapidityValue" << "1e3" << "φ₂ lies between -2.65 and 2.65" << start;
    QTest::newRow("E ct") << "eventCtS" << "-3.5" << "" << "0.50 0.00 -3.50 1.00 -4.47 2.95 passive";
    // Snapped as a drag: onto the light line, in S' 1.98 / e^0.5.
    QTest::newRow("E x, snapped onto the light line") << "eventXS" << "1.98" << ""
                                                      << "0.50 0.00 1.98 1.98 1.20 1.20 passive";
    QTest::newRow("E ct past the edge") << "eventCtS" << "4.5" << "ct lies between -4.00 and 4.00" << start;
    QTest::newRow("letters") << "eventXS" << "abc" << "'abc' is not a number" << start;
    QTest::newRow("empty") << "rapidityValue" << "" << "Type a number first" << start;
    QTest::newRow("overflow") << "eventCtS" << "1e400"
                              << "'1e400' is a number out of range: ct lies between -4.00 and 4.00" << start;
}

// A typed value goes the way of the slider or the drag, or is refused with
// its reason under its field, leaving everything as it was.
void HyperbolicToolsTest::typedValues()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QString, state);
    Screen screen;
    const QByteArray name = field.toLatin1();
    screen.type(name.constData(), typed);
    auto* message = screen.get<QLabel>("typedValueMessage");
    auto* edit = screen.get<QLineEdit>(name.constData());
    if (reason.isEmpty()) {
        QVERIFY(!message->isVisible());
        QVERIFY(edit->isReadOnly());
    } else {
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), reason);
        QCOMPARE(edit->text(), typed);  // kept for correcting
        // Right under its field, whole.
        const QPoint fieldBottomLeft = edit->mapTo(screen.frame.get(), QPoint(0, edit->height()));
        QVERIFY(std::abs(message->y() - fieldBottomLeft.y()) <= 4);
        QVERIFY(std::abs(message->x() - fieldBottomLeft.x()) <= 4);
        QVERIFY(screen.frame->rect().contains(message->geometry()));
        QVERIFY(message->width() >= message->fontMetrics().horizontalAdvance(reason));
        // Esc restores the shown value and the message goes.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!message->isVisible());
    }
    QCOMPARE(screen.state(), state);
    QCOMPARE(screen.frame->history()->undoAction()->isEnabled(), reason.isEmpty());
}

void HyperbolicToolsTest::savedImage_data() { AddSavedImageRows(QStringLiteral("diagram")); }

void HyperbolicToolsTest::savedImage()
{
    QFETCH(QString, file);
    QFETCH(int, scale);
    Screen screen;
    QImage image;
    CheckSavedImage(*screen.frame->viewExport(), file, scale, screen.get<QWidget>("boostDiagram")->size(),
                    {QStringLiteral("ct′"), QStringLiteral("S′"), QStringLiteral("s²=1"), QStringLiteral("E")}, image);
    if (image.isNull())
        return;
    // The unit hyperbola beside its vertex (0, 1): ct = sqrt(1.01) at x = -0.1.
    const QPoint on = (screen.frame->toPlot(-0.1, std::sqrt(1.01)) * scale).toPoint();
    bool grey = false;
    for (int dy = -scale; dy <= scale; ++dy)
        for (int dx = -scale; dx <= scale; ++dx) {
            const QColor c = image.pixelColor(on + QPoint(dx, dy));
            grey = grey || (c.red() < 0x70 && std::abs(c.red() - c.blue()) < 16);
        }
    QVERIFY(grey);
}

// The shortcuts copy the diagram and every readout of the start state.
void HyperbolicToolsTest::copiedImageAndValues()
{
    Screen screen;
    QApplication::clipboard()->clear();
    screen.keys(QKeySequence(QStringLiteral("Ctrl+Shift+I")));
    QCOMPARE(QApplication::clipboard()->image().size(), screen.get<QWidget>("boostDiagram")->size());
    screen.keys(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    const QString expected = QStringLiteral(
        "φ\t0.50\n"
        "β = tanh φ\t0.4621\n"
        "γ = cosh φ\t1.1276\n"
        "βγ = sinh φ\t0.5211\n"
        "Angle of the ct′ axis, atan β\t24.80°\n"
        "φ₂\t0.00\n"
        "β₂ = tanh φ₂\t0.0000\n"
        "φ₁ + φ₂\t0.50\n"
        "β = tanh(φ₁ + φ₂)\t0.462117\n"
        "β = (β₁ + β₂)/(1 + β₁β₂)\t0.462117\n"
        "Galilean sum β₁ + β₂\t0.4621\n"
        "E ct (S)\t2.00\n"
        "E x (S)\t1.00\n"
        "E ct′ (S′)\t1.73\n"
        "E x′ (S′)\t0.09\n"
        "E ct″ (S″)\t1.73\n"
        "E x″ (S″)\t0.09\n"
        "s² = x² − (ct)²\t-3.00\n"
        "Kind of E\tTime-like\n"
        "Hyperbolic angle of E\t0.5493\n"
        "Λ(φ) row 1\t1.1276\t-0.5211\n"
        "Λ(φ) row 2\t-0.5211\t1.1276\n"
        "R(θ) row 1\t0.8776\t-0.4794\n"
        "R(θ) row 2\t0.4794\t0.8776\n");
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

QTEST_MAIN(HyperbolicToolsTest)
#include "test_hyperbolic_tools.moc"
