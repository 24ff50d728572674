#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

constexpr double kReach = 200;
constexpr int kMostVictims = 20;

}  // namespace

/// Stun Stone: a boulder falls under the tap, and crushes and stuns the enemies around it.
void skill_3(ItemCast& cast) {
    cast.showBlow(standing(cast.ground()), [&cast] {
        for (fightUnit& enemy : cast.enemies() | within(kReach, cast.pos.x) | atMost(kMostVictims)) cast.strike(enemy);
    });
}

}  // namespace game
