#pragma once

#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The gift screen: sells as many packs as the player's level allows, and opens each into all four currencies.
class giftLayer : public layerWithEvent {
public:
    giftLayer();

protected:
    void onEnterTransitionFinish() override;

private:
    void refresh() const;
    void openGiftCallBack();

    Handle<Node> gui_;
};

}  // namespace game
