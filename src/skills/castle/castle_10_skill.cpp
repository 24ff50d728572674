#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr int kBullets = 20;
constexpr double kInterval = 0.1;
constexpr double kFlightSeconds = 0.5;
/// A bullet flies further than its own width between two tests, so some pass through.
constexpr double kTestInterval = 0.1;
constexpr Size kBullet{100, 100};
constexpr int kSpread = 100;

double findEnemyPos(const CastleCast& cast) {
    const fightUnit* enemy = firstOf(cast.sighted());
    return enemy ? enemy->getBeAtkPt().y + rng().between(1, kSpread) : cast.randomHeight();
}

void shotBullet(CastleCast& cast) {
    cast.playSound();
    Node& bullet = cast.show("castle_10_sk1", {cast.origin(findEnemyPos(cast))});
    ActionCallBack(bullet, moveBy(kFlightSeconds, cast.forward(cast.row.range)), [&cast, &bullet] {
        cast.show("castle_10_sk2", {bullet.position()});
        bullet.removeFromParent();
    });
    const auto test = [&cast, &bullet] {
        if (fightUnit* enemy = firstOf(cast.enemies() | meeting(Rect::around(bullet.position(), kBullet)))) {
            cast.strike(*enemy, Knock::up);
            bullet.removeFromParent();
        }
    };
    bullet.every(kTestInterval, test);
    test();
}

}  // namespace

/// Splinter Storm: a spray of level bullets, each spent on the first enemy that it meets.
void castle_10_skill(CastleCast& cast) {
    cast.volley(kBullets, kInterval, [&cast](int) { shotBullet(cast); });
}

}  // namespace game
