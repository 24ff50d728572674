#pragma once

#include <map>

#include "campaign/Appraisal.h"
#include "campaign/Hands.h"
#include "engine/base/Random.h"

namespace game {

/// What the automatic player does between battles. It never visits the store.
class Steward {
public:
    explicit Steward(Driver& driver) : hands_(driver) {}

    /// On the world map: claims what is due, and draws the eggs that are free or that it can spare the price of.
    void collect();
    /// On the team screen: picks a team against that enemy, and spends what it has on it. The more often that enemy has
    /// beaten it, the further it strays from its first choice.
    void prepare(const Force& enemy, int defeats);
    /// Keeps the team that it has in the field, and buys nothing else.
    void buyEnergy();

private:
    /// By slot.
    using Team = std::map<int, UnitRef>;

    void pickFighters(const Force& enemy, int defeats);
    void pickCastle();
    void pickItems();
    void enlist(int slot, UnitRef unit);
    void upgradeTeam();
    void growBench();
    void unlockCells();
    void fillCells(int slot);

    Hands hands_;
    Random whim_;  ///< Its own, so that its choices draw nothing from the game's.
};

}  // namespace game
