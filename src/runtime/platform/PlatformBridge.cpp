/*
 * Joins the engine and the native layer to the game. The constructor hands itself to the native
 * object as the receiver of its callbacks, then becomes the current bridge and hooks the engine's
 * background and foreground events. Callbacks are mostly passed straight on to free functions.
 */
#include "runtime/platform/PlatformBridge.h"

#include "engine/Engine.h"
#include "runtime/platform/GameOS.h"
#include "runtime/platform/Purchases.h"
#include "runtime/state/Constants.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/ui/shareEx.h"

namespace game {
namespace {

// Not owned: the constructor sets it and the destructor clears it.
PlatformBridge* running = nullptr;

std::map<std::string, double> storePrices() {
    std::map<std::string, double> prices{{std::string(GIFT_PRODUCT_ID), kGiftPrice}};
    // The gift is entered first, so a shop row of the same name would replace its price.
    for (const ShopRow& product : retConfData<ShopRow>()) prices[product.name] = product.cost;
    return prices;
}

}  // namespace

// `native` is built before `running` is set, so its constructor must not rely on `current()`.
PlatformBridge::PlatformBridge() : native(*this, storePrices()) {
    running = this;
    Engine::current().onBackground = [this] { EnterBackgroundCallBack(); };
    Engine::current().onForeground = [this] { EnterForegroundCallBack(); };
}

PlatformBridge::~PlatformBridge() {
    running = nullptr;
}

PlatformBridge& PlatformBridge::current() {
    if (!running) fail("no game is running");
    return *running;
}

void PlatformBridge::PurchaseSuccess(const std::string& productID) {
    GAME_OS::PurchaseSuccess(productID);
}

void PlatformBridge::PurchaseFinished() {
    GAME_OS::PurchaseFinished();
}

void PlatformBridge::ShareCallBack() {
    // The qualifier is needed: the bare name would call this method again without end.
    game::ShareCallBack();
}

void PlatformBridge::EnterBackgroundCallBack() {
    GAME_OS::EnterBackground();
}

void PlatformBridge::httpListenerCallBack(const std::string& message) {
    print("{:=<40}\n{}", "", message);
}

}  // namespace game
