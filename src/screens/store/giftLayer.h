#pragma once

#include "runtime/tables/Currency.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

/// How many more packs the player's level allows them to buy.
Amount giftsOnSale();

/// The gift screen: sells as many packs as the player's level allows, and opens each into all four currencies.
class giftLayer : public layerWithEvent {
public:
    giftLayer();

    void eventListener(RefreshEvent name);

protected:
    void onEnterTransitionFinish() override;

private:
    void refresh() const;
    void openGiftCallBack();

    Handle<Node> gui_;
};

}  // namespace game
