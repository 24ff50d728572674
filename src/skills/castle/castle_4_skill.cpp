#include "runtime/effects/rotByMove.h"
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr int kQuills = 8;
constexpr double kInterval = 0.2;
constexpr double kFlightSeconds = 0.5;
constexpr double kArcHeight = 100;
constexpr Vec2 kAimAbove{0, 10};
/// How far short of its range a quill without a target may fall.
constexpr int kScatter = 200;
constexpr Size kLanding{200, 100};

Vec2 findEnemyPos(const CastleCast& cast) {
    if (const fightUnit* enemy = cast.castle_find_enemy()) return enemy->getBeAtkPt() + kAimAbove;
    return cast.ahead(rng().between(cast.row.range - kScatter, cast.row.range));
}

void damage(const CastleCast& cast, Vec2 spot) {
    cast.strikeAll(cast.enemies() | standingIn(Rect::around(spot, kLanding)) | atMost(1), Knock::up);
}

void fireArrow(CastleCast& cast) {
    cast.playSound();
    Node& quill = cast.show("castle_4_sk1", {cast.origin(cast.randomHeight())});
    const Vec2 aim = findEnemyPos(cast);
    ActionCallBack(quill, jumpTo(kFlightSeconds, aim, kArcHeight), [&cast, &quill, aim] {
        damage(cast, aim);
        cast.show("castle_4_sk2", {aim}).setRotation(quill.rotation());
        quill.removeFromParent();
    });
    rotByMove(quill);
}

}  // namespace

/// Quill Volley: each quill flies at the nearest enemy and strikes one.
void castle_4_skill(CastleCast& cast) {
    cast.volley(kQuills, kInterval, [&cast](int) { fireArrow(cast); });
}

}  // namespace game
