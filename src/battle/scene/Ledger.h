#pragma once

#include "battle/unit/Clan.h"
#include "runtime/tables/Currency.h"

namespace game {

class MainScene;

/// The battle's means and earnings: the player's soul and food against their caps, the enemy's food against its cap,
/// and what the battle has earned so far.
///
/// Its operations keep the limits and announce every change of soul, of the player's food and of gold on the battle's
/// channel, so that the gauges and the slot buttons agree with it whoever made the change.
class Ledger {
public:
    explicit Ledger(MainScene& scene) : scene_(scene) {}

    int soul() const { return soul_; }
    int maxSoul() const { return maxSoul_; }
    int food() const { return food_; }
    int foodMax() const { return foodMax_; }
    int emyFood() const { return emyFood_; }
    int castleFoodLimit() const { return castleFoodLimit_; }
    Amount totalExp() const { return totalExp_; }
    Amount totalGold() const { return totalGold_; }
    Amount totalScore() const { return totalScore_; }

    /// The player starts with a full gauge of that size and room for that much food. Nothing is announced: the HUD
    /// draws its figures once it has built them.
    void open(int maxSoul, int foodMax);
    void setCastleFoodLimit(int limit) { castleFoodLimit_ = limit; }

    /// Whether a unit of that cost and population can be deployed now.
    bool canAfford(int soulCost, int occupy) const { return soul_ >= soulCost && food_ + occupy <= foodMax_; }
    /// Up to the cap, and announced even when the gauge was full.
    void addSoul(int amount);
    /// One point while the gauge is not full.
    void regainSoul();
    void reduceSoul(int cost);
    /// A unit of that side takes its population (positive) or gives it back (negative).
    void changeFood(Clan clan, int change);
    bool isEnemyFull() const { return emyFood_ >= castleFoodLimit_; }

    void earn(Amount exp, Amount score);
    void addGold(Amount gold);

private:
    MainScene& scene_;
    int soul_ = 0, maxSoul_ = 0;
    int food_ = 0, foodMax_ = 0;
    int emyFood_ = 0, castleFoodLimit_ = 0;
    Amount totalExp_ = 0, totalGold_ = 0, totalScore_ = 0;
};

}  // namespace game
