#pragma once

#include "battle/attack/Targets.h"
#include "engine/anim/Armature.h"

namespace game {

class Fighter;

/// The keyframe effects that a soldier has of its own: its attack or projectile, and its hit.
enum class OwnEffect { tx0, tx1 };

/// An attacker as its hits know it. A projectile carries its own copy from the launch, and so flies on and hits alike
/// whatever becomes of the unit that fired it.
class Hitter {
public:
    explicit Hitter(const Fighter& unit);

    const AttackRule& rule() const { return *source_.atkLogic; }
    MainScene& scene() const { return *scene_; }
    auto enemies() const { return enemiesOf(*scene_, clan_); }
    auto enemiesMeeting(Rect area) const { return game::enemiesMeeting(*scene_, clan_, area); }
    int flip() const { return flip_; }
    /// A displacement whose x counts in the facing direction.
    Vec2 ahead(Vec2 displacement) const { return {displacement.x * flip_, displacement.y}; }
    /// The rule's offset of launch points and effects.
    Vec2 offset() const { return ahead(rule().daltaPos); }

    void hit(fightUnit& target) const { target.beAttackedCallBack(source_); }
    /// A hit that also tries the rule's buff.
    void hitAndBuff(fightUnit& target) const;
    /// Knocks the target back or up, as the rule says.
    void knock(fightUnit& target) const;

    /// Art is drawn facing left; this mirrors it to the facing.
    void face(Node& art, double scale) const { art.setScale({-flip_ * scale, scale}); }
    /// Turns mirrored art to point along a direction.
    void aim(Node& art, Vec2 direction) const { art.setRotation(getAngleByVec1(direction) - 90 * flip_); }

    /// Adds one of the soldier's effects to the effect layer, facing its way.
    Node& showEffect(OwnEffect effect, Vec2 position, double scale) const;
    /// The hit effect at the rule's scale, where the rule has one.
    void playBeEffect(Vec2 position) const;
    /// Adds a movement of the boss's own skeleton to the layer of bodies, as it is drawn.
    Armature& showMovement(const std::string& movement, Vec2 position, int z) const;

private:
    MainScene* scene_;
    damSource source_;
    Clan clan_;
    int flip_;
};

}  // namespace game
