// The speed of light in vacuum, in m/s: the one value every simulation that
// needs it in SI units (the photon's wavelength, the Doppler waves) reads.
#pragma once

namespace aurivel {

inline constexpr double SpeedOfLight = 299792458.0;

}  // namespace aurivel
