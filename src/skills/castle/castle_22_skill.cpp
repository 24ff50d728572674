/*
 * Lobs six pearls 0.3 seconds apart. Each fixes its aim at the throw, flies for a time that grows
 * with the distance, and on landing strikes the enemies that meet the splash box, up to the row's
 * max.
 */
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr int kPearls = 6;
constexpr double kInterval = 0.3;
constexpr double kSpeed = 800;
constexpr double kShortestBlindFlight = 0.5;
constexpr double kArcHeight = 200;
constexpr Size kSplash{100, 100};

/// One pearl.
void poisonball_ins(CastleCast& cast) {
    cast.playSound();
    const fightUnit* enemy = nearestTo(cast.origin().x, cast.sighted());
    const Vec2 aim = enemy ? enemy->getBeAtkPt() : cast.ahead(cast.row.range, cast.randomHeight());
    // An aim 400 away takes half a second at 800 a second. The floor of 0.5 applies to blind
    // throws alone; a close enemy is reached sooner.
    const double seconds = std::max((aim - cast.origin()).length() / kSpeed, enemy ? 0 : kShortestBlindFlight);
    Node& pearl = cast.show("castle_22_sk1", {cast.origin()});
    ActionCallBack(pearl, jumpTo(seconds, aim, kArcHeight), [&cast, &pearl, aim] {
        pearl.removeFromParent();
        cast.show("castle_22_sk2", {aim});
        cast.strikeAll(cast.enemies() | meeting(Rect::around(aim, kSplash)) | atMost(cast.row.max), Knock::up);
    });
}

}  // namespace

/// Venom Pearls: each is lobbed at the nearest enemy and poisons those that it splashes.
void castle_22_skill(CastleCast& cast) {
    cast.volley(kPearls, kInterval, [&cast](int) { poisonball_ins(cast); });
}

}  // namespace game
