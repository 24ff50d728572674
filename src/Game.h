#pragma once

#include "engine/Engine.h"
#include "runtime/platform/PlatformBridge.h"

namespace game {

/// One run of Karnvolt, from start-up on: it sets the engine up, makes every scene, screen and skill known by name,
/// loads the save and runs the title. The window and the test driver both start the game through it.
class Game {
public:
    explicit Game(Options options);

    Engine& engine() { return engine_; }

private:
    Engine engine_;
    PlatformBridge bridge_;
};

/// The design screen is 960 x 640 points. Its height fills the window and the width follows, but for windows that are
/// nearly square, where it is the other way round. A window taller than the scenery gets black bars.
Size visibleDesignSize(PixelSize window);

}  // namespace game
