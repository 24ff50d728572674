/*
 * Sells gift packs and opens those the player holds. What the screen shows follows from the
 * player's level and the two counters in g_gift_save, total and open. refresh() redraws from them
 * on entering and at each updateAttr event; openGiftCallBack() sends that event itself, so its
 * change reaches the screen through eventListener().
 */
#include "screens/store/giftLayer.h"

#include <array>

#include "engine/action/Actions.h"
#include "runtime/platform/GameOS.h"
#include "runtime/platform/Purchases.h"
#include "runtime/platform/Sound.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/Formula.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr int kGiftTiles = 0;
constexpr double kNoticeInterval = 0.5;
constexpr double kRaysDegreesPerSecond = 12;

// This list only drives the labels and notices, while earn() is handed GIFT_PACKER whole. A
// currency added to the pack needs an entry here as well, or it is paid without being shown.
constexpr std::array<Price, 4> kContents{{{Currency::gold, GIFT_PACKER.gold},
                                          {Currency::diamond, GIFT_PACKER.diamond},
                                          {Currency::key, GIFT_PACKER.key},
                                          {Currency::ticket, GIFT_PACKER.ticket}}};

void announce(Node& screen, Price entry) {
    const std::string text = fmt::format("{} +{}", currencyTitle(entry.currency), entry.amount);
    pushErrorInfoTip({.par = screen, .text = text, .NonSFX = true});
}

}  // namespace

Amount giftsOnSale() {
    // The formula gives the allowance for the level, and total is what has been used of it: an
    // allowance of 5 with a total of 3 leaves 2. Nothing stops the result at zero, so callers
    // should test for more than zero.
    return toAmount(ArithmaticFromConfig("totalGift", player().g_lv)) - player().g_gift_save.total;
}

giftLayer::giftLayer() {
    showBg({.delegate = *this, .animIndex = kGiftTiles});
}

void giftLayer::onEnterTransitionFinish() {
    Node& gui = addChild(loadLayout("gui/gift"));
    gui_ = gui;
    gui.get("center/rays").run(repeatForever(rotateBy(1, kRaysDegreesPerSecond)));
    for (const Price& entry : kContents)
        setText(gui, fmt::format("center/{}/value", currencyName(entry.currency)), entry.amount);

    const std::string productID(GIFT_PRODUCT_ID);
    const bool isAndroid = GAME_OS::getPlatform() == Platform::android;
    setText(gui, "center/btn_buy/value",
            isAndroid ? GAME_OS::gameSDK().getPrice(productID) : "$ " + numberText(kGiftPrice));
    onTap(gui, "center/btn_buy", [this, productID] {
        GAME_OS::Iap(productID, *this);
        GAME_OS::playSFXByConf("shop");
    });
    onTap(gui, "center/btn_use", [this] { openGiftCallBack(); });
    wireClose(gui);

    // Needs gui_, which is set above. The screen signs up for events only after this, so that none
    // can arrive before gui_ is there.
    refresh();
    EventManageSystem::addNode(*this);
}

void giftLayer::eventListener(RefreshEvent name) {
    if (name == RefreshEvent::updateAttr) refresh();
}

void giftLayer::refresh() const {
    const PlayerState& state = player();
    const Amount buyable = giftsOnSale();
    const int unopened = state.g_gift_save.total - state.g_gift_save.open;
    setText(*gui_, "center/value_lv", state.g_lv);
    setText(*gui_, "center/value_buyGift", buyable);
    setText(*gui_, "center/value_gift", unopened);
    gui_->get("center/btn_buy").setVisible(buyable > 0);
    gui_->get("center/btn_use").setVisible(unopened > 0);
    // A button that is away leaves its disabled look in its place, so that the pair never shows a hole.
    gui_->get("center/buy_off").setVisible(buyable <= 0);
    gui_->get("center/use_off").setVisible(unopened <= 0);
}

void giftLayer::openGiftCallBack() {
    // Call this only while a pack is unopened; refresh() sees to that by hiding the button at
    // zero. The counter rises before the event goes out, so the redraw already has the new number,
    // and the save comes last to take in both counter and payout.
    ++player().g_gift_save.open;
    earn(GIFT_PACKER);
    announce(*this, kContents.front());
    // The first notice is shown at once and the others follow after 0.5, 1 and 1.5 seconds, so
    // that the four do not come up together.
    for (std::size_t i = 1; i < kContents.size(); ++i)
        after(kNoticeInterval * static_cast<double>(i), [this, i] { announce(*this, kContents[i]); });
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);
    SaveData();
}

}  // namespace game
