#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

constexpr double kReach = 200;

}  // namespace

/// Fury Potion: a flask smashes under the tap, and raises the attack of the allies around it.
void skill_5(ItemCast& cast) {
    cast.show(standing(cast.ground()));
    for (fightUnit& ally : cast.allies() | within(kReach, cast.pos.x)) cast.giveBuff(ally);
}

}  // namespace game
