#pragma once

#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The settings panel over the hall: four switches, each saved as soon as it is flipped.
class setLayer : public layerWithEvent {
public:
    setLayer();

protected:
    void onEnterTransitionFinish() override;
};

}  // namespace game
