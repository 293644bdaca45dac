// The momentum screen's part of a lesson: the object, the graph, the speed
// or the photon's frequency, and the two conversion boxes.
#include "momentum/uSRRelativisticMomentum.h"

#include "toolkit/ScreenHistory.h"
#include "toolkit/TrackBar.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

using aurivel::lessons::NumberKey;
using aurivel::lessons::OtherKey;
using aurivel::lessons::StateKey;

namespace {

// The keys in the order of the screen's parts: the object and its speed,
// the graph, the photon's frequency and the two boxes. A key with a text
// value stands beside the values it takes, in the order of the screen's
// object selections and graph buttons.
const QString ObjectKey = QStringLiteral("object");
const QStringList ObjectNames = {QStringLiteral("photon"),         QStringLiteral("electron"),
                                 QStringLiteral("proton"),         QStringLiteral("neutron"),
                                 QStringLiteral("alpha particle"), QStringLiteral("1 kg object"),
                                 QStringLiteral("Sun")};
const QString SpeedKey = QStringLiteral("speed");
const QString GraphKey = QStringLiteral("graph");
const QStringList GraphNames = {QStringLiteral("momentum"), QStringLiteral("kinetic energy")};
const QString FrequencyKey = QStringLiteral("frequency");
const QString EnergyBoxKey = QStringLiteral("energy_conversion");
const QString MassBoxKey = QStringLiteral("mass_conversion");

}  // namespace

std::vector<StateKey> TFrameRelativisticMomentum::LessonKeys()
{
    return {OtherKey(ObjectKey, StateKey::Kind::Text, ObjectNames),
            OtherKey(GraphKey, StateKey::Kind::Text, GraphNames),
            NumberKey(SpeedKey, QStringLiteral("v/c"), 0.0, 1.0, 0.01),
            NumberKey(FrequencyKey, QStringLiteral("f"), 1.0, 3000.0, 1.0),
            OtherKey(EnergyBoxKey, StateKey::Kind::Boolean),
            OtherKey(MassBoxKey, StateKey::Kind::Boolean)};
}

QJsonObject TFrameRelativisticMomentum::lessonState() const
{
    const QList<double> s = settings();
    return QJsonObject{
        {ObjectKey, ObjectNames.value(int(s.at(0)))},
        {GraphKey, GraphNames.value(int(s.at(1)))},
        {SpeedKey, s.at(2)},
        {FrequencyKey, s.at(3)},
        {EnergyBoxKey, !GroupBox4->isHidden()},
        {MassBoxKey, !GroupBox2->isHidden()},
    };
}

void TFrameRelativisticMomentum::applyLessonState(const QJsonObject& state)
{
    // The settings the undo history writes: object, graph, speed, frequency.
    QList<double> s = m_history->start();
    if (state.contains(ObjectKey))
        s[0] = ObjectNames.indexOf(state.value(ObjectKey).toString());
    if (state.contains(GraphKey))
        s[1] = GraphNames.indexOf(state.value(GraphKey).toString());
    s[2] = state.value(SpeedKey).toDouble(s[2]);
    s[3] = state.value(FrequencyKey).toDouble(s[3]);
    writeSettings(s);
    // The boxes open and close as their toolbar buttons do.
    if (state.value(EnergyBoxKey).toBool(false) == GroupBox4->isHidden())
        SpeedButton2Click(SpeedButton2);
    if (state.value(MassBoxKey).toBool(false) == GroupBox2->isHidden())
        SpeedButton9Click(SpeedButton9);
    m_history->record();
}
