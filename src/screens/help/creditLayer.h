#pragma once

#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The credits, laid over the title: who made the game, and with what.
class creditLayer : public layerWithEvent {
public:
    creditLayer();
};

}  // namespace game
