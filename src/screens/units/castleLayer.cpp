/*
 * Shows a castle's food, hit points and defence at the present and the next level, and opens the
 * skill panel as a child of the card. The constructor writes the fixed texts and wires the skill
 * button, while `showLevel` decides at each refresh whether that button can be used.
 */
#include "screens/units/castleLayer.h"

#include "runtime/platform/Sound.h"
#include "runtime/rules/gameFormula.h"
#include "runtime/tables/Formula.h"
#include "screens/units/UpgradeWidgets.h"
#include "screens/units/castleSkill.h"

namespace game {
namespace {

constexpr int kSkillPanelZ = 2;

const char* iconOf(Stat stat) {
    return stat == Stat::hp ? "stat_hp.png" : stat == Stat::atk ? "stat_atk.png" : "stat_def.png";
}

}  // namespace

castleLayer::castleLayer(const unitCardArgs& args)
    : DetailCard(args, "gui/castle", "center/energy"), row_(castleRow(args.ID)) {
    setName("castleLayer");
    showRaceAndType(row_.race, row_.type);
    setText(gui_, "center/soul/value", row_.soulRecover);
    setText(gui_, "center/talent/value", fmt::format("+{}%", numberText(row_.talent.percent)));
    gui_.get<Image>("center/talent/img").setFrame(iconOf(row_.talent.stat));

    gui_.get("center/skill").setVisible(row_.hasSkill());
    if (row_.hasSkill()) setTextByKey(gui_, "center/skill/value", fmt::format("castle_sk_{}_name", row_.skill));
    onTap(gui_, "center/skill/btn", [this] {
        addChild(std::make_unique<castleSkill>(row_.ID), kSkillPanelZ);
        GAME_OS::playSFXByConf("hall_round_btn");
    });
}

void castleLayer::showLevel(int lv) {
    const auto food = [this](int level) {
        // The formula is asked only from level 1 on. At level 0 the present value is 0, and the
        // next one is that of level 1.
        return level == 0 ? 0 : ArithmaticFromConfig("foodLimit", row_.food, level, row_.foodGrowth);
    };
    const Stats now = lv == 0 ? Stats{} : statsAtLevel(row_, lv);
    const Stats next = statsAtLevel(row_, lv + 1);
    showGrowth(gui_, "center/food", food(lv), food(lv + 1));
    showGrowth(gui_, "center/hp", now.hp, next.hp);
    showGrowth(gui_, "center/def", now.def, next.def);

    // The panel looks the castle up in the player's list with `at` and so needs an entry there,
    // which is why the button stays disabled until the castle is owned.
    gui_.get<Button>("center/skill/btn").setEnabled(isOwned(unit_));
    gui_.get("center/skill/warn").setVisible(judgeCastleItemCalBuy(row_.ID));
}

}  // namespace game
