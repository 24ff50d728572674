#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/render/Texture.h"

namespace engine {

/// Frames shown one after another, each for the same time.
struct FrameAnimation {
    std::vector<Frame> frames;
    double fps = 0;
};

/// An action for a `Sprite` that plays the animation once and leaves its last frame showing.
Action animate(std::shared_ptr<const FrameAnimation> animation);

}  // namespace engine
