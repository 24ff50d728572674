#pragma once

#include <vector>

#include "battle/scene/MainScene.h"

namespace game {

/// Commands the enemy side: names its castle and sends its units, which are this node's children, in waves. Its
/// timers stop while the battle is paused.
class Spawner : public Node {
public:
    explicit Spawner(MainScene& scene) : delegate(scene) { scene.addInManager(*this); }

    /// Every kind that may come, and the castle.
    virtual std::vector<int> getArmyList() const = 0;
    virtual unitArgs enemyCastle() const = 0;
    /// The cap on the enemy's population.
    virtual int foodLimit() const = 0;
    /// Sends the first wave.
    virtual void start() = 0;

protected:
    bool isFull() const { return delegate.ledger.isEnemyFull(); }
    void send(int ID, int lv, bool wake = false) {
        addUnit(*this, delegate, {.clan = Clan::enemy, .ID = ID, .lv = lv, .wake = wake});
    }

    MainScene& delegate;
};

}  // namespace game
