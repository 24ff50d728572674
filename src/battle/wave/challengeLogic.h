#pragma once

#include "battle/wave/Spawner.h"

namespace game {

/// The waves of a tower floor. It draws the floor's kinds and bosses when it is made, awakens some of them, and then
/// sends waves of those; once the gate is open, the bosses come one before each soldier.
class challengeLogic : public Spawner {
public:
    explicit challengeLogic(MainScene& scene);

    std::vector<int> getArmyList() const override;
    unitArgs enemyCastle() const override { return {.clan = Clan::enemy, .ID = row_.ID}; }
    int foodLimit() const override;
    void start() override { createArmyData(); }

private:
    struct Pick {
        int ID;
        bool wake;
    };

    std::vector<Pick>& picksOf(int size) { return selectList_.at(size - 1); }
    void pickKinds(int size, int& wakePlaces);
    void createArmyData();
    void out(std::size_t index);
    void checkFood(std::size_t index);

    const TowerRow& row_;
    std::array<std::vector<Pick>, kBossSize> selectList_;
    std::size_t bossIndex_ = 0;
    std::vector<Pick> outList_;
};

}  // namespace game
