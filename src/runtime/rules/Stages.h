#pragma once

#include <array>
#include <optional>

#include "runtime/tables/Currency.h"

/// How far the player has come: stages won, their stars, and the player's own level.
namespace game {

/// Whether a stage's missions 1 to 3 are done, at positions 0 to 2.
using MissionFlags = std::array<bool, 3>;

/// The first stage that has not been won.
int getNewestStage();

/// Nothing for a stage that has not been won.
std::optional<MissionFlags> getStageData(int stage);
void setStageDataByTable(int stage, MissionFlags missions);

/// For a won stage: one star, two with any mission done, three with all.
int starsFor(MissionFlags missions);

struct StarCount {
    int threeStarStages = 0;
    int stars = 0;
};
StarCount countAllStarData();

/// How far the world map scrolls, 0 to 100, to show a stage index on a screen of that width.
double getStagePecentInWorld(int stageIndex, double screenWidth);

struct PlayerLevel {
    int lv = 1;
    Amount exp = 0;
    Amount need = 0;  ///< What `exp` has to exceed for the next level.
};

/// The experience that the player has to exceed to rise from that level.
Amount expNeededAt(int lv);

/// Where the player would stand with that much more experience. Changes nothing, and knows no level cap.
PlayerLevel getLvAndExpByAddExp(Amount gained);

}  // namespace game
