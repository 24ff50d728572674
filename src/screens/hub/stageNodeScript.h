#pragma once

#include "runtime/ui/NodeScript.h"

namespace game {

class worldLayer;

/// A stage's button on the map. A won stage shows its stars, the newest one wears laurels and an arrow, and those
/// beyond it are shut. It never changes: the hub is built anew after every battle.
class stageNodeScript : public NodeScript {
public:
    /// `index` is the stage's number, counted on across worlds.
    stageNodeScript(worldLayer& delegate, int index) : delegate_(delegate), index_(index) {}

    void init() override;

private:
    void markAsNewest();

    worldLayer& delegate_;
    int index_;
};

}  // namespace game
