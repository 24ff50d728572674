/*
 * Reads the attack and buff tables into typed rows, and looks up the attack rule of a unit or a
 * boss skill. The attack kind is read first, since it decides how the `daltaPos` and `param` cells
 * are understood. Values outside the known forms are rejected during loading, so the rows hold
 * only enum values that have a name.
 */
#include "runtime/tables/CombatRows.h"

namespace game {
namespace {

AttackKind readAttackKind(const Cell& cell) {
    const auto kind = static_cast<AttackKind>(cell.integerBetween(0, static_cast<int>(AttackKind::secondRain)));
    // The kinds have a gap: 8 and 9 pass the range check but name nothing.
    if (kind > AttackKind::support && kind < AttackKind::sweep) cell.reject("an attack kind");
    return kind;
}

BuffKind readBuffKind(const Cell& cell) {
    // The bound is the last enumerator, so a kind added after `immunity` is refused until this
    // line names it.
    return static_cast<BuffKind>(cell.integerBetween(1, static_cast<int>(BuffKind::immunity)));
}

AttackArt readArt(const Cell& cell) {
    // Any number is a flag: 1 means the attacker's own effect, and others such as -1 mean nothing
    // is shown. Only a cell that is not a number is a name.
    if (cell.isNumber()) return {.isOwnEffect = cell.number() == 1};
    return {.name = cell.text()};
}

Size toSize(Vec2 sides) {
    return {sides.x, sides.y};
}

SweepBox readSweepBox(const Cell& cell) {
    // "0.5-0.5|200-100" gives the anchor (0.5, 0.5) and a box 200 wide and 100 high. As "-"
    // separates the numbers, none of them can be negative.
    const std::vector<Cell> fields = cell.fields(2, 2);
    return {fields[0].pair("-"), toSize(fields[1].pair("-"))};
}

AttackParam readParam(const Cell& cell, AttackKind kind) {
    // Comes before the test for "none", so a support attack must state its kind.
    if (kind == AttackKind::support) return {.supportKind = cell.integerBetween(1, 4)};
    if (cell.isNone()) return {};
    if (cell.text() == "jump") return {.jump = true};
    const std::vector<Cell> fields = cell.fields(1, 2);
    // "back|30" gives 30, which a draw of 1 to 100 undercuts 29 times in 100. "back" alone fails,
    // because the last field is then the word itself.
    if (fields[0].text() == "back") return {.back = fields.back().integer()};
    // With one field, front and back are the same: "100" gives an arc of always 100, "80|120" one
    // from 80 to 120.
    return {.arcLow = fields.front().integer(), .arcHigh = fields.back().integer()};
}

}  // namespace

AttackRule AttackRule::read(const RowReader& row) {
    const AttackKind kind = readAttackKind(row["type"]);
    const bool isSweep = kind == AttackKind::sweep;
    const Cell offset = row["daltaPos"];
    const double scale = row["scale"].number();
    // The initialisers must stay in the order in which the struct declares its members. A scale of
    // zero or below, "none" included, becomes 1.
    return {
        .ID = row["ID"].text(),
        .type = kind,
        .component = readArt(row["component"]),
        .daltaPos = isSweep || offset.isNone() ? Vec2{} : offset.pair(),
        .sweepBox = isSweep ? readSweepBox(offset) : SweepBox{},
        .dam_range = toSize(row["dam_range"].oneOrPair()),
        .dam_max = row["dam_max"].integer(),
        .dam_bonus = row["dam_bonus"].number(),
        .param = readParam(row["param"], kind),
        .buff = row["buff"].integer(),
        .range = row["range"].number(),
        .speed = row["speed"].number(),
        .num = row["num"].integer(),
        .isRot = row["isRot"].integer() == 1,
        .scale = scale > 0 ? scale : 1,
        .beAtk_eff = readArt(row["beAtk_eff"]),
    };
}

BuffRow BuffRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .type = readBuffKind(row["type"]),
        .value = row["value"].number(),
        .time = row["time"].number(),
        .trigle = row["trigle"].integer(),
        .icon = row["icon"].integer(),
        .isClear = row["isClear"].integer() == 1,
    };
}

const AttackRule& attackRule(int unitId) {
    return retConfData<AttackRule>().at(std::to_string(unitId));
}

const AttackRule& bossSkillRule(int bossId) {
    // Boss skills share the table with plain attacks under a suffixed key: boss 7 has "7_sk".
    return retConfData<AttackRule>().at(std::to_string(bossId) + "_sk");
}

}  // namespace game
