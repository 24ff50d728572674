/*
 * Turns a list of frames into a timed action that picks the frame from the share of time elapsed.
 */
#include "engine/anim/FrameAnimation.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace engine {

Action animate(std::shared_ptr<const FrameAnimation> animation) {
    const auto count = static_cast<double>(animation->frames.size());
    const double seconds = count / animation->fps;
    return tween(seconds, [animation = std::move(animation), count](Node& node, double share) {
        auto& sprite = static_cast<Sprite&>(node);
        // With 4 frames, a share of 0.5 shows index 2; the cap keeps a share of 1 at index 3.
        const Frame& frame = animation->frames[static_cast<std::size_t>(std::min(share * count, count - 1))];
        if (sprite.frame() != frame) sprite.setFrame(frame);
    });
}

}  // namespace engine
