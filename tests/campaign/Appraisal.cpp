#include "campaign/Appraisal.h"

#include <cmath>
#include <numeric>

#include "runtime/tables/CombatRows.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/tables/Formula.h"
#include "runtime/tables/StageRows.h"

namespace game {
namespace {

constexpr int kPhases = 3;
/// A boss comes once, and counts for this many of each wave.
constexpr double kBossShare = 0.05;

/// About how long a unit stays on the field.
constexpr double kLifeSeconds = 50;
constexpr double kSoulPerSlot = 0.3;
constexpr double kFoodPerSlot = 30;

constexpr double kAttackSeconds = 1.1;
constexpr double kIdleSeconds = 0.55;
/// A shooter of this reach gets in twice the blows of a brawler.
constexpr double kDoublingReach = 450;
/// What a further projectile or victim adds: not all of them find a mark.
constexpr double kSpreadShare = 0.4;
/// Castle and item skills wear down whatever no soldier can reach, and nobody is safe from the enemy's.
constexpr double kStrayDamage = 0.002;
/// Seconds under the whole enemy's fire, past which more hit points are no further help.
constexpr double kLongestStand = 5;

bool reaches(const SoldierRow& attacker, const SoldierRow& target) {
    return attacker.hType - attacker.affect_line.down <= target.hType &&
           target.hType <= attacker.hType + attacker.affect_line.up;
}

double blowsPerSecond(const SoldierRow& row) {
    const AttackRule& rule = attackRule(row.ID);
    if (rule.type == AttackKind::support) return 0;
    const double strokes =
        isBoss(row.ID) ? 1
                       : static_cast<double>(retConfData<AnimRow>().at(fmt::format("{}_atk", row.ID)).seq.size() - 1);
    const double spread = (1 + kSpreadShare * (std::max(rule.num, 1) - 1)) * (1 + kSpreadShare * (rule.dam_max - 1));
    const double period = rule.type == AttackKind::selfDestruct
                              ? kLifeSeconds / 2
                              : kAttackSeconds + kIdleSeconds * (1 + row.att_interval) / 2;
    return strokes * spread * (1 + row.atk_range.reach / kDoublingReach) / period;
}

/// The share of one target's hit points that the whole force takes in a second.
double wear(const Force& force, const Troop& target) {
    double share = kStrayDamage;
    for (const auto& [row, stats, count] : force) {
        if (!reaches(*row, *target.row)) continue;
        const double blow = countDamValue({row->ID, row->type, stats.atk, row->accuracy, &attackRule(row->ID)},
                                          {target.row->ID, target.row->type, target.stats.def, target.row->duck});
        share += count * blowsPerSecond(*row) * std::min(1.0, blow / target.stats.hp);
    }
    return share;
}

double siegePowerOf(const Force& force) {
    double power = 0;
    for (const auto& [row, stats, count] : force)
        if (!row->hasPercentAttack()) power += count * blowsPerSecond(*row) * stats.atk;
    return power;
}

/// An enemy stops only for whom it can reach. Helpers hang back, and living bombs do not stay.
double shareHeldUpBy(const SoldierRow& row, const Force& enemy) {
    const AttackKind kind = attackRule(row.ID).type;
    if (kind == AttackKind::support || kind == AttackKind::selfDestruct) return 0;
    double heldUp = 0, all = 0;
    for (const Troop& troop : enemy) {
        all += troop.count;
        if (reaches(*troop.row, row)) heldUp += troop.count;
    }
    return heldUp / all;
}

double meanOf(const countWeights& weights) {
    double sum = 0;
    for (int count = 0; const int weight : weights) sum += weight * count++;
    return sum / std::reduce(weights.begin(), weights.end());
}

Troop troopAt(int ID, int lv, double count) {
    return {&soldierRow(ID), statsAtLevel(soldierRow(ID), lv), count};
}

}  // namespace

Force enemyOfStage(int stage) {
    Force enemy;
    for (int phase = 1; phase <= kPhases; ++phase) {
        const WaveRow& wave = waveRow(stageIndexOf(stage), phase);
        for (const WaveKind& kind : wave.kinds) enemy.push_back(troopAt(kind.ID, kind.lv, meanOf(kind.weights)));
        if (wave.boss) enemy.push_back(troopAt(wave.boss->ID, wave.boss->lv, kBossShare));
    }
    return enemy;
}

Force enemyOfFloor(int floor) {
    constexpr double kWeightOfOne = 200;
    Force enemy;
    for (const SoldierRow& row : retConfData<SoldierRow>()) {
        const int size = sizeOfUnit(row.ID);
        const int weight = row.challange_out.at(floorIndexOf(floor) - 1);
        if (weight > 0 && towerRow(floorIndexOf(floor)).sz.at(size - 1) > 0)
            enemy.push_back(troopAt(row.ID, floor, weight / kWeightOfOne / (size * size)));
    }
    return enemy;
}

int highestLevelOf(UnitRef unit, int playerLevel) {
    return (playerLevel - 1) / termsOf(unit).up_lv_gap + 1;
}

Troop troopOf(const SoldierRow& row, int lv, int playerLevel) {
    const double soul = kSoulPerSlot * (ArithmaticFromConfig("soulLimit", playerLevel) + kLifeSeconds);
    const double count = isBoss(row.ID)
                             ? std::min(1.0, soul / row.soul)
                             : std::min({kLifeSeconds / row.cd.deploy, soul / row.soul, kFoodPerSlot / row.occupy});
    return troopAt(row.ID, lv, count);
}

double strengthOf(const Force& own, const Force& enemy) {
    double clearing = 0;
    for (const Troop& target : enemy) clearing += target.count / wear(own, target);

    double lasting = 0;
    for (const Troop& troop : own)
        lasting += troop.count * shareHeldUpBy(*troop.row, enemy) * std::min(kLongestStand, 1 / wear(enemy, troop));
    return lasting / clearing * std::sqrt(siegePowerOf(own));
}

double worthOf(const CastleRow& row, int lv) {
    constexpr double kSkillFactor = 1.1;
    constexpr double kWallsWeight = 0.2;
    return ArithmaticFromConfig("foodLimit", row.food, lv, row.foodGrowth) *
           std::pow(statsAtLevel(row, lv).hp, kWallsWeight) * (row.hasSkill() ? kSkillFactor : 1);
}

}  // namespace game
