#pragma once

#include "battle/scene/MainScene.h"
#include "driver/Driver.h"

/// Setting up and looking into a battle, for scenario tests and for the driver's commands.
namespace game {

/// A fault when no battle has started.
MainScene& runningBattle();

/// Waits for the loading screen and taps it away.
MainScene& dismissLoading(Driver& driver);
/// Enters and starts the battle of that stage or floor, with the team that the player's state holds.
MainScene& startBattle(Driver& driver, GameMode mode = GameMode::story, int stageOrFloor = 1);
/// A story battle with nothing on the field but the two castles.
MainScene& startEmptyBattle(Driver& driver, int stage = 1);

/// Stops the enemy's waves and removes the units that they have brought.
void stopWaves(MainScene& scene);
/// Adds a soldier or boss on its lane at `x`, loading its art first.
fightUnit& spawnUnit(MainScene& scene, Clan clan, int ID, int lv, double x);

/// Lets that many seconds of battle time pass.
void waitBattleTime(Driver& driver, double seconds);
/// Scrolls the field so that `x` is in the middle of the screen, as far as it goes.
void lookAt(MainScene& scene, double x);

}  // namespace game
