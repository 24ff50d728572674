/*
 * Holds the tables of units, castles, skills, buffs and teams to the rules of the game's content
 * and to each other. The tests only read the tables and need no order among themselves. Where a
 * unit's attacks matter, rulesOf supplies its rules, so a boss is judged on its skill as well.
 * Reach is worked out as geometry: targetsOf lists what makes a unit stop, hitBand gives the
 * heights, and lands decides whether a rule touches such a target. The expected counts and buff
 * owners are written out here, so a change of the roster has to be made here too.
 */
#include <cmath>
#include <map>
#include <set>

#include "content/RowCheck.h"
#include "runtime/state/Constants.h"
#include "runtime/tables/CombatRows.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/tables/Lists.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/StageRows.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

using enum AttackKind;

// Indexed by size - 1. The last entry counts the bosses, so back() is also the number of boss
// skill rules.
constexpr std::array kFamilySizes{12, 17, 12, 12, 15};
constexpr int kCastles = 40;

/// A unit's rule, and for a boss also that of its skill.
std::vector<const AttackRule*> rulesOf(const SoldierRow& unit) {
    if (isBoss(unit.ID)) return {&attackRule(unit.ID), &bossSkillRule(unit.ID)};
    return {&attackRule(unit.ID)};
}

bool isAnyOf(AttackKind kind, std::initializer_list<AttackKind> kinds) {
    return valueInTabel(kinds, kind);
}

// Both ends are inclusive: hType 2 with down 1 and up 0 strikes lanes 1 and 2. A negative down or
// up leaves out the unit's own lane.
bool canStrikeLane(const SoldierRow& unit, int lane) {
    return lane >= unit.hType - unit.affect_line.down && lane <= unit.hType + unit.affect_line.up;
}

/// The heights between which something lies, above the ground line.
struct Band {
    double bottom, top;

    // Touching edges count as meeting: 0 to 50 meets 50 to 80.
    bool meets(Band other) const { return bottom <= other.top && other.bottom <= top; }
};

// A body to aim at: the name goes into the failure message, and the width is spread evenly about
// the body's centre.
struct Target {
    std::string name;
    Band band;
    double width;
};

// Starts from the height of the unit's lane, lowers it by foot_dt to the feet, then raises it by
// beAtkY to the lower edge of the box that can be hit.
Band hitBand(const SoldierRow& unit) {
    const double bottom = getBattleNode(fmt::format("my_line_{}", unit.hType)).y - unit.foot_dt + unit.beAtkY;
    return {bottom, bottom + unit.beAtk_range.height};
}

/// Everything that makes the unit stop and attack: a castle, and every kind on a lane that it can strike.
std::vector<Target> targetsOf(const SoldierRow& unit) {
    // The castle is listed whatever the unit's lanes are, so each rule is tested against at least
    // one target.
    std::vector<Target> targets{{"a castle", {40, 340}, 300}};
    for (const SoldierRow& other : retConfData<SoldierRow>())
        if (canStrikeLane(unit, other.hType))
            targets.push_back({std::to_string(other.ID), hitBand(other), other.beAtk_range.width});
    return targets;
}

/// Whether the attack touches a target that stands still at the unit's longest reach. Aimed areas always do; where a
/// bone carries the blow, the art decides its height.
bool lands(const SoldierRow& unit, const AttackRule& rule, const Target& target) {
    constexpr double kBombFloor = 50;
    // Distance runs from centre to centre, gap from the unit's centre to the target's near edge.
    // Reach 100, spread 20 and an own width of 40 give a distance of 140; a target 60 wide then
    // leaves a gap of 110.
    const double distance = unit.atk_range.reach + unit.atk_range.spread + unit.beAtk_range.width / 2;
    const double gap = distance - target.width / 2;
    const double side = rule.dam_range.width;
    const double y = hitBand(unit).bottom;
    switch (rule.type) {
        case melee:
        // The area stands on the unit's own hit box and extends one full side forward, so a gap of
        // 110 needs a dam_range width of at least 110.
        case selfDestruct: return gap <= side && target.band.meets({y, y + side});
        // The area is centred on the blast, so only half its side bridges the gap. A side of 80
        // covers the heights 10 to 90.
        case bomb: return gap <= side / 2 && target.band.meets({kBombFloor - side / 2, kBombFloor + side / 2});
        case bullet:
        // Measured along the slanted path to the target's centre and lower edge: 300 across and
        // 400 up need a range of 500.
        case fan: return std::hypot(distance, target.band.bottom - y) <= rule.range;
        case sweep: return gap <= rule.range;
        default: return true;
    }
}

TEST(Roster, FamiliesHaveNoGaps) {
    std::size_t units = 0;
    for (int size = 1; size <= kBossSize; ++size)
        for (int n = 1; n <= kFamilySizes[size - 1]; ++n, ++units) {
            const int id = size * kIdsPerSize + n;
            expectRow<SoldierRow>(id);
            expectRow<AttackRule>(std::to_string(id));
            if (isBoss(id)) expectRow<AttackRule>(fmt::format("{}_sk", id));
        }
    // The loops prove that each expected row exists, and the totals rule out extras: 12 + 17 + 12
    // + 12 + 15 = 68 units, and 68 + 15 = 83 rules, as each boss has a second one.
    EXPECT_EQ(retConfData<SoldierRow>().size(), units);
    EXPECT_EQ(retConfData<AttackRule>().size(), units + kFamilySizes.back());
    expectIds<AvatarRow>(501, 515);
    expectIds<CastleRow>(1, kCastles);
    // Only every second castle owns a skill, so 40 castles need 20 skills.
    expectIds<CastleSkillRow>(1, kCastles / 2);
    expectIds<ItemSkillRow>(1, 12);
    expectIds<BuffRow>(1, 58);
    for (int size = 1; size <= kBossSize; ++size) expectRow<SizeRow>(fmt::format("size_{}", size));
}

TEST(Roster, UnitsCanBeOwnedAndFielded) {
    for (const SoldierRow& unit : retConfData<SoldierRow>()) {
        const RowCheck check(unit);
        check.that(unit.unlock_lv >= 1 && unit.unlock_lv <= MAX_LEVEL, "unlock_lv", "is no player level");
        // The first wake level costs no levels, hence the - 1: wake_lv 5 with a gap of 10 needs
        // 40, which must stay below MAX_LEVEL.
        check.that((unit.wake_lv - 1) * unit.up_lv_gap < MAX_LEVEL, "wake_lv", "is out of reach");
        // Compares only the signs: both are positive or neither is. The -1 of a starting soldier
        // counts as no energy.
        check.that((unit.drop_energy > 0) == (unit.energy_price > 0), "energy_price", "disagrees with drop_energy");
        check.that((unit.cd.skill > 0) == isBoss(unit.ID), "cd", "bosses, and only they, have a skill cooldown");
        check.that(unit.att_interval >= 1, "att_interval", "is below 1");
        check.that(unit.egg > 0, "egg", "is no weight");
        check.that(unit.challange_out.size() == kFloorsPerWorld, "challange_out", "needs a weight for each floor");
        // A bomb's blast is placed by a fixed height and not by the lane of its unit, so its unit
        // may leave out its own lane.
        check.that(canStrikeLane(unit, unit.hType) || attackRule(unit.ID).type == bomb, "affect_line",
                   "leaves out its own lane");
    }
    for (const CastleRow& castle : retConfData<CastleRow>()) {
        const RowCheck check(castle);
        // Castle 6 must own skill 3, while castle 7 must hold -1.
        check.that(castle.skill == (castle.ID % 2 == 0 ? castle.ID / 2 : -1), "skill", "castle 2k owns skill k");
        check.that(castle.unlockLv >= 1 && castle.unlockLv <= MAX_LEVEL, "unlockLv", "is no player level");
        check.that((castle.unlockLv == 1) == (castle.ID == 1), "unlockLv", "a new player owns castle 1 alone");
        check.that(castle.egg > 0, "egg", "is no weight");
    }
    for (const AvatarRow& avatar : retConfData<AvatarRow>())
        RowCheck(avatar).that(avatar.avatar_2.size() == avatar.component.size(), "avatar_2", "needs a skin a bone");
}

TEST(Roster, FlyersStayOnTheShortestScreen) {
    constexpr double kSkyHeight = 640 - 110;
    for (const SoldierRow& unit : retConfData<SoldierRow>()) {
        // hitBand includes beAtkY, so taking it off again gives the height of the feet, from which
        // hpHeight is measured.
        const double feet = hitBand(unit).bottom - unit.beAtkY;
        RowCheck(unit).that(feet + unit.hpHeight <= kSkyHeight, "foot_dt", "puts its health bar off the screen");
    }
}

TEST(Roster, ANewPlayerCanAlwaysFight) {
    std::vector<int> sizes;
    bool canHitTheFirstFlyer = false;
    for (const SoldierRow& unit : retConfData<SoldierRow>()) {
        // A starting soldier has no unlock condition and is open at level 1.
        if (unit.unlock != 0 || unit.unlock_lv != 1) continue;
        sizes.push_back(sizeOfUnit(unit.ID));
        canHitTheFirstFlyer |= canStrikeLane(unit, soldierRow(102).hType);
        RowCheck(unit).that(unit.drop_energy == -1, "drop_energy", "a starting soldier uses no energy");
    }
    // The sizes are compared in table order, so a second soldier of one size fails, and so does a
    // changed order of rows.
    EXPECT_EQ(sizes, (std::vector{1, 2, 3})) << "table config_soldier, column unlock: sizes of the starting soldiers";
    EXPECT_TRUE(canHitTheFirstFlyer) << "table config_soldier, column affect_line: no starting soldier hits 102";
}

TEST(Roster, RulesSuitTheBodyThatUsesThem) {
    for (const SoldierRow& unit : retConfData<SoldierRow>())
        for (const AttackRule* rule : rulesOf(unit)) {
            const RowCheck check(*rule);
            // Relies on the order of AttackKind: sweep and the kinds declared after it need a
            // skeleton. Moving a kind in the enum changes what is checked here.
            const bool needsSkeleton = rule->type == boneArea || rule->type >= sweep;
            // Melee suits both bodies. Otherwise a boss must use a skeleton kind and a soldier
            // must not.
            check.that(rule->type == melee || needsSkeleton == isBoss(unit.ID), "type", "is for another kind of body");
            check.that(rule->dam_max >= 1, "dam_max", "is below 1");
            if (rule->type >= sweep) check.that(rule->component.isNamed(), "component", "names no movement");
            if (rule->type == fan) check.that(rule->num >= 2, "num", "a fan needs two bullets");
            if (rule->type == arc) check.that(rule->num >= 1, "num", "a volley needs an arc");
            if (isAnyOf(rule->type, {bullet, fan, arc, sweep, shot, lob}))
                check.that(rule->speed > 0, "speed", "the projectile stands still");
            if (isAnyOf(rule->type, {boneArea, arc, shot, lob}))
                check.that(rule->dam_range.width > 0, "dam_range", "is no area");
        }
}

TEST(Roster, EveryKindOfAttackAndSupportIsUsed) {
    std::set<AttackKind> attacks;
    std::set<int> supports;
    for (const AttackRule& rule : retConfData<AttackRule>()) {
        attacks.insert(rule.type);
        if (rule.type == support) supports.insert(rule.param.supportKind);
    }
    // Equality works both ways: a listed kind that no row uses fails, and so does a used kind that
    // is not listed.
    EXPECT_EQ(attacks, (std::set{melee, bullet, boneArea, fan, arc, bomb, selfDestruct, support, sweep, shot, lob, rain,
                                 secondRain}));
    EXPECT_EQ(supports, (std::set{1, 2, 3, 4}));
}

TEST(Roster, AttackersHitWhatTheyStopFor) {
    for (const SoldierRow& unit : retConfData<SoldierRow>())
        for (const AttackRule* rule : rulesOf(unit))
            for (const Target& target : targetsOf(unit))
                RowCheck(*rule).that(lands(unit, *rule, target), rule->range > 0 ? "range" : "dam_range",
                                     "falls short of " + target.name);
}

TEST(Roster, BuffsComeFromTheirOwnUnits) {
    // The position gives the buff's ID, counted from 1: unit 103 owns buff 1, 106 owns 2 and 515
    // owns 42. Inserting an owner in the middle shifts the buffs of all that follow.
    constexpr std::array kOwnerOfBuff{103, 106, 109, 203, 204, 205, 208, 210, 211, 212, 214, 215, 217, 301,
                                      303, 304, 305, 307, 308, 309, 311, 402, 403, 404, 407, 409, 410, 411,
                                      412, 502, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515};
    std::map<int, int> buffOfUnit;
    for (int buff = 1; const int owner : kOwnerOfBuff) buffOfUnit[owner] = buff++;

    for (const SoldierRow& unit : retConfData<SoldierRow>()) {
        // A unit that is not in the list gets 0 here, and the last check then asks for no buff.
        const int ownBuff = buffOfUnit[unit.ID];
        bool isCarried = false;
        for (const AttackRule* rule : rulesOf(unit)) {
            if (rule->buff == -1) continue;
            isCarried = true;
            RowCheck(*rule).that(rule->buff == ownBuff, "buff", "belongs to another");
            RowCheck(*rule).that(rule->type != boneArea && rule->type <= sweep, "type", "applies no buff");
        }
        // One carrier is enough, so a boss may apply its buff through either its attack or its
        // skill.
        RowCheck(attackRule(unit.ID)).that(isCarried || !ownBuff, "buff", fmt::format("should be {}", ownBuff));
    }
    // Skills have no fixed owner to compare with, so their buff only has to exist.
    for (const ItemSkillRow& skill : retConfData<ItemSkillRow>())
        if (skill.buff != -1) RowCheck(skill).refersTo<BuffRow>("buff", skill.buff);
    for (const CastleSkillRow& skill : retConfData<CastleSkillRow>())
        if (skill.buff != -1) RowCheck(skill).refersTo<BuffRow>("buff", skill.buff);
}

TEST(Roster, ASupportersAttackShowsItsBuff) {
    for (const SoldierRow& unit : retConfData<SoldierRow>()) {
        const AttackRule& rule = attackRule(unit.ID);
        const RowCheck check(unit);
        // Support of kind 1 is treated like an ordinary attack: its atk must not read as a
        // percentage.
        if (rule.type != support || rule.param.supportKind == 1) {
            check.that(!unit.hasPercentAttack(), "atk", "reads as a percentage");
            continue;
        }
        // The atk cell encodes the buff's value as an offset from kSupportMark, so the two tables
        // must be changed together.
        check.that(unit.atk == SoldierRow::kSupportMark + retConfData<BuffRow>().at(rule.buff).value, "atk",
                   "differs from its buff");
        check.that(unit.atk_growth == 0, "atk_growth", "would change the percentage shown");
    }
}

TEST(Roster, EveryRaceFieldsEveryType) {
    std::set<std::pair<int, int>> groups;
    // Units that share both race and type add a single entry to the set.
    for (const SoldierRow& unit : retConfData<SoldierRow>()) groups.emplace(unit.race, unit.type);
    EXPECT_EQ(groups.size(), 9U) << "table config_soldier, columns race and type";
}

TEST(Roster, RecommendedTeamsFitTheSlotsAndKeepToTheirRace) {
    constexpr int kTeamsOfARace = 5;
    expectIds<TeamRow>(1, 19);
    for (const TeamRow& team : retConfData<TeamRow>()) {
        const RowCheck check(team);
        // Teams 1 to 5 give race 1, 6 to 10 race 2 and 11 to 15 race 3. Teams 16 to 19 give 4,
        // which checkRace lets mix races.
        const int race = (team.ID - 1) / kTeamsOfARace + 1;
        const auto checkRace = [&](const auto& member) {
            check.that(race > 3 || member.race == race, "group", fmt::format("{} is of another race", member.ID));
        };
        // Stops the test on a wrong size, because the loop below indexes the group by slot.
        ASSERT_EQ(team.group.size(), TEAM_PANEL_ATTR.size()) << "table task_team, row " << team.ID << ", column group";
        for (const TeamSlot& slot : TEAM_PANEL_ATTR) {
            // Slot indices start at 1.
            const int id = team.group[slot.index - 1];
            if (slot.type == SlotType::itemSkill) {
                check.refersTo<ItemSkillRow>("group", id);
            } else if (slot.type == SlotType::castle) {
                checkRace(castleRow(id));
            } else {
                // A boss slot takes its size from kBossSize and not from its own size field.
                const int size = slot.type == SlotType::boss ? kBossSize : slot.size;
                check.that(sizeOfUnit(id) == size, "group", fmt::format("{} does not fit its slot", id));
                checkRace(soldierRow(id));
            }
        }
    }
}

}  // namespace
}  // namespace game
