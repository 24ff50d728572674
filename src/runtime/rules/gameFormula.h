#pragma once

#include "runtime/state/Constants.h"
#include "runtime/tables/UnitRows.h"

/// The arithmetic that the program fixes itself; what designers tune is in the formula table.
namespace game {

struct AttackRule;

enum class ClassType { army, boss, castle };

struct Stats {
    double hp = 0;
    double atk = 0;
    double def = 0;

    double& operator[](Stat stat) { return stat == Stat::hp ? hp : stat == Stat::atk ? atk : def; }
    double operator[](Stat stat) const { return stat == Stat::hp ? hp : stat == Stat::atk ? atk : def; }
};

/// What a hit carries of its attacker. A projectile takes its copy at launch, so that nothing that happens to its
/// firer afterwards changes its hits.
struct damSource {
    int ID = 0;
    int atkType = 0;
    double atk = 0;
    double accuracy = 0;
    const AttackRule* atkLogic = nullptr;
};

/// What the damage rule reads of the unit that is hit. Castles have no attack type and do not dodge.
struct damTarget {
    int ID = 0;
    int atkType = 0;
    double def = 0;
    double duck = 0;
};

inline namespace PACKAGE_GAME_FORMULA {

/// A whole number, at least 1.
double countDamValue(const damSource& attacker, const damTarget& defender);

/// The player level that a unit of level `lv` needs to rise.
constexpr int upLvByGap(int lv, int up_lv_gap) {
    return lv * up_lv_gap + 1;
}

/// The total experience that a unit needs to stand at that level.
double unitExpUp(int lv, int exp_ratio, int up_lv_gap);

/// The fight value of a soldier, boss or castle, or of an assist bonus, as that team slot weighs it.
Amount countFightValue(int slot, const Stats& stats);
/// The fight value of an item skill.
Amount countFightValue(int id, int lv);
/// The fight value of the player's whole team.
Amount countGeneralFightValue();

/// What killing an enemy with these base stats scores.
Amount countFightValueScore(ClassType classType, const Stats& stats);
/// The experience for killing an enemy.
Amount countExp(const Stats& stats);
/// The gold that a killed enemy may drop.
Amount dropGold(double maxhp);

/// The diamonds for a battle's n-th revive, from 1.
constexpr Amount relifeDiamondNeed(int n) {
    return 2 + n;
}

/// Seconds.
double getCastleSkillCD(const skillCdRule& rule, int lv);
/// The gold that raises a castle skill from that level to the next.
Amount getCastleSkillUpCost(int skill, int lv);

}  // namespace PACKAGE_GAME_FORMULA

/// The stats of the player's own unit at a level, before assists and talents.
Stats statsAtLevel(const SoldierRow& row, int lv);
Stats statsAtLevel(const CastleRow& row, int lv);

}  // namespace game
