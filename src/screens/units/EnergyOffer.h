#pragma once

#include "engine/scene/Node.h"
#include "runtime/rules/Units.h"

namespace game {

/// Asks on that screen whether to buy the unit energy, and calls `bought` once it is paid for.
void offerEnergy(Node& screen, UnitRef unit, std::function<void()> bought);

}  // namespace game
