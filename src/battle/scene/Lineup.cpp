#include "battle/scene/Lineup.h"

#include "runtime/rules/Assists.h"
#include "runtime/rules/Team.h"

namespace game {

std::vector<LineupSlot> currentLineup() {
    std::vector<LineupSlot> lineup;
    if (player().g_gameMode == GameMode::tutorial) {
        for (const GuideUnit& unit : GUIDE_TEAM)
            lineup.push_back({teamSlot(unit.slot).type, unit.ID, unit.lv, unit.lv, {}});
        return lineup;
    }
    for (const TeamSlot& slot : TEAM_PANEL_ATTR) {
        const std::optional<UnitRef> unit = unitInSlot(slot.index);
        const UnitRecord* record = unit ? recordOf(*unit) : nullptr;
        if (!record) continue;
        lineup.push_back({slot.type, unit->ID, record->lv, record->skillLv,
                          hasAssistGrid(slot.index) ? countAssistExtraData(slot.index) : Stats{}});
    }
    return lineup;
}

}  // namespace game
