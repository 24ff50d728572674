#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

/// The sheets and skeletons that a battle can need, gathered so that nothing is read while units fight.
class BattleArt {
public:
    /// A soldier, boss or castle.
    void addUnit(int ID);

    /// Loads it all in the background, and then calls back unless `owner` has gone.
    void load(Node& owner, const std::function<void()>& done) const;
    void loadNow() const;

private:
    std::set<std::string> sheets_{"other/atk_effct", "other/castle_skill", "other/castle_skill_strips",
                                  "other/scn_eff"};
    std::set<std::string> skeletons_{"other/atk_effct", "other/scn_eff"};
};

}  // namespace game
