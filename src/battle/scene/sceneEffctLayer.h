#pragma once

#include "engine/scene/Node.h"
#include "runtime/tables/StageRows.h"

namespace game {

/// A battle map's moving scenery: pieces that stand, and pieces that drift across the field and send their successors.
class sceneEffctLayer : public Node {
public:
    explicit sceneEffctLayer(int mapID);

private:
    void createEffect(const BattleNodeRow& row);
};

}  // namespace game
