/*
 * Turns a node every tick along the line between its last two sampled positions.
 */
#include "runtime/effects/rotByMove.h"

#include "runtime/rules/Geometry.h"

namespace game {

void rotByMove(Node& node, Heading heading) {
    constexpr double kTickSeconds = 0.03;
    // The sign of the horizontal scale is read only here, so a node must be mirrored before this
    // call.
    const double fromNoseToUp = node.scale().x > 0 ? 90 : -90;
    if (heading == Heading::hiddenUntilKnown) node.setVisible(false);
    node.every(kTickSeconds, [&node, fromNoseToUp, prePos = node.position()]() mutable {
        node.setVisible(true);
        node.setRotation(getAngleByVec(node.position(), prePos) + fromNoseToUp);
        prePos = node.position();
    });
}

}  // namespace game
