/*
 * Fills one bounty's card and handles its claim. `init` sets what stays the same and leaves the
 * rest to `updatePanel`, which runs again after a claim because the level, the goal and the reward
 * may then differ.
 */
#include "screens/bounties/wantedScript.h"

#include "runtime/platform/Sound.h"
#include "runtime/rules/Bounties.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/Widgets.h"

namespace game {

void wantedScript::init() {
    setTextByKey(target(), "des", fmt::format("wanted_{}", data_.ID));
    showIcon();
    showCurrency(widget<Image>("gold"), data_.type);
    updatePanel();
    onTap(target(), "get", [this] { claim(); });
}

void wantedScript::showIcon() {
    const Widget& icon = replaceWidget(widget("icon"), loadLayout("gui/node_task"));
    const std::string card = currencyCard(data_.type);
    icon.get<Button>("btn").setFrames(card, "", card);
    icon.get<Image>("btn/head").setFrame(fmt::format("missionicon{}.png", data_.ID));
}

void wantedScript::updatePanel() {
    const TaskRecord progress = player().g_task_list[data_.ID];
    const Amount need = getWantedNeed(data_.ID);
    const bool due = WantedCanReward(data_.ID);

    setText(target(), "lv/value", progress.lv);
    // The casts keep the fraction, so 3 of 8 fills 37.5 percent. A bounty that is due shows a full
    // bar whatever its record says.
    widget<LoadingBar>("progress/bar")
        .setPercent(due ? 100 : 100 * static_cast<double>(progress.record) / static_cast<double>(need));
    setText(target(), "progress/value", fmt::format("{}/{}", progress.record, need));
    setText(target(), "reward/value", getWantedReward(data_.ID));

    widget<Button>("get").setEnabled(due);
    // Of these two marks exactly one shows, and the shine goes with the first.
    widget("get/due").setVisible(due);
    widget("get/notDue").setVisible(!due);
    widget("shine").setVisible(due);
}

void wantedScript::claim() {
    // A refused claim ends here, with no sound, event or save.
    if (!claimBounty(data_.ID)) return;
    GAME_OS::playSFXByConf("task_reward");
    updatePanel();
    // `wantedLayer` answers this by renewing its totals and badges; the open list keeps its order.
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);
    SaveData();
}

}  // namespace game
