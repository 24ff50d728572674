#pragma once

#include "engine/anim/Armature.h"
#include "runtime/UsingEngine.h"

namespace game {

/// The movements of an item skill's art.
inline constexpr std::string_view kEntry = "act_1", kMainLoop = "act_2", kExit = "act_3";

/// How often a thing in motion looks for units.
inline constexpr double kCheckInterval = 0.1;

/// The art of a skill that lasts. It makes its entry, loops while the skill's logic runs, and at the end of a loop
/// after that makes its exit and leaves.
class StagedArt : public Armature {
public:
    using Logic = std::function<void(StagedArt&)>;

    /// `logic` is called when the entry has ended.
    StagedArt(const std::string& name, Logic logic);

    /// The logic has done its work.
    bool isReadyKill = false;

    bool isLeaving() const { return movement() == kExit; }
    /// The work is done that many seconds from now.
    void endAfter(double seconds);
    /// Travels level to `endX` at `speed` points a second, where the work is done.
    void setMove(double endX, double speed);
    /// Calls `check` at each interval until the work is done.
    void checkEvery(double interval, std::function<void()> check);
};

}  // namespace game
