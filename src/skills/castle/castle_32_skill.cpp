#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr double kScale = 2;
constexpr double kInterval = 1;
/// Just long enough for a fifth drain.
constexpr double kLastingSeconds = 5.1;

void drain(CastleCast& cast) {
    const int victims =
        cast.strikeAll(cast.enemies() | cast.inBand(cast.row.range) | atMost(cast.row.max), Knock::none);
    if (victims > 0) cast.ownCastle().reAddHp(victims * cast.dam);
}

}  // namespace

/// Soul Siphon: what it takes from the enemies before the gate mends the own castle.
void castle_32_skill(CastleCast& cast) {
    cast.playSound();
    const Placing placing{cast.origin(), kScale};
    cast.show("castle_32_eff1", placing,
              [&cast, placing](KeyframeEffect&) { cast.showUntilKill("castle_32_eff2", placing, "castle_32_eff3"); });
    cast.wait(kLastingSeconds, [&cast] { cast.isReadyKill = true; });
    cast.every(kInterval, [&cast] {
        if (!cast.isReadyKill) drain(cast);
    });
}

}  // namespace game
