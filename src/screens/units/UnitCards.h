#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

/// The way into the detail cards, on which the player unlocks, upgrades and places one unit.
namespace game {

struct unitCardArgs {
    int index = 0;  ///< The team slot, whose type also tells the kind of the unit.
    int ID = 0;
    bool flag = false;  ///< Opened for the slot itself, not for one of its assist cells.
    int row = 0;        ///< Of that assist cell, 1 to 3.
    int col = 0;
};

/// Adds the card of the slot's kind, `armyLayer`, `castleLayer` or `itemSkillLayer`, to the parent at z 2.
void openUnitCard(Node& parent, const unitCardArgs& args);

}  // namespace game
