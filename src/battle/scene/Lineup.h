#pragma once

#include <vector>

#include "battle/unit/fightUnit.h"

namespace game {

/// A filled team slot, as a battle uses it.
struct LineupSlot {
    SlotType type;
    int ID;
    int lv;
    int skillLv;     ///< Of a castle's skill.
    Stats addition;  ///< From the slot's assist grid.

    unitArgs toUnitArgs() const { return {.clan = Clan::player, .ID = ID, .lv = lv, .addition = addition}; }
};

/// What the player brings, in slot order: the saved team, or in the tutorial the team that is lent for it.
std::vector<LineupSlot> currentLineup();

}  // namespace game
