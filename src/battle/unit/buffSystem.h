#pragma once

#include <vector>

#include "runtime/tables/CombatRows.h"

namespace game {

class fightUnit;

enum class AllowCastle { no, yes };

/// The timed effects on one unit. It decides whether a buff takes hold, runs its timers on the unit, and keeps the
/// unit's stats and control effect in step with what is active.
class buffSystem {
public:
    explicit buffSystem(fightUnit& unit) : unit_(unit) {}

    /// Tries to put a buff on the unit. Every refusal is silent, that of the ID -1 too.
    static void extend(fightUnit& unit, int buffID, AllowCastle allowCastle = AllowCastle::no);

    /// Ends every harmful buff.
    void clearAllBuff();

    bool has(int buffID) const;
    /// In the order in which they took hold.
    const std::vector<const BuffRow*>& active() const { return active_; }
    /// Counts the changes of `active`, for whoever shows it.
    unsigned changes() const { return changes_; }

private:
    bool has(BuffKind kind) const;
    bool refuses(const BuffRow& buff) const;
    bool stacksWithActive(const BuffRow& buff) const;
    void triggleBuff(const BuffRow& buff);
    void ClearUp(const BuffRow& buff);
    void refreshBattleAttr();

    fightUnit& unit_;
    std::vector<const BuffRow*> active_;
    unsigned changes_ = 0;
};

}  // namespace game
