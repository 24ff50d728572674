#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "runtime/Engine.h"

namespace game {

/// Draws the running scene into the hidden window and reads it back, running `meanwhile` while the renderer rasterises
/// it, as the window's loop does. Gives the number of draw calls.
int drawFrame(const std::function<void()>& meanwhile = {});

/// What drawing costs at the least: SDL alone, blending prepared quads of one frame of the interface's sheet in one
/// call, read back like `drawFrame`.
class SdlFloor {
public:
    SdlFloor(const std::vector<Rect>& quads, std::string_view frameName);

    void draw() const;

private:
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace game
