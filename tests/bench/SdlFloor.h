#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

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

/// Where the main thread's time goes in a frame, in seconds of its own CPU time, and what the renderer is handed.
struct FrameCosts {
    double steps = 0;           ///< The logic.
    double record = 0;          ///< The walk of the scene, recording the picture.
    double replay = 0;          ///< Handing the picture's runs to SDL, which queues them.
    double handOver = 0;        ///< SDL's queue turned into OpenGL calls, and the renderer's own work on this thread.
    double wait = 0;            ///< Reading a pixel back, until the renderer has finished.
    double handOverThread = 0;  ///< The hand-over's work on a thread of its own, which the others do not count.
    long quads = 0;
    int frames = 0;

    /// Per frame, as benchmark counters: milliseconds of CPU, quads.
    void report(benchmark::State& state) const;
};

/// This thread's CPU time in seconds.
double threadSeconds();

/// Draws frames as the window's loop does: while the renderer rasterises one, `meanwhile` runs and the next is
/// recorded.
class FramePipeline {
public:
    /// Draws the frame recorded last, and reads it back. Gives the number of draw calls.
    int draw(const std::function<void()>& meanwhile);
    const FrameCosts& costs() const { return costs_; }

private:
    Picture picture_;
    bool recorded_ = false;
    FrameCosts costs_;
};

/// What drawing costs at the least: SDL alone, blending prepared quads of one frame of the interface's sheet in one
/// call, read back like `drawFrame`.
class SdlFloor {
public:
    SdlFloor(const std::vector<Rect>& quads, std::string_view frameName);

    void draw();
    const FrameCosts& costs() const { return costs_; }

private:
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    FrameCosts costs_;
};

}  // namespace game
