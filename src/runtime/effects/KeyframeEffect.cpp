/*
 * Plays table rows as layers of sprites without building actions. Each update turns seconds into
 * frames and advances the layers, which blend from the pose at a step's start towards the step's
 * targets. The first layer governs the effect: its end triggers the callback and, in a one-shot
 * effect, the removal. Layers point into the table's rows, which must outlive the effect.
 */
#include "runtime/effects/KeyframeEffect.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "runtime/tables/EffectRows.h"

namespace game {
namespace {

template <class T>
T blend(T from, T to, double share) {
    return static_cast<T>(from + (to - from) * share);
}

Color blend(Color from, Color to, double share) {
    return {blend(from.r, to.r, share), blend(from.g, to.g, share), blend(from.b, to.b, share)};
}

}  // namespace

KeyframeEffect::KeyframeEffect(std::string_view name, Callback onEnd) : onEnd_(std::move(onEnd)) {
    const std::vector<const armaConfLayer*>& rows = effectLayers(name);
    if (rows.empty()) return;
    // The first row's `loop` and `fps` hold for all layers.
    isLoop_ = rows.front()->loop;
    fps_ = rows.front()->fps;
    layers_.reserve(rows.size());
    for (const armaConfLayer* row : rows) layers_.emplace_back(*row, add<Sprite>(row->res));
    startUpdates();
}

void KeyframeEffect::update(double dt) {
    for (Layer& layer : layers_) {
        if (!layer.advance(dt * fps_)) continue;
        if (&layer == &layers_.front()) {
            if (onEnd_) onEnd_(*this);
            // The callback may have removed the effect, so nothing more is touched in that case.
            if (isRemoved()) return;
            if (!isLoop_) return removeFromParent();
        }
        // Each layer loops at its own length, so layers of unequal length drift against each
        // other.
        if (isLoop_) layer.rewind();
    }
}

KeyframeEffect::Layer::Layer(const armaConfLayer& row, Sprite& sprite) : row_(&row), sprite_(&sprite) {
    sprite.setAnchor(row.anchor);
    rewind();
}

bool KeyframeEffect::Layer::advance(double frames) {
    const std::vector<keyframeStep>& steps = row_->steps;
    // A finished layer that is not rewound keeps its last pose and reports its end only once.
    if (step_ == steps.size()) return false;
    elapsed_ += frames;
    // One update can cross several steps: with steps of 2 and 3 frames, advancing by 4 ends the
    // first and shows the second at 2/3. A step of 0 frames is also used up here, which keeps it
    // out of the division below.
    while (elapsed_ + kTimeSlack >= steps[step_].frames) {
        // Lands exactly on the targets, since `beginStep` takes the sprite's present pose as the
        // next start.
        show(1);
        elapsed_ -= steps[step_].frames;
        if (++step_ == steps.size()) return true;
        beginStep();
    }
    // The slack can end a step slightly early and leave `elapsed_` just below 0, hence the clamp.
    show(std::max(elapsed_, 0.0) / steps[step_].frames);
    return false;
}

void KeyframeEffect::Layer::rewind() {
    sprite_->setPosition(row_->pos);
    sprite_->setScale(row_->scale);
    sprite_->setRotation(row_->angle);
    sprite_->setOpacity(row_->opa);
    step_ = 0;
    beginStep();
}

void KeyframeEffect::Layer::beginStep() {
    from_ = {sprite_->position(), sprite_->scale(), sprite_->rotation(), sprite_->opacity(), sprite_->color()};
}

void KeyframeEffect::Layer::show(double share) {
    const keyframeStep& step = row_->steps[step_];
    if (step.pos) sprite_->setPosition(blend(from_.position, *step.pos, share));
    // Rotation is an offset, unlike the other targets: from 30 with a `rot` of 90, half the step
    // shows 75.
    if (step.rot) sprite_->setRotation(from_.rotation + *step.rot * share);
    if (step.scale) sprite_->setScale(blend(from_.scale, *step.scale, share));
    if (step.opa) sprite_->setOpacity(blend(from_.opacity, *step.opa, share));
    if (step.tint) sprite_->setColor(blend(from_.color, *step.tint, share));
}

KeyframeEffect& createArmaConfig(std::string_view name, Node& parent, KeyframeEffect::Callback callback) {
    return parent.add<KeyframeEffect>(name, std::move(callback));
}

}  // namespace game
