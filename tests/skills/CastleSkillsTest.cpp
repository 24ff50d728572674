/*
 * Casts castle skills in a simulated battle and checks whom they hit, how often, and what they
 * leave behind. Tests place units by their distance from the caster's end, cast, and step the
 * battle, mostly until no CastleCast is left in the scene; hits are then read off the hp that a
 * unit has lost. Frozen units change only by the skill, while units that have to move, burn or
 * swim are left running.
 */
#include "battle/Field.h"
#include "battle/SkillRegistry.h"
#include "runtime/tables/Lists.h"
#include "skills/castle/CastleCast.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kWalker = 101;
constexpr int kFlyer = 102;
constexpr int kBoss = 501;
constexpr double kFieldWidth = 3600;
constexpr double kLongestCast = 16;
constexpr std::array kClans{Clan::player, Clan::enemy};

class CastleSkills : public Field {
protected:
    void SetUp() override { start(); }

    /// An enemy of the caster, that far from the caster's end, frozen so that only the skill changes it.
    Fighter& target(Clan caster, double distance, int ID = kWalker) {
        // Mirrors the field for the enemy's casts: a distance of 660 is x = 660 for the player and
        // x = 2940 for the enemy, so one table of distances serves both sides.
        Fighter& unit = dummy(opponentOf(caster), ID, caster == Clan::player ? distance : kFieldWidth - distance);
        unit.pause();
        unit.animNode->pause();
        return unit;
    }

    void cast(int castleID, Clan caster = Clan::player) { castCastleSkill(*scene, castleID, caster); }
    bool castsEnd() {
        // Waits for the casts of both sides, since it looks for a CastleCast of either. False if
        // one still runs after kLongestCast.
        return soon([this] { return !scene->firstChild<CastleCast>(); }, kLongestCast);
    }

    // Goes through the castle's row, as a castle's ID is not its skill's.
    static const CastleSkillRow& rowOf(int castleID) { return castleSkillRow(castleRow(castleID).skill); }
    /// At level 1 in the first world, a hit is the row's base value for both sides.
    static double hitsOn(const fightUnit& unit, int castleID) {
        // With a base value of 130, a loss of 390 hp reads as 3 hits. The quotient is not rounded,
        // so a hit of the wrong strength shows up as a fraction and fails the exact comparisons.
        return (unit.maxhp - unit.hp) / rowOf(castleID).value_base;
    }
};

struct Case {
    int castleID;
    int sounds;
    /// For each of the crowd: the number of hits, "+" for at least one, "?" where chance decides; where the skill
    /// strikes at random spots, "v" for at least one hit if a vine grew within reach and none otherwise, and "q" for
    /// one hit for each quake within reach.
    std::string_view hits;
    bool buffsOwnCastle = false;
};

/// The skeletal animations and the sprite effects that a cast has put on the field, each where it first stood.
struct ArtSeen {
    // Handles turn empty when their node goes, so a later node at the same address is not taken
    // for one already seen.
    std::vector<std::pair<Handle<Node>, Vec2>> skeletons;
    std::vector<Handle<Node>> effects;

    // Has to run in every step of a cast, since art that comes and goes between two calls is
    // missed. Looks at the layer's direct children only.
    void look(const Node& layer) {
        for (const auto& child : layer.children()) {
            const auto isIt = [&](const Handle<Node>& seen) { return seen.get() == child.get(); };
            if (dynamic_cast<const Armature*>(child.get()) &&
                std::ranges::none_of(skeletons, [&](const auto& seen) { return isIt(seen.first); }))
                skeletons.emplace_back(*child, child->position());
            if (dynamic_cast<const KeyframeEffect*>(child.get()) && std::ranges::none_of(effects, isIt))
                effects.emplace_back(*child);
        }
    }

    /// Of the places where skeletons stood, those within that reach of x.
    int near(double x, double reach) const {
        // Counts by x alone, whatever the height, and leaves out a skeleton exactly at the reach.
        return static_cast<int>(
            std::ranges::count_if(skeletons, [&](const auto& seen) { return std::abs(seen.second.x - x) < reach; }));
    }
};

// For "v" the answer is 1 or 0, and 0 for a unit whose hType is not 1. For "q" it counts the
// quakes: with skeletons first seen at 500 and 750, a unit at 640 is 140 and 110 away and is due 2
// hits. Any character but "v" is treated as "q".
double hitsExpectedOf(char wanted, const fightUnit& unit, const ArtSeen& art) {
    const double x = unit.getBeAtkPt().x;
    if (wanted == 'v') return unit.hType == 1 && art.near(x, 100) > 0 ? 1 : 0;
    return art.near(x, 200);
}

TEST_F(CastleSkills, EachHitsItsShareOfACrowdAlikeForBothSides) {
    // The order matters: character i of a case's hits belongs to unit i here, and units are placed
    // in this order. Castle 4's "8000000" puts all its hits on the walker at 660, the first one
    // placed, though three others stand nearer to the caster's end.
    constexpr std::array<std::pair<double, int>, 7> kCrowd{{{660, kWalker},
                                                            {640, kWalker},
                                                            {620, kWalker},
                                                            {600, kWalker},
                                                            {690, kFlyer},
                                                            {1400, kWalker},
                                                            {3000, kWalker}}};
    // Castle 20, for example, has to sound twice and hit each of the first five units once,
    // sparing those at 1400 and 3000.
    constexpr Case kCases[]{
        {2, 3, "3330000"},  {4, 8, "8000000"},        {6, 1, "1111110"},  {8, 1, "vvvvvvv"},   {10, 20, "+????00"},
        {12, 3, "3333000"}, {14, 1, "0000000", true}, {16, 1, "1111000"}, {18, 9, "9999000"},  {20, 2, "1111100"},
        {22, 6, "6666000"}, {24, 5, "1111100"},       {26, 1, "1111110"}, {28, 10, "qqqqqqq"}, {30, 1, "0000000", true},
        {32, 1, "5555500"}, {34, 1, "3333300"},       {36, 1, "1111111"}, {38, 1, "1111111"},  {40, 10, "1111111"},
    };
    for (const Case& expected : kCases)
        for (const Clan caster : kClans) {
            SCOPED_TRACE(testing::Message() << "castle " << expected.castleID << ", side " << static_cast<int>(caster));
            const CastleSkillRow& row = rowOf(expected.castleID);
            // All forty rounds, twenty castles for two sides, run in one scene, so each starts
            // again from the full time.
            scene->timeLen = TIME_LENGTH;
            std::vector<fightUnit*> crowd;
            crowd.reserve(kCrowd.size());
            for (const auto& [distance, ID] : kCrowd) crowd.push_back(&target(caster, distance, ID));
            // Reading the log also empties it. The result is dropped here so that the count below
            // holds only this cast's sounds.
            driver.log();

            cast(expected.castleID, caster);
            ArtSeen art;
            // Gathered over the whole cast, because a buff may be gone again by the time the cast
            // ends.
            bool isOwnCastleBuffed = false;
            ASSERT_TRUE(soon(
                [&] {
                    // Looks before testing for the end, so that art present in the last step is
                    // seen too.
                    art.look(*scene->battleEffctLayer);
                    isOwnCastleBuffed = isOwnCastleBuffed || scene->getCastle(caster)->buffs.has(row.buff);
                    return !scene->firstChild<CastleCast>();
                },
                kLongestCast));
            EXPECT_EQ(isOwnCastleBuffed, expected.buffsOwnCastle);

            double allHits = 0;
            for (std::size_t i = 0; i < crowd.size(); ++i) {
                const double hits = hitsOn(*crowd[i], expected.castleID);
                allHits += hits;
                const char wanted = expected.hits[i];
                if (wanted == 'v' || wanted == 'q') {
                    const double due = hitsExpectedOf(wanted, *crowd[i], art);
                    // Vines are only told apart as hit or not hit, since one may seize the same
                    // unit more than once. Quakes have to match in number.
                    EXPECT_TRUE(wanted == 'v' ? (hits > 0) == (due > 0) : hits == due)
                        << hits << " hits on unit " << i << ", " << due << " due";
                } else {
                    // A digit is turned into its number by its distance from '0', so '3' asks for
                    // exactly 3 hits.
                    EXPECT_TRUE(wanted == '?' || (wanted == '+' ? hits >= 1 : hits == wanted - '0'))
                        << hits << " hits on unit " << i;
                }
                // The lava's burn comes later, by a timer of the frozen unit.
                EXPECT_EQ(crowd[i]->buffs.has(row.buff), hits > 0 && row.buff != -1 && expected.castleID != 16)
                    << "unit " << i;
                // A unit still swimming after the cast would never have been let go by the tide.
                EXPECT_NE(crowd[i]->status, State::swim);
            }
            const auto isOwnSound = [&](const std::string& entry) {
                // The dot ends the file's name, so a sound whose name merely begins with this one
                // does not count.
                return entry.find(row.sfx + ".") != std::string::npos;
            };
            EXPECT_EQ(std::ranges::count_if(driver.log(), isOwnSound), expected.sounds);
            // Each bullet is spent on the first enemy that it meets, or shows its end where its flight ends.
            if (expected.castleID == 10) {
                // Two bullets go with each sound: for 20 sounds, the hits on all units and the
                // effects seen must add up to 40.
                EXPECT_EQ(allHits + static_cast<double>(art.effects.size()), 2.0 * expected.sounds);
            }
            EXPECT_TRUE(scene->battleEffctLayer->children().empty());
            clear();
        }
}

// Relies on the skills taking units at the same spot in the order in which they were placed, so
// that the last one is the one left out.
TEST_F(CastleSkills, StopAtTheirCaps) {
    for (const auto& [castleID, cap] : {std::pair{6, 15}, {18, 5}, {22, 5}, {26, 30}, {32, 10}, {34, 30}, {40, 20}}) {
        std::vector<fightUnit*> crowd;
        // Places one unit more than the cap: for a cap of 15, units 0 to 15, of which 14 has to be
        // hurt and 15 not.
        for (int i = 0; i <= cap; ++i) crowd.push_back(&target(Clan::player, 600));
        cast(castleID);
        ASSERT_TRUE(castsEnd());
        EXPECT_TRUE(isHurt(*crowd[cap - 1])) << castleID;
        EXPECT_FALSE(isHurt(*crowd[cap])) << castleID;
        clear();
    }
}

// Runs every skill for both sides at once, first with no units and then with units that die during
// the cast.
TEST_F(CastleSkills, EndWithoutATraceOnAnEmptyFieldOrAmongTheDyingAndSpareTheCastles) {
    for (const bool hasVictims : {false, true})
        for (int castleID = 2; castleID <= 40; castleID += 2) {
            SCOPED_TRACE(castleID);
            scene->timeLen = TIME_LENGTH;
            if (hasVictims)
                for (int i = 0; i < 6; ++i) {
                    // Hp of 1, 101 and so on up to 501 lets the units fall at different moments of
                    // a cast. The two groups mirror each other: 550 from one end is 3050 from the
                    // other.
                    dummy(Clan::enemy, kWalker, 550 + 90 * i).hp = 1 + 100 * i;
                    dummy(Clan::player, kWalker, 3050 - 90 * i).hp = 1 + 100 * i;
                }
            for (const Clan caster : kClans) cast(castleID, caster);
            ASSERT_TRUE(castsEnd());
            EXPECT_TRUE(scene->battleEffctLayer->children().empty());
            for (const Clan clan : kClans)
                for (const fightUnit& unit : unitsOf(*scene, clan)) {
                    EXPECT_NE(unit.status, State::swim);
                    EXPECT_FALSE(unit.isCastle() && isHurt(unit));
                }
            pass(4);  // The fallen fade away.
            clear();
        }
}

TEST_F(CastleSkills, CanBeLeftAtAnyMoment) {
    for (const double seconds : {0.0, 0.3, 1.2, 5.3, 10.5}) {
        for (const Clan caster : kClans) {
            target(caster, 700).resume();
            // Forty casts are under way together when the scene is left.
            for (int castleID = 2; castleID <= 40; castleID += 2) cast(castleID, caster);
        }
        pass(seconds);
        // The handle watches the old scene, as `scene` points to the new one after start(). It
        // turns empty only if the old scene is really gone with its casts.
        const Handle<MainScene> left = *scene;
        start();
        EXPECT_FALSE(left);
        EXPECT_FALSE(scene->firstChild<CastleCast>());
    }
}

TEST_F(CastleSkills, DamageFollowsTheSideAndTheMode) {
    // Gives the damage of the first strike on a fresh unit, read in the step in which it lands,
    // and clears the field for the next call.
    const auto damage = [this](Clan caster, int lv) {
        const fightUnit& unit = target(caster, 550);
        castCastleSkill(*scene, 40, caster, lv);
        EXPECT_TRUE(soon([&] { return isHurt(unit); }, 1));
        const double dealt = unit.maxhp - unit.hp;
        clear();
        return dealt;
    };
    // The player's own castle list decides, not the level passed: level 3 there gives 130 + 17 * 2
    // = 164, although the call passes 1.
    player().g_castle_list[40].skillLv = 3;
    EXPECT_EQ(damage(Clan::player, 1), 130 + 17 * 2);

    scene = &startEmptyBattle(driver, 101);
    // An enemy's cast does use the level passed: level 4 adds three steps of 17, and this battle
    // multiplies the 181 by 6, which gives 1086.
    EXPECT_EQ(damage(Clan::enemy, 4), (130 + 17 * 3) * 6);

    stopWaves(*(scene = &startBattle(driver, GameMode::tower, 3)));
    // In the tower, level 4 adds nothing; only the factor of 13 applies.
    EXPECT_EQ(damage(Clan::enemy, 4), 130 * 13);

    scene = &startBattle(driver, GameMode::tutorial, 0);
    // The tutorial grants the player four steps, whatever level is passed.
    EXPECT_EQ(damage(Clan::player, 1), 130 + 17 * 4);
}

TEST_F(CastleSkills, HelpOnlyTheOwnCastle) {
    for (const Clan caster : kClans) {
        castle& own = *scene->getCastle(caster);
        // An opponent of the caster's opponent is a unit of the caster's own side. It has to stay
        // without buffs, as the help is for the castle alone.
        const fightUnit& friendly = target(opponentOf(caster), 1800);
        target(caster, 500);
        target(caster, 1199);
        // 1199 and 1200 lie on either side of the reach, so the healing expected below is two base
        // values, not three.
        target(caster, 1200);
        const double def = own.def;
        // Makes room for the healing to show.
        own.hp -= 1000;
        for (const int castleID : {14, 30, 32}) cast(castleID, caster);
        // Checks while the doubled def and the invincibility are still in force, not after the
        // casts.
        pass(1.5);
        EXPECT_EQ(own.def, 2 * def);
        EXPECT_TRUE(own.invincible);
        EXPECT_EQ(own.hp, own.maxhp - 1000 + 2 * rowOf(32).value_base);
        EXPECT_TRUE(friendly.buffs.active().empty());
        EXPECT_TRUE(scene->getCastle(opponentOf(caster))->buffs.active().empty());
        pass(kLongestCast);
        clear();
    }
}

TEST_F(CastleSkills, LavaReachesAUnitAsItGrowsAndThenSetsItAlight) {
    // Left running, because the burn comes by the unit's own timer, which stands still in a frozen
    // one.
    const fightUnit& unit = dummy(Clan::enemy, kWalker, 650);
    cast(16);
    pass(3.4);
    EXPECT_FALSE(isHurt(unit));
    pass(0.4);
    EXPECT_EQ(hitsOn(unit, 16), 1);
    EXPECT_FALSE(unit.buffs.has(50));
    pass(0.5);
    EXPECT_TRUE(unit.buffs.has(50));

    // About 10.3 s after the cast, the lava no longer hurts a unit that arrives, even though the
    // cast may not be over.
    pass(6);
    const fightUnit& latecomer = target(Clan::player, 650);
    ASSERT_TRUE(castsEnd());
    EXPECT_FALSE(isHurt(latecomer));
}

TEST_F(CastleSkills, TheTideCarriesSoldiersAndBossesBackAndLetsThemGo) {
    const std::array swept{&dummy(Clan::enemy, kWalker, 600), &dummy(Clan::enemy, kBoss, 600)};
    cast(20);
    // The second wave finds both units already swimming and must not hit them again.
    cast(20);
    pass(2.5);
    for (const fightUnit* unit : swept) {
        EXPECT_EQ(unit->status, State::swim);
        EXPECT_EQ(hitsOn(*unit, 20), 1);
    }
    pass(8);
    for (const fightUnit* unit : swept) {
        EXPECT_NE(unit->status, State::swim);
        // Both come from x = 600 and have to end near 1360, soldier and boss alike, give or take
        // 25.
        EXPECT_NEAR(unit->bodyPosition().x, 1060 + 300, 25);
    }
}

TEST_F(CastleSkills, WhatAUnitWasDoingWhenTheTideCaughtItNeitherFreesItNorGetsItHitAgain) {
    // Each of these leaves a movement playing that decides what comes next once it ends.
    const std::array<std::pair<int, State>, 8> kBusy{{{406, State::atk},
                                                      {406, State::atkInterval},
                                                      {406, State::hurt},
                                                      {406, State::warning},
                                                      {kBoss, State::atk},
                                                      {kBoss, State::skill},
                                                      {kBoss, State::hurt},
                                                      {kBoss, State::warning}}};
    for (const auto& [ID, busy] : kBusy) {
        SCOPED_TRACE(fmt::format("{} in state {}", ID, static_cast<int>(busy)));
        clear();
        Fighter& unit = dummy(Clan::enemy, ID, 500);
        cast(20);
        // Until the wave takes it, it starts its movement anew each step, so that the wave meets it just begun.
        ASSERT_TRUE(soon(
            [&unit, busy] {
                // Returns before changeState once the unit swims; otherwise the check itself would
                // pull it out of the water.
                if (unit.status == State::swim) return true;
                unit.changeState(busy);
                return false;
            },
            3));
        // Watches for 2 s in tenths, so that a failure tells when the unit left the water and not
        // merely that it did.
        for (int tenth = 1; tenth <= 20; ++tenth) {
            pass(0.1);
            if (unit.status != State::swim) {
                ADD_FAILURE() << "out of the water after " << tenth << " tenths";
                break;
            }
        }
        EXPECT_EQ(hitsOn(unit, 20), 1);
        ASSERT_TRUE(castsEnd());
    }
}

TEST_F(CastleSkills, VinesSeizeAgainOnceTheHoldEndsAndAllWitherTogether) {
    const fightUnit& unit = dummy(Clan::enemy, kWalker, 800);
    // Vines sprout at random spots, so five casts together see to it that some grow near the unit.
    for (int i = 0; i < 5; ++i) cast(8);
    pass(3);
    // A held unit is not seized by the other vines around it; the second hit has to wait until the
    // hold is over.
    EXPECT_EQ(hitsOn(unit, 8), 1);
    EXPECT_EQ(unit.actionStatus, Control::restriction);
    ASSERT_TRUE(castsEnd());
    EXPECT_EQ(hitsOn(unit, 8), 2);

    cast(8);
    pass(2.5);
    cast(8, Clan::enemy);
    // The first cast is now 6.7 s old and the second only 4.2 s. The field is empty only if the
    // second cast's vines wither along with the first's.
    pass(4.2);
    EXPECT_TRUE(scene->battleEffctLayer->children().empty());
}

TEST_F(CastleSkills, EachQuakeStrikesExactlyOneOfARowSpacedAtItsWidth) {
    for (const Clan caster : kClans) {
        // A quake reaches 200 to each side and the units stand 400 apart, so one at x = 700
        // strikes only the unit at 800.5. The half keeps a quake at a whole x from being exactly
        // 200 away from two units: 600 is 199.5 from one and 200.5 from the next.
        const std::array row{&target(caster, 400.5), &target(caster, 800.5), &target(caster, 1200.5)};
        cast(28, caster);
        ASSERT_TRUE(castsEnd());
        EXPECT_EQ(hitsOn(*row[0], 28) + hitsOn(*row[1], 28) + hitsOn(*row[2], 28), 10);
    }
}

TEST_F(CastleSkills, OnlySomeKnockSoldiersUp) {
    for (int castleID = 2; castleID <= 40; castleID += 2) {
        // These two help their own castle and hit no enemy.
        if (castleID == 14 || castleID == 30) continue;
        std::vector<fightUnit*> row;
        for (const double x : {720, 900, 1100}) row.push_back(&dummy(Clan::enemy, kWalker, x));
        cast(castleID);
        const auto isInTheAir = [](const fightUnit* unit) { return unit->bodyPosition().y > 0; };
        const bool knocksUp = !valueInTabel(std::array{8, 16, 20, 26, 32}, castleID);
        // For a skill that knocks nobody up, this watches the full 6 s before it gives false.
        EXPECT_EQ(soon([&] { return std::ranges::any_of(row, isInTheAir); }, 6), knocksUp) << castleID;
        ASSERT_TRUE(castsEnd());
        clear();
    }
}

TEST_F(CastleSkills, ArrowsAimAtAUnitThatIsNotYetDeadButStrikeOnlyTheLiving) {
    fightUnit& fallen = target(Clan::player, 300);
    const fightUnit& far = target(Clan::player, 900);
    const fightUnit& beside = target(Clan::player, 350);
    // The unit nearest to the caster has no hp left but still stands. The arrows have to come down
    // around it, which hits the one at 350 three times and never reaches 900.
    fallen.hp = 0;
    cast(2);
    ASSERT_TRUE(castsEnd());
    EXPECT_EQ(fallen.hp, 0);
    EXPECT_FALSE(isHurt(far));
    EXPECT_EQ(hitsOn(beside, 2), 3);
}

TEST_F(CastleSkills, TheOrbZapsLatecomersUntilItsTimeIsUp) {
    cast(24);
    pass(5.5);
    // Arrives 5.5 s after the cast and is still zapped; the one placed at 6.2 s is not.
    const fightUnit& late = target(Clan::player, 900);
    pass(0.7);
    const fightUnit& tooLate = target(Clan::player, 900);
    ASSERT_TRUE(castsEnd());
    EXPECT_THAT((std::array{hitsOn(late, 24), hitsOn(tooLate, 24)}), ElementsAre(1, 0));
}

}  // namespace
}  // namespace game
