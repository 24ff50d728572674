#pragma once

#include "engine/Options.h"
#include "native/NativeLayer.h"
#include "runtime/tables/Currency.h"

/// The platform and its native objects. The rest of `GAME_OS` is in Sound.h, Purchases.h and app/SceneSwitch.h.
namespace game::GAME_OS {

/// The sales channel whose SDK an Android build carries, and the one channel that has a status, prices and an exit
/// page.
inline constexpr std::string_view androidSDK = "KELMORA";
inline constexpr bool kHasChannelSdk = androidSDK == "KELMORA";

Platform getPlatform();

GameSDK& gameSDK();
myShare& shareSheet();
AppController& appController();

/// Prints the error of a call to `AppController`, if it had one, and gives whether it went through.
bool wentThrough(std::string_view call, AppController::Error error);

/// Leaderboards exist on iOS only; elsewhere these do nothing. A score below 0 is not reported.
void showLeaderBoard();
void updateScore(Amount score, std::string_view boardID);

/// iOS may end an app in the background without a word, so there it saves.
void EnterBackground();

}  // namespace game::GAME_OS
