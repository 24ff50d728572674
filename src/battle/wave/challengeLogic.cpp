/*
 * Draws a tower floor's line-up once, in the constructor, then sends waves from it in a loop of
 * timers: a wave is made up, goes out unit by unit, and its last unit sets the timer for the next.
 * A full population holds the loop up without losing its place. Units go out at level 1, since
 * tower stats come from the floor.
 */
#include "battle/wave/challengeLogic.h"

#include "runtime/rules/Chance.h"

namespace game {
namespace {

constexpr int kFoodBase = 30;
constexpr int kFoodPerFloor = 2;
constexpr int kMostFood = 200;

/// The weight, in no row, of a size's bringing no unit to a wave.
constexpr int kNoUnitWeight = 100;
constexpr double kUnitGap = 0.1;
constexpr double kFullPollSeconds = 1;

// Gives a count from 0 to the number of weights. With {50, 30} the list becomes {50, 30, 100}:
// position 0 means one unit, position 1 two, and the added last one wraps to (2 + 1) % 3 = 0.
int drawCount(countWeights weights) {
    weights.push_back(kNoUnitWeight);
    return (weightedPick(weights) + 1) % static_cast<int>(weights.size());
}

template <class T>
const T& anyOf(const std::vector<T>& list) {
    return list.at(rng().between(0, static_cast<int>(list.size()) - 1));
}

}  // namespace

challengeLogic::challengeLogic(MainScene& scene)
    : Spawner(scene), row_(towerRow(floorIndexOf(player().g_stage_data_challenge))) {
    // All sizes share this allowance, so the smaller ones get the first chance to awaken and the
    // bosses the last.
    int wakePlaces = row_.wake_limit;
    for (int size = 1; size <= kBossSize; ++size) pickKinds(size, wakePlaces);
}

void challengeLogic::pickKinds(int size, int& wakePlaces) {
    std::vector<const SoldierRow*> pool;
    // The IDs of a size must run without a gap: the first missing row ends the pool.
    for (int ID = size * kIdsPerSize + 1; get_row_data<SoldierRow>(ID); ++ID) pool.push_back(&soldierRow(ID));

    while (std::ssize(picksOf(size)) < row_.sz.at(size - 1)) {
        const int position =
            weightedPick(pool, [this](const SoldierRow* kind) { return kind->challange_out.at(row_.ID - 1); });
        // Nothing could be drawn, so this size keeps fewer picks than the row asks for.
        if (position < 0) return;
        const SoldierRow& kind = *pool[position];
        // A drawn kind leaves the pool, so that none is picked twice.
        pool.erase(pool.begin() + position);

        const bool wake = wakePlaces > 0 && rollAtMost(kind.challange_wake);
        if (wake) {
            --wakePlaces;
            delegate.talentList[Clan::enemy].add(kind);
        }
        picksOf(size).push_back({kind.ID, wake});
    }
}

std::vector<int> challengeLogic::getArmyList() const {
    std::vector<int> list;
    for (const auto& picks : selectList_)
        for (const Pick& pick : picks) list.push_back(pick.ID);
    list.push_back(enemyCastle().ID);
    return list;
}

int challengeLogic::foodLimit() const {
    // Floor 10 gives 30 + 2 * 10 = 50; from floor 85 on the cap of 200 holds.
    return std::min(kMostFood, kFoodBase + kFoodPerFloor * player().g_stage_data_challenge);
}

void challengeLogic::createArmyData() {
    outList_.clear();
    std::optional<Pick> fallback;
    for (int size = 1; size <= kSoldierSizes; ++size) {
        const countWeights& weights = row_.sz_num.at(size - 1);
        if (weights.empty()) continue;
        // Comes from the first size that has weights, even if that size then draws no unit. It
        // keeps the wave from being empty, as out() reads its first entry unchecked.
        if (!fallback) fallback = anyOf(picksOf(size));
        for (int count = drawCount(weights); count > 0 && std::ssize(outList_) < row_.max; --count)
            outList_.push_back(anyOf(picksOf(size)));
    }
    if (outList_.empty()) outList_.push_back(fallback.value());
    out(0);
}

void challengeLogic::out(std::size_t index) {
    // Leaves before the boss is dealt with, so that bossIndex_ moves on only when a boss is really
    // sent.
    if (isFull()) return checkFood(index);

    if (const auto& bosses = picksOf(kBossSize); delegate.bossGate() && bossIndex_ < bosses.size()) {
        send(bosses[bossIndex_].ID, 1, bosses[bossIndex_].wake);
        ++bossIndex_;
    }
    send(outList_[index].ID, 1, outList_[index].wake);
    if (index + 1 < outList_.size()) return after(kUnitGap, [this, index] { out(index + 1); });
    after(row_.interval.draw(), [this] { createArmyData(); });
}

/// A wave that the cap holds up goes on later, at the same unit.
void challengeLogic::checkFood(std::size_t index) {
    after(kFullPollSeconds, [this, index] { out(index); });
}

}  // namespace game
