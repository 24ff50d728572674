/*
 * Resolves attacks within the call itself: a Hitter is made from the attacker, the art is shown,
 * and up to dam_max enemies that meet a box are hit in walk order. damEx measures its box from the
 * attacker's hit point, damExWithPt from the bone that attackPointOf places on the field.
 */
#include "battle/attack/AreaHits.h"

#include "battle/attack/Hitter.h"
#include "battle/unit/Fighter.h"
#include "native/MyOSSet.h"

namespace game {
namespace {

constexpr const char* kAttackBone = "pt";
constexpr int kBoneEffectZ = 99;

// The attacker's animNode has to be an Armature; the cast to a reference throws std::bad_cast for
// other nodes.
const Armature& skeletonOf(const Fighter& attacker) {
    return dynamic_cast<const Armature&>(*attacker.animNode);
}

void playAtkEffct(const Fighter& attacker, const Hitter& hitter) {
    const AttackRule& rule = hitter.rule();
    const int z = attacker.animNode->z();
    if (rule.component.isNamed()) hitter.face(hitter.showMovement(rule.component.name, attackPointOf(attacker), z), 1);
    if (rule.component.isOwnEffect)
        hitter.showEffect(OwnEffect::tx0, attacker.getBeAtkPt() + hitter.offset(), rule.scale).setZ(z);
}

}  // namespace

Vec2 attackPointOf(const Fighter& attacker) {
    const Vec2 bone = MyOSSet::getArmaComponentPt(skeletonOf(attacker), kAttackBone);
    // The bone's x is mirrored to the facing: at x = -40 it lies 40 to the right of the body with
    // flip 1, and 40 to the left with flip -1.
    return attacker.bodyPosition() + Vec2{-bone.x * attacker.flip, bone.y};
}

void damEx(const Fighter& attacker) {
    const Hitter hitter(attacker);
    const AttackRule& rule = hitter.rule();
    // First: a blow that fells a castle changes the attacker's state, and with it a boss's pose.
    playAtkEffct(attacker, hitter);
    hitter.playBeEffect(attacker.bodyPosition() + hitter.offset());

    const Vec2 from = attacker.getBeAtkPt();
    const double side = rule.dam_range.width;
    // Only the width of dam_range counts. With from.x 500 and a side of 120, the square spans 500
    // to 620 for flip 1 and 380 to 500 for flip -1.
    const Rect square{attacker.flip > 0 ? from.x : from.x - side, from.y, side, side};
    for (fightUnit& enemy : hitter.enemiesMeeting(square) | alive | atMost(rule.dam_max)) {
        hitter.knock(enemy);
        hitter.hitAndBuff(enemy);
    }
}

void damExWithPt(const Fighter& attacker) {
    const Hitter hitter(attacker);
    const AttackRule& rule = hitter.rule();
    const Vec2 point = attackPointOf(attacker);
    if (rule.component.isNamed()) {
        Armature& art = hitter.showMovement(rule.component.name, point, kBoneEffectZ);
        hitter.face(art, 1);
        art.setRotation(-MyOSSet::getArmaComponentAngle(skeletonOf(attacker), kAttackBone) * attacker.flip);
    }
    // Unlike the filter in damEx, notDying lets the blow reach a castle between two of its falls.
    for (fightUnit& enemy :
         hitter.enemiesMeeting(Rect::around(point, rule.dam_range)) | notDying | atMost(rule.dam_max)) {
        if (rule.param.jump) enemy.jump();
        hitter.hit(enemy);
    }
}

}  // namespace game
