/*
 * Launches projectiles as nodes that carry their own copy of the Hitter, with an action for the
 * flight and callbacks for the hits. Bullets and bombs also test for enemies on a timer during the
 * flight, while arcs hit only on landing. The callbacks hold a reference to the node they run on,
 * so removing the node has to be the last thing that they do with it.
 */
#include "battle/attack/Projectiles.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "runtime/effects/rotByMove.h"

namespace game {
namespace {

constexpr double kBulletTestInterval = 0.06;
constexpr Size kBulletBox{100, 100};

constexpr double kShortestArcSeconds = 0.5;
constexpr double kVolleyHeightStep = 20;

constexpr double kBombFallSeconds = 1;
constexpr double kBombBurstHeight = 50;
constexpr double kBombTestInterval = 0.1;

Node& showBullet(const Hitter& hitter, Vec2 from) {
    const AttackRule& rule = hitter.rule();
    if (!rule.component.isNamed()) return hitter.showEffect(OwnEffect::tx0, from, rule.scale);
    auto& sprite = hitter.scene().battleEffctLayer->add<Sprite>(rule.component.name + ".png");
    sprite.setPosition(from);
    hitter.face(sprite, rule.scale);
    return sprite;
}

Rect areaAround(const Hitter& hitter, Vec2 center) {
    return Rect::around(center, hitter.rule().dam_range);
}

}  // namespace

void bulletEx(const Hitter& hitter, Vec2 from, Vec2 direction) {
    const AttackRule& rule = hitter.rule();
    Node& bullet = showBullet(hitter, from);
    if (rule.isRot) hitter.aim(bullet, direction);
    // The time follows from the rule: a range of 600 at a speed of 300 takes 2 seconds, after
    // which an unspent bullet goes.
    bullet.run(sequence(moveBy(rule.range / rule.speed, getMoveVec(direction, rule.range)), removeSelf()));
    bullet.every(kBulletTestInterval, [hitter, &bullet, filterList = UnitSet()]() mutable {
        for (fightUnit& enemy : hitter.enemiesMeeting(Rect::around(bullet.position(), kBulletBox)) | alive) {
            // A bullet overlaps the same unit over several tests. The set lives in the mutable
            // lambda from one test to the next, so a unit is hit, and counted, once.
            if (!filterList.insert(enemy)) continue;
            hitter.playBeEffect(bullet.position());
            hitter.hitAndBuff(enemy);
            // A bullet passes through `dam_max` units, and is spent on the next.
            if (filterList.size() > hitter.rule().dam_max) return bullet.removeFromParent();
        }
    });
}

void curvebulletEx(const Hitter& hitter, Vec2 from, Vec2 way, int index) {
    const AttackRule& rule = hitter.rule();
    Node& arc = hitter.showEffect(OwnEffect::tx0, from, rule.scale);
    // With arcLow 100 and arcHigh 140, the first arc rises 100 to 140 and the third 140 to 180.
    const double height = rng().between(rule.param.arcLow, rule.param.arcHigh) + kVolleyHeightStep * (index - 1);
    const auto land = [hitter, &arc] {
        for (fightUnit& enemy :
             hitter.enemiesMeeting(areaAround(hitter, arc.position())) | alive | atMost(hitter.rule().dam_max))
            hitter.hitAndBuff(enemy);
        hitter.playBeEffect(arc.position());
    };
    // A way of 100 at speed 400 would take 0.25 seconds and is stretched to 0.5. The landing comes
    // before the removal because it reads the arc's position.
    arc.run(sequence(jumpBy(std::max(way.length() / rule.speed, kShortestArcSeconds), way, height), call(land),
                     removeSelf()));
    if (rule.isRot) rotByMove(arc);
}

void bomb(const Hitter& hitter, Vec2 from) {
    Node& shell = hitter.showEffect(OwnEffect::tx0, from, 1);
    // Reached by touching an enemy or by the end of the fall, whichever is first; removing the
    // shell ends the other path, so that it bursts once.
    const auto safeRemove = [hitter, &shell] {
        for (fightUnit& enemy :
             hitter.enemiesMeeting(areaAround(hitter, shell.position())) | notDying | atMost(hitter.rule().dam_max))
            hitter.hitAndBuff(enemy);
        // Setting the scale again undoes the mirroring by showEffect, so the burst looks the same
        // for both facings.
        hitter.showEffect(OwnEffect::tx1, shell.position(), 1).setScale(1);
        shell.removeFromParent();
    };
    shell.run(sequence(moveTo(kBombFallSeconds, {from.x, kBombBurstHeight}), call(safeRemove)));
    shell.every(kBombTestInterval, [hitter, &shell, safeRemove] {
        // The box has no size, so an enemy's hit box has to meet the shell's very position; the
        // wider dam_range counts only in the burst.
        if (firstOf(hitter.enemiesMeeting(Rect::around(shell.position(), {})) | notDying)) safeRemove();
    });
}

}  // namespace game
