#pragma once

#include <map>
#include <optional>

#include "runtime/tables/Currency.h"

/// The nineteen bounty tasks: what each counts, asks for and pays.
namespace game {

/// The tasks' IDs, by what they count. Tasks 1 to 4 count the kill scores of soldiers of that size.
enum Bounty : int {
    kBountyBossKills = 5,
    kBountyCastleKills,
    kBountyBestScore,
    kBountyArmyLevels,
    kBountyCastleLevels,
    kBountySkillLevels,
    kBountyThreeStarStages,
    kBountyStars,
    kBountyArmyOwned,
    kBountyCastlesOwned,
    kBountySkillsOwned,
    kBountyPlayerLevel,
    kBountyStagesWon,
    kBountyTowerRecord,
    kBountyTotalScore,
};

inline namespace PACKAGE_GAME_FORMULA {

/// The series behind the goals that no template gives.
constexpr Amount diGui_1(Amount n) {
    return 500 * n * (n + 1);
}
constexpr Amount diGui_2(Amount n) {
    return n * n + 3 * n - 1;
}
constexpr Amount diGui_3(Amount n) {
    return diGui_2(n);
}
constexpr Amount diGui_4(Amount n) {
    return 1600 + 200 * n * (n + 1);
}

/// The record that the task's next level needs.
Amount getWantedNeed(int task);
/// What that level pays, in the task's currency.
Amount getWantedReward(int task);
bool WantedCanReward(int task);

}  // namespace PACKAGE_GAME_FORMULA

/// Pays the task's next level and moves on to the one after. Gives nothing, and does nothing, when it is not due.
std::optional<Price> claimBounty(int task);

/// Recounts the tasks that follow from the player's state rather than from battles.
void countTaskRecord();
/// The levels claimed so far, summed for each currency.
std::map<Currency, int> countAllTypeTaskTotal();
/// Whether some task, of that currency when one is given, can be claimed.
bool judgeBranchWantedCanReward(std::optional<Currency> currency = std::nullopt);

}  // namespace game
