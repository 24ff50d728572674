#pragma once

#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The store: two pages of cards that sell the four currencies through the platform's own store.
class shopLayer : public layerWithEvent {
public:
    shopLayer();

protected:
    void onEnterTransitionFinish() override;

private:
    /// Pages count from 0.
    void fillPage(const Node& page, int index);
};

}  // namespace game
