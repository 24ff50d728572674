#pragma once

#include "runtime/ui/layerWithEvent.h"

namespace game {

/// Announces a rise of the player's level: an arrow flies in from below, counts from `min` up to `max`, and flies on.
/// It puts the touch mask on and leaves the lifting to its panel: by the time that it ends, the mask may be a scene
/// switch's.
class upLvLayer : public layerWithEvent {
public:
    upLvLayer(int min, int max);

private:
    int shown_;
};

}  // namespace game
