#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

constexpr double kSeconds = 5.1, kInterval = 1;
constexpr double kReach = 100;
constexpr int kMostVictims = 20;

}  // namespace

/// Venom Mire: a cloud lingers at the tap, and poisons each enemy that it finds there once, until it is spent.
void skill_10(ItemCast& cast) {
    cast.showStaged(standing(cast.pos), [&cast](StagedArt& cloud) {
        auto setDamage = [&cast, victims = UnitSet{}]() mutable {
            for (fightUnit& enemy : cast.enemies() | within(kReach, cast.pos.x))
                if (victims.size() < kMostVictims && victims.insert(enemy)) cast.strike(enemy);
        };
        setDamage();
        cloud.checkEvery(kInterval, setDamage);
        cloud.endAfter(kSeconds);
    });
}

}  // namespace game
