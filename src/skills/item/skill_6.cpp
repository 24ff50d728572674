#include <array>

#include "engine/render/Sprite.h"
#include "native/MyOSSet.h"
#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

constexpr double kGhostScale = 1.2;
constexpr double kFiringSeconds = 5;
/// The bones from which the bullets of a volley leave, in their order.
constexpr std::array kMuzzles{"daojutx6033", "daojutx6034", "daojutx6032", "daojutx6031", "daojutx6035"};
constexpr double kBulletInterval = 0.03;

constexpr double kBulletScale = 1.4;
constexpr Size kBullet{100, 100};
constexpr double kFlightSeconds = 1, kFlightLength = 600;
/// Narrows the fan of bullets towards the enemy castle.
constexpr Vec2 kAimBias{50, 0};

/// Flies away from the ghost, starting `dpos` from it, until it meets an enemy.
void ghost_bullet(ItemCast& cast, Vec2 dpos) {
    const Vec2 flight = getMoveVec(dpos + kAimBias, kFlightLength);
    auto& bullet = cast.place(std::make_unique<Sprite>("daojutx603.png"), standing(cast.pos + dpos, kBulletScale));
    bullet.setRotation(getAngleByVec1(flight));
    cast.playSound();

    bullet.run(sequence(moveBy(kFlightSeconds, flight), removeSelf()));
    bullet.every(kCheckInterval, [&cast, &bullet] {
        if (fightUnit* enemy = firstOf(cast.enemies() | meeting(Rect::around(bullet.position(), kBullet)))) {
            cast.strike(*enemy);
            bullet.removeFromParent();
        }
    });
}

/// One volley, of which a ghost that has begun to vanish fires no more.
void ghost_shot(ItemCast& cast, StagedArt& ghost) {
    const auto fire = [&cast, &ghost](const char* muzzle) {
        if (ghost.isLeaving()) return;
        const Vec2 bone = MyOSSet::getArmaComponentPt(ghost, muzzle);
        ghost_bullet(cast, Vec2{-bone.x, bone.y} * kGhostScale);
    };
    fire(kMuzzles.front());
    for (int bullet = 1; bullet < std::ssize(kMuzzles); ++bullet)
        ghost.after(bullet * kBulletInterval, std::bind_front(fire, kMuzzles[bullet]));
}

}  // namespace

/// Gunner Ghost: hovers at the tap, and fires a volley at each frame event of its main loop.
void skill_6(ItemCast& cast) {
    cast.showStaged({.at = cast.pos, .scale = kGhostScale}, [&cast](StagedArt& ghost) {
        ghost.onFrameEvent = [&cast, &ghost](const std::string&) { ghost_shot(cast, ghost); };
        ghost.endAfter(kFiringSeconds);
    });
}

}  // namespace game
