/*
 * Shows a castle skill's damage and cooldown at the present and the next level, and buys that
 * level. A purchase does not redraw the panel directly: `celebrateNewLevel` sends `updateAttr`,
 * and `eventListener` answers it with `refresh`. The castle must be in the player's list, since
 * `refresh` reads its level with `at`.
 */
#include "screens/units/castleSkill.h"

#include "runtime/rules/gameFormula.h"
#include "runtime/tables/Formula.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Portraits.h"
#include "screens/units/UpgradeWidgets.h"

namespace game {

castleSkill::castleSkill(int id)
    : id_(id), row_(castleSkillRow(castleRow(id).skill)), gui_(addChild(loadLayout("gui/castle_skill"), 1)) {
    setName("castleSkill");
    setLayerMask(*this);
    setTextByKey(gui_, "center/name", fmt::format("castle_sk_{}_name", row_.ID));
    setTextByKey(gui_, "center/des", fmt::format("castle_sk_{}_des", row_.ID));
    placePortrait(gui_.get("center/ico"), {.unit = {cardType::castle, id}, .hideName = true, .isFigure = true});

    onTap(gui_, "center/buy", [this] { upgrade(); });
    wireClose(gui_, "center/close");
    EventManageSystem::addNode(*this);
    refresh();
}

void castleSkill::eventListener(RefreshEvent name) {
    if (name == RefreshEvent::updateAttr) refresh();
}

void castleSkill::refresh() {
    const auto damage = [this](int level) {
        // The same formula and argument order as `damageOf` uses for the player's casts; the two
        // have to change together, or the panel shows another damage than the skill deals.
        return ArithmaticFromConfig("castleSkDam_1", row_.value_base, row_.value_add, level);
    };
    const int lv = player().g_castle_list.at(id_).skillLv;
    showGrowth(gui_, "center/lv/value", lv, lv + 1);
    showGrowth(gui_, "center/atk", damage(lv), damage(lv + 1));
    showGrowth(gui_, "center/cd/value", getCastleSkillCD(row_.cd, lv), getCastleSkillCD(row_.cd, lv + 1));
    showNextLevel(gui_, nextSkillLevelOf(id_));
}

void castleSkill::upgrade() {
    if (!upgradeCastleSkill(id_)) return pushErrorInfoTip({.par = *this, .key = "notEnough"});
    celebrateNewLevel(gui_);
}

}  // namespace game
