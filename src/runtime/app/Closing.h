#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

/// What must not be lost when the player closes the game, said by whoever knows it: a result panel books its battle.
/// Each last word belongs to a node and goes with it.
namespace game {

void atClose(Node& owner, std::function<void()> lastWord);

/// The game is being closed: each owner that still stands has its say, once, in the order in which they asked.
void closeGame();

}  // namespace game
