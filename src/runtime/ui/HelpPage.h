#pragma once

#include <memory>

#include "engine/ui/Widget.h"
#include "runtime/UsingEngine.h"

/// The illustrated pages that the help viewer leafs through and the battle's loading screen shows one at a time.
namespace game {

inline constexpr int kHelpPages = 16;

/// Page 1 to `kHelpPages` in the player's language: 860 x 480 points, anchored at its centre.
std::unique_ptr<Widget> createHelpPage(int page);

}  // namespace game
