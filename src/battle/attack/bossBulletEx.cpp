/*
 * Fires the projectiles of bosses, each a movement of the boss's skeleton that starts at its bone
 * and is driven by an action sequence. The sweep and the raindrops look for enemies on a timer
 * while they move; the shot and the lob fix their target at launch and hit only in the burst at
 * the end. Callbacks capture the Hitter by value, because they run after the launching function
 * has returned. Where a sequence ends in a burst or a pour, that step stands before removeSelf,
 * which ends the node.
 */
#include "battle/attack/bossBulletEx.h"

#include "battle/attack/AreaHits.h"
#include "battle/attack/Hitter.h"
#include "battle/unit/Fighter.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "runtime/effects/Timing.h"
#include "runtime/effects/rotByMove.h"

namespace game {
namespace {

constexpr double kSweepScale = 1.5;
constexpr double kSweepEffectPause = 0.2;
constexpr int kEffectPauseTag = 1;

constexpr int kBlindShotNearest = 400;
constexpr int kBlindShotFarthest = 500;
constexpr double kBlindShotHeight = 50;
/// A burst taller than the screen rises from the ground.
constexpr double kTallBurst = 640;

constexpr double kBlindLobReach = 300;
constexpr double kLobHeight = 60;

constexpr Vec2 kLauncherRise{320, 400};
constexpr Vec2 kDropFall{400, -800};
constexpr double kRainLegSeconds = 1;
constexpr int kFewestDrops = 20;
constexpr int kMostDrops = 30;
constexpr int kRainSpread = 500;
constexpr Size kDropBox{60, 60};
constexpr double kDropTestInterval = 0.1;

// Starts the art at the bone and on the attacker's own z. showMovement does not mirror it, so face
// is called here for all four kinds.
Armature& launch(const Fighter& attacker, const Hitter& hitter, double scale) {
    Armature& projectile =
        hitter.showMovement(hitter.rule().component.name, attackPointOf(attacker), attacker.animNode->z());
    hitter.face(projectile, scale);
    return projectile;
}

/// Calls the test at once, and then again and again for as long as the node lasts.
void testFromNowOn(Node& node, double interval, std::function<void()> test) {
    test();
    node.every(interval, std::move(test));
}

// Shared by the bursts of the shot and the lob. Each enemy is thrown up whatever the rule's jump
// says, and the filter comes before the count, so that dead units do not use up places of dam_max.
void bowlOver(const Hitter& hitter, const Rect& area) {
    for (fightUnit& enemy : hitter.enemiesMeeting(area) | alive | atMost(hitter.rule().dam_max)) {
        enemy.jump();
        hitter.hit(enemy);
    }
}

void beAtkEffct(const Hitter& hitter, Node& projectile) {
    const AttackArt& effect = hitter.rule().beAtk_eff;
    // The tagged delay on the projectile serves as a clock: while it runs, further hits show no
    // new effect. Three units struck in one test thus share a single effect, and the next can
    // appear 0.2 seconds later.
    if (!effect.isNamed() || projectile.isRunning(kEffectPauseTag)) return;
    projectile.run(delay(kSweepEffectPause), kEffectPauseTag);
    hitter.face(hitter.showMovement(effect.name, projectile.position(), projectile.z()), kSweepScale);
}

void releaseDrop(const Hitter& hitter, Vec2 from, int z) {
    Armature& drop = hitter.showMovement("sktx2", from, z);
    hitter.face(drop, 1);
    // The drop is turned along its fall, 400 ahead and 800 down, which is the same vector that the
    // move below uses.
    hitter.aim(drop, hitter.ahead(kDropFall));
    // Ends the drop both when it meets a unit and when its fall is over. The splash is placed by
    // the drop's position, so it has to be shown before the removal.
    const auto splash = [hitter, &drop] {
        hitter.showMovement("sktx1", drop.position(), drop.z());
        drop.removeFromParent();
    };
    drop.run(sequence(moveBy(kRainLegSeconds, hitter.ahead(kDropFall)), call(splash)));
    testFromNowOn(drop, kDropTestInterval, [hitter, &drop, splash] {
        // Takes just the first unit in walk order, castle first, and not the one nearest to the
        // drop; dam_max plays no part in the rain.
        fightUnit* enemy = firstOf(hitter.enemiesMeeting(Rect::around(drop.position(), kDropBox)) | notDying);
        if (!enemy) return;
        enemy->jump();
        hitter.hit(*enemy);
        splash();
    });
}

}  // namespace

void bossBulletEx::initBossBullet1(const Fighter& attacker) {
    const Hitter hitter(attacker);
    const AttackRule& rule = hitter.rule();
    Armature& projectile = launch(attacker, hitter, kSweepScale);
    // The sweep goes level for the rule's whole range: 900 at a speed of 450 takes 2 seconds.
    projectile.run(sequence(moveBy(rule.range / rule.speed, hitter.ahead({rule.range, 0})), removeSelf()));
    testFromNowOn(projectile, kBurstInterval, [hitter, &rule, &projectile, filterList = UnitSet()]() mutable {
        const auto [anchor, size] = rule.sweepBox;
        // The anchor gives the share of the box that lies left of and below the projectile. With
        // anchor (0.5, 0), a size of 200 x 300 and the projectile at x 600, the box spans 500 to
        // 700 and rises from the projectile's y.
        const Rect box{projectile.x() - anchor.x * size.width, projectile.y() - anchor.y * size.height, size.width,
                       size.height};
        for (fightUnit& enemy : hitter.enemiesMeeting(box) | notDying) {
            // Asked before the unit is added, so a dam_max of 3 means exactly three units. The
            // sweep then flies on to the end of its range without hitting, where a bullet of
            // bulletEx would be removed.
            if (filterList.size() >= rule.dam_max) return;
            if (!filterList.insert(enemy)) continue;
            hitter.knock(enemy);
            beAtkEffct(hitter, projectile);
            hitter.hitAndBuff(enemy);
        }
    });
}

void bossBulletEx::initBossBullet2(const Fighter& attacker) {
    const Hitter hitter(attacker);
    const AttackRule& rule = hitter.rule();
    Armature& projectile = launch(attacker, hitter, rule.scale);
    const fightUnit* aim = attacker.findFirstAim();
    // Fixed at launch: a target that walks on can leave the burst behind. Without one, the point
    // lies 400 to 500 ahead at height 50.
    const Vec2 target =
        aim ? aim->getBeAtkPt()
            : Vec2{attacker.bodyPosition().x + attacker.flip * rng().between(kBlindShotNearest, kBlindShotFarthest),
                   kBlindShotHeight};
    const auto burst = [hitter, &rule, target, z = projectile.z()] {
        const auto [width, height] = rule.dam_range;
        // Only the art of a tall burst moves to the ground. With a height of 700 and a target at y
        // 120 it is drawn from 0, while the hit box still starts at 120.
        if (rule.beAtk_eff.isNamed())
            hitter.showMovement(rule.beAtk_eff.name, {target.x, height > kTallBurst ? 0 : target.y}, z)
                .setScale({hitter.flip() * rule.scale, rule.scale});
        // The box is centred on the target in x but starts at its height: a width of 200 around x
        // 600 covers 500 to 700.
        bowlOver(hitter, {target.x - width / 2, target.y, width, height});
    };
    projectile.run(
        sequence(moveTo((target - projectile.position()).length() / rule.speed, target), call(burst), removeSelf()));
}

void bossBulletEx::initBossBullet3(const Fighter& attacker) {
    const Hitter hitter(attacker);
    const AttackRule& rule = hitter.rule();
    Armature& projectile = launch(attacker, hitter, rule.scale);
    const fightUnit* aim = attacker.findFirstAim();
    const Vec2 target = aim ? aim->getBeAtkPt() : attacker.bodyPosition() + hitter.ahead({kBlindLobReach, 0});
    const auto burst = [hitter, &rule, target, z = projectile.z()] {
        if (rule.beAtk_eff.isNamed()) hitter.showMovement(rule.beAtk_eff.name, target, z);
        bowlOver(hitter, Rect::around(target, rule.dam_range));
    };
    // Measured along the straight line, so the height of the arc does not lengthen the flight.
    const double seconds = (target - projectile.position()).length() / rule.speed;
    projectile.run(sequence(jumpTo(seconds, target, kLobHeight), call(burst), removeSelf()));
    rotByMove(projectile, Heading::shownAtOnce);
}

void bossBulletEx::initBossBullet4(const Fighter& attacker) {
    const Hitter hitter(attacker);
    Armature& launcher = launch(attacker, hitter, 1);
    hitter.aim(launcher, hitter.ahead(kLauncherRise));
    // centerX is the boss's place at launch, so the rain does not follow it if it moves during the
    // rise.
    const auto pour = [hitter, &launcher, centerX = attacker.bodyPosition().x] {
        // The launcher's y is read when the pour starts, after the rise: a launch at y 100
        // releases drops from 500. They start up to 500 to either side of centerX and drift 400
        // ahead as they fall.
        const auto release = [hitter, centerX, y = launcher.y(), z = launcher.z()](int) {
            releaseDrop(hitter, {centerX + rng().between(-kRainSpread, kRainSpread), y}, z);
        };
        // On the layer: the rain outlasts its launcher.
        ExeFuncSync(*launcher.parent(), release, rng().between(kFewestDrops, kMostDrops));
    };
    launcher.run(sequence(moveBy(kRainLegSeconds, hitter.ahead(kLauncherRise)), call(pour), removeSelf()));
}

}  // namespace game
