// The hyperbolic screen's part of a lesson: the rapidities phi and phi2,
// the event E in S and whether E is carried along with the boost.
#include "hyperbolic/HyperbolicScreen.h"

#include "text/NumberText.h"
#include "toolkit/ScreenHistory.h"
#include "toolkit/TrackBar.h"

#include <QJsonValue>

using aurivel::lessons::NumberKey;
using aurivel::lessons::OtherKey;
using aurivel::lessons::StateKey;
namespace hyp = aurivel::hyperbolic;

namespace {

const QString PhiKey = QStringLiteral("phi");
const QString Phi2Key = QStringLiteral("phi2");
const QString EKey = QStringLiteral("E");
const QString CarriedKey = QStringLiteral("carried");

QString Fixed2(double value) { return QString::fromStdString(aurivel::FormatFixed(value, 5, 2)); }

}  // namespace

std::vector<StateKey> HyperbolicScreen::LessonKeys()
{
    return {
        NumberKey(PhiKey, QStringLiteral("φ"), -hyp::MaximumRapidity, hyp::MaximumRapidity, hyp::RapidityStep),
        NumberKey(Phi2Key, QStringLiteral("φ₂"), -hyp::MaximumRapidity, hyp::MaximumRapidity, hyp::RapidityStep),
        OtherKey(EKey, StateKey::Kind::Point),
        OtherKey(CarriedKey, StateKey::Kind::Boolean),
    };
}

QJsonObject HyperbolicScreen::lessonState() const
{
    return QJsonObject{
        {PhiKey, m_rapidityField.slider->value()},
        {Phi2Key, m_secondRapidityField.slider->value()},
        {EKey, QJsonObject{{QStringLiteral("ct"), m_event.Ct}, {QStringLiteral("x"), m_event.X}}},
        {CarriedKey, m_moveWithBoost},
    };
}

QString HyperbolicScreen::lessonStateProblem(const QJsonObject& state) const
{
    // The part of the diagram a drag reaches, as for a typed coordinate.
    const hyp::DiagramBounds b = diagramBounds();
    const QJsonObject e = state.value(EKey).toObject();
    const struct {
        QString name;
        double low, high;
    } coordinates[] = {{QStringLiteral("ct"), b.CtMin, b.CtMax}, {QStringLiteral("x"), b.XMin, b.XMax}};
    for (const auto& c : coordinates) {
        const QJsonValue v = e.value(c.name);
        if (!v.isUndefined() && !(v.toDouble() >= c.low && v.toDouble() <= c.high))
            return QStringLiteral("\"E.%1\": %1 lies between %2 and %3")
                .arg(c.name, Fixed2(aurivel::RoundToDecimals(c.low, 2)), Fixed2(aurivel::RoundToDecimals(c.high, 2)));
    }
    return {};
}

void HyperbolicScreen::applyLessonState(const QJsonObject& state)
{
    // The settings the undo history writes: phi, phi2, E (ct, x) where
    // carrying began, the rapidity then, and carrying. E is placed exactly
    // where the lesson says, at the lesson's phi.
    QList<double> s = m_history->start();
    s[0] = state.value(PhiKey).toDouble(s[0]);
    s[1] = state.value(Phi2Key).toDouble(s[1]);
    const QJsonObject e = state.value(EKey).toObject();
    s[2] = e.value(QStringLiteral("ct")).toDouble(s[2]);
    s[3] = e.value(QStringLiteral("x")).toDouble(s[3]);
    s[4] = s[0];
    s[5] = state.value(CarriedKey).toBool(false) ? 1.0 : 0.0;
    writeSettings(s);
    m_history->record();
}
