/*
 * Registers the castle skills, and then the item skills.
 */
#include "skills/Registration.h"

#include "skills/castle/CastleSkills.h"
#include "skills/item/ItemSkills.h"

namespace game {

void registerSkills() {
    registerCastleSkills();
    registerItemSkills();
}

}  // namespace game
