#pragma once

namespace engine {

/// The real length of one logic step, in seconds, whatever the display's rate and the time scale.
inline constexpr double kStep = 1.0 / 60;

/// Steps add up with rounding errors; a wait that is this close to its end is over.
inline constexpr double kTimeSlack = 1e-9;

}  // namespace engine
