#pragma once

#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The wait sign of a purchase. It dims the screen, and no touch gets through for as long as it is on stage.
class screenMaskLayer : public layerWithEvent {
public:
    screenMaskLayer();

protected:
    void onEnter() override;
    void onExit() override;
};

}  // namespace game
