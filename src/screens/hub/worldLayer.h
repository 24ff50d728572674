#pragma once

#include "engine/ui/ScrollView.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

class worldScene;

/// The map of one world of a hundred stages, scrolled to `g_cur_stage`, with the hall over it. Its stage buttons and
/// nests arrive one at a time, so that no frame waits for them.
class worldLayer : public layerWithEvent {
public:
    explicit worldLayer(worldScene& hub);

    worldScene& hub() const { return hub_; }

protected:
    void onEnterTransitionFinish() override;

private:
    void buildStageButtons();
    void buildStageButton(int stageIndex);
    void buildHall();
    /// Shows that nest once it has loaded, and then goes on to the next.
    void loadNest(int castleId);
    void buildEntrances();
    void buildEntrance(const std::string& direction, int arrivalStage);

    worldScene& hub_;
    ScrollView& map_;
    int stagesBefore_;  ///< In the worlds before this one.
    int currentIndex_;  ///< Of the stage that the map opens on, 1 to 100.
};

}  // namespace game
