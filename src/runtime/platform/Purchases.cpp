#include "runtime/platform/Purchases.h"

#include "engine/scene/Director.h"
#include "runtime/platform/GameOS.h"
#include "runtime/platform/PlatformBridge.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/state/Wallet.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/screenMaskLayer.h"

namespace game::GAME_OS {
namespace {

/// Long enough for what has just changed on the screen to be drawn first.
constexpr double kMoment = 0.1;
constexpr double kDesktopPaymentSeconds = 1;

/// Gives the name of what was credited.
std::string credit(const std::string& kind, Amount amount) {
    if (kind == "gift") {
        ++player().g_gift_save.total;
        return getLanguageText("gift");
    }
    const Currency currency = currencyNamed(kind).value_or(Currency::ticket);
    earn(currency, amount);
    return currencyTitle(currency);
}

}  // namespace

void Iap(const std::string& productID, Node& node) {
    PurchaseFinished();
    PlatformBridge::current().spinner = node.add<screenMaskLayer>();
    switch (getPlatform()) {
        case Platform::ios:
            if (!wentThrough("useIap", appController().useIap({.identifer = productID + "_app"}))) PurchaseFinished();
            break;
        case Platform::android: node.after(kMoment, [productID] { gameSDK().Payment(productID); }); break;
        case Platform::win:
            node.after(kDesktopPaymentSeconds, [productID] { PurchaseSuccess(productID); });
            node.after(kDesktopPaymentSeconds + kMoment, PurchaseFinished);
            break;
        case Platform::other: PurchaseFinished(); break;
    }
}

void PurchaseSuccess(const std::string& productID) {
    const std::vector<std::string> pieces = Split(productID, "_");
    const std::optional<double> amount = pieces.size() > 2 ? parseNumber(pieces[2]) : std::nullopt;
    if (!amount || *amount < 0) {
        return print("nothing credited for \"{}\": its amount is {}", productID,
                     amount ? "negative" : "missing or not a number");
    }

    const Amount credited = toAmount(*amount);
    const std::string name = credit(pieces[1], credited);
    SaveData();
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);

    Node& scene = *director().runningScene();
    scene.after(kMoment, [&scene, text = fmt::format("{} +{}", name, credited)] {
        pushErrorInfoTip({.par = scene, .text = text, .NonSFX = true});
    });
}

void PurchaseFinished() {
    PlatformBridge::current().spinner.remove();
}

}  // namespace game::GAME_OS
