// The Doppler effect of a moving source, classic and relativistic.
//
// A source moves along the x axis with velocity beta * w, where w is the wave
// speed (c for light, 343 m/s for sound in still air at 20 °C); beta may be
// negative (moving left). It emits with frequency f0 in its own rest frame.
// An observer at rest (in the air, for sound) receives the waves; theta is
// the angle, in degrees from 0 to 180, between the +x axis and the line from
// the source at the moment of emission to the observer, measured in the
// observer's frame. For a source moving right theta = 0 is straight ahead.
// Frequencies are in Hz, wavelengths in the unit the caller gives them in
// (nm for light, m for sound); ratios are f / f0. Every expression is
// evaluated in the order written in its comment.
#pragma once

#include "lorentz/SpeedOfLight.h"

#include <cstdint>
#include <optional>

namespace aurivel::doppler {

enum class WaveKind { Light, Sound };

// Speed of light in vacuum and of sound in still air at 20 °C, in m/s.
using aurivel::SpeedOfLight;
inline constexpr double SpeedOfSound = 343.0;

// The wave speed w of a kind of wave, in m/s.
double WaveSpeed(WaveKind kind);

// The largest |beta| a kind of wave allows: 0.99 for light, 2 for sound.
double SpeedLimit(WaveKind kind);

// cos(theta) for theta in degrees, exact where it is a simple value: 1, 1/2,
// 0, -1/2 and -1 at 0, 60, 90, 120 and 180 degrees (so that 1 - beta cos theta
// is exactly 0 on the Mach cone of beta = 2 and -2).
double CosDegrees(double thetaDegrees);

// sin(theta) for theta in degrees, exact at 0, 90 and 180 degrees.
double SineDegrees(double thetaDegrees);

// The Lorentz factor gamma = 1 / sqrt(1 - beta * beta), for |beta| < 1.
double LorentzFactor(double beta);

// Relativistic ratio for light: 1 / (gamma * (1 - beta * cos theta)).
double RelativisticRatio(double beta, double thetaDegrees);

// Classic ratio for a source moving through the medium:
// 1 / (1 - beta * cos theta); no value where 1 - beta * cos theta <= 0 (the
// source outruns its own waves toward that observer).
std::optional<double> SourceMovingRatio(double beta, double thetaDegrees);

// Classic ratio for a source at rest in the medium and the observer moving
// with -beta: 1 + beta * cos theta; no value where that is not positive.
std::optional<double> ObserverMovingRatio(double beta, double thetaDegrees);

// The ratio the screen shows: relativistic for light, source moving for sound.
std::optional<double> ObservedRatio(WaveKind kind, double beta, double thetaDegrees);

// Wavelength lambda = w / f.
double Wavelength(double waveSpeed, double frequency);

// Red shift z = lambda / lambda0 - 1 for a frequency ratio f / f0, written
// 1 / ratio - 1 (negative for a blue shift, 0 at rest).
double RedShift(double ratio);

// The frequency f0 a source emits in its rest frame: the one given for
// sound, w / (lambda0 * 1e-9) for light given by its wavelength lambda0 in nm.
double RestFrequency(WaveKind kind, double restWavelengthNm, double restFrequency);

// What an observer at rest receives from the direction theta of a source
// emitting f0: the ratio f / f0 (ObservedRatio), f = f0 * ratio, the
// wavelength w / f (in nm for light, in m for sound) and the red shift of
// the ratio; all absent where no wave arrives (ObservedRatio has none).
struct Observation {
    std::optional<double> Ratio;
    std::optional<double> Frequency;
    std::optional<double> Wavelength;
    std::optional<double> RedShift;
};
Observation ObservedAt(WaveKind kind, double beta, double thetaDegrees, double restFrequency);

// The time between two fronts leaving the source, in rest periods: gamma
// for light (the moving clock runs slow), 1 for sound (classic time).
double EmissionPeriod(WaveKind kind, double beta);

// The wave an observer at rest receives now from a source in uniform motion
// along the x axis with velocity beta * w, in units where w = 1 (lengths in
// the time the wave takes to cross them). (dx, dy) is the observer's offset
// from the source's present place. The wave left at the time t_e that
// solves |r_obs - r_src(t_e)| = w (t - t_e), closed form:
// (1 - beta^2) tau^2 - 2 beta dx tau - (dx^2 + dy^2) = 0 for the delay
// tau = t - t_e >= 0. Beyond the wave speed two waves may arrive at once;
// this is the one emitted last (in the order of emission). No value where
// none arrives (outside the Mach cone, or ahead of a source at |beta| = 1).
struct ReceivedWave {
    double Delay = 0.0;         // tau: how long ago the wave left
    double ThetaDegrees = 0.0;  // angle at emission, 0 to 180 degrees
};
std::optional<ReceivedWave> WaveReceivedNow(double beta, double dx, double dy);

// Where an observer stands when the wave it receives now left the source at
// the angle theta (degrees, 0 to 180, on the side of negative dy) from
// `distance` away: its offset from the source's present place, in the same
// units, (distance * (cos theta - beta), -distance * sin theta).
struct Offset {
    double Dx = 0.0;
    double Dy = 0.0;
};
Offset ObserverOffsetAt(double beta, double thetaDegrees, double distance);

// Half-angle of the Mach cone in degrees, arcsin(1 / |beta|); no cone for
// |beta| < 1.
std::optional<double> MachHalfAngle(double beta);

// Where a wavelength lies in the spectrum.
enum class SpectrumBand { Ultraviolet, Visible, Infrared };

// A colour with 8-bit channels.
struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The band of a wavelength and, in the visible band, its colour.
struct SpectrumColour {
    SpectrumBand Band = SpectrumBand::Visible;
    Rgb Colour;  // black outside the visible band
};

// The colour of a wavelength in nm: from 380 to 780 nm piecewise linear in
// the order violet, blue, cyan, green, yellow, red (corners at 440, 490,
// 510, 580 and 645 nm), dimmed linearly to 0.3 from 420 down to 380 nm and
// from 700 up to 780 nm; channels are round(255 * level * dimming). Below
// 380 nm it is ultraviolet, above 780 nm infrared, NaN counts as infrared.
SpectrumColour WavelengthColour(double nanometres);

}  // namespace aurivel::doppler
