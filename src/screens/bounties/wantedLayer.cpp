/*
 * Shows a poster for each currency and keeps its badge and the claimed totals current. The
 * constructor only puts up the background; the layout, the posters and the subscription to events
 * wait until the enter transition has finished. A tap on a poster lays a `wantedBranch` over the
 * board, and an `updateAttr` event leads back to `refresh`.
 */
#include "screens/bounties/wantedLayer.h"

#include "runtime/platform/GameOS.h"
#include "runtime/platform/Sound.h"
#include "runtime/rules/Bounties.h"
#include "runtime/state/Constants.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/Widgets.h"
#include "screens/bounties/wantedBranch.h"

namespace game {
namespace {

constexpr int kBountyTiles = 4;
constexpr int kListZ = 2;

}  // namespace

wantedLayer::wantedLayer() {
    countTaskRecord();
    showBg({.delegate = *this, .animIndex = kBountyTiles});
}

void wantedLayer::onEnterTransitionFinish() {
    gui_ = addChild(loadLayout("gui/wanted"));
    wireClose(*gui_);

    int place = 0;
    // The placeholders count from 1 in the order of `WANTED_TYPE`, so reordering that list moves
    // the posters.
    for (const Currency currency : WANTED_TYPE) hangPoster(gui_->get(fmt::format("center/pt_{}", ++place)), currency);

    refresh();
    // Subscribes last, because `refresh` needs `gui_` and the posters to be there.
    EventManageSystem::addNode(*this);
}

void wantedLayer::eventListener(RefreshEvent name) {
    if (name == RefreshEvent::updateAttr) refresh();
}

void wantedLayer::hangPoster(const Node& place, Currency currency) {
    Widget& poster = replaceWidget(place, loadLayout("gui/wanted_node"));
    poster.setName(fmt::format("poster_{}", currencyName(currency)));
    mainTaskList_[currency] = poster;

    setText(poster, "bg/name", currencyTitle(currency));
    const std::string lit = currencyCard(currency, true);
    poster.get<Button>("bg/btn").setFrames(currencyCard(currency), lit, lit);
    poster.get<Image>("bg/btn/img").setFrame(currencyIcon(currency));
    onTap(poster, "bg/btn", [this, currency] {
        addChild(std::make_unique<wantedBranch>(currency), kListZ);
        GAME_OS::playSFXByConf("task_btn");
    });
}

void wantedLayer::refresh() {
    int total = 0;
    for (const auto& [currency, claimed] : countAllTypeTaskTotal()) {
        setText(*gui_, fmt::format("center/complete/{}/value", currencyName(currency)), claimed);
        total += claimed;
    }
    setText(*gui_, "center/totalNum", total);
    // Reports the sum over the currencies at every refresh, changed or not: 3, 0, 2 and 1 are sent
    // as 6.
    GAME_OS::updateScore(total, em_game_center.wanted);

    for (const auto& [currency, poster] : mainTaskList_)
        poster->get("bg/warn").setVisible(judgeBranchWantedCanReward(currency));
}

}  // namespace game
