#pragma once

#include <map>
#include <vector>

#include "runtime/rules/Units.h"
#include "runtime/tables/StageRows.h"

namespace game {

struct EnergyWon {
    UnitRef unit;
    int energy = 0;
};

/// The energy that kills in the tower win for the player's own units. A fallen enemy feeds its own group: the soldiers
/// of its size, the bosses or the castles. The floor limits how many kinds of each group gain, and how much each.
class EnergyDrops {
public:
    /// For the units that the player owns now.
    explicit EnergyDrops(const TowerRow& floor);

    /// Rolls for the kill of that soldier, boss or castle.
    void dropEnergy(int ID);
    /// So far, from the smallest soldiers to the castles.
    std::vector<EnergyWon> won() const;

private:
    struct Kind {
        int ID = 0;
        int ratio = 0;  ///< Its weight in a draw.
        int energy = 0;
    };

    struct Group {
        std::vector<Kind> list;
        int drop_type_num = 0;  ///< The most kinds that gain.
        int drop_num = 0;       ///< The most that one kind gains.
        int misses = 0;         ///< Kills since the last drop; each makes the next one likelier.

        /// Whether the kind has gained already, or there is room for one more.
        bool admits(const Kind& kind) const;
        void give(Kind& kind, int amount) const;
        void rollForSoldier(int size);
        void rollForChampion();
    };

    std::map<int, Group> groups_;  ///< By size, with the castles after the bosses.
};

}  // namespace game
