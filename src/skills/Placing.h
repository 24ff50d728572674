#pragma once

#include "battle/unit/Clan.h"
#include "runtime/effects/Placement.h"

namespace game {

/// Skill art is drawn pointing left. Art that faces `forward` is mirrored when the player casts it.
enum class Facing { forward, asDrawn };

/// Where and how a picture stands on the field.
struct Placing {
    Vec2 at;
    double scale = 1;
    Facing facing = Facing::forward;
    int z = 0;
};

inline void arrange(Node& picture, const Placing& placing, Clan caster) {
    picture.setPosition(placing.at);
    setFlipScale(picture, placing.scale, placing.facing == Facing::forward && caster == Clan::player);
    picture.setZ(placing.z);
}

}  // namespace game
