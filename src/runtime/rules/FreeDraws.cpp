/*
 * Hands out free draws as the player's level passes fixed steps. Each egg kind's record holds the
 * draws left and the next level that is due, and moving that level on is what keeps a step from
 * paying twice.
 */
#include "runtime/rules/FreeDraws.h"

#include <algorithm>

#include "runtime/state/Constants.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/tables/MenuRows.h"

namespace game {
namespace {

constexpr int kLevelsPerFreeDraw = 8;

}  // namespace

void countCaptureReward() {
    for (const EggRow& egg : retConfData<EggRow>()) {
        EggRecord& record = player().g_capture_save[egg.currency];
        int due = egg.reward_lv;
        while (due < record.lv) due += kLevelsPerFreeDraw;
        // With a first level of 5, a new record and a player at level 21, draws fall due at 5, 13
        // and 21, and 29 is stored.
        for (; due <= player().g_lv; due += kLevelsPerFreeDraw) ++record.num;
        record.lv = due;
    }
    SaveData();
}

int mostFreeDraws(const EggRow& egg) {
    return egg.reward_lv > MAX_LEVEL ? 0 : (MAX_LEVEL - egg.reward_lv) / kLevelsPerFreeDraw + 1;
}

int latestFreeDrawLevel(const EggRow& egg) {
    return egg.reward_lv + mostFreeDraws(egg) * kLevelsPerFreeDraw;
}

bool CaptureWithoutPay() {
    return std::ranges::any_of(player().g_capture_save, [](const auto& entry) { return entry.second.num > 0; });
}

std::optional<CaptureTip> curCaptureTip() {
    // Leaves only by returning, so the table needs at least one row.
    for (int later = 0;; later += kLevelsPerFreeDraw)
        for (const EggRow& egg : retConfData<EggRow>())
            if (const int lv = egg.reward_lv + later; lv > player().g_lv)
                return lv <= MAX_LEVEL ? std::optional<CaptureTip>({egg.des, lv}) : std::nullopt;
}

}  // namespace game
