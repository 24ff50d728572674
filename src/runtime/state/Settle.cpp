/*
 * Repairs the one shared `player()` state in place, step by step, in the order that
 * `settleLoadedState` lists. The roster, team and grid steps follow one pattern: drop the entries
 * whose key names nothing, mend the rest, and give a new player's set only if the container is
 * then empty. The rosters come before the team and the grids, because those two keep a unit only
 * if `isOwned` accepts it.
 */
#include "runtime/state/Settle.h"

#include <algorithm>

#include "runtime/rules/Assists.h"
#include "runtime/rules/FreeDraws.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/Team.h"
#include "runtime/rules/Units.h"
#include "runtime/tables/MenuRows.h"

namespace game {
namespace {

void settleNumbers(PlayerState& state) {
    state.g_lv = std::clamp(state.g_lv, 1, MAX_LEVEL);
    for (Amount* amount : {&state.g_exp, &state.g_gold, &state.g_diamond, &state.g_key, &state.g_swap_ticket})
        *amount = std::max<Amount>(*amount, 0);
    state.g_challenge_record = std::max(state.g_challenge_record, 0);
    // The enum may hold any integer that was read, so it is clamped as an int: 7 becomes 2 and -1
    // becomes 0.
    state.g_comment_status = static_cast<CommentStatus>(std::clamp(static_cast<int>(state.g_comment_status), 0, 2));
    state.g_ads_index = std::max(state.g_ads_index, 1);
    if (!get_row_data<LanguageRow>(state.game_language_id)) state.game_language_id = 1;
    // The current stage is derived anew, whatever value the state held before.
    state.g_cur_stage = getNewestStage();
}

// A castle's skill rises only while it stays at or below the castle's level.
template <class Row>
void settleRoster(Roster& roster, cardType type, UnitRecord starter, bool (*isStarter)(const Row&)) {
    // Unknown IDs go first, so the level limit below is looked up only for units that have a row.
    // A roster of nothing but unknown IDs ends up empty and gets the starters.
    std::erase_if(roster, [](const auto& entry) { return !get_row_data<Row>(entry.first); });
    for (auto& [id, unit] : roster) {
        unit.energy = std::max(unit.energy, 0);
        unit.exp = std::max<Amount>(unit.exp, 0);
        unit.lv = std::clamp(unit.lv, 1, mostLevelOf({type, id}));
        // Runs after the level is clamped, since that level is the upper bound here: level 0 with
        // skill level 5 becomes 1 and 1.
        unit.skillLv = std::clamp(unit.skillLv, 1, unit.lv);
    }
    if (!roster.empty()) return;
    for (const Row& row : retConfData<Row>())
        if (isStarter(row)) roster[row.ID] = starter;
}

// Slots count from 1, so 0 and one past the size of `TEAM_PANEL_ATTR` are both handled right: the
// first is refused, and the size itself is the last slot.
bool isSlot(int index) {
    return index >= 1 && index <= std::ssize(TEAM_PANEL_ATTR);
}

// The fit is tested first, so `unitForSlot` is asked only about an ID that belongs in the slot.
void emptyUnlessFit(int& id, int slot) {
    if (!fitsSlot(slot, id) || !isOwned(unitForSlot(slot, id))) id = kNoUnit;
}

void settleTeam(std::map<int, int>& team) {
    std::erase_if(team, [](const auto& entry) { return !isSlot(entry.first); });
    // A slot that loses its unit stays in the map with `kNoUnit`. A team with every slot emptied
    // is therefore not empty, and does not get the default team below.
    for (auto& [slot, id] : team) emptyUnlessFit(id, slot);
    if (!team.empty()) return;
    for (const TeamSlot& slot : TEAM_PANEL_ATTR)
        if (const auto id = SearchTeamID(slot); id && slot.unlock == 1) team[slot.index] = *id;
}

void settleAssistGrids(std::map<int, AssistGrid>& grids) {
    std::erase_if(grids, [](const auto& entry) { return !hasAssistGrid(entry.first); });
    for (auto& [slot, grid] : grids) {
        std::erase_if(grid, [](const auto& entry) { return entry.first < 1 || entry.first > kAssistCells; });
        // Only the unit is taken out of the cell; its `key` stays as it was read.
        for (auto& [number, cell] : grid) emptyUnlessFit(cell.id, slot);
    }
    if (!grids.empty()) return;
    // Rows with a negative `unlock` get no cell; the others start with their `unlock` value as the
    // cell's `key`.
    for (const AssistRow& row : retConfData<AssistRow>())
        if (row.unlock >= 0) grids[row.slot][row.cell] = {.key = row.unlock};
}

void settleTasks(std::map<int, TaskRecord>& tasks) {
    std::erase_if(tasks, [](const auto& entry) { return !get_row_data<TaskRow>(entry.first); });
    for (const TaskRow& row : retConfData<TaskRow>()) {
        // Indexing creates the missing entry, so afterwards every task row has a record, for a new
        // player and for a task added to an older save alike.
        tasks[row.ID].lv = std::max(tasks[row.ID].lv, 0);
        tasks[row.ID].record = std::max<Amount>(tasks[row.ID].record, 0);
    }
}

void settleEggs(std::map<Currency, EggRecord>& eggs) {
    // Only records already present are clamped; a currency without one gets none here.
    for (const EggRow& row : retConfData<EggRow>())
        if (const auto egg = eggs.find(row.currency); egg != eggs.end()) {
            egg->second.lv = std::clamp(egg->second.lv, 0, latestFreeDrawLevel(row));
            egg->second.num = std::clamp(egg->second.num, 0, mostFreeDraws(row));
        }
}

void settleGifts(GiftRecord& gifts) {
    gifts.total = std::max(gifts.total, 0);
    // The total is made non-negative first, because `std::clamp` needs its upper bound to be no
    // less than 0. A total of -2 with 3 opened becomes 0 and 0.
    gifts.open = std::clamp(gifts.open, 0, gifts.total);
}

}  // namespace

void settleLoadedState(int startEnergy) {
    PlayerState& state = player();
    settleNumbers(state);
    settleRoster<SoldierRow>(state.g_army_list, cardType::army, {.energy = startEnergy},
                             [](const SoldierRow& row) { return row.unlock_lv == 1 && row.unlock == 0; });
    settleRoster<CastleRow>(state.g_castle_list, cardType::castle, {.energy = startEnergy},
                            [](const CastleRow& row) { return row.unlockLv == 1; });
    settleRoster<ItemSkillRow>(state.g_skill_list, cardType::skill, {},
                               [](const ItemSkillRow& row) { return row.unlock_lv == 1; });
    settleTeam(state.g_team_list);
    settleAssistGrids(state.g_assist_list);
    settleTasks(state.g_task_list);
    settleEggs(state.g_capture_save);
    settleGifts(state.g_gift_save);
}

}  // namespace game
