#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr int kQuakes = 10;
constexpr int kVariants = 3;
constexpr double kInterval = 0.07;
constexpr double kReach = 200;

void earthQuake(CastleCast& cast) {
    cast.playSound();
    const std::string movement = "att" + std::to_string(rng().between(1, kVariants));
    const Vec2 spot = cast.ahead(rng().between(1, cast.row.range));
    cast.play(movement, {.at = spot, .facing = Facing::asDrawn});
    cast.strikeAll(cast.enemies() | within(kReach, spot.x), Knock::up);
}

}  // namespace

/// Earthquake: the ground breaks at random before the gate, and each quake strikes all near it.
void castle_28_skill(CastleCast& cast) {
    cast.loadArt([&cast] { cast.volley(kQuakes, kInterval, [&cast](int) { earthQuake(cast); }); });
}

}  // namespace game
