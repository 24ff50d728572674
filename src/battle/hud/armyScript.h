#pragma once

#include "battle/scene/MainScene.h"

namespace game {

/// Gives a button of the slot row the control for its slot: deploying a soldier or a boss, or casting a skill.
void armyScript(Node& target, MainScene& scene, const LineupSlot& slot);

}  // namespace game
