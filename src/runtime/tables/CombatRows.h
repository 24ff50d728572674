#pragma once

#include "runtime/tables/Table.h"

/// How units attack, and the timed effects that attacks leave. In a plain number column, -1 means "none".
namespace game {

enum class AttackKind {
    melee = 0,
    bullet = 1,
    boneArea = 2,
    fan = 3,
    arc = 4,
    bomb = 5,
    selfDestruct = 6,
    support = 7,
    sweep = 10,
    shot = 11,
    lob = 12,
    rain = 13,
    secondRain = 14,
};

/// What an attack shows: the attacker's own keyframe effect, a named frame or movement, or nothing.
struct AttackArt {
    bool isOwnEffect = false;
    std::string name;

    bool isNamed() const { return !name.empty(); }
};

/// The `param` cell, whose meaning depends on the kind of attack.
struct AttackParam {
    int back = 0;       ///< A draw of 1 to 100 below this knocks the target back.
    bool jump = false;  ///< Knocks the target up.
    int arcLow = 0;     ///< An arc's height is drawn from `arcLow` to `arcHigh`.
    int arcHigh = 0;
    int supportKind = 0;  ///< 1 to 4.
};

/// A sweep's hit box: its size, and the fractions of it at which the projectile sits.
struct SweepBox {
    Vec2 anchor;
    Size size;
};

struct AttackRule {
    static constexpr std::string_view kTable = "config_atkRegular";
    static AttackRule read(const RowReader& row);

    std::string ID;
    AttackKind type;
    AttackArt component;
    Vec2 daltaPos;      ///< x counts in the facing direction; zero for "none".
    SweepBox sweepBox;  ///< What a sweep's `daltaPos` cell holds instead.
    Size dam_range;
    int dam_max;
    double dam_bonus;
    AttackParam param;
    int buff;
    double range, speed;
    int num;
    bool isRot;
    double scale;  ///< 1 for "none".
    AttackArt beAtk_eff;
};

enum class BuffKind {
    stun = 1,
    root,
    fear,
    damageOverTime,
    attackUp,
    attackDown,
    defenceUp,
    defenceDown,
    slow,
    dodgeUp,
    dodgeDown,
    accuracyDown,
    invincible,
    immunity,
};

struct BuffRow {
    static constexpr std::string_view kTable = "config_buff";
    static BuffRow read(const RowReader& row);

    int ID;
    BuffKind type;
    double value;  ///< Percent.
    double time;
    int trigle;  ///< It takes hold when a draw of 1 to 100 is at most this.
    int icon;
    bool isClear;  ///< Harmful: it can be cleansed, and immunity refuses it.
};

const AttackRule& attackRule(int unitId);
const AttackRule& bossSkillRule(int bossId);

}  // namespace game
