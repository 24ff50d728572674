/*
 * Turns stats, levels and table rows into damage, experience, fight value, gold and cooldowns. The
 * player's units get their stats from `statsAtLevel`, which sends base values and growth through
 * the formula table. `countFightValue` weighs such stats by slot, and `countGeneralFightValue`
 * adds the results up over the team. Fight values, experience and gold round up, but scores round
 * down.
 */
#include "runtime/rules/gameFormula.h"

#include <algorithm>
#include <cmath>

#include "runtime/rules/Assists.h"
#include "runtime/rules/Team.h"
#include "runtime/tables/CombatRows.h"
#include "runtime/tables/Formula.h"

namespace game {
namespace {

/// Attackers down, defenders across: Blade, Guard, Mystic.
constexpr double kTypeFactors[3][3] = {
    {1, 0.75, 1.5},
    {0.75, 1, 1.5},
    {1.5, 0.75, 1},
};

// A type outside 1 to 3, such as the default 0, gives a factor of 1 and must not reach the table,
// where it would index out of bounds.
double typeFactor(int attacker, int defender) {
    const auto isType = [](int type) { return type >= 1 && type <= 3; };
    return isType(attacker) && isType(defender) ? kTypeFactors[attacker - 1][defender - 1] : 1;
}

double sizeFactor(int id) {
    const int size = sizeOfUnit(id);
    return size > 0 ? sizeRow(size).ratio / 100 : 1;
}

double grown(int base, int lv, int growth) {
    return ArithmaticFromConfig("myAttr", base, lv, growth);
}

}  // namespace

inline namespace PACKAGE_GAME_FORMULA {

// With size factors of 1, attack 100 at accuracy 20 gives 120, and defence 50 at duck 10 gives 55.
// Type 1 against type 3 turns the remaining 65 into 97.5, floored to 97. A defence above the
// attack makes this negative, and the hit ends at 1.
double countDamValue(const damSource& attacker, const damTarget& defender) {
    const double attack = sizeFactor(attacker.ID) * attacker.atk * (1 + attacker.accuracy / 100);
    const double defence = sizeFactor(defender.ID) * defender.def * (1 + defender.duck / 100);
    double damage = std::floor((attack - defence) * typeFactor(attacker.atkType, defender.atkType));
    if (attacker.atkLogic && attacker.atkLogic->dam_bonus > 0)
        damage = std::floor(damage * attacker.atkLogic->dam_bonus);
    return std::max(damage, 1.0);
}

// Sums every step from level 2, since a unit's `exp` is a running total. With ratio 10 and gap 5,
// level 2 adds 10 * 1 * 3 = 30 and level 3 adds 10 * 2 * 4 = 80, so level 3 needs 110.
double unitExpUp(int lv, int exp_ratio, int up_lv_gap) {
    double total = 0;
    for (int step = 2; step <= lv; ++step) {
        const double level = step;
        total += exp_ratio * (level - 1) * (level * 0.2 * up_lv_gap + 1);
    }
    return total;
}

Amount countFightValue(int slot, const Stats& stats) {
    const auto [hp, atk, def] = stats;
    switch (teamSlot(slot).type) {
        case SlotType::soldier: return toAmount(std::ceil(0.1 * hp + 0.2 * atk + 0.4 * def));
        case SlotType::boss: return toAmount(std::ceil(0.2 * hp + 0.4 * atk + 0.8 * def));
        case SlotType::castle: return toAmount(std::ceil(0.3 * hp + def));
        case SlotType::itemSkill: break;
    }
    fail("slot {} holds item skills, which have no stats", slot);
}

Amount countFightValue(int id, int lv) {
    return toAmount(std::ceil((1 + 0.1 * id) * lv * 10));
}

Amount countGeneralFightValue() {
    Amount total = 0;
    for (const auto& [slot, id] : player().g_team_list) {
        const SlotType type = teamSlot(slot).type;
        if (type == SlotType::castle) continue;
        const int lv = levelOf(unitForSlot(slot, id));
        if (type == SlotType::itemSkill) {
            if (id > 0) total += countFightValue(id, lv);
        } else {
            if (id > 0) total += countFightValue(slot, statsAtLevel(soldierRow(id), lv));
            // Assists count even while the slot itself is empty, and are rounded up apart from its
            // unit.
            total += countFightValue(slot, countAssistExtraData(slot));
        }
    }
    return total;
}

Amount countFightValueScore(ClassType classType, const Stats& stats) {
    const auto [hp, atk, def] = stats;
    if (classType == ClassType::army) return toAmount(std::floor(0.2 * atk + 0.1 * hp + 0.4 * def));
    if (classType == ClassType::boss) return toAmount(std::floor(0.4 * atk + 0.2 * hp + 0.8 * def));
    return toAmount(std::floor(0.3 * hp + def));
}

Amount countExp(const Stats& stats) {
    return toAmount(std::ceil(0.1 * stats.hp + 0.5 * stats.atk + 0.8 * stats.def));
}

Amount dropGold(double maxhp) {
    return toAmount(std::ceil(maxhp / 200));
}

// With base 30, step 2.5 and minimum 10, level 4 gives 22.5, floored to 22; level 10 comes to 7
// and is held at 10.
double getCastleSkillCD(const skillCdRule& rule, int lv) {
    return std::max(std::floor(rule.base - rule.step * (lv - 1)), rule.min);
}

Amount getCastleSkillUpCost(int skill, int lv) {
    const CastleSkillRow& row = castleSkillRow(skill);
    return row.up_base + Amount{row.up_growth} * (lv - 1);
}

}  // namespace PACKAGE_GAME_FORMULA

Stats statsAtLevel(const SoldierRow& row, int lv) {
    return {grown(row.hp, lv, row.hp_growth), grown(row.atk, lv, row.atk_growth), grown(row.def, lv, row.def_growth)};
}

Stats statsAtLevel(const CastleRow& row, int lv) {
    return {.hp = grown(row.hp, lv, row.hpGrowth), .def = grown(row.def, lv, row.defGrowth)};
}

}  // namespace game
