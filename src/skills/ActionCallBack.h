#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

/// Runs the action on the node, and then calls `event`, unless the node has gone by then.
inline void ActionCallBack(Node& node, Action action, std::function<void()> event) {
    node.run(sequence(std::move(action), call(std::move(event))));
}

}  // namespace game
