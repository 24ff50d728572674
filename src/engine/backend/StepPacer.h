#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"

namespace engine {

/// Turns the time between two drawn frames into a number of logic steps, so that the game runs at one speed on any
/// display. After a stall it catches up by a few steps only, and lets the rest go.
class StepPacer {
public:
    int stepsFor(double seconds) {
        owed_ = std::min(owed_ + seconds / kStep, kMostSteps);
        // A step may be taken a little early, so that the jitter of a 60 Hz display does not alternate 0 and 2.
        const double steps = std::floor(owed_ + kAdvance);
        owed_ -= steps;
        return static_cast<int>(steps);
    }

private:
    static constexpr double kMostSteps = 6;
    static constexpr double kAdvance = 0.25;

    double owed_ = 0;
};

}  // namespace engine
