#include "runtime/state/Settle.h"

#include <algorithm>

#include "runtime/rules/Assists.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/Team.h"
#include "runtime/tables/MenuRows.h"

namespace game {
namespace {

void settleNumbers(PlayerState& state) {
    state.g_lv = std::clamp(state.g_lv, 1, MAX_LEVEL);
    state.g_ads_index = std::max(state.g_ads_index, 1);
    if (!get_row_data<LanguageRow>(state.game_language_id)) state.game_language_id = 1;
    state.g_cur_stage = getNewestStage();
}

template <class Row>
void settleRoster(Roster& roster, UnitRecord starter, bool (*isStarter)(const Row&)) {
    std::erase_if(roster, [](const auto& entry) { return !get_row_data<Row>(entry.first); });
    for (auto& [id, unit] : roster) {
        unit.lv = std::max(unit.lv, 1);
        unit.skillLv = std::max(unit.skillLv, 1);
    }
    if (!roster.empty()) return;
    for (const Row& row : retConfData<Row>())
        if (isStarter(row)) roster[row.ID] = starter;
}

bool isSlot(int index) {
    return index >= 1 && index <= std::ssize(TEAM_PANEL_ATTR);
}

void emptyUnlessFit(int& id, int slot) {
    if (!fitsSlot(slot, id) || !isOwned(unitForSlot(slot, id))) id = kNoUnit;
}

void settleTeam(std::map<int, int>& team) {
    std::erase_if(team, [](const auto& entry) { return !isSlot(entry.first); });
    for (auto& [slot, id] : team) emptyUnlessFit(id, slot);
    if (!team.empty()) return;
    for (const TeamSlot& slot : TEAM_PANEL_ATTR)
        if (const auto id = SearchTeamID(slot); id && slot.unlock == 1) team[slot.index] = *id;
}

void settleAssistGrids(std::map<int, AssistGrid>& grids) {
    std::erase_if(grids, [](const auto& entry) { return !hasAssistGrid(entry.first); });
    for (auto& [slot, grid] : grids) {
        std::erase_if(grid, [](const auto& entry) { return entry.first < 1 || entry.first > kAssistCells; });
        for (auto& [number, cell] : grid) emptyUnlessFit(cell.id, slot);
    }
    if (!grids.empty()) return;
    for (const AssistRow& row : retConfData<AssistRow>())
        if (row.unlock >= 0) grids[row.slot][row.cell] = {.key = row.unlock};
}

void settleTasks(std::map<int, TaskRecord>& tasks) {
    std::erase_if(tasks, [](const auto& entry) { return !get_row_data<TaskRow>(entry.first); });
    for (const TaskRow& row : retConfData<TaskRow>()) tasks[row.ID].lv = std::max(tasks[row.ID].lv, 0);
}

}  // namespace

void settleLoadedState(int startEnergy) {
    PlayerState& state = player();
    settleNumbers(state);
    settleRoster<SoldierRow>(state.g_army_list, {.energy = startEnergy},
                             [](const SoldierRow& row) { return row.unlock_lv == 1 && row.unlock == 0; });
    settleRoster<CastleRow>(state.g_castle_list, {.energy = startEnergy},
                            [](const CastleRow& row) { return row.unlockLv == 1; });
    settleRoster<ItemSkillRow>(state.g_skill_list, {}, [](const ItemSkillRow& row) { return row.unlock_lv == 1; });
    settleTeam(state.g_team_list);
    settleAssistGrids(state.g_assist_list);
    settleTasks(state.g_task_list);
}

}  // namespace game
