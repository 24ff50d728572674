/*
 * Sums one side's talents, its castle's and its awakened units', into percentages by race and
 * attack type.
 */
#include "battle/scene/Talents.h"

#include "runtime/rules/Team.h"
#include "runtime/tables/StageRows.h"

namespace game {

Talents Talents::ofTeam() {
    Talents talents;
    for (const TeamSlot& slot : TEAM_PANEL_ATTR) {
        // An empty slot adds nothing.
        const std::optional<UnitRef> unit = unitInSlot(slot.index);
        if (unit && unit->type == cardType::army) talents.addIfAwakened(unit->ID, levelOf(*unit));
        if (unit && unit->type == cardType::castle) talents.add(castleRow(unit->ID));
    }
    return talents;
}

Talents Talents::ofStage(int stageIndex, int phase) {
    Talents talents;
    talents.add(castleRow(stageRow(stageIndex).castleID));
    for (const WaveKind& kind : waveRow(stageIndex, phase).kinds) talents.addIfAwakened(kind.ID, kind.lv);
    return talents;
}

void Talents::addIfAwakened(int ID, int lv) {
    // Reaching wake_lv is enough: if it is 5, level 5 adds the talent and level 4 does not.
    if (const SoldierRow& row = soldierRow(ID); lv >= row.wake_lv) add(row);
}

}  // namespace game
