#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

/// Frame animations, built once for each name. A callback gets a fresh action for a `Sprite`: at once when the sheet is
/// loaded already, otherwise when it has loaded, unless `owner` has gone by then.
namespace game {

struct FrameList {
    std::string name;    ///< Under which the animation is cached.
    std::string sheet;   ///< Such as "other/castle_skill".
    std::string prefix;  ///< A frame's name is the prefix, "_", its number and ".png".
    std::vector<std::string> frames;
    double fps = 0;
};

using AnimCallback = std::function<void(Action animation)>;

void createAnim(Node& owner, const FrameList& list, AnimCallback callback);

/// A soldier's action by its key in the table "config_anim", such as "101_walk". Attacks are asked for by section,
/// counted from 1; for a section beyond the last, the callback gets an empty action.
void createAnimByConf(Node& owner, std::string_view key, AnimCallback callback, std::optional<int> section = {});

}  // namespace game
