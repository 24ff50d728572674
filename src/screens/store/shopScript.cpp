/*
 * Dresses one store card from its table row and starts the purchase when the buy button is tapped.
 */
#include "screens/store/shopScript.h"

#include "runtime/platform/GameOS.h"
#include "runtime/platform/Purchases.h"
#include "runtime/platform/Sound.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/Widgets.h"

namespace game {

void shopScript::init() {
    ChangeTexture(widget<Image>("bg/hoard"), fmt::format("hoard{}.png", data_.ID));
    ChangeTexture(widget<Image>("bg/icon"), currencyCard(data_.type));
    ChangeTexture(widget<Image>("bg/icon/img"), currencyIcon(data_.type));
    setText(target(), "bg/icon/value", data_.value);
    showPrice();
    onTap(target(), "bg/buy", [this] {
        GAME_OS::Iap(data_.name, delegate_);
        GAME_OS::playSFXByConf("shop");
    });
}

void shopScript::showPrice() const {
    // The table's price is for platforms other than Android, where the channel SDK is asked
    // instead. On Android without that SDK neither branch runs, and the label keeps its text from
    // the layout.
    if (GAME_OS::getPlatform() != Platform::android)
        setText(target(), "bg/buy/value", "$ " + numberText(data_.cost));
    else if (GAME_OS::kHasChannelSdk)
        setText(target(), "bg/buy/value", GAME_OS::gameSDK().getPrice(data_.name));
}

}  // namespace game
