#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

constexpr double kHeight = 200;
constexpr double kSpeed = 2000;
constexpr double kReach = 200;
constexpr int kImmunityBuff = 57;

}  // namespace

/// Cleansing Wind: wherever the tap, a gust blows from castle to castle. It cures each ally once, and wards off further
/// ailments.
void skill_4(ItemCast& cast) {
    const Vec2 start{cast.castleX(Clan::player), kHeight};
    cast.showStaged({.at = start}, [&cast](StagedArt& gust) {
        auto check = [&cast, &gust, cured = UnitSet{}]() mutable {
            for (fightUnit& ally : cast.allies() | within(kReach, gust.x())) {
                if (!cured.insert(ally)) continue;
                ally.buffs.clearAllBuff();
                buffSystem::extend(ally, kImmunityBuff);
            }
        };
        gust.setMove(cast.castleX(Clan::enemy), kSpeed);
        check();
        // It goes on curing as it dies away, or it would miss those who stand at the enemy's gate.
        gust.every(kCheckInterval, check);
    });
}

}  // namespace game
