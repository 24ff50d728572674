/*
 * Takes over the attacker's figures, side and facing when it is built, then serves blows and
 * projectiles as the one place that deals hits and shows their art. Effects go to battleEffctLayer
 * and skeleton movements to sprLayer, named after the attacker's ID.
 */
#include "battle/attack/Hitter.h"

#include "battle/unit/Fighter.h"
#include "runtime/effects/Armatures.h"
#include "runtime/effects/KeyframeEffect.h"
#include "runtime/rules/Chance.h"

namespace game {

Hitter::Hitter(const Fighter& unit)
    : scene_(&unit.delegate),
      source_{.ID = unit.ID,
              .atkType = unit.atkType,
              .atk = unit.atk,
              .accuracy = unit.accuracy,
              .atkLogic = unit.atkLogic},
      clan_(unit.clan),
      flip_(unit.flip) {}

void Hitter::hitAndBuff(fightUnit& target) const {
    hit(target);
    buffSystem::extend(target, rule().buff);
}

void Hitter::knock(fightUnit& target) const {
    // A back of zero or less skips the roll, and the jump does not depend on how the roll falls.
    if (rule().param.back > 0 && rollBelow(rule().param.back)) target.backOff();
    if (rule().param.jump) target.jump();
}

Node& Hitter::showEffect(OwnEffect effect, Vec2 position, double scale) const {
    // A unit with ID 12 uses "12tx0" for its attack and "12tx1" for its hit.
    Node& art = createArmaConfig(std::to_string(source_.ID) + (effect == OwnEffect::tx0 ? "tx0" : "tx1"),
                                 *scene_->battleEffctLayer);
    art.setPosition(position);
    face(art, scale);
    return art;
}

void Hitter::playBeEffect(Vec2 position) const {
    if (rule().beAtk_eff.isOwnEffect) showEffect(OwnEffect::tx1, position, rule().scale);
}

Armature& Hitter::showMovement(const std::string& movement, Vec2 position, int z) const {
    // The scale is left alone here, so a caller that wants the art mirrored has to call face on
    // the result.
    Armature& art = scene_->sprLayer->addChild(playArmaWithCallBack(std::to_string(source_.ID), movement), z);
    art.setPosition(position);
    return art;
}

}  // namespace game
