#pragma once

#include "engine/ui/Widget.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The end of the tutorial battle, a victory however it went. It puts the first start behind the player for good and
/// tells what comes next.
class pauseSceneGuide : public layerWithEvent {
public:
    pauseSceneGuide();

private:
    void onEnterTransitionFinish() override;

    const Widget& gui_;
};

}  // namespace game
