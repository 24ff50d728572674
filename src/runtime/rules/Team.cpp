/*
 * Matches units to the team slots and keeps each unit in one place at a time. The team list maps a
 * slot to a unit ID, so the slot's type is needed to tell which kind of unit that ID means. Every
 * move first withdraws the unit from slots of that type and from assist cells, then writes the new
 * place. The badge questions combine unit upgrades with the assist grids.
 */
#include "runtime/rules/Team.h"

#include <algorithm>

#include "runtime/rules/Assists.h"
#include "runtime/tables/Lists.h"

namespace game {
namespace {

/// Each family is numbered without gaps.
template <class Row>
std::vector<UnitRef> family(cardType type, int firstId) {
    std::vector<UnitRef> units;
    // Stops at the first ID without a row, so a gap would hide every unit after it.
    for (int id = firstId; get_row_data<Row>(id); ++id) units.push_back({type, id});
    return units;
}

}  // namespace

UnitRef unitForSlot(int slot, int id) {
    const SlotType type = teamSlot(slot).type;
    if (type == SlotType::castle) return {cardType::castle, id};
    return {type == SlotType::itemSkill ? cardType::skill : cardType::army, id};
}

SlotType slotTypeOf(UnitRef unit) {
    if (unit.type == cardType::castle) return SlotType::castle;
    if (unit.type == cardType::skill) return SlotType::itemSkill;
    return isBoss(unit.ID) ? SlotType::boss : SlotType::soldier;
}

std::vector<UnitRef> candidatesFor(int slot) {
    const TeamSlot& place = teamSlot(slot);
    if (place.type == SlotType::castle) return family<CastleRow>(cardType::castle, 1);
    if (place.type == SlotType::itemSkill) return family<ItemSkillRow>(cardType::skill, 1);
    const int size = place.type == SlotType::boss ? kBossSize : place.size;
    return family<SoldierRow>(cardType::army, size * kIdsPerSize + 1);
}

bool fitsSlot(int slot, int id) {
    return valueInTableByKey(candidatesFor(slot), id, &UnitRef::ID);
}

std::optional<UnitRef> unitInSlot(int slot) {
    const auto entry = player().g_team_list.find(slot);
    // A locked slot has no entry, while an opened empty one holds a value that is not positive.
    if (entry == player().g_team_list.end() || entry->second <= 0) return std::nullopt;
    return unitForSlot(slot, entry->second);
}

std::optional<int> SearchTeamID(const TeamSlot& slot) {
    for (const UnitRef unit : candidatesFor(slot.index))
        if (isOwned(unit)) return unit.ID;
    return std::nullopt;
}

bool UnitIsFighting(int id, SlotType type) {
    return std::ranges::any_of(player().g_team_list, [&](const auto& entry) {
        // The type is compared too, because castles and item skills both count their IDs from 1.
        return entry.second == id && teamSlot(entry.first).type == type;
    });
}

void withdrawUnit(int slot, int id) {
    for (auto& [other, held] : player().g_team_list)
        if (held == id && teamSlot(other).type == teamSlot(slot).type) held = kNoUnit;
    RemoveUnitInAssisting(id, slot);
}

void putInTeam(int slot, int id) {
    // Must precede the assignment, since it would otherwise clear the slot just filled. The unit
    // that stood in the slot is simply overwritten.
    withdrawUnit(slot, id);
    player().g_team_list[slot] = id;
}

bool judgeUnitCanActivateInTeam(int slot) {
    PlayerState& state = player();
    // Leaves a unit already in the slot alone, as try_emplace only adds a missing entry.
    if (state.g_lv >= teamSlot(slot).unlock) state.g_team_list.try_emplace(slot, kNoUnit);
    if (!state.g_team_list.contains(slot)) return false;
    return judgeTrigleAssistGuide(slot) || std::ranges::any_of(candidatesFor(slot), hasUnitBadge);
}

bool judgeAllUnitCanActivateInTeam() {
    return std::ranges::any_of(TEAM_PANEL_ATTR, judgeUnitCanActivateInTeam, &TeamSlot::index);
}

bool judgeTeamIsGuide(int slot) {
    const TeamSlot& place = teamSlot(slot);
    if (!place.guide || player().g_lv < place.unlock || player().g_team_guide_list.contains(slot)) return false;
    // The IDs are read as army units here, so the guide flag belongs on slots that take soldiers
    // or bosses.
    return std::ranges::any_of(candidatesFor(slot), judgeArmyCanUnlock, &UnitRef::ID);
}

}  // namespace game
