#pragma once

#include "sound/Recipe.h"
#include "sound/Wave.h"

namespace bake {

/// Renders a recipe's layers, dry and with headroom to spare. The same recipe always gives the same samples.
Wave synthesize(const Recipe& recipe);

}  // namespace bake
