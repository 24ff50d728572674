/*
 * Reaches the native layer through the current bridge and limits leaderboards and the background
 * save to iOS. The three accessors return one native object under different interfaces, so a
 * bridge must exist before they are called.
 */
#include "runtime/platform/GameOS.h"

#include "engine/Engine.h"
#include "runtime/platform/PlatformBridge.h"
#include "runtime/state/SaveRecord.h"

namespace game::GAME_OS {

Platform getPlatform() {
    return targetPlatform();
}

GameSDK& gameSDK() {
    return PlatformBridge::current().native;
}

myShare& shareSheet() {
    return PlatformBridge::current().native;
}

AppController& appController() {
    return PlatformBridge::current().native;
}

bool wentThrough(std::string_view call, AppController::Error error) {
    // An empty error means success; a code of 0 would still count as a failure.
    if (error) print("AppController.{} failed with code {}", call, *error);
    return !error;
}

void showLeaderBoard() {
    if (getPlatform() == Platform::ios) wentThrough("showLeaderBoard", appController().showLeaderBoard());
}

void updateScore(Amount score, std::string_view boardID) {
    // A score of 0 is still reported.
    if (score < 0 || getPlatform() != Platform::ios) return;
    wentThrough("updateScore", appController().updateScore({.score = score, .ID = std::string(boardID)}));
}

void EnterBackground() {
    if (getPlatform() == Platform::ios) SaveData();
}

}  // namespace game::GAME_OS
