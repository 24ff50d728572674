/*
 * Leads the art from entry to main loop to exit. The logic, a timer or the end of a journey only
 * sets isReadyKill; the exit waits for the running loop to end, and the art removes itself after
 * it.
 */
#include "skills/item/StagedArt.h"

#include <cmath>

#include "skills/ActionCallBack.h"

namespace game {

StagedArt::StagedArt(const std::string& name, Logic logic) : Armature(name) {
    onComplete = [this, logic = std::move(logic)](const std::string& ended) {
        if (ended == kExit) return removeFromParent();
        play(kMainLoop);
        logic(*this);
    };
    onLoopComplete = [this](const std::string&) {
        if (isReadyKill) play(kExit);
    };
    play(kEntry);
}

void StagedArt::endAfter(double seconds) {
    after(seconds, [this] { isReadyKill = true; });
}

void StagedArt::setMove(double endX, double speed) {
    // The time is distance over speed, so 1000 points at 500 a second take 2 seconds; std::abs
    // keeps it positive for a journey to the left.
    ActionCallBack(*this, moveTo(std::abs(endX - x()) / speed, {endX, y()}), [this] { isReadyKill = true; });
}

void StagedArt::checkEvery(double interval, std::function<void()> check) {
    every(interval, [this, check = std::move(check)] {
        if (!isReadyKill) check();
    });
}

}  // namespace game
