/*
 * Compares each bounty's record with a goal that grows with the levels already claimed, and pays
 * out when the record reaches it. Goals and rewards come from fixed series for some tasks and from
 * config templates for the rest. Records that mirror the player's state are only as fresh as the
 * last countTaskRecord, so that has to run before anyone asks what can be claimed.
 */
#include "runtime/rules/Bounties.h"

#include <algorithm>
#include <cmath>

#include "runtime/rules/Stages.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/Formula.h"
#include "runtime/tables/MenuRows.h"

namespace game {
namespace {

TaskRecord& progressOf(int task) {
    // Indexing creates a missing record, so even a question about a task can add an entry to the
    // player's state.
    return player().g_task_list[task];
}

/// The tasks that battles feed start over after a claim; the others measure what the player has.
bool startsOverWhenClaimed(int task) {
    // Covers tasks 1 to 7 and task 19.
    return task <= kBountyBestScore || task == kBountyTotalScore;
}

void countRoster(const Roster& roster, Bounty levels, Bounty owned) {
    progressOf(owned).record = std::ssize(roster);
    // Reset before summing, so that repeated recounts do not pile up.
    progressOf(levels).record = 0;
    for (const auto& [id, unit] : roster) progressOf(levels).record += unit.lv;
}

}  // namespace

inline namespace PACKAGE_GAME_FORMULA {

Amount getWantedNeed(int task) {
    // The stored level counts claims already made, so the goal is that of the level after it.
    const int level = progressOf(task).lv + 1;
    switch (task) {
        // Comes to 1950 a level plus 1000: level 2 asks for 4900.
        case kBountyCastleKills: return toAmount(std::floor(1000 * (2.0 * level - 5.0 * level / 100) + 1000));
        case kBountyBestScore: return diGui_1(level);
        case kBountyArmyLevels: return diGui_2(level);
        case kBountyCastleLevels:
        case kBountySkillLevels:
        case kBountyPlayerLevel: return diGui_3(level);
        case kBountyTotalScore: return diGui_4(level);
        default: return toAmount(ArithmaticFromConfig(fmt::format("wanted_need_{}", task), level, level));
    }
}

Amount getWantedReward(int task) {
    switch (task) {
        case kBountyArmyLevels: return 10 + getWantedNeed(task) / 16;
        case kBountyCastleLevels:
        case kBountySkillLevels: return 10 + getWantedNeed(task) / 10;
        // Level 1 needs 1 + 3 - 1 = 3 and pays 5 + 3 / 3 = 6.
        case kBountyPlayerLevel: return 5 + getWantedNeed(task) / 3;
        default: return toAmount(ArithmaticFromConfig(fmt::format("wanted_reward_{}", task), progressOf(task).lv + 1));
    }
}

bool WantedCanReward(int task) {
    return getWantedNeed(task) <= progressOf(task).record;
}

}  // namespace PACKAGE_GAME_FORMULA

std::optional<Price> claimBounty(int task) {
    if (!WantedCanReward(task)) return std::nullopt;
    // Worked out before the level goes up, because getWantedReward prices the level after the
    // stored one.
    const Price reward{taskRow(task).type, getWantedReward(task)};
    earn(reward.currency, reward.amount);
    ++progressOf(task).lv;
    // Any surplus is dropped: a best score of 1500 against a goal of 1000 restarts at 0. The other
    // tasks keep their record, so several levels may be claimed in a row.
    if (startsOverWhenClaimed(task)) progressOf(task).record = 0;
    return reward;
}

void countTaskRecord() {
    const PlayerState& state = player();
    countRoster(state.g_army_list, kBountyArmyLevels, kBountyArmyOwned);
    countRoster(state.g_castle_list, kBountyCastleLevels, kBountyCastlesOwned);
    countRoster(state.g_skill_list, kBountySkillLevels, kBountySkillsOwned);
    const StarCount stars = countAllStarData();
    progressOf(kBountyThreeStarStages).record = stars.threeStarStages;
    progressOf(kBountyStars).record = stars.stars;
    progressOf(kBountyPlayerLevel).record = state.g_lv;
    // Counts the unbroken run from stage 1: with stages 1 to 4 won the newest is 5, and the record
    // 4.
    progressOf(kBountyStagesWon).record = getNewestStage() - 1;
    progressOf(kBountyTowerRecord).record = state.g_challenge_record;
}

std::map<Currency, int> countAllTypeTaskTotal() {
    std::map<Currency, int> totals;
    // A task without claims adds 0, so its currency still appears in the totals.
    for (const TaskRow& task : retConfData<TaskRow>()) totals[task.type] += progressOf(task.ID).lv;
    return totals;
}

bool judgeBranchWantedCanReward(std::optional<Currency> currency) {
    return std::ranges::any_of(retConfData<TaskRow>(), [&](const TaskRow& task) {
        return (!currency || task.type == *currency) && WantedCanReward(task.ID);
    });
}

}  // namespace game
