#pragma once

namespace engine {}

/// The game is written in the engine's vocabulary, so it uses the engine's names unqualified.
namespace game {
using namespace engine;
}
