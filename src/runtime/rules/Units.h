#pragma once

#include <optional>
#include <string>

#include "runtime/state/PlayerState.h"

/// Owning, unlocking and upgrading, told once for soldiers, bosses, castles and item skills. What pays tests the price
/// itself, and changes nothing when it gives false. Nothing here saves or tells the screens.
namespace game {

enum class cardType { army = 1, castle = 2, skill = 3 };

/// Anything that the player can own. The three kinds number their IDs apart.
struct UnitRef {
    cardType type = cardType::army;
    int ID = 0;

    friend bool operator==(UnitRef, UnitRef) = default;
};

/// The columns that the three tables of units share, whatever each of them calls them.
struct UnitTerms {
    Currency currency{};
    int unlock = 0, unlock_lv = 0;
    int up = 0, up_growth = 0, up_lv_gap = 0;
    std::optional<int> exp_ratio;  ///< Item skills gather no experience.
    int energy_price = 0;
    int egg = 0, border = 0;
};

/// One line of what an unlock or upgrade asks for.
struct Requirement {
    double held = 0;
    double needed = 0;

    bool isMet() const { return needed <= held; }
    /// How full its bar is, 0 to 100.
    double percent() const { return isMet() ? 100 : held / needed * 100; }
    /// "held/needed".
    std::string text() const;
};

/// What stands between a unit, or a castle's skill, and its next level.
struct NextLevel {
    Requirement level;  ///< Of the player; for a castle's skill, of the castle.
    Requirement experience;
    Price price;

    Requirement funds() const;
    bool isWithinReach() const { return level.isMet() && experience.isMet() && funds().isMet(); }
};

/// What one purchase of energy gives.
inline constexpr int kEnergyPerPurchase = 30;

/// In a list that mixes soldiers, bosses and castles, the ID tells them apart.
UnitRef soldierOrCastle(int id);

UnitTerms termsOf(UnitRef unit);
/// The highest level that a unit can reach while the player's own level is capped at `MAX_LEVEL`.
int mostLevelOf(UnitRef unit);
/// In the player's language.
const std::string& unitName(UnitRef unit);
const std::string& unitDescription(UnitRef unit);

Roster& rosterOf(cardType type);
/// Null for a unit that the player does not own.
UnitRecord* recordOf(UnitRef unit);
bool isOwned(UnitRef unit);
/// 0 for a unit that the player does not own.
int levelOf(UnitRef unit);
/// Hands a unit over for nothing. One that is owned already stays as it is.
UnitRecord& grantUnit(UnitRef unit);

/// The upgrade of an owned unit, the unlock of any other.
NextLevel nextLevelOf(UnitRef unit);
[[nodiscard]] bool unlockOrUpgrade(UnitRef unit);
[[nodiscard]] bool buyEnergy(UnitRef unit);

/// For an owned castle that has a skill.
NextLevel nextSkillLevelOf(int castleId);
/// Whether the castle is owned and its skill can be raised now.
bool judgeCastleItemCalBuy(int castleId);
[[nodiscard]] bool upgradeCastleSkill(int castleId);

/// Whether the soldier or boss is owned, or can be unlocked now.
bool judgeArmyCanUnlock(int id);
/// Whether its card wears the badge: the unit, or a castle's skill, can be unlocked or upgraded now.
bool hasUnitBadge(UnitRef unit);

}  // namespace game
