#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr double kScale = 2;
constexpr double kLastingSeconds = 5;

void holy_loop(CastleCast& cast) {
    cast.playUntilKill("loop", {cast.origin(), kScale}, "disappear");
    buffSystem::extend(cast.ownCastle(), cast.row.buff, AllowCastle::yes);
    cast.wait(kLastingSeconds, [&cast] { cast.isReadyKill = true; });
}

void holy_create(CastleCast& cast) {
    cast.playSound();
    cast.play("appear", {cast.origin(), kScale}, {.callBack = [&cast](auto&&...) { holy_loop(cast); }});
}

}  // namespace

/// Holy Light: once it has come down, it raises the own castle's defence.
void castle_14_skill(CastleCast& cast) {
    cast.loadArt([&cast] { holy_create(cast); });
}

}  // namespace game
