#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

/// Of the show. How long the enemies stand still is the buff's affair.
constexpr double kSeconds = 5;

}  // namespace

/// Time Stop: a great clock halts at the tap, and every enemy on the field with it.
void skill_12(ItemCast& cast) {
    cast.showStaged(standing(cast.pos), [&cast](StagedArt& clock) {
        for (fightUnit& enemy : cast.enemies()) cast.giveBuff(enemy);
        clock.endAfter(kSeconds);
    });
}

}  // namespace game
