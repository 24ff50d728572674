#include "runtime/effects/rotByMove.h"
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr int kArrows = 3;
constexpr double kInterval = 1;
constexpr double kFlightSeconds = 1;
constexpr double kArcHeight = 100;
/// How far short of its range an arrow without a target may fall.
constexpr int kScatter = 100;
constexpr Size kBlast{200, 100};
constexpr int kVictims = 3;

Vec2 findEnemyPos(const CastleCast& cast) {
    if (const fightUnit* enemy = firstOf(cast.sighted())) return enemy->getBeAtkPt();
    return cast.ahead(rng().between(cast.row.range - kScatter, cast.row.range));
}

void damage(const CastleCast& cast, Vec2 spot) {
    cast.strikeAll(cast.enemies() | standingIn(Rect::around(spot, kBlast)) | atMost(kVictims), Knock::up);
}

void fireArrow(CastleCast& cast) {
    cast.playSound();
    Node& arrow = cast.show("castle_2_sk1", {cast.origin(cast.row.posy.front())});
    const Vec2 aim = findEnemyPos(cast);
    ActionCallBack(arrow, jumpTo(kFlightSeconds, aim, kArcHeight), [&cast, &arrow, aim] {
        cast.show("castle_2_sk2", {.at = aim, .facing = Facing::asDrawn});
        arrow.removeFromParent();
        damage(cast, aim);
    });
    rotByMove(arrow);
}

}  // namespace

/// Fire Arrows: each arcs onto the first enemy in range and sets a few alight.
void castle_2_skill(CastleCast& cast) {
    cast.volley(kArrows, kInterval, [&cast](int) { fireArrow(cast); });
}

}  // namespace game
