#pragma once

#include "runtime/rules/gameFormula.h"
#include "runtime/state/PlayerState.h"

/// The assist grids: three rows (hit points, attack, defence) by three columns (10, 20 and 30 %) of benched units, who
/// lend that share of their stat to the unit in a team slot.
namespace game {

inline constexpr int kAssistRows = 3;
inline constexpr int kAssistColumns = 3;
inline constexpr int kAssistCells = 9;

/// Item-skill slots have none.
constexpr bool hasAssistGrid(int slot) {
    return slot >= 1 && slot <= kCastleSlot;
}

/// Rows, columns and cells count from 1.
constexpr int assistCellNumber(int row, int column) {
    return (row - 1) * kAssistColumns + column;
}

constexpr Stat assistStatOfRow(int row) {
    return row == 1 ? Stat::hp : row == 2 ? Stat::atk : Stat::def;
}

constexpr int assistPercentOfColumn(int column) {
    return column * 10;
}

/// Null where the grid has no such cell.
AssistCell* assistCell(int slot, int row, int column);
/// Opens the cell for its price in keys. When the player lacks them, changes nothing and gives false.
[[nodiscard]] bool unlockAssistCell(int slot, int row, int column);

/// Whether the unit assists that slot. The two boss slots draw on the same units, so either one's grid counts for both.
bool UnitIsAssisting(int id, int slot);
/// Empties the cells that `UnitIsAssisting` would find.
void RemoveUnitInAssisting(int id, int slot);
/// Moves the unit into the cell from wherever it stood. Whoever sat there leaves the grid.
void putInAssistCell(int slot, int row, int column, int id);

/// What the slot's grid adds to the slot's unit, fractions and all.
Stats countAssistExtraData(int slot);

/// Whether the player could fill or unlock that cell now.
bool judgeCellAssistGuide(int slot, int row, int column);
/// Whether that holds for any cell of the slot's grid.
bool judgeTrigleAssistGuide(int slot);

}  // namespace game
