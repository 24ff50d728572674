/*
 * Throws nine gourds half a second apart. Each arcs for half a second to an aim fixed at the
 * throw, then bursts and strikes the enemies that meet the blast box, up to the row's max.
 */
#include "runtime/effects/rotByMove.h"
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr int kGourds = 9;
constexpr double kInterval = 0.5;
constexpr double kFlightSeconds = 0.5;
constexpr double kArcHeight = 100;
constexpr Size kBlast{100, 100};

/// One gourd.
void mill_ins(CastleCast& cast) {
    cast.playSound();
    const fightUnit* enemy = cast.castle_find_enemy();
    // The aim is kept as a point, because the enemy may have moved or gone by the landing. Without
    // an enemy the gourd flies to the full range at a random height.
    const Vec2 aim = enemy ? enemy->bodyPosition() : cast.ahead(cast.row.range, cast.randomHeight());
    Node& gourd = cast.show("castle_18_sk1", {cast.origin()});
    ActionCallBack(gourd, jumpTo(kFlightSeconds, aim, kArcHeight), [&cast, &gourd, aim] {
        gourd.removeFromParent();
        cast.show("castle_18_sk2", {aim});
        cast.show("castle_18_sk3", {.at = aim, .facing = Facing::asDrawn});
        cast.strikeAll(cast.enemies() | meeting(Rect::around(aim, kBlast)) | atMost(cast.row.max), Knock::up);
    });
    rotByMove(gourd);
}

}  // namespace

/// Gourd Barrage: each gourd bursts where the nearest enemy stood when it was thrown.
void castle_18_skill(CastleCast& cast) {
    cast.volley(kGourds, kInterval, [&cast](int) { mill_ins(cast); });
}

}  // namespace game
