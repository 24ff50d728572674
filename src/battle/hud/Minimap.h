#pragma once

#include "battle/scene/MainScene.h"

namespace game {

inline Node& minimapOf(const MainScene& scene) {
    return scene.gui->get("top/bar");
}

/// Where a point of the field lies on the minimap.
constexpr Vec2 toMinimap(Vec2 fieldPoint) {
    constexpr Size kMinimap{300, 30};
    constexpr double kFieldHeight = 500;
    return {fieldPoint.x / BATTLE_LINE_LENGTH * kMinimap.width, fieldPoint.y / kFieldHeight * kMinimap.height};
}

}  // namespace game
