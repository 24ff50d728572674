#pragma once

#include "engine/anim/Armature.h"
#include "runtime/UsingEngine.h"

/// Loading, playing and reskinning skeletal animations.
namespace game {

/// Any of these may play another movement or remove the animation.
struct armaEvents {
    using MovementEvent = std::function<void(Armature&, const std::string& movement)>;

    std::function<void(const std::string& event)> frameEvt;
    MovementEvent loopCallBack;  ///< At the end of each loop.
    MovementEvent callBack;      ///< When a movement that does not loop completes.
};

/// What becomes of an animation whose movement has completed.
enum class Afterwards { remove, keep };

/// A loaded skeletal animation playing that movement, for the caller to add to a parent.
std::unique_ptr<Armature> playArmaWithCallBack(const std::string& name, std::string_view movement,
                                               armaEvents events = {}, Afterwards afterwards = Afterwards::remove);

/// Loads the sheet and then the skeletal animation, such as "other/castle14skill", which is then known by the last part
/// of its name. Calls back on a later step, unless `owner` has gone by then.
void loadArmaTextureSingle(Node& owner, const std::string& skeleton, const std::string& sheet,
                           std::function<void()> callback);

enum class Skin { normal = 1, awakened = 2 };

/// Dresses a boss from the table "config_avatar". A bone whose skin is not loaded stays as it is.
void setAvatar(Armature& body, int bossId, Skin variant);

}  // namespace game
