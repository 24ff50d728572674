#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"
#include "runtime/tables/EffectRows.h"

namespace game {

/// Adds a grid of tiles to the parent, each of which plays its acts and snaps back, for ever. A tile's frame is the
/// prefix, its `nameIdx` and ".png".
Node& createArmaConfigCanAvatar(const Table<bgAnimLayer>& tiles, std::string_view prefix, Node& parent, double fps);

}  // namespace game
