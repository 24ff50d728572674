#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

constexpr double kSpeed = 500;
constexpr Size kWheel{200, 200};

}  // namespace

/// Razor Wheel: spins from the tap to the enemy castle, and cuts each enemy in its way once.
void skill_1(ItemCast& cast) {
    cast.showStaged({.at = cast.pos}, [&cast](StagedArt& wheel) {
        auto check = [&cast, &wheel, struck = UnitSet{}]() mutable {
            for (fightUnit& enemy : cast.enemies() | meeting(Rect::around(wheel.position(), kWheel)))
                if (struck.insert(enemy)) cast.strike(enemy);
        };
        wheel.setMove(cast.castleX(Clan::enemy), kSpeed);
        check();
        wheel.checkEvery(kCheckInterval, check);
    });
}

}  // namespace game
