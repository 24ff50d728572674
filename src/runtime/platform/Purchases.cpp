/*
 * Takes a purchase from the spinner through the platform's payment to credit, save and
 * announcement. `Iap` starts it, `PurchaseSuccess` credits what the product's name says, and
 * `PurchaseFinished` takes the spinner away. The last two are separate, so success alone does not
 * clear the spinner. On Android and iOS their calls come in through the bridge.
 */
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
#include "runtime/ui/LastingNotices.h"
#include "runtime/ui/screenMaskLayer.h"

namespace game::GAME_OS {
namespace {

/// Long enough for what has just changed on the screen to be drawn first.
constexpr double kMoment = 0.1;
constexpr double kDesktopPaymentSeconds = 1;

/// Gives the name of what was credited.
std::string credit(const std::string& kind, Amount amount) {
    // A gift raises its own counter by one and does not touch the wallet.
    if (kind == "gift") {
        ++player().g_gift_save.total;
        return getLanguageText("gift");
    }
    // A kind that names no currency is credited as tickets.
    const Currency currency = currencyNamed(kind).value_or(Currency::ticket);
    earn(currency, amount);
    return currencyTitle(currency);
}

}  // namespace

void Iap(const std::string& productID, Node& node) {
    // Clears the spinner of an earlier purchase before its handle is overwritten below.
    PurchaseFinished();
    PlatformBridge::current().spinner = node.add<screenMaskLayer>();
    switch (getPlatform()) {
        case Platform::ios:
            // Only a call that fails at once ends here; otherwise the spinner waits for the native
            // side to report the finish.
            if (!wentThrough("useIap", appController().useIap({.identifer = productID + "_app"}))) PurchaseFinished();
            break;
        // The timer belongs to `node`, so the payment is not started if the node goes first.
        case Platform::android: node.after(kMoment, [productID] { gameSDK().Payment(productID); }); break;
        case Platform::win:
            node.after(kDesktopPaymentSeconds, [productID] { PurchaseSuccess(productID); });
            // Comes at 1.1 seconds, after the credit at 1 second.
            node.after(kDesktopPaymentSeconds + kMoment, PurchaseFinished);
            break;
        case Platform::other: PurchaseFinished(); break;
    }
}

void PurchaseSuccess(const std::string& productID) {
    const std::vector<std::string> pieces = Split(productID, "_");
    // The second piece is the kind and the third the amount, so "shop_gift_1" gives "gift" and 1.
    // Asking for more than two pieces also covers the use of `pieces[1]` below.
    const std::optional<double> amount = pieces.size() > 2 ? parseNumber(pieces[2]) : std::nullopt;
    if (!amount || *amount < 0) {
        return print("nothing credited for \"{}\": its amount is {}", productID,
                     amount ? "negative" : "missing or not a number");
    }

    const Amount credited = toAmount(*amount);
    // `credit` changes the player's state while the text is being built, so this must come before
    // the save.
    const std::string announcement = fmt::format("{} +{}", credit(pieces[1], credited), credited);
    // What was credited lasts only for this run until a save keeps it, and the player has paid for it.
    const bool isSaved = saveAndTell(/*isTold=*/true);
    // Sent after the credit, so that listeners read the new values.
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);

    keepClearOf(kMoment);
    // The tip is tied to the scene running now and is dropped if that scene goes within the
    // moment.
    Node& scene = *director().runningScene();
    scene.after(kMoment, [&scene, text = isSaved ? announcement : getLanguageText("purchase_unsaved", {announcement})] {
        pushErrorInfoTip({.par = scene, .text = text, .NonSFX = true});
    });
}

void PurchaseFinished() {
    // May find no spinner, since `Iap` calls this before it makes one.
    PlatformBridge::current().spinner.remove();
}

}  // namespace game::GAME_OS
