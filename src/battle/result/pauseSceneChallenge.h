#pragma once

#include "battle/result/EnergyDrops.h"
#include "battle/result/ResultPanel.h"

namespace game {

/// The panel that pauses or ends a battle in the tower, where the player keeps all the experience and the units win
/// energy instead.
class pauseSceneChallenge : public ResultPanel {
public:
    pauseSceneChallenge(MainScene& scene, const EnergyDrops& drops, Outcome outcome);

private:
    void build() override;
    void bookOwnRewards() override;

    void buildWin();
    void showEnergy() const;

    const int floor_ = player().g_stage_data_challenge;
    const std::vector<EnergyWon> energy_;
};

}  // namespace game
