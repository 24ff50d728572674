/*
 * Works out a unit's base stats by one of three routes: player units go through statsAtLevel,
 * enemies in tower mode scale with the challenge floor, and enemies elsewhere scale with their
 * level and world. The enemy routes look up their formula by name.
 */
#include "battle/unit/unitAttribute.h"

#include "battle/scene/MainScene.h"
#include "runtime/tables/Formula.h"

namespace game {

Stats baseStatsOf(const fightUnit& unit, const SoldierRow& row) {
    if (unit.clan == Clan::player) return statsAtLevel(row, unit.lv);

    // The joined name must match a configured formula: a boss's attack in the tower uses
    // "bossAtk_2", an ordinary soldier's health elsewhere "armyHp_1".
    const std::string family = unit.classType == ClassType::boss ? "boss" : "army";
    const int world = unit.delegate.worldIndex;
    const auto stat = [&](const char* name, int base, int growth) {
        // In the tower neither the unit's level nor the growth counts.
        if (player().g_gameMode == GameMode::tower)
            return ArithmaticFromConfig(family + name + "_2", base, row.challange_ratio,
                                        player().g_stage_data_challenge, world);
        return ArithmaticFromConfig(family + name + "_1", base, unit.lv, growth, world, world);
    };
    return {stat("Hp", row.hp, row.hp_growth), stat("Atk", row.atk, row.atk_growth),
            stat("Def", row.def, row.def_growth)};
}

Stats baseStatsOf(const fightUnit& unit, const CastleRow& row) {
    if (unit.clan == Clan::player) return statsAtLevel(row, unit.lv);

    if (player().g_gameMode == GameMode::tower) {
        const int floor = player().g_stage_data_challenge;
        // No attack is named for a castle, so it keeps the default of Stats.
        return {.hp = ArithmaticFromConfig("castleHp_2", row.hp, floor),
                .def = ArithmaticFromConfig("castleDef_2", row.def, floor)};
    }
    const int world = unit.delegate.worldIndex;
    return {.hp = ArithmaticFromConfig("castleHp_1", row.hp, unit.lv, row.hpGrowth, world, world),
            .def = ArithmaticFromConfig("castleDef_1", row.def, unit.lv, row.defGrowth, world, world)};
}

}  // namespace game
