/*
 * Builds one sprite for each table row, still or looping, and then applies the row's placement to
 * both kinds alike. A looping sprite may stay empty until its sheet has loaded, but it already has
 * its place and order.
 */
#include "runtime/effects/CompositeAnim.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "runtime/effects/FrameAnimations.h"

namespace game {

CompositeAnim::CompositeAnim(const Table<compositeLayer>& pieces) {
    for (const compositeLayer& piece : pieces) {
        Sprite& sprite = addChild(std::make_unique<Sprite>(), piece.z);
        if (piece.type == compositeLayer::Type::pic) {
            sprite.setFrame(piece.name + ".png");
            // The pictures abut, and smoothing would show their seams.
            sprite.frame()->texture->setSmooth(false);
        } else {
            loopOn(sprite, piece);
        }
        sprite.setAnchor(piece.anchorPoint);
        sprite.setPosition(piece.pos);
        sprite.setScale(piece.scale);
        sprite.setRotation(piece.angle);
        sprite.setOpacity(piece.opacity);
    }
}

void CompositeAnim::loopOn(Node& sprite, const compositeLayer& piece) {
    const auto leaveIfAsked = [this, &sprite] {
        if (isReadyKill) sprite.removeFromParent();
    };
    createAnim(sprite, {piece.animName, piece.res, piece.name, piece.frame, piece.fps},
               [&sprite, leaveIfAsked](Action loop) {
                   // The flag is read between rounds: with a loop of 1 second, setting it at 0.3
                   // seconds lets the sprite finish and leave at 1 second.
                   sprite.run(repeatForever(sequence(std::move(loop), call(leaveIfAsked))));
               });
}

}  // namespace game
