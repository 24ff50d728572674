/*
 * Builds a guide arrow and keeps it swinging between its resting point and a point 30 units above
 * or below.
 */
#include "runtime/ui/arrowEffect.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {

constexpr int kBobTag = 1;
constexpr double kBobDistance = 30;
constexpr double kBobSeconds = 0.5;

}  // namespace

// `bob_` must be set before `changePos` runs, because the endless movement is built from it.
arrowEffect::arrowEffect(const arrowArgs& args) : bob_{0, args.flipY ? kBobDistance : -kBobDistance} {
    setName("guide_arrow");
    add<Sprite>("sjj1.png").setFlipY(args.flipY);
    setScale(args.sca);
    setZ(args.z);
    changePos(args.pos);
}

void arrowEffect::changePos(Vec2 pos) {
    rest_ = pos;
    setPosition(pos);
    restart(kBobTag, repeatForever(sequence(moveTo(kBobSeconds, pos + bob_), moveTo(kBobSeconds, pos))));
}

}  // namespace game
