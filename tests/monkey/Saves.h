#pragma once

#include "engine/base/Random.h"
#include "runtime/UsingEngine.h"

namespace game {

/// How far a player has come.
enum class Progress { none, midGame, maxed };

/// Takes a new player that far and saves. Chance decides the team, and what a mid-game player owns.
void writeSave(Progress progress, Random& random);

}  // namespace game
