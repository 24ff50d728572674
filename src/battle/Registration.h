#pragma once

namespace game {

/// Makes the battle scene and the story pages known by name.
void registerBattle();

}  // namespace game
