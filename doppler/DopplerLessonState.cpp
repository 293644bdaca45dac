// The Doppler screen's part of a lesson: the wave, the speed, the emitted
// wavelength (light) or frequency (sound), where the observer stands, the
// view and the animation.
#include "doppler/DopplerScreen.h"

#include "toolkit/ScreenHistory.h"
#include "toolkit/TrackBar.h"

#include <QJsonValue>
#include <QRadioButton>

using aurivel::lessons::StateKey;

namespace aurivel::doppler {
namespace {

const QString WaveKey = QStringLiteral("wave");
const QString BetaKey = QStringLiteral("beta");
const QString WavelengthKey = QStringLiteral("lambda0");
const QString FrequencyKey = QStringLiteral("f0");
const QString ThetaKey = QStringLiteral("theta");
const QString ObserverKey = QStringLiteral("observer");
const QString ViewKey = QStringLiteral("view");
const QString PlayingKey = QStringLiteral("playing");
const QString AnimationSpeedKey = QStringLiteral("animation_speed");

}  // namespace

std::vector<StateKey> DopplerScreen::LessonKeys()
{
    using aurivel::lessons::NumberKey;
    using aurivel::lessons::OtherKey;
    const double limit = SpeedLimit(WaveKind::Sound);
    return {
        OtherKey(WaveKey, StateKey::Kind::Text, {QStringLiteral("light"), QStringLiteral("sound")}),
        NumberKey(BetaKey, QStringLiteral("β"), -limit, limit, 0.01),
        NumberKey(WavelengthKey, QStringLiteral("λ₀"), 380.0, 780.0, 1.0),
        NumberKey(FrequencyKey, QStringLiteral("f₀"), 100.0, 2000.0, 10.0),
        NumberKey(ThetaKey, QStringLiteral("θ"), 0.0, 180.0, 1.0),
        // {"x", "y"}: the observer's place as parts of the view's width and height.
        OtherKey(ObserverKey, StateKey::Kind::Any),
        OtherKey(ViewKey, StateKey::Kind::Text, {QStringLiteral("waves"), QStringLiteral("charts")}),
        OtherKey(PlayingKey, StateKey::Kind::Boolean),
        NumberKey(AnimationSpeedKey, QStringLiteral("animation speed"), 0.1, 2.0, 0.1),
    };
}

QJsonObject DopplerScreen::lessonState() const
{
    const QList<double> s = settings();
    QJsonObject state{
        {WaveKey, m_wave == WaveKind::Light ? QStringLiteral("light") : QStringLiteral("sound")},
        {BetaKey, m_beta},
        {WavelengthKey, m_restWavelength},
        {FrequencyKey, m_restFrequency},
        {ThetaKey, m_angleSlider->value()},
        {ViewKey, m_chartsRadio->isChecked() ? QStringLiteral("charts") : QStringLiteral("waves")},
        {PlayingKey, m_playing},
        {AnimationSpeedKey, m_animationSpeedSlider->value()},
    };
    // An observer the angle placed is placed again by the angle, whatever
    // the view's size then; one dragged elsewhere keeps its place.
    if (m_theta != m_angleSlider->value())
        state.insert(ObserverKey, QJsonObject{{QStringLiteral("x"), s.at(4)}, {QStringLiteral("y"), s.at(5)}});
    return state;
}

QString DopplerScreen::lessonStateProblem(const QJsonObject& state) const
{
    const bool light = state.value(WaveKey).toString(QStringLiteral("light")) == QStringLiteral("light");
    const double limit = SpeedLimit(light ? WaveKind::Light : WaveKind::Sound);
    const QJsonValue beta = state.value(BetaKey);
    if (beta.isDouble() && !(beta.toDouble() >= -limit && beta.toDouble() <= limit))
        return QStringLiteral("\"beta\": β lies between -0.99 and 0.99 for light");
    const QJsonValue observer = state.value(ObserverKey);
    if (observer.isUndefined())
        return {};
    if (!observer.isObject())
        return QStringLiteral("\"observer\": is not an object with \"x\" and \"y\"");
    for (const QString& c : {QStringLiteral("x"), QStringLiteral("y")}) {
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
        s[0] = state.value(WaveKey).toString() == QStringLiteral("light") ? 0.0 : 1.0;
    s[1] = state.value(BetaKey).toDouble(s[1]);
    s[2] = state.value(WavelengthKey).toDouble(s[2]);
    s[3] = state.value(FrequencyKey).toDouble(s[3]);
    const QJsonObject observer = state.value(ObserverKey).toObject();
    s[4] = observer.value(QStringLiteral("x")).toDouble(s[4]);
    s[5] = observer.value(QStringLiteral("y")).toDouble(s[5]);
    writeSettings(s);
    // Without a place, the angle places the observer as its slider does.
    if (!state.contains(ObserverKey)) {
        m_angleSlider->setValue(state.value(ThetaKey).toDouble(0.0));
        placeObserver(m_angleSlider->value());
    }
    if (state.value(ViewKey).toString() == QStringLiteral("charts"))
        showCharts();
    else
        showWaves();
    m_animationSpeedSlider->setValue(state.value(AnimationSpeedKey).toDouble(1.0));
    animationSpeedSliderTracking();
    if (state.value(PlayingKey).toBool(true))
        play();
    else
        pause();
    m_history->record();
}

}  // namespace aurivel::doppler
