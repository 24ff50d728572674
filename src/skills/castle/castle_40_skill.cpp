#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr int kBursts = 10;
constexpr double kInterval = 0.15;
constexpr double kScale = 1.3;

void earthMonster(CastleCast& cast, int index) {
    cast.playSound();
    const Vec2 spot = cast.ahead(index * cast.row.range);
    cast.play("eff", {spot, kScale, Facing::asDrawn});
    cast.strikeAll(cast.enemies() | within(cast.row.range / 2.0, spot.x) | atMost(cast.row.max), Knock::up);
}

}  // namespace

/// Earth Dragon: it bursts from the ground again and again, each time a stride further out.
void castle_40_skill(CastleCast& cast) {
    cast.loadArt([&cast] { cast.volley(kBursts, kInterval, [&cast](int index) { earthMonster(cast, index); }); });
}

}  // namespace game
