#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr double kThrowDistance = 800;
constexpr double kHoverHeight = 200;
constexpr double kArcHeight = 200;
constexpr double kFlightSeconds = 1;
constexpr double kLastingSeconds = 5;
constexpr double kZapInterval = 0.1;
constexpr double kBoltScale = 1.5;
/// Of the bolt's picture, which is stretched to end at its victim.
constexpr double kBoltLength = 400;

void zap(CastleCast& cast, Vec2 from, fightUnit& enemy) {
    cast.playSound();
    const Vec2 to = enemy.getBeAtkPt();
    Armature& bolt = cast.play("atk", {.at = from, .z = 3});
    bolt.setScale({(to - from).length() / kBoltLength, kBoltScale});
    bolt.setRotation(getAngleByVec(to, from) + 90);
    cast.strike(enemy, Knock::up);
}

/// The next enemy in reach of the ball that has not been zapped, or null.
fightUnit* judgeEnemyInRange(const CastleCast& cast, const Node& ball, UnitSet& filterList) {
    for (fightUnit& enemy : cast.enemies() | within(cast.row.range, ball.x()))
        if (filterList.insert(enemy)) return &enemy;
    return nullptr;
}

void hover(CastleCast& cast, Armature& ball) {
    cast.playUntilKill("field", {.at = ball.position(), .facing = Facing::asDrawn});
    cast.wait(kLastingSeconds, [&cast] { cast.isReadyKill = true; });
    auto zapNext = [&cast, &ball, filterList = UnitSet{}]() mutable {
        if (cast.isReadyKill) return;
        if (fightUnit* enemy = judgeEnemyInRange(cast, ball, filterList)) zap(cast, ball.position(), *enemy);
    };
    zapNext();
    ball.every(kZapInterval, std::move(zapNext));
}

void fly(CastleCast& cast) {
    const Placing start{.at = cast.origin(cast.row.posy.front()), .facing = Facing::asDrawn, .z = 2};
    Armature& ball = cast.playUntilKill("ball1", start, "ball2");
    ActionCallBack(ball, jumpBy(kFlightSeconds, cast.forward(kThrowDistance, kHoverHeight), kArcHeight),
                   [&cast, &ball] { hover(cast, ball); });
}

}  // namespace

/// Magnet Orb: thrown into the air, it zaps the enemies around it one by one, each once.
void castle_24_skill(CastleCast& cast) {
    cast.loadArt([&cast] { fly(cast); });
}

}  // namespace game
