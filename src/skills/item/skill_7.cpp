#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

constexpr double kScale = 1.5;
constexpr double kSpeed = 800;
constexpr double kReach = 50;

}  // namespace

/// Dragnet: races along the ground to the enemy castle, and hurts and drags back each enemy that it passes once.
void skill_7(ItemCast& cast) {
    cast.showStaged({.at = cast.ground(), .scale = kScale}, [&cast](StagedArt& net) {
        net.setMove(cast.castleX(Clan::enemy), kSpeed);
        net.checkEvery(kCheckInterval, [&cast, &net, caught = UnitSet{}]() mutable {
            for (fightUnit& enemy : cast.enemies() | within(kReach, net.x())) {
                if (!caught.insert(enemy)) continue;
                enemy.beAttackedCallBack(cast.value());
                enemy.backOff();
            }
        });
    });
}

}  // namespace game
