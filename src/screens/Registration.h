#pragma once

namespace game {

/// Makes the title, the hub and every screen between battles known by name.
void registerScreens();

}  // namespace game
