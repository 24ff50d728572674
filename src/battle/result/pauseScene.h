#pragma once

#include <map>

#include "battle/result/ResultPanel.h"

namespace game {

/// The panel that pauses or ends a story battle. Its own are the stars and missions, the experience that the team
/// shares with the player, and the request for a rating.
class pauseScene : public ResultPanel {
public:
    pauseScene(MainScene& scene, const Missions& missions, Outcome outcome);

private:
    void build() override;
    void bookOwnRewards() override;

    void askForRating();
    void buildWin();
    void showMissions() const;
    void splitExperience();

    const Missions& missions_;
    const int stage_ = player().g_cur_stage;
    Amount castleExp_ = 0;
    std::map<int, Amount> armyExpList_;  ///< By soldier or boss.
};

}  // namespace game
