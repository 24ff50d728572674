#include "runtime/effects/Timing.h"
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr double kScale = 2;
constexpr double kShowSeconds = 6;

}  // namespace

/// Aegis: the own castle is invincible for the buff's time, which outlasts the dome.
void castle_30_skill(CastleCast& cast) {
    cast.playSound();
    NodeRemoveWithDelay(cast.show("castle_30_eff", {cast.origin(), kScale}), kShowSeconds);
    buffSystem::extend(cast.ownCastle(), cast.row.buff, AllowCastle::yes);
}

}  // namespace game
