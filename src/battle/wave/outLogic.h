#pragma once

#include <set>

#include "battle/wave/Spawner.h"

namespace game {

/// The waves of a story stage and of the tutorial: drawn from the row of the current phase, each phase with a boss that
/// comes once, after a castle has been hit.
class outLogic : public Spawner {
public:
    using Spawner::Spawner;

    std::vector<int> getArmyList() const override;
    unitArgs enemyCastle() const override;
    int foodLimit() const override;
    void start() override { createOutArray(); }

    /// The units of one wave of that row, in the order of their coming; at least one.
    static std::vector<UnitAtLevel> drawWave(const WaveRow& row);

private:
    const WaveRow& currentRow() const { return waveRow(delegate.stageIndex, delegate.gameState()); }
    bool isBlocked() const { return delegate.isGamePause() || isFull(); }
    void createOutArray();
    void startOut(std::size_t index);
    void checkOut();
    void sendBoss();

    std::vector<UnitAtLevel> wave_;
    double closingDelay_ = 0;
    std::set<int> bossFlagList_;  ///< The phases whose boss has come.
};

}  // namespace game
