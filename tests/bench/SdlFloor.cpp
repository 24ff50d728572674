#include "bench/SdlFloor.h"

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

int FramePipeline::draw(const std::function<void()>& meanwhile) {
    Display& display = Engine::current().display();
    if (!std::exchange(recorded_, true)) display.record(screenSize(), paintScene, picture_);
    display.draw(picture_);
    const int drawCalls = static_cast<int>(picture_.runs().size());
    display.handOver();
    meanwhile();
    display.record(screenSize(), paintScene, picture_);
    readBack();
    return drawCalls;
}

SdlFloor::SdlFloor(const std::vector<Rect>& quads, std::string_view frameName) : texture_(nullptr, SDL_DestroyTexture) {
    const Frame frame = assets().frame(frameName);
    const Bitmap sheet = Bitmap::load(frame->texture->file());
    texture_.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sheet.size.width,
                                     sheet.size.height));
    SDL_UpdateTexture(texture_.get(), nullptr, sheet.pixels.data(), 4 * sheet.size.width);
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);

    const auto point = [](const Rect& rect, Vec2 share) {
        return SDL_FPoint{static_cast<float>(rect.x + share.x * rect.width),
                          static_cast<float>(rect.y + share.y * rect.height)};
    };
    for (const Rect& quad : quads) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(vertices_.size()) + corner);
        for (const Vec2 share : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
            vertices_.push_back({point(quad, share), {255, 255, 255, 255}, point(frame->uv, share)});
    }
}

void SdlFloor::draw() const {
    SDL_RenderClear(renderer());
    SDL_RenderGeometry(renderer(), texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    readBack();
}

}  // namespace game
