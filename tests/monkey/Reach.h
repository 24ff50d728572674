#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "runtime/UsingEngine.h"

namespace game {

/// A button, and a point at which a finger finds it.
struct Reachable {
    std::string path;
    Vec2 point;
};

/// The enabled buttons that are on the screen with nothing in front of them, in drawing order. The global touch mask
/// is not taken into account.
std::vector<Reachable> reachableButtons();

}  // namespace game
