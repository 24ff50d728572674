#pragma once

#include "engine/base/Geometry.h"
#include "runtime/UsingEngine.h"

/// Attacks that land at once.
namespace game {

class Fighter;

/// A blow or a blast: a square in front of the attacker that rises from its hit point.
void damEx(const Fighter& attacker);

/// A boss's blow: a box around its bone "pt".
void damExWithPt(const Fighter& attacker);

/// Where a boss's bone "pt" is on the field.
Vec2 attackPointOf(const Fighter& attacker);

}  // namespace game
