#pragma once

#include <vector>

#include "runtime/rules/Units.h"
#include "runtime/state/Constants.h"

/// The nine team slots: who may stand in them, who does, and when they ask for the player's attention.
namespace game {

/// The unit of that ID among the kind that the slot takes.
UnitRef unitForSlot(int slot, int id);
/// The type of the slots that take such a unit.
SlotType slotTypeOf(UnitRef unit);
/// Every unit that the slot could take, owned or not, by rising ID.
std::vector<UnitRef> candidatesFor(int slot);
bool fitsSlot(int slot, int id);

/// Nothing while the slot is empty or locked.
std::optional<UnitRef> unitInSlot(int slot);
/// The first owned unit that the slot could take.
std::optional<int> SearchTeamID(const TeamSlot& slot);
bool UnitIsFighting(int id, SlotType type);

/// Takes the unit out of the team slots of that slot's type, and out of the assist cells that it could hold beside it.
void withdrawUnit(int slot, int id);
/// Moves the unit into the slot from wherever it stood.
void putInTeam(int slot, int id);

/// Whether the slot wears the badge. Asking opens a slot whose level the player has reached.
bool judgeUnitCanActivateInTeam(int slot);
/// Whether any slot does; slots after the first such are not asked.
bool judgeAllUnitCanActivateInTeam();
/// Whether the slot's first-unit guide is due.
bool judgeTeamIsGuide(int slot);

}  // namespace game
