/*
 * Shows an item skill's damage, number of uses and fight value at the present and the next level.
 * Damage and uses are 0 at level 0.
 */
#include "screens/units/itemSkillLayer.h"

#include "runtime/rules/gameFormula.h"
#include "runtime/tables/Formula.h"
#include "screens/units/UpgradeWidgets.h"

namespace game {

itemSkillLayer::itemSkillLayer(int index, int ID)
    : DetailCard({.index = index, .ID = ID, .flag = true}, "gui/item_skill", "center/energy"), row_(itemSkillRow(ID)) {
    setName("itemSkillLayer");
}

void itemSkillLayer::showLevel(int lv) {
    const auto damage = [this](int level) {
        return level == 0 ? 0 : ArithmaticFromConfig("itemDam", row_.value_base, level, row_.value_add);
    };
    // The formulas take their arguments by position: the level comes second for the damage above,
    // but last here.
    const auto uses = [this](int level) {
        return level == 0 ? 0 : ArithmaticFromConfig("itemSkillBag", row_.bag_base, row_.up_lv_gap, level);
    };
    showGrowth(gui_, "center/atk", damage(lv), damage(lv + 1));
    showGrowth(gui_, "center/bag", uses(lv), uses(lv + 1));
    showGrowth(gui_, "center/fightvalue/value", countFightValue(row_.ID, lv), countFightValue(row_.ID, lv + 1));

    // A skill without a damage value works in full at every level.
    if (row_.value_base >= 0) return;
    // Written after `showGrowth`, which would otherwise overwrite it. A negative `value_base`
    // marks such a skill.
    setText(gui_, "center/atk", "100%");
    gui_.get("center/atk_next").setVisible(false);
    gui_.get("center/atk_arrow").setVisible(false);
}

}  // namespace game
