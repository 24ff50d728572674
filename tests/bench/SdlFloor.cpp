/*
 * Draws frames and splits the main thread's CPU time among their stages. drawFrame records and
 * draws the present scene in one go, FramePipeline draws the picture that its previous call
 * recorded, and SdlFloor sends prepared quads straight to SDL. All three end by reading back a
 * pixel, so that a frame's rendering is finished before the next begins. The latter two add up
 * their times in a FrameCosts, which report turns into averages.
 */
#include "bench/SdlFloor.h"

#include <time.h>

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/backend/Display.h"
#include "engine/render/Assets.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

SDL_Renderer* renderer() {
    return Engine::current().display().renderer();
}

/// Reading a pixel makes the renderer finish what it has queued.
void readBack() {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    // The last argument is the length of a row in bytes, which for a single pixel is the pixel's
    // own size.
    SDL_RenderReadPixels(renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void paintScene(Canvas& canvas) {
    director().draw(canvas);
}

}  // namespace

int drawFrame() {
    Display& display = Engine::current().display();
    Picture picture;
    display.record(screenSize(), paintScene, picture);
    display.draw(picture);
    readBack();
    return static_cast<int>(picture.runs().size());
}

// Counts the calling thread's work alone: time spent asleep or on other threads does not appear,
// so differences are not wall time.
double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

void FrameCosts::report(benchmark::State& state) const {
    // The max keeps a report without frames from dividing by zero. For example, 0.24 seconds over
    // 120 frames give 2 ms.
    const auto perFrame = [this](double seconds) { return 1e3 * seconds / std::max(frames, 1); };
    state.counters["quads"] = static_cast<double>(quads) / std::max(frames, 1);
    // Leaves out handOverThread, which is spent on another thread and is reported by itself.
    state.counters["cpu"] = perFrame(steps + record + replay + handOver + wait);
    state.counters["steps"] = perFrame(steps);
    state.counters["record"] = perFrame(record);
    state.counters["replay"] = perFrame(replay);
    state.counters["handover"] = perFrame(handOver);
    state.counters["wait"] = perFrame(wait);
    state.counters["handover thread"] = perFrame(handOverThread);
}

int FramePipeline::draw(const std::function<void()>& meanwhile) {
    Display& display = Engine::current().display();
    // The first call has no earlier picture to draw and records one, before the clock starts.
    if (!std::exchange(recorded_, true)) display.record(screenSize(), paintScene, picture_);
    double mark = threadSeconds();
    // Adds the time since the last mark to one part and moves the mark on, so that successive
    // stages neither overlap nor leave gaps.
    const auto charge = [&mark](double& part) {
        const double now = threadSeconds();
        part += now - std::exchange(mark, now);
    };
    // A running total, of which the difference at the end of the call belongs to this frame.
    const double handedOver = display.handOverSeconds();
    display.draw(picture_);
    charge(costs_.replay);
    const int drawCalls = static_cast<int>(picture_.runs().size());
    for (const Picture::Run& run : picture_.runs()) costs_.quads += static_cast<long>(run.vertices.size() / 4);
    // Sets the mark anew, so that counting the quads is charged to no stage.
    mark = threadSeconds();
    // Has to come before `meanwhile`, so that the renderer can work on this frame while the logic
    // runs.
    display.handOver();
    charge(costs_.handOver);
    meanwhile();
    charge(costs_.steps);
    // Overwrites the picture just drawn with the scene as `meanwhile` left it, ready for the next
    // call.
    display.record(screenSize(), paintScene, picture_);
    charge(costs_.record);
    readBack();
    charge(costs_.wait);
    costs_.handOverThread += display.handOverSeconds() - handedOver;
    ++costs_.frames;
    return drawCalls;
}

// The texture is made by the current engine's renderer, so the floor has to be destroyed before
// that engine is.
SdlFloor::SdlFloor(const std::vector<Rect>& quads, std::string_view frameName) : texture_(nullptr, SDL_DestroyTexture) {
    const Frame frame = assets().frame(frameName);
    const Bitmap sheet = Bitmap::load(frame->texture->file());
    texture_.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sheet.size.width,
                                     sheet.size.height));
    // A row takes 4 bytes a pixel, so a sheet 1024 wide has rows of 4096 bytes.
    SDL_UpdateTexture(texture_.get(), nullptr, sheet.pixels.data(), 4 * sheet.size.width);
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);

    // Turns a share of a rectangle into a point, for places on the screen and in the texture
    // alike.
    const auto point = [](const Rect& rect, Vec2 share) {
        return SDL_FPoint{static_cast<float>(rect.x + share.x * rect.width),
                          static_cast<float>(rect.y + share.y * rect.height)};
    };
    for (const Rect& quad : quads) {
        // Two triangles share a quad's diagonal: the first quad gives 0 1 2 and 0 2 3, the second
        // 4 5 6 and 4 6 7. The indices must be added before the quad's own vertices, as they count
        // from the present size.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(vertices_.size()) + corner);
        for (const Vec2 share : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
            vertices_.push_back({point(quad, share), {255, 255, 255, 255}, point(frame->uv, share)});
    }
}

void SdlFloor::draw() {
    double mark = threadSeconds();
    const auto charge = [&mark](double& part) {
        const double now = threadSeconds();
        part += now - std::exchange(mark, now);
    };
    SDL_RenderClear(renderer());
    SDL_RenderGeometry(renderer(), texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    // So far SDL has merely queued the geometry; the flush below turns it into OpenGL calls and is
    // charged separately.
    charge(costs_.replay);
    // As SDL alone would hand it over: on this thread.
    SDL_RenderFlush(renderer());
    // Looked up once, on the first draw, and null where the renderer does not use OpenGL.
    static auto* const glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    if (glFlush) glFlush();
    charge(costs_.handOver);
    readBack();
    charge(costs_.wait);
    // Six indices make one quad.
    costs_.quads += static_cast<long>(indices_.size() / 6);
    ++costs_.frames;
}

}  // namespace game
