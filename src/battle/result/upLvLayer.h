#pragma once

#include "runtime/ui/layerWithEvent.h"

namespace game {

/// Announces a rise of the player's level: an arrow flies in from below, counts from `min` up to `max`, and flies on.
/// No touch gets past it until it has removed itself.
class upLvLayer : public layerWithEvent {
public:
    upLvLayer(int min, int max);

private:
    int shown_;
};

}  // namespace game
