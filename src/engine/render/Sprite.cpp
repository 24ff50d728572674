/*
 * Turns a node's state into calls on the canvas: a frame with its tint and mirroring, a plain
 * rectangle, or part of a frame. A sprite takes its size from its frame, so its anchor and touch
 * box follow the picture. A progress timer cuts its share out of the trimmed box as convex
 * quadrangles.
 */
#include "engine/render/Sprite.h"

#include "engine/action/Actions.h"
#include "engine/render/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Where the rim of a box is after that many turns clockwise from the top; its corners lie at the odd eighths.
Vec2 rimPoint(const Rect& box, double turns) {
    const Vec2 ray{std::sin(2 * M_PI * turns), std::cos(2 * M_PI * turns)};
    // Dividing by the longer component pushes the ray out to a square's edge: an eighth of a turn
    // gives about (0.71, 0.71), then (1, 1), the upper right corner.
    const Vec2 unit = ray / std::max(std::abs(ray.x), std::abs(ray.y));
    return box.center() + Vec2{unit.x * box.width / 2, unit.y * box.height / 2};
}

}  // namespace

void Sprite::setFrame(Frame frame) {
    frame_ = std::move(frame);
    setSize(frame_->size);
}

void Sprite::setFrame(std::string_view frameName) {
    setFrame(assets().frame(frameName));
}

void Sprite::draw(Canvas& canvas, const Transform& toScreen, double opacity) {
    if (!frame_) return;
    const Paint paint{color(), opacity, additive_, tintKeepsLight()};
    if (!flipX_ && !flipY_) return canvas.drawFrame(toScreen, *frame_, paint);
    // Sends x to width - x: in a box 40 wide, the point 10 lands at 30.
    const Transform mirror = Transform::place({flipX_ ? frame_->size.width : 0, flipY_ ? frame_->size.height : 0}, 0,
                                              {flipX_ ? -1.0 : 1.0, flipY_ ? -1.0 : 1.0});
    canvas.drawFrame(toScreen * mirror, *frame_, paint);
}

ColorLayer::ColorLayer(Color color, double alpha) : ColorLayer(color, alpha, screenSize()) {}

ColorLayer::ColorLayer(Color color, double alpha, Size size) : alpha_(alpha) {
    setColor(color);
    Node::setSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toScreen, double opacity) {
    canvas.fill(toScreen, box(), {color(), opacity * alpha_ / kOpaque});
}

Action ProgressTimer::progressTo(double seconds, double percent) {
    // The start is read when the action is made, not when it first runs.
    return tween(seconds, [this, from = percent_, percent](Node&, double share) {
        setPercent(from + (percent - from) * share);
    });
}

void ProgressTimer::draw(Canvas& canvas, const Transform& toScreen, double opacity) {
    const Rect& box = frame()->trimmed;
    const Paint paint{color(), opacity};
    const double share = percent_ / 100;
    if (kind_ == Kind::bar) {
        const double right = box.x + box.width * share;
        return canvas.drawPart(toScreen, *frame(),
                               {{{box.x, box.y}, {right, box.y}, {right, box.top()}, {box.x, box.top()}}}, paint);
    }
    // Turns stop at the share: at 30% the second quarter runs from 0.25 to 0.3, and its last two
    // corners coincide. The middle point of a full quarter is the box's corner, which a straight
    // edge would cut off.
    const auto rim = [&](double turns) { return rimPoint(box, std::min(turns, share) * (reversed_ ? -1 : 1)); };
    for (int quarter = 0; quarter < 4 * share; ++quarter) {
        const double start = quarter / 4.0;
        canvas.drawPart(toScreen, *frame(), {box.center(), rim(start), rim(start + 0.125), rim(start + 0.25)}, paint);
    }
}

}  // namespace engine
