#pragma once

#include "battle/scene/MainScene.h"

namespace game {

/// The panel of the battle's mode for that outcome.
std::unique_ptr<Node> createPanel(MainScene& scene, Outcome outcome);

}  // namespace game
