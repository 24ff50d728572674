#pragma once

#include "engine/scene/Node.h"
#include "runtime/Engine.h"

namespace game {

/// Scales the node evenly, mirrored left to right when `flip` is set.
inline void setFlipScale(Node& node, double scale, bool flip) {
    node.setScale({flip ? -scale : scale, scale});
}

/// The same at the node's present vertical scale.
inline void setFlipScale(Node& node, bool flip) {
    setFlipScale(node, node.scale().y, flip);
}

/// Where the target's anchor stands in the node's space.
inline Vec2 getConvertTargetPos(const Node& node, const Node& target) {
    return node.toLocal(target.screenPosition());
}

}  // namespace game
