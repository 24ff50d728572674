#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {
class Armature;
}

namespace game {

/// The native helpers that are the same on every platform.
class MyOSSet {
public:
    /// The stored form of the save record's text.
    static std::string quilSaveData(std::string_view text);
    /// The record's text: empty when nothing is stored yet, and nothing at all when the stored form is damaged.
    static std::optional<std::string> quilParseData(std::string_view stored);

    /// Where a bone is, and its rotation in degrees, in the animation's own space: before its scale and mirroring.
    static engine::Vec2 getArmaComponentPt(const engine::Armature& armature, std::string_view boneName);
    static double getArmaComponentAngle(const engine::Armature& armature, std::string_view boneName);
};

}  // namespace game
