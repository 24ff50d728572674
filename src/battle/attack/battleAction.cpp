/*
 * Turns the kind of an attack rule into the call that delivers it. Blows and boss projectiles are
 * handed on with the attacker itself, while bullets, fans and arcs first get a start and a way
 * from lineOfFire. That line is worked out once per attack, so the shots of a fan or volley share
 * one aim even if the target moves.
 */
#include "battle/attack/battleAction.h"

#include "battle/attack/AreaHits.h"
#include "battle/attack/Projectiles.h"
#include "battle/attack/bossBulletEx.h"
#include "battle/unit/Fighter.h"
#include "runtime/effects/Timing.h"
#include "runtime/platform/Sound.h"

namespace game {
namespace {

/// How far ahead each kind of shot goes when its target has died in the wind-up.
constexpr double kBlindBulletReach = 300;
constexpr double kBlindFanReach = 100;
constexpr double kBlindArcReach = 400;

constexpr double kFanDegrees = 30;
constexpr double kArcSpacing = 20;

/// A shot's start, and the way from there to its target.
struct Line {
    Vec2 from;
    Vec2 way;
};

Line lineOfFire(const Fighter& attacker, double blindReach, double blindHeight) {
    const Hitter hitter(attacker);
    const Vec2 origin = attacker.getBeAtkPt();
    const fightUnit* aim = attacker.findFirstAim();
    // Without a target, the shot goes the blind reach ahead in the facing direction, at the height
    // that the caller gives.
    const Vec2 target = aim ? aim->getBeAtkPt() : Vec2{origin.x + attacker.flip * blindReach, blindHeight};
    const Vec2 from = origin + hitter.offset();
    // Only half of the offset's height is added to the target, so a raised launch slopes down a
    // little. With the origin at (100, 50), an offset of (20, 10) and a target at (400, 50), the
    // shot starts at (120, 60) and its way is (280, -5).
    return {from, target + Vec2{0, hitter.offset().y / 2} - from};
}

void fireBullet(const Fighter& attacker) {
    const Line line = lineOfFire(attacker, kBlindBulletReach, attacker.getBeAtkPt().y);
    bulletEx(Hitter(attacker), line.from, line.way);
}

void fireFan(Fighter& attacker) {
    const Line line = lineOfFire(attacker, kBlindFanReach, attacker.getBeAtkPt().y);
    const int count = attacker.atkLogic->num;
    // A fan of one is a single shot, straight at the aim.
    const double spacing = count > 1 ? kFanDegrees / (count - 1) : 0;
    // Four shots are 10 degrees apart and leave at -15, -5, 5 and 15 degrees from the line to the
    // aim.
    const double first = count > 1 ? -kFanDegrees / 2 : 0;
    // Captures copies, since the function is handed to ExeFuncSync and must not lean on the locals
    // here. Its number counts from 1, which gives the first shot the angle `first`.
    const auto fire = [hitter = Hitter(attacker), line, first, spacing](int number) {
        const double radians = toRadians(VecToAngle(line.way) + first + spacing * (number - 1));
        bulletEx(hitter, line.from, {std::cos(radians), std::sin(radians)});
    };
    ExeFuncSync(attacker, fire, count);
}

// The arcs share a start and differ in where they land: in a volley of three, 20 short of the aim,
// on it and 20 beyond it, as seen in the facing direction.
void fireArcs(const Fighter& attacker) {
    const Hitter hitter(attacker);
    const Line line = lineOfFire(attacker, kBlindArcReach, 0);
    // The second arc of a volley is the one that is aimed true.
    for (int number = 1; number <= hitter.rule().num; ++number)
        curvebulletEx(hitter, line.from, line.way + hitter.ahead({kArcSpacing * (number - 2), 0}), number);
}

}  // namespace

void attackLogic(Fighter& attacker) {
    // The sound depends on the unit's state and not on the rule's kind, so a support rule is heard
    // too, although it strikes nothing here.
    GAME_OS::playSFX(attacker.status == State::skill ? attacker.row.sfx.sk : attacker.row.sfx.atk);
    switch (attacker.atkLogic->type) {
        case AttackKind::melee:
        // A self-destruct is delivered as a plain blow; the attacker's own end is not dealt with
        // here.
        case AttackKind::selfDestruct: return damEx(attacker);
        case AttackKind::boneArea: return damExWithPt(attacker);
        case AttackKind::bullet: return fireBullet(attacker);
        case AttackKind::fan: return fireFan(attacker);
        case AttackKind::arc: return fireArcs(attacker);
        case AttackKind::bomb: return bomb(Hitter(attacker), attacker.bodyPosition());
        case AttackKind::sweep: return bossBulletEx::initBossBullet1(attacker);
        case AttackKind::shot: return bossBulletEx::initBossBullet2(attacker);
        case AttackKind::lob: return bossBulletEx::initBossBullet3(attacker);
        case AttackKind::rain:
        case AttackKind::secondRain: return bossBulletEx::initBossBullet4(attacker);
        case AttackKind::support: return;
    }
}

}  // namespace game
