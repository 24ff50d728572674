/*
 * Shows a soldier's or boss's figures at the present and the next level, and hangs two tutorial
 * arrows on the card. The constructor writes what does not depend on the level, and `showLevel`
 * the rest. The first-unit arrow appears shortly after the card has entered, moves from the buy to
 * the fight button once the unit is owned, and goes when the unit is placed. The assist arrow is
 * set or cleared by each `showLevel`.
 */
#include "screens/units/armyLayer.h"

#include "runtime/rules/Assists.h"
#include "runtime/rules/Team.h"
#include "runtime/ui/EventManageSystem.h"
#include "screens/units/UpgradeWidgets.h"

namespace game {
namespace {

constexpr double kGuideDelay = 0.1;
/// From the lower left corner of the fight button.
constexpr Vec2 kAssistArrowPlace{40, 0};

/// All 0 at level 0. A support soldier's percentage is no attack.
Stats shownStats(const SoldierRow& row, int lv) {
    if (lv == 0) return {};
    Stats stats = statsAtLevel(row, lv);
    if (row.hasPercentAttack()) stats.atk = 0;
    return stats;
}

}  // namespace

armyLayer::armyLayer(const unitCardArgs& args)
    : DetailCard(args, "gui/barrack", "center/buy_energy"), row_(soldierRow(args.ID)) {
    setName("armyLayer");
    setText(gui_, "center/soul", row_.soul);
    setText(gui_, "center/food", row_.occupy);
    setText(gui_, "center/duck", row_.duck);
    setText(gui_, "center/wake_lv/value", row_.wake_lv);
    setTextByKey(gui_, "center/line/value", fmt::format("line_{}", row_.hType));
    setText(gui_, "center/atk_dis/value", row_.atk_range.text);
    setText(gui_, "center/speed/value", row_.speed);
    showRaceAndType(row_.race, row_.type);
    // A percentage comes straight from the row and is the same at each level above 0, so there is
    // no next value to point to.
    gui_.get("center/atk_next").setVisible(!row_.hasPercentAttack());
    gui_.get("center/arrow_atk").setVisible(!row_.hasPercentAttack());
}

void armyLayer::onEnterTransitionFinish() {
    DetailCard::onEnterTransitionFinish();
    if (args_.flag && judgeTeamIsGuide(args_.index) && judgeArmyCanUnlock(unit_.ID))
        after(kGuideDelay, [this] { fightArrow_ = addMenuArrow(gui_.get("center"), fightArrowPlace()); });
}

void armyLayer::showLevel(int lv) {
    const Stats now = shownStats(row_, lv);
    const Stats next = shownStats(row_, lv + 1);
    showGrowth(gui_, "center/hp", now.hp, next.hp);
    showGrowth(gui_, "center/atk", now.atk, next.atk);
    showGrowth(gui_, "center/def", now.def, next.def);
    showGrowth(gui_, "center/powervalue", countFightValue(args_.index, now), countFightValue(args_.index, next));
    // Has to follow `showGrowth`, which has just written the 0 from `shownStats` here. The
    // remainder drops the hundreds, so 120 in the row reads "20%".
    if (lv > 0 && row_.hasPercentAttack()) setText(gui_, "center/atk", fmt::format("{}%", row_.atk % 100));
    updateAssistArrow();
}

void armyLayer::place() {
    // Tested before the arrow is removed, so that the slot is recorded only if the guide was
    // showing.
    if (fightArrow_) player().g_team_guide_list.insert(args_.index);
    fightArrow_.remove();
    DetailCard::place();
    EventManageSystem::sendEvent(RefreshEvent::updateAssistGuide);
}

void armyLayer::onLevelBought() {
    if (fightArrow_) fightArrow_->changePos(fightArrowPlace());
}

Vec2 armyLayer::fightArrowPlace() const {
    return gui_.get(isOwned(unit_) ? "center/fight" : "center/buy").position() + kBelowControl;
}

/// Only the smallest soldiers teach the assist grid, and whatever the player does next dismisses the hint.
void armyLayer::updateAssistArrow() {
    // An arrow that is up is only taken down in this call; a later refresh may set it again while
    // the conditions hold.
    if (arrow_) return arrow_.remove();
    if (sizeOfUnit(unit_.ID) == 1 && !args_.flag && isOwned(unit_) && !UnitIsAssisting(unit_.ID, args_.index) &&
        judgeTrigleAssistGuide(args_.index))
        arrow_ = addMenuArrow(gui_.get("center/fight"), kAssistArrowPlace);
}

}  // namespace game
