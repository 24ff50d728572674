#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

/// What moves on the world map: windmill sails, smoke and lightning, wherever the table "config_battleNodeInfo" puts
/// them. Its origin is the map's lower left corner.
class worldEffctLayer : public Node {
public:
    worldEffctLayer();
};

}  // namespace game
