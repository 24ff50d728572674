#pragma once

#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The help viewer: all the help pages side by side, to swipe through. Opening it clears the hall's help badge.
class helpLayer : public layerWithEvent {
public:
    helpLayer();

protected:
    void onEnterTransitionFinish() override;
};

}  // namespace game
