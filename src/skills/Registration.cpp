#include "skills/Registration.h"

#include "skills/castle/CastleSkills.h"

namespace game {

void registerSkills() {
    registerCastleSkills();
}

}  // namespace game
