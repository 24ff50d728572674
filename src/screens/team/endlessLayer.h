#pragma once

#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The tower's entry: shows the best floor won, and lets the player pick any floor up to the next one.
class endlessLayer : public layerWithEvent {
public:
    endlessLayer();

private:
    void onEnterTransitionFinish() override;
};

}  // namespace game
