#pragma once

#include "battle/scene/MainScene.h"

namespace game {

/// The panel of the battle's mode for that outcome.
std::unique_ptr<Node> createPanel(MainScene& scene, Outcome outcome);

// ---- What the panels of all three modes do alike

/// Covers the battle with that set of backdrop tiles, and gives the layout that it lays over them.
Widget& furnishPanel(Node& panel, int backdrop, const char* layout);
/// Whoever held the touch mask when the panel opened, it is lifted once the panel has settled.
void liftMaskSoon(Node& panel);
void leaveForHub(Node& panel);

/// "+12".
std::string gainText(Amount amount);

}  // namespace game
