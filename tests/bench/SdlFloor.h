#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Canvas.h"
#include "runtime/UsingEngine.h"

namespace game {

/// Draws the running scene into the hidden window and reads it back. Gives the number of draw calls.
int drawFrame();

/// Draws frames as the window's loop does: while the renderer rasterises one, `meanwhile` runs and the next is
/// recorded.
class FramePipeline {
public:
    /// Draws the frame recorded last, and reads it back. Gives the number of draw calls.
    int draw(const std::function<void()>& meanwhile);

private:
    Picture picture_;
    bool recorded_ = false;
};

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
