// The Doppler screen's part of a lesson: the wave, the speed, the emitted
// wavelength (light) or frequency (sound), where the observer stands, the
// view and the animation.
#include "doppler/DopplerScreen.h"

#include "toolkit/ScreenHistory.h"
#include "toolkit/TrackBar.h"

#include <QJsonValue>
#include <QStringList>
#include <QRadioButton>

using aurivel::lessons::NumberKey;
using aurivel::lessons::OtherKey;
using aurivel::lessons::StateKey;

namespace aurivel::doppler {
namespace {

// The keys in the order of the screen's parts: the wave and the source,
// the observer, the view and the animation. A key with a text value stands
// beside the values it takes, in the order of the screen's own choices.
const QString WaveKey = QStringLiteral("wave");
const QStringList WaveNames = {QStringLiteral("light"), QStringLiteral("sound")};
const QString BetaKey = QStringLiteral("beta");
const QString WavelengthKey = QStringLiteral("lambda0");
const QString FrequencyKey = QStringLiteral("f0");
// The observer's place: {"x", "y"}, parts of the view's width and height.
const QString ObserverKey = QStringLiteral("observer");
const QStringList ObserverPlace = {QStringLiteral("x"), QStringLiteral("y")};
const QString ThetaKey = QStringLiteral("theta");
const QString ViewKey = QStringLiteral("view");
const QStringList ViewNames = {QStringLiteral("waves"), QStringLiteral("charts")};
const QString PlayingKey = QStringLiteral("playing");
const QString AnimationSpeedKey = QStringLiteral("animation_speed");

}  // namespace

std::vector<StateKey> DopplerScreen::LessonKeys()
{
    const double limit = SpeedLimit(WaveKind::Sound);
    return {
        OtherKey(WaveKey, StateKey::Kind::Text, WaveNames),
        NumberKey(BetaKey, QStringLiteral("β"), -limit, limit, 0.01),
        NumberKey(WavelengthKey, QStringLiteral("λ₀"), 380.0, 780.0, 1.0),
        NumberKey(FrequencyKey, QStringLiteral("f₀"), 100.0, 2000.0, 10.0),
        NumberKey(ThetaKey, QStringLiteral("θ"), 0.0, 180.0, 1.0),
        // {"x", "y"}: the observer's place as parts of the view's width and height.
        OtherKey(ObserverKey, StateKey::Kind::Any),
        OtherKey(ViewKey, StateKey::Kind::Text, ViewNames),
        OtherKey(PlayingKey, StateKey::Kind::Boolean),
        NumberKey(AnimationSpeedKey, QStringLiteral("animation speed"), 0.1, 2.0, 0.1),
    };
}

QJsonObject DopplerScreen::lessonState() const
{
    const QList<double> s = settings();
    QJsonObject state{
        {WaveKey, WaveNames.at(m_wave == WaveKind::Light ? 0 : 1)},
        {BetaKey, m_beta},
        {WavelengthKey, m_restWavelength},
        {FrequencyKey, m_restFrequency},
        {ThetaKey, m_angleField.slider->value()},
        {ViewKey, ViewNames.at(m_chartsRadio->isChecked() ? 1 : 0)},
        {PlayingKey, m_playing},
        {AnimationSpeedKey, m_animationSpeedField.slider->value()},
    };
    // An observer the angle placed is placed again by the angle, whatever
    // the view's size then; one dragged elsewhere keeps its place.
    if (m_theta != m_angleField.slider->value())
        state.insert(ObserverKey, QJsonObject{{ObserverPlace.at(0), s.at(4)}, {ObserverPlace.at(1), s.at(5)}});
    return state;
}

QString DopplerScreen::lessonStateProblem(const QJsonObject& state) const
{
    const bool light = state.value(WaveKey).toString(WaveNames.at(0)) == WaveNames.at(0);
    const double limit = SpeedLimit(light ? WaveKind::Light : WaveKind::Sound);
    const QJsonValue beta = state.value(BetaKey);
    if (beta.isDouble() && !(beta.toDouble() >= -limit && beta.toDouble() <= limit))
        return QStringLiteral("\"beta\": β lies between -0.99 and 0.99 for light");
    const QJsonValue observer = state.value(ObserverKey);
    if (observer.isUndefined())
        return {};
    if (!observer.isObject())
        return QStringLiteral("\"observer\": is not an object with \"x\" and \"y\"");
    for (const QString& c : ObserverPlace) {
        const QJsonValue v = observer.toObject().value(c);
        if (!v.isDouble())
            return QStringLiteral("\"observer.%1\": is not a number").arg(c);
        if (!(v.toDouble() >= 0.0 && v.toDouble() <= 1.0))
            return QStringLiteral("\"observer.%1\": %1 lies between 0 and 1 (parts of the view)").arg(c);
    }
    return {};
}

void DopplerScreen::applyLessonState(const QJsonObject& state)
{
    // The settings the undo history writes: wave, beta, lambda0, f0 and the
    // observer's place in parts of the view.
    QList<double> s = m_history->start();
    if (state.contains(WaveKey))
        s[0] = state.value(WaveKey).toString() == WaveNames.at(0) ? 0.0 : 1.0;
    s[1] = state.value(BetaKey).toDouble(s[1]);
    s[2] = state.value(WavelengthKey).toDouble(s[2]);
    s[3] = state.value(FrequencyKey).toDouble(s[3]);
    const QJsonObject observer = state.value(ObserverKey).toObject();
    s[4] = observer.value(ObserverPlace.at(0)).toDouble(s[4]);
    s[5] = observer.value(ObserverPlace.at(1)).toDouble(s[5]);
    writeSettings(s);
    // Without a place, the angle places the observer as its slider does.
    if (!state.contains(ObserverKey)) {
        m_angleField.slider->setValue(state.value(ThetaKey).toDouble(0.0));
        placeObserver(m_angleField.slider->value());
    }
    if (state.value(ViewKey).toString() == ViewNames.at(1))
        showCharts();
    else
        showWaves();
    m_animationSpeedField.slider->setValue(state.value(AnimationSpeedKey).toDouble(1.0));
    animationSpeedSliderTracking();
    if (state.value(PlayingKey).toBool(true))
        play();
    else
        pause();
    m_history->record();
}

}  // namespace aurivel::doppler
