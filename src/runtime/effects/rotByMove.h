#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

/// Whether a node is hidden until it has moved far enough to have a heading.
enum class Heading { hiddenUntilKnown, shownAtOnce };

/// Keeps a node that is drawn pointing left, and may be mirrored, turned along its path for the rest of its life: each
/// tick turns it along its last step. Projectiles of units and skills alike.
void rotByMove(Node& node, Heading heading = Heading::hiddenUntilKnown);

}  // namespace game
