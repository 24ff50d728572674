#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

constexpr Size kArea{400, 400};

}  // namespace

/// Iron Ward: a sigil flares at the tap, and raises the defence of the allies around it.
void skill_9(ItemCast& cast) {
    cast.show(standing(cast.pos));
    for (fightUnit& ally : cast.allies() | meeting(Rect::around(cast.pos, kArea))) cast.giveBuff(ally);
}

}  // namespace game
