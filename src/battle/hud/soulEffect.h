#pragma once

#include "battle/scene/MainScene.h"

namespace game {

/// Sends an orb from a point of the field to the soul gauge, which gains `value` when it arrives.
void soulEffect(MainScene& scene, Vec2 pos, int value);

}  // namespace game
