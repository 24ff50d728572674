#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

/// Scales the node evenly, mirrored left to right when `flip` is set.
inline void setFlipScale(Node& node, double scale, bool flip) {
    node.setScale({flip ? -scale : scale, scale});
}

/// The same at the node's present vertical scale.
inline void setFlipScale(Node& node, bool flip) {
    setFlipScale(node, node.scale().y, flip);
}

}  // namespace game
