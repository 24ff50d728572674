#pragma once

#include "runtime/tables/Currency.h"
#include "runtime/tables/Table.h"

/// What the player can own and the enemy can send. In a plain number column, -1 means "none".
namespace game {

inline constexpr int kSoldierSizes = 4;
/// The hundreds digit of an ID is the soldier's size; bosses count as this size, castles as 0.
inline constexpr int kBossSize = 5;
inline constexpr int kIdsPerSize = 100;

constexpr int sizeOfUnit(int id) {
    return id / kIdsPerSize;
}
constexpr bool isBoss(int id) {
    return sizeOfUnit(id) == kBossSize;
}

enum class Stat { hp, atk, def };

/// A percentage of one stat, given to a side's units of the owner's race and attack type.
struct talentPair {
    Stat stat = Stat::hp;
    double percent = 0;
};

/// How far a kind reaches; each unit draws its own reach when it enters the field.
struct reachSpread {
    int reach = 0;
    int spread = 0;
    std::string text;  ///< The cell as the unit's card shows it.

    int draw() const;
};

/// The lanes that a unit can strike, counted from its own.
struct LaneSpan {
    int up = 0;
    int down = 0;
};

/// Seconds. Only bosses have a skill.
struct bossCd {
    double deploy = 0;
    double skill = 0;
};

/// Sound file names; empty where the unit makes no sound. `sk` is the `atk` sound unless the row names its own.
struct sfxMap {
    std::string atk;
    std::string hurt;
    std::string sk;
};

struct skillCdRule {
    double base = 0;
    double min = 0;
    double step = 0;
};

/// A soldier or a boss.
struct SoldierRow {
    static constexpr std::string_view kTable = "config_soldier";
    static SoldierRow read(const RowReader& row);

    int ID;
    int hp, atk, def;
    int hp_growth, atk_growth, def_growth;  ///< Percent a level.
    double accuracy, duck;
    double speed;
    reachSpread atk_range;
    LaneSpan affect_line;
    int hType;  ///< The lane that it walks on, 1 (the ground) to 4.
    Size beAtk_range;
    double beAtkY, foot_dt, hpHeight;
    int zorder;
    double scale;
    std::string name;  ///< The prefix of its frames.
    int hurt_ratio, att_interval;
    int type, race;
    talentPair talent;
    int wake_lv, soul, occupy;
    bossCd cd;
    int dropG, drop_energy, energy_price;
    Currency comsume_type;
    int unlock, unlock_lv;
    int up, up_growth, up_lv_gap, exp_ratio;
    int egg, border;
    sfxMap sfx;
    std::vector<int> challange_out;  ///< Its weight on each tower row, from row 1.
    int challange_ratio, challange_wake;

    /// A support soldier's `atk` is this mark plus the percentage of its buff.
    static constexpr int kSupportMark = 10000;
    bool hasPercentAttack() const { return atk > kSupportMark; }
};

struct CastleRow {
    static constexpr std::string_view kTable = "config_castle";
    static CastleRow read(const RowReader& row);

    int ID = 0;
    int hp = 0, def = 0, hpGrowth = 0, defGrowth = 0;
    int food = 0, foodGrowth = 0;
    int skill = 0;
    talentPair talent;
    int race = 0, type = 0;
    double scale = 0;
    int border = 0, egg = 0;
    Currency comsume_type{};
    int unlock = 0, unlockLv = 0;
    int up = 0, up_growth = 0, up_lv_gap = 0, exp_ratio = 0;
    int energy_price = 0, soulRecover = 0;
    Size area;

    bool hasSkill() const { return skill > 0; }
};

struct ItemSkillRow {
    static constexpr std::string_view kTable = "config_skill";
    static ItemSkillRow read(const RowReader& row);

    int ID;
    int bag_base, border, buff;
    double cd;
    Currency consume_type;
    int egg, energy_price;
    std::string sfx;
    int unlock, unlock_lv;
    int up_base, up_growth, up_lv_gap;
    int value_base, value_add;
};

struct CastleSkillRow {
    static constexpr std::string_view kTable = "config_castleSkill";
    static CastleSkillRow read(const RowReader& row);

    int ID;
    skillCdRule cd;
    int value_base, value_add;
    int up_base, up_growth;
    double posx_1, posx_2;  ///< Where the player's and the enemy's cast starts.
    std::vector<int> posy;  ///< One height or more.
    int range, max, buff;
    std::string sfx;
};

/// What a unit's size does to damage and to the tower's energy drops.
struct SizeRow {
    static constexpr std::string_view kTable = "config_extra";
    static SizeRow read(const RowReader& row);

    std::string ID;
    double ratio;
    int drop_base, drop_growth;
};

const SoldierRow& soldierRow(int id);
const CastleRow& castleRow(int id);
const ItemSkillRow& itemSkillRow(int id);
const CastleSkillRow& castleSkillRow(int id);
/// Sizes 1 to `kBossSize`.
const SizeRow& sizeRow(int size);

}  // namespace game
