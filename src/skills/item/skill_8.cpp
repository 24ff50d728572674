#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

constexpr Size kArea{400, 400};

}  // namespace

/// Healing Bloom: a flower opens at the tap, and heals the allies around it.
void skill_8(ItemCast& cast) {
    cast.show(standing(cast.pos));
    for (fightUnit& ally : cast.allies() | meeting(Rect::around(cast.pos, kArea))) ally.reAddHp(cast.value());
}

}  // namespace game
