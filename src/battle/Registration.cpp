#include "battle/Registration.h"

namespace game {

void registerBattle() {}

}  // namespace game
