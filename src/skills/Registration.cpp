#include "skills/Registration.h"

namespace game {

void registerSkills() {}

}  // namespace game
