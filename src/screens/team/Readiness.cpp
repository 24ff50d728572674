/*
 * Judges whether the team can go to battle. The castle is checked first, then the filled slots are
 * sorted into units that can fight and units that cannot; lacking a castle outranks lacking
 * fighters, which outranks leaving someone out.
 */
#include "screens/team/Readiness.h"

#include "runtime/rules/Team.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

bool needsEnergy(UnitRef unit) {
    if (unit.type == cardType::army) return soldierRow(unit.ID).drop_energy > 0;
    return unit.type == cardType::skill || castleRow(unit.ID).energy_price > 0;
}

bool canFight(UnitRef unit) {
    const UnitRecord* record = recordOf(unit);
    // A unit that needs no energy passes even without a record.
    return !needsEnergy(unit) || (record && record->energy > 0);
}

}  // namespace

Readiness teamReadiness() {
    const std::optional<UnitRef> castle = unitInSlot(kCastleSlot);
    if (!castle || !canFight(*castle)) return Readiness::noCastle;

    bool hasFighter = false;
    bool leftOut = false;
    for (const TeamSlot& slot : TEAM_PANEL_ATTR) {
        const std::optional<UnitRef> unit = unitInSlot(slot.index);
        if (!unit) continue;
        // A skill that can fight sets neither flag.
        if (!canFight(*unit))
            leftOut = true;
        else if (unit->type == cardType::army)
            hasFighter = true;
    }
    if (!hasFighter) return Readiness::noFighters;
    return leftOut ? Readiness::someLeftOut : Readiness::ready;
}

}  // namespace game
