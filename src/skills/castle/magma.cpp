/*
 * Grows the strip by stretching the body picture and sliding its container left by the same
 * length, so the tail stays at the node's position while the head leads.
 */
#include "skills/castle/magma.h"

#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr double kLingerSeconds = 5;
constexpr double kFadeSeconds = 2;
/// The body reaches under the head, so that no gap shows between them.
constexpr Vec2 kOverlap{-1, 0};

}  // namespace

magma::magma(double speed, double len) : container_(add()), body_(container_.add<Sprite>("cbskilltx84.png")) {
    body_.setAnchor({0, 0});
    body_.setPosition(kOverlap);
    Sprite& head = container_.add<Sprite>("cbskilltx83.png");
    head.setAnchor({1, 0});
    head.frame()->texture->setSmooth(false);

    growTo(0);
    // Growth takes len / speed seconds: 600 points at 300 a second take 2. Both callbacks are read
    // only when their step comes, so the owner may set them after construction, but must have done
    // so by then, since calling an empty std::function throws.
    run(sequence(tween(len / speed, [this, len](Node&, double share) { growTo(len * share); }),
                 call([this] { waitCallBack(); }), delay(kLingerSeconds), call([this] { finishCallBack(); }),
                 fadeOut(kFadeSeconds), removeSelf()));
}

void magma::growTo(double length) {
    body_.setScale({length / body_.size().width, 1});
    container_.setPosition({-length, 0});
}

}  // namespace game
