#pragma once

#include <vector>

#include "battle/unit/fightUnit.h"

namespace game {

/// A filled team slot, as a battle uses it.
struct LineupSlot {
    SlotType type{};
    int ID = 0;
    int lv = 0;
    int skillLv = 0;  ///< Of a castle's skill.
    Stats addition;   ///< From the slot's assist grid.

    unitArgs toUnitArgs() const { return {.clan = Clan::player, .ID = ID, .lv = lv, .addition = addition}; }
};

/// What the player brings, in slot order: the saved team, or in the tutorial the team that is lent for it.
std::vector<LineupSlot> currentLineup();

/// Pays the line-up's way into the battle: one energy of each soldier, boss and item skill that uses energy, and of
/// the castle unless it is the free one; the tutorial's team pays nothing. Gives the slots that take part with a
/// control of their own, in order: a unit without energy stays out, and so does a castle without a skill, which still
/// pays. The energy is saved with the battle's booking.
std::vector<LineupSlot> payEntry(const std::vector<LineupSlot>& lineup);

}  // namespace game
