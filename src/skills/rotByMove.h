#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

/// Keeps a node that is drawn pointing left, and may be mirrored, turned along its path for the rest of its life. It is
/// hidden until it has moved far enough to have a heading.
void rotByMove(Node& node);

}  // namespace game
