/*
 * Reads and changes the assist grids in the player's state, where each slot maps cell numbers to
 * cells. Questions about a unit go through one search that decides which grids count for a slot.
 * Filling a cell relies on withdrawUnit of the team rules, which in turn calls back here to empty
 * the unit's old cells.
 */
#include "runtime/rules/Assists.h"

#include <algorithm>

#include "runtime/rules/Team.h"
#include "runtime/state/Wallet.h"

namespace game {
namespace {

const AssistGrid& gridOf(int slot) {
    // One shared empty grid spares callers a null check, and looking up with find adds no entry
    // for the slot.
    static const AssistGrid none;
    const auto grid = player().g_assist_list.find(slot);
    return grid == player().g_assist_list.end() ? none : grid->second;
}

std::vector<AssistCell*> cellsHolding(int id, int slot) {
    const bool isBossSlot = teamSlot(slot).type == SlotType::boss;
    std::vector<AssistCell*> cells;
    for (auto& [other, grid] : player().g_assist_list) {
        // A boss slot searches the grids of all boss slots, any other slot just its own.
        if (isBossSlot ? teamSlot(other).type != SlotType::boss : other != slot) continue;
        for (auto& [number, cell] : grid)
            if (cell.id == id) cells.push_back(&cell);
    }
    return cells;
}

Stats statsLentBy(int id) {
    const UnitRef unit = soldierOrCastle(id);
    if (unit.type == cardType::castle) return statsAtLevel(castleRow(id), levelOf(unit));
    const SoldierRow& row = soldierRow(id);
    Stats stats = statsAtLevel(row, levelOf(unit));
    // For these rows the remainder after the mark replaces the attack worked out for the level.
    if (row.hasPercentAttack()) stats.atk = row.atk % SoldierRow::kSupportMark;
    return stats;
}

bool hasGuide(int slot, const AssistCell& cell) {
    if (cell.isLocked()) return canAfford({Currency::key, cell.key});
    if (cell.isOccupied()) return false;
    const SlotType type = teamSlot(slot).type;
    return type == SlotType::castle || std::ranges::any_of(candidatesFor(slot), [&](UnitRef unit) {
               return isOwned(unit) && !UnitIsFighting(unit.ID, type) && !UnitIsAssisting(unit.ID, slot);
           });
}

}  // namespace

AssistCell* assistCell(int slot, int row, int column) {
    // The column must be 1 to 3: row 1, column 4 would also give number 4, which is row 2, column
    // 1.
    const int number = assistCellNumber(row, column);
    return gridOf(slot).contains(number) ? &player().g_assist_list[slot][number] : nullptr;
}

bool unlockAssistCell(int slot, int row, int column) {
    AssistCell* cell = assistCell(slot, row, column);
    // The cell is checked first, so no keys go on one that does not exist.
    if (!cell || !spend({Currency::key, cell->key})) return false;
    cell->key = 0;
    return true;
}

bool UnitIsAssisting(int id, int slot) {
    return !cellsHolding(id, slot).empty();
}

void RemoveUnitInAssisting(int id, int slot) {
    for (AssistCell* cell : cellsHolding(id, slot)) cell->id = kNoUnit;
}

void putInAssistCell(int slot, int row, int column, int id) {
    // Has to come before the assignment, or it would find the unit in its new cell and empty that
    // again.
    withdrawUnit(slot, id);
    player().g_assist_list[slot][assistCellNumber(row, column)] = {.id = id};
}

Stats countAssistExtraData(int slot) {
    Stats bonus;
    for (const auto& [number, cell] : gridOf(slot)) {
        if (!cell.isOccupied()) continue;
        // Undoes assistCellNumber. Cell 6 gives row 5 / 3 + 1 = 2, attack, and column 5 % 3 + 1 =
        // 3, so 30 %: a unit with 200 attack lends 60.
        const Stat stat = assistStatOfRow((number - 1) / kAssistColumns + 1);
        const int percent = assistPercentOfColumn((number - 1) % kAssistColumns + 1);
        bonus[stat] += statsLentBy(cell.id)[stat] * percent / 100;
    }
    return bonus;
}

bool judgeCellAssistGuide(int slot, int row, int column) {
    const AssistCell* cell = assistCell(slot, row, column);
    return cell && hasGuide(slot, *cell);
}

bool judgeTrigleAssistGuide(int slot) {
    return std::ranges::any_of(gridOf(slot), [&](const auto& entry) { return hasGuide(slot, entry.second); });
}

}  // namespace game
