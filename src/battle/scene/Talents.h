#pragma once

#include <map>

#include "runtime/rules/gameFormula.h"

namespace game {

/// One side's talents: for each pair of race and attack type, the percentages by which its units are stronger.
class Talents {
public:
    /// Those of the saved team: its castle's, and those of its awakened soldiers and bosses.
    static Talents ofTeam();
    /// Those of a stage's castle and of the awakened kinds in one phase of its waves.
    static Talents ofStage(int stageIndex, int phase);

    /// Adds the talent of a soldier's, boss's or castle's row.
    void add(const auto& row) { groups_[{row.race, row.type}][row.talent.stat] += row.talent.percent; }

    Stats percentsFor(int race, int type) const {
        const auto group = groups_.find({race, type});
        return group == groups_.end() ? Stats{} : group->second;
    }

private:
    void addIfAwakened(int ID, int lv);

    std::map<std::pair<int, int>, Stats> groups_;
};

}  // namespace game
