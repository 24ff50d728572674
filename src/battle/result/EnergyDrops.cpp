/*
 * Keeps a group of the player's units for each size that can win energy. The constructor fills the
 * groups and drops those for which the floor grants nothing; each kill then rolls in the group of
 * the fallen one's size, and won gathers the result. Both limits of the floor are held in give,
 * through which each gain passes.
 */
#include "battle/result/EnergyDrops.h"

#include "runtime/rules/Chance.h"
#include "runtime/state/Constants.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

// Castles share the map with the units, so they take the key after the bosses.
constexpr int kCastleGroup = kBossSize + 1;

}  // namespace

EnergyDrops::EnergyDrops(const TowerRow& floor) {
    for (const auto& [ID, record] : player().g_army_list)
        if (const int ratio = soldierRow(ID).drop_energy; ratio > 0)
            groups_[sizeOfUnit(ID)].list.push_back({ID, ratio});
    for (const auto& [ID, record] : player().g_castle_list)
        if (ID != kFreeCastle) groups_[kCastleGroup].list.push_back({ID, 1});

    for (auto& [size, group] : groups_) {
        // Keys count from 1 and the floor's lists from 0: size 3 reads entry 2.
        group.drop_type_num = floor.drop_type_num.at(static_cast<std::size_t>(size - 1));
        group.drop_num = floor.drope_num.at(static_cast<std::size_t>(size - 1));
    }
    // What remains has limits of at least 1, which the draws from 1 upward in rollForChampion rely
    // on.
    std::erase_if(groups_,
                  [](const auto& entry) { return entry.second.drop_type_num < 1 || entry.second.drop_num < 1; });
}

void EnergyDrops::dropEnergy(int ID) {
    const int size = soldierOrCastle(ID).type == cardType::castle ? kCastleGroup : sizeOfUnit(ID);
    const auto entry = groups_.find(size);
    if (entry == groups_.end()) return;
    size < kBossSize ? entry->second.rollForSoldier(size) : entry->second.rollForChampion();
}

std::vector<EnergyWon> EnergyDrops::won() const {
    std::vector<EnergyWon> gains;
    for (const auto& [size, group] : groups_)
        for (const Kind& kind : group.list)
            if (kind.energy > 0) gains.push_back({soldierOrCastle(kind.ID), kind.energy});
    return gains;
}

bool EnergyDrops::Group::admits(const Kind& kind) const {
    // With room for 2 kinds and two that have gained, only those two are still admitted.
    return kind.energy > 0 || std::ranges::count_if(list, &Kind::energy) < drop_type_num;
}

void EnergyDrops::Group::give(Kind& kind, int amount) const {
    // Cut at the limit: with 4 held and a limit of 5, a gain of 3 gives 5.
    if (admits(kind)) kind.energy = std::min(kind.energy + amount, drop_num);
}

/// One energy now and then, and never wasted on a kind for which there is no room.
void EnergyDrops::Group::rollForSoldier(int size) {
    const SizeRow& row = sizeRow(size);
    // The count rises after it is used: with base 10 and growth 5, failed rolls are asked at 10,
    // 15, then 20, until a hit starts over.
    if (!rollAtMost(std::max(row.drop_base, 0) + misses++ * std::max(row.drop_growth, 0))) return;
    misses = 0;
    // A weight of 0 keeps a kind without room out of the draw.
    give(list[weightedPick(list, [this](const Kind& kind) { return admits(kind) ? kind.ratio : 0; })], 1);
}

/// A boss or castle always pays, in one draw or several.
void EnergyDrops::Group::rollForChampion() {
    for (int draws = rng().between(1, drop_type_num); draws > 0; --draws) {
        Kind& kind = list[weightedPick(list, &Kind::ratio)];
        give(kind, rng().between(1, drop_num));
    }
}

}  // namespace game
