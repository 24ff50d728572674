/*
 * Works out progress from the player's saved stages, level and experience. A stage's entry packs
 * its three missions into decimal digits, and the mere presence of the entry means that the stage
 * was won. Reading and writing must agree on the digit order.
 */
#include "runtime/rules/Stages.h"

#include <algorithm>

#include "runtime/state/PlayerState.h"
#include "runtime/tables/Formula.h"
#include "runtime/tables/StageRows.h"

namespace game {
namespace {

constexpr double kWorldMapWidth = 10560;

MissionFlags unpack(int digits) {
    // The hundreds digit is mission 1: 101 means missions 1 and 3 are done.
    return {digits / 100 != 0, digits / 10 % 10 != 0, digits % 10 != 0};
}

}  // namespace

int getNewestStage() {
    int stage = 1;
    while (player().g_stage_data.contains(stage)) ++stage;
    return stage;
}

std::optional<MissionFlags> getStageData(int stage) {
    const auto entry = player().g_stage_data.find(stage);
    if (entry == player().g_stage_data.end()) return std::nullopt;
    return unpack(entry->second);
}

void setStageDataByTable(int stage, MissionFlags missions) {
    // Replaces the whole entry, so missions done earlier last only if the flags include them. No
    // missions stores 0, which still counts as won.
    player().g_stage_data[stage] = missions[0] * 100 + missions[1] * 10 + missions[2];
}

int starsFor(MissionFlags missions) {
    const auto done = std::ranges::count(missions, true);
    return done == std::ssize(missions) ? 3 : done > 0 ? 2 : 1;
}

StarCount countAllStarData() {
    StarCount count;
    for (const auto& [stage, digits] : player().g_stage_data) {
        const int stars = starsFor(unpack(digits));
        count.stars += stars;
        if (stars == 3) ++count.threeStarStages;
    }
    return count;
}

double getStagePecentInWorld(int stageIndex, double screenWidth) {
    const double x = stageRow(stageIndex).x_pos;
    // On a screen of 1056, a stage at 5280 gives 45 + 5 = 50.
    const double percent =
        (x - screenWidth / 2) / kWorldMapWidth * 100 + x / kWorldMapWidth * (screenWidth / kWorldMapWidth) * 100;
    return std::clamp(percent, 0.0, 100.0);
}

Amount expNeededAt(int lv) {
    // The minimum of 1 makes the loop in getLvAndExpByAddExp end, as each round then takes
    // something off.
    return std::max<Amount>(toAmount(ArithmaticFromConfig("expUp", lv, lv)), 1);
}

PlayerLevel getLvAndExpByAddExp(Amount gained) {
    PlayerLevel level{player().g_lv, player().g_exp + gained, expNeededAt(player().g_lv)};
    // Reaching the need exactly is not enough: with a need of 100, 100 stays and 101 rises with 1
    // left.
    while (level.need < level.exp) {
        level.exp -= level.need;
        level.need = expNeededAt(++level.lv);
    }
    return level;
}

}  // namespace game
