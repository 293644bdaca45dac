#include "doppler/DopplerShift.h"

#include <cmath>
#include <numbers>

namespace aurivel::doppler {

double WaveSpeed(WaveKind kind) { return kind == WaveKind::Light ? SpeedOfLight : SpeedOfSound; }

double SpeedLimit(WaveKind kind) { return kind == WaveKind::Light ? 0.99 : 2.0; }

double CosDegrees(double thetaDegrees)
{
    // The quarter turns exactly, so that "across" is unshifted for sound and
    // exactly 1/gamma for light.
    // The sixth turns too: cos 120 degrees in floating point is
    // -0.4999999999999998, which would leave 1 - beta cos theta a hair above
    // 0 on the Mach cone of beta = -2.
    if (thetaDegrees == 0.0)
        return 1.0;
    if (thetaDegrees == 60.0)
        return 0.5;
    if (thetaDegrees == 90.0)
        return 0.0;
    if (thetaDegrees == 120.0)
        return -0.5;
    if (thetaDegrees == 180.0)
        return -1.0;
    return std::cos(thetaDegrees * (std::numbers::pi / 180.0));
}

double LorentzFactor(double beta) { return 1.0 / std::sqrt(1.0 - beta * beta); }

double RelativisticRatio(double beta, double thetaDegrees)
{
    return 1.0 / (LorentzFactor(beta) * (1.0 - beta * CosDegrees(thetaDegrees)));
}

std::optional<double> SourceMovingRatio(double beta, double thetaDegrees)
{
    const double approach = 1.0 - beta * CosDegrees(thetaDegrees);
    if (!(approach > 0.0))
        return std::nullopt;
    return 1.0 / approach;
}

std::optional<double> ObserverMovingRatio(double beta, double thetaDegrees)
{
    const double ratio = 1.0 + beta * CosDegrees(thetaDegrees);
    if (!(ratio > 0.0))
        return std::nullopt;
    return ratio;
}

std::optional<double> ObservedRatio(WaveKind kind, double beta, double thetaDegrees)
{
    if (kind == WaveKind::Light)
        return RelativisticRatio(beta, thetaDegrees);
    return SourceMovingRatio(beta, thetaDegrees);
}

double Wavelength(double waveSpeed, double frequency) { return waveSpeed / frequency; }

double RedShift(double ratio) { return 1.0 / ratio - 1.0; }

double SineDegrees(double thetaDegrees)
{
    if (thetaDegrees == 0.0 || thetaDegrees == 180.0)
        return 0.0;
    if (thetaDegrees == 90.0)
        return 1.0;
    return std::sin(thetaDegrees * (std::numbers::pi / 180.0));
}

std::optional<ReceivedWave> WaveReceivedNow(double beta, double dx, double dy)
{
    // a tau^2 - 2 b tau - c = 0 with a = (1 - beta)(1 + beta), b = beta dx,
    // c = dx^2 + dy^2. Each root is taken in the form that adds terms of
    // one sign: no cancellation.
    const double a = (1.0 - beta) * (1.0 + beta);
    const double b = beta * dx;
    const double c = dx * dx + dy * dy;
    double tau = 0.0;
    if (c == 0.0) {
        tau = 0.0;  // the observer stands where the source is
    } else if (a > 0.0) {
        const double root = std::sqrt(b * b + a * c);
        tau = b >= 0.0 ? (b + root) / a : c / (root - b);
    } else if (a == 0.0) {
        if (!(b < 0.0))
            return std::nullopt;
        tau = c / (-2.0 * b);
    } else {
        // Two positive roots where the observer is behind the source and
        // inside the cone (discriminant >= 0); the smaller is the later
        // emission.
        const double discriminant = b * b + a * c;
        if (!(b < 0.0) || !(discriminant >= 0.0))
            return std::nullopt;
        tau = c / (std::sqrt(discriminant) - b);
    }
    if (!std::isfinite(tau))
        return std::nullopt;
    // From the place of emission, beta tau behind the present one.
    const double fromX = dx + beta * tau;
    const double theta = std::atan2(std::fabs(dy), fromX) * (180.0 / std::numbers::pi);
    return ReceivedWave{tau, theta};
}

Offset ObserverOffsetAt(double beta, double thetaDegrees, double distance)
{
    return {distance * (CosDegrees(thetaDegrees) - beta), -distance * SineDegrees(thetaDegrees)};
}

std::optional<double> MachHalfAngle(double beta)
{
    const double speed = std::fabs(beta);
    if (!(speed >= 1.0))
        return std::nullopt;
    return std::asin(1.0 / speed) * (180.0 / std::numbers::pi);
}

SpectrumColour WavelengthColour(double nm)
{
    if (nm < 380.0)
        return {SpectrumBand::Ultraviolet, {}};
    if (!(nm <= 780.0))
        return {SpectrumBand::Infrared, {}};

    double red = 0.0, green = 0.0, blue = 0.0;
    if (nm < 440.0) {
        red = (440.0 - nm) / (440.0 - 380.0);
        blue = 1.0;
    } else if (nm < 490.0) {
        green = (nm - 440.0) / (490.0 - 440.0);
        blue = 1.0;
    } else if (nm < 510.0) {
        green = 1.0;
        blue = (510.0 - nm) / (510.0 - 490.0);
    } else if (nm < 580.0) {
        red = (nm - 510.0) / (580.0 - 510.0);
        green = 1.0;
    } else if (nm < 645.0) {
        red = 1.0;
        green = (645.0 - nm) / (645.0 - 580.0);
    } else {
        red = 1.0;
    }

    // The eye's sensitivity falls off toward both ends of the spectrum.
    double dimming = 1.0;
    if (nm < 420.0)
        dimming = 0.3 + 0.7 * (nm - 380.0) / (420.0 - 380.0);
    else if (nm > 700.0)
        dimming = 0.3 + 0.7 * (780.0 - nm) / (780.0 - 700.0);

    const auto channel = [dimming](double level) {
        return static_cast<std::uint8_t>(std::lround(255.0 * level * dimming));
    };
    return {SpectrumBand::Visible, {channel(red), channel(green), channel(blue)}};
}

double RestFrequency(WaveKind kind, double restWavelengthNm, double restFrequency)
{
    return kind == WaveKind::Light ? WaveSpeed(kind) / (restWavelengthNm * 1e-9) : restFrequency;
}

Observation ObservedAt(WaveKind kind, double beta, double thetaDegrees, double restFrequency)
{
    Observation seen;
    seen.Ratio = ObservedRatio(kind, beta, thetaDegrees);
    if (seen.Ratio) {
        seen.Frequency = restFrequency * *seen.Ratio;
        seen.Wavelength = Wavelength(WaveSpeed(kind), *seen.Frequency) * (kind == WaveKind::Light ? 1e9 : 1.0);
        seen.RedShift = RedShift(*seen.Ratio);
    }
    return seen;
}

double EmissionPeriod(WaveKind kind, double beta) { return kind == WaveKind::Light ? LorentzFactor(beta) : 1.0; }

}  // namespace aurivel::doppler
