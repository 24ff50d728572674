#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

constexpr int kStrikes = 5;
constexpr double kStrikeInterval = 0.1, kStrikeSpacing = 100;
constexpr double kScale = 2;
constexpr double kReach = 100;
constexpr int kVictimsOfAStrike = 5;

void fire_of_heaven(ItemCast& cast, double x) {
    cast.playSound();
    cast.showBlow(standing({x, 0}, kScale), [&cast, x] {
        for (fightUnit& enemy : cast.enemies() | within(kReach, x) | atMost(kVictimsOfAStrike)) cast.strike(enemy);
    });
}

}  // namespace

/// Skyfire: pillars of fire strike the ground one after another, from the tap towards the enemy castle.
void skill_2(ItemCast& cast) {
    fire_of_heaven(cast, cast.pos.x);
    for (int strike = 1; strike < kStrikes; ++strike)
        cast.after(strike * kStrikeInterval,
                   [&cast, strike] { fire_of_heaven(cast, cast.pos.x + strike * kStrikeSpacing); });
}

}  // namespace game
