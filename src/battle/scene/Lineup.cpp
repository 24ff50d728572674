/*
 * Builds the player's team for a battle and takes the energy that it costs to enter. currentLineup
 * only reads the saved team, or the tutorial's lent one, while payEntry changes the unit records,
 * so each call to it costs energy again.
 */
#include "battle/scene/Lineup.h"

#include "runtime/rules/Assists.h"
#include "runtime/rules/Team.h"
#include "runtime/rules/Units.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

bool takeEnergy(UnitRef unit) {
    // A reference into the player's record, so the decrement below is the payment itself.
    int& energy = recordOf(unit)->energy;
    if (energy <= 0) return false;
    --energy;
    return true;
}

/// Gives whether the slot takes part.
bool pay(const LineupSlot& slot) {
    if (slot.type == SlotType::itemSkill) return takeEnergy({cardType::skill, slot.ID});
    // A drop_energy of -1 marks a unit that enters free, and its energy is then not touched.
    if (slot.type != SlotType::castle)
        return soldierRow(slot.ID).drop_energy == -1 || takeEnergy({cardType::army, slot.ID});
    // The result is ignored on purpose of the rule here: a castle takes its place in the battle
    // even with no energy left.
    if (slot.ID != kFreeCastle) takeEnergy({cardType::castle, slot.ID});
    return castleRow(slot.ID).hasSkill();
}

}  // namespace

std::vector<LineupSlot> currentLineup() {
    std::vector<LineupSlot> lineup;
    if (player().g_gameMode == GameMode::tutorial) {
        // The tutorial's one level serves for the unit and for its skill, and no assists are
        // added.
        for (const GuideUnit& unit : GUIDE_TEAM)
            lineup.push_back({teamSlot(unit.slot).type, unit.ID, unit.lv, unit.lv, {}});
        return lineup;
    }
    for (const TeamSlot& slot : TEAM_PANEL_ATTR) {
        const std::optional<UnitRef> unit = unitInSlot(slot.index);
        const UnitRecord* record = unit ? recordOf(*unit) : nullptr;
        // Leaves out empty slots and units that have no record.
        if (!record) continue;
        lineup.push_back({slot.type, unit->ID, record->lv, record->skillLv,
                          hasAssistGrid(slot.index) ? countAssistExtraData(slot.index) : Stats{}});
    }
    return lineup;
}

std::vector<LineupSlot> payEntry(const std::vector<LineupSlot>& lineup) {
    if (player().g_gameMode == GameMode::tutorial) return lineup;
    std::vector<LineupSlot> inPlay;
    for (const LineupSlot& slot : lineup)
        if (pay(slot)) inPlay.push_back(slot);
    return inPlay;
}

}  // namespace game
