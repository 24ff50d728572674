#pragma once

#include "runtime/rules/Units.h"
#include "runtime/ui/Widgets.h"

/// The widgets on which a level is bought, alike on the detail cards and the castle-skill panel. `gui` is the root of
/// such a layout.
namespace game {

/// A value at the path, and what the next level makes of it at that path with "_next" added.
void showGrowth(const Node& gui, const std::string& path, const TextValue& now, const TextValue& next);

/// The bars of what the next level asks for, and the buy button, which is enabled when all of them are full.
void showNextLevel(const Node& gui, const NextLevel& next, bool isUnlock = false);

/// Bursts over the buy button, tells the open screens of the new level, and plays the fanfare.
void celebrateNewLevel(const Node& gui);

}  // namespace game
