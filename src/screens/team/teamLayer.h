#pragma once

#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/Layers.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

class teamNodeScript;

/// Team formation, from which every battle but the tutorial starts: the nine slots, their power, and the fight button.
class teamLayer : public layerWithEvent {
public:
    /// `index` is the story stage to fight; without one it is the newest. The tower pays it no heed.
    explicit teamLayer(LayerArg index);

    void eventListener(RefreshEvent name);

    /// Opens that slot's menu in place of any other, or closes it when it is the open one.
    void toggleMenuOf(teamNodeScript& slot);
    /// Lays a list or grid over the screen.
    void openPanel(std::unique_ptr<Node> panel);

private:
    void onEnterTransitionFinish() override;
    void updateTeam();
    void showPower();
    void tryToFight();
    void startBattle() const;

    LayerArg index_;
    Handle<Node> gui_;
    Handle<teamNodeScript> selectWidget_;  ///< The slot whose menu is open.
};

/// Lays team formation over a stage's or the tower's entry screen.
void openTeamOver(Node& entry, LayerArg stage = {});

}  // namespace game
