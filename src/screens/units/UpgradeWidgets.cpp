/*
 * Fills the parts of a layout on which a level is bought, from a `NextLevel` that the caller has
 * worked out. Nothing here charges the player or raises a level: the caller does that first and
 * then calls `celebrateNewLevel`, whose events let the open screens refresh themselves. Widgets
 * are reached by fixed paths under "center", which the layouts have to share.
 */
#include "screens/units/UpgradeWidgets.h"

#include "runtime/effects/Armatures.h"
#include "runtime/platform/Sound.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/EventManageSystem.h"

namespace game {
namespace {

void showRequirement(const Node& line, const Requirement& need) {
    setText(line, "value", need.text());
    auto& bar = line.get<LoadingBar>("bar");
    bar.setFrame(need.isMet() ? "bar_green.png" : "bar_coral.png");
    bar.setPercent(need.percent());
    line.get("met").setVisible(need.isMet());
}

void showBuyButton(Button& buy, const NextLevel& next, bool isUnlock) {
    const bool enabled = next.isWithinReach();
    buy.setEnabled(enabled);
    if (isUnlock)
        setButtonTex(buy, {"yn50.png", "yn51.png", "yn00.png"});
    else
        setButtonTex(buy, {"yn40.png", "yn41.png", "yn00.png"});
    // An unlock shows the same picture within reach or not, while an upgrade has one for each
    // case.
    buy.get<Image>("value").setFrame(isUnlock ? "get0.png" : enabled ? "sjj1.png" : "sjj3.png");
    buy.get<Image>("currency").setFrame(currencyIcon(next.price.currency));
    setText(buy, "price", next.price.amount);
}

}  // namespace

void showGrowth(const Node& gui, const std::string& path, const TextValue& now, const TextValue& next) {
    setText(gui, path, now);
    setText(gui, path + "_next", next);
}

void showNextLevel(const Node& gui, const NextLevel& next, bool isUnlock) {
    showRequirement(gui.get("center/lv_need"), next.level);
    // This line is optional, since a layout may do without it; the other two are taken for
    // granted.
    if (const Node* line = gui.find("center/exp_need")) showRequirement(*line, next.experience);
    showRequirement(gui.get("center/waste_need"), next.funds());
    setText(gui, "center/waste_need/currency", currencyTitle(next.price.currency));
    showCurrency(gui.get<Image>("center/buy_ico"), next.price.currency);
    showBuyButton(gui.get<Button>("center/buy"), next, isUnlock);
}

void celebrateNewLevel(const Node& gui) {
    Node& buy = gui.get("center/buy");
    // The burst is created in the load's callback, because it needs its texture first; the events
    // and the sound below do not depend on it.
    loadArmaTextureSingle(buy, "gui/eff_up", "gui/packer_ui",
                          [&buy] { replaceWidget(buy, playArmaWithCallBack("eff_up", "act")).setName("eff_up"); });

    using enum RefreshEvent;
    EventManageSystem::sendEvent({updateAttr, updateData, unitActivate});
    GAME_OS::playSFXByConf("unlock_or_upgrade");
}

}  // namespace game
