#pragma once

#include "art/Pieces.h"
#include "art/Rig.h"

namespace bake {

/// Bakes a rig into a frame for each picture of each bone, and the skeletal animation that moves them.
void bakeSkeleton(const Rig& rig, Pieces& pieces);

}  // namespace bake
