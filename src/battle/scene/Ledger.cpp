/*
 * Changes the battle's figures and then sends the matching event, so that a listener already reads
 * the new value.
 */
#include "battle/scene/Ledger.h"

#include "battle/scene/MainScene.h"

namespace game {

void Ledger::open(int maxSoul, int foodMax) {
    soul_ = maxSoul_ = maxSoul;
    foodMax_ = foodMax;
}

void Ledger::addSoul(int amount) {
    // Adds no more than the room that is left: at 8 of 10, an amount of 5 adds 2.
    soul_ += std::min(amount, maxSoul_ - soul_);
    scene_.sendEvent(BattleEvent::addSoul);
}

void Ledger::regainSoul() {
    if (soul_ < maxSoul_) addSoul(1);
}

void Ledger::reduceSoul(int cost) {
    soul_ -= cost;
    scene_.sendEvent(BattleEvent::reduceSoul);
}

void Ledger::changeFood(Clan clan, int change) {
    // The enemy's food changes silently; the events below speak of the player's food alone.
    if (clan == Clan::enemy) {
        emyFood_ += change;
        return;
    }
    food_ += change;
    scene_.sendEvent(change > 0 ? BattleEvent::addFood : BattleEvent::reduceFood);
}

void Ledger::earn(Amount exp, Amount score) {
    totalExp_ += exp;
    totalScore_ += score;
}

void Ledger::addGold(Amount gold) {
    totalGold_ += gold;
    scene_.sendEvent(BattleEvent::updateGold);
}

}  // namespace game
