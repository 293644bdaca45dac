// The Lorentz screen's part of a lesson: the velocity, the events P and Q
// in S, and the two guide toggles.
#include "lorentz/uSRLorentztransformations.h"

#include "text/NumberText.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/TrackBar.h"

#include <QJsonValue>
#include <QToolButton>

#include "toolkit/PlotGrid.h"
#include "toolkit/SelectionPoint.h"

using aurivel::lessons::NumberKey;
using aurivel::lessons::OtherKey;
using aurivel::lessons::StateKey;

namespace {

// P and Q are stored as objects with "ct" and "x" members, as PointObject writes them and as
// lessonStateProblem and applyLessonState read them back.
const QString BetaKey = QStringLiteral("beta");
const QString PKey = QStringLiteral("P");
const QString QKey = QStringLiteral("Q");
const QString HyperbolaeKey = QStringLiteral("hyperbolae");
const QString ProjectionLinesKey = QStringLiteral("projection_lines");

QJsonObject PointObject(const aurivel::lorentz::SpacetimeEvent& e)
{
    return QJsonObject{{QStringLiteral("ct"), e.Ct}, {QStringLiteral("x"), e.X}};
}

QString Fixed2(double value) { return QString::fromStdString(aurivel::FormatFixed(value, 5, 2)); }

}  // namespace

std::vector<StateKey> TFrameLorentztransformations::LessonKeys()
{
    // The velocity's range and step match the slider made in buildDesign, so a lesson's value can
    // be set on the slider as stored.
    return {NumberKey(BetaKey, QStringLiteral("β"), -0.99, 0.99, 0.01), OtherKey(PKey, StateKey::Kind::Point),
            OtherKey(QKey, StateKey::Kind::Point), OtherKey(HyperbolaeKey, StateKey::Kind::Boolean),
            OtherKey(ProjectionLinesKey, StateKey::Kind::Boolean)};
}

QJsonObject TFrameLorentztransformations::lessonState() const
{
    // The slider's own value is saved rather than m_state.Beta, because applyLessonState restores
    // it through the slider.
    return QJsonObject{
        {BetaKey, TrackBar3->value()},
        {PKey, PointObject(m_state.P)},
        {QKey, PointObject(m_state.Q)},
        {HyperbolaeKey, HyperbolaeToggle->isChecked()},
        {ProjectionLinesKey, ProjectionLinesToggle->isChecked()},
    };
}

QString TFrameLorentztransformations::lessonStateProblem(const QJsonObject& state) const
{
    // The part of the diagram a drag reaches, as for a typed coordinate.
    const double f = PlotGrid1->frequency();
    const double ox = SelectionPointOx->positionX();
    const double oy = SelectionPointOx->positionY();
    // Both arrays are in the order of `names` (ct, then x), and ct grows upwards from the origin
    // handle; for example, a 600 px plot with f = 100 and the origin at (300, 300) allows -3 to 3
    // on both axes.
    const double low[2] = {-(PlotGrid1->height() - oy) / f, -ox / f};  // ct, x
    const double high[2] = {oy / f, (PlotGrid1->width() - ox) / f};
    for (const QString& event : {PKey, QKey}) {
        const QJsonObject point = state.value(event).toObject();
        const QString names[2] = {QStringLiteral("ct"), QStringLiteral("x")};
        for (int i = 0; i < 2; ++i) {
            const QJsonValue c = point.value(names[i]);
            // A missing coordinate is not checked here; applyLessonState keeps the event's current
            // value for it.
            if (c.isUndefined())
                continue;
            const double v = c.toDouble();
            // Written as a negated range test, so that a NaN also fails it.
            if (!(v >= low[i] && v <= high[i]))
                return QStringLiteral("\"%1.%2\": %2 lies between %3 and %4")
                    .arg(event, names[i], Fixed2(aurivel::RoundToDecimals(low[i], 2)),
                         Fixed2(aurivel::RoundToDecimals(high[i], 2)));
        }
    }
    // An empty text means the state can be applied.
    return {};
}

void TFrameLorentztransformations::applyLessonState(const QJsonObject& state)
{
    // The settings the undo history writes: velocity, P (ct, x), Q (ct, x);
    // events are placed exactly, never snapped as a drag is.
    QList<double> s = m_history->start();
    s[0] = state.value(BetaKey).toDouble(s[0]);
    const QJsonObject p = state.value(PKey).toObject();
    s[1] = p.value(QStringLiteral("ct")).toDouble(s[1]);
    s[2] = p.value(QStringLiteral("x")).toDouble(s[2]);
    const QJsonObject q = state.value(QKey).toObject();
    s[3] = q.value(QStringLiteral("ct")).toDouble(s[3]);
    s[4] = q.value(QStringLiteral("x")).toDouble(s[4]);
    writeSettings(s);
    // A lesson without the toggle keys turns both guides off.
    HyperbolaeToggle->setChecked(state.value(HyperbolaeKey).toBool(false));
    ProjectionLinesToggle->setChecked(state.value(ProjectionLinesKey).toBool(false));
    m_history->record();
}
