#pragma once

#include "runtime/rules/gameFormula.h"

/// Where a unit's base stats come from: its row, its side, and the mode and world of its battle.
namespace game {

class fightUnit;

Stats baseStatsOf(const fightUnit& unit, const SoldierRow& row);
Stats baseStatsOf(const fightUnit& unit, const CastleRow& row);

}  // namespace game
