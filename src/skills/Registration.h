#pragma once

namespace game {

/// Makes every castle skill and item skill known to the battle.
void registerSkills();

}  // namespace game
