/*
 * Builds a stage's three missions from its table row and the saved flags, then counts kills
 * towards the first two. The third has no limit, so kills pass it by.
 */
#include "battle/scene/Missions.h"

#include <utility>

#include "runtime/platform/Sound.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/Units.h"
#include "runtime/tables/Language.h"
#include "runtime/tables/StageRows.h"

namespace game {

Missions::Missions(int stage) {
    const MissionRow& row = missionRow(stageIndexOf(stage));
    const MissionFlags done = getStageData(stage).value_or(MissionFlags{});
    const std::string& quarry = unitName({cardType::army, row.m1.ID});
    missions_ = {
        {{.text = getLanguageText("mission_1", {quarry}), .limit = row.m1.count, .ID = row.m1.ID, .Complete = done[0]},
         {.text = getLanguageText("mission_2"), .limit = row.m2, .Complete = done[1]},
         {.text = getLanguageText("mission_3"), .Complete = done[2]}}};
}

void Missions::countKill(int soldierID) {
    // Without an ID a mission takes the fallen soldier's own, so any kill counts. With a limit of
    // 10, the tenth kill completes it; later ones still raise num.
    for (Mission& mission : missions_)
        if (mission.limit && mission.ID.value_or(soldierID) == soldierID && ++mission.num >= *mission.limit)
            complete(mission);
}

void Missions::complete(Mission& mission) {
    // Later kills come here again, but the sound plays only on the change to complete.
    if (!std::exchange(mission.Complete, true)) GAME_OS::playSFXByConf("mission_complete");
}

}  // namespace game
