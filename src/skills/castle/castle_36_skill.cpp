#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {

/// Great Boulder: rolls the length of the field, and those who survive it flee.
void castle_36_skill(CastleCast& cast) {
    cast.loadArt([&cast] {
        cast.playSound();
        cast.rollAcrossField(cast.play("att", {cast.origin()}));
    });
}

}  // namespace game
