/*
 * Casts the item skills at a tapped point in a simulated battle and checks which side and which
 * units they affect. Each test places units around kTap, casts, and steps the battle until no
 * ItemCast is left or a given time has passed. Hp, buffs, positions and the driver's log of sounds
 * then tell what happened. Skill 6 is missing from the table of the crowd test, as its bullets are
 * counted in a test of their own.
 */
#include "battle/Field.h"
#include "skills/item/ItemCast.h"

namespace game {
namespace {

constexpr int kWalker = 101;
constexpr int kBoss = 501;
constexpr int kSkills = 12;
constexpr Vec2 kTap{1000, 60};
constexpr double kLongestCast = 8;
constexpr int kAttackUp = 44, kImmunity = 57, kPoison = 58;

class ItemSkills : public Field {
protected:
    void SetUp() override { start(); }

    /// Frozen, so that only the skill changes it.
    Fighter& statue(Clan clan, double x, int ID = kWalker) {
        Fighter& unit = dummy(clan, ID, x);
        unit.pause();
        unit.animNode->pause();
        return unit;
    }

    void cast(int ID, Vec2 tap = kTap) { castItemSkill(*scene, ID, tap); }
    bool castsEnd() {
        return soon([this] { return !scene->firstChild<ItemCast>(); }, kLongestCast);
    }

    // Reading the log empties it, so a second call for the same cast would count nothing.
    auto soundsOf(int ID) {
        const std::string file = itemSkillRow(ID).sfx + ".";
        return std::ranges::count_if(driver.log(),
                                     [&](const std::string& entry) { return entry.find(file) != std::string::npos; });
    }
    /// At level 1 a hit is the row's base value.
    static double hitsOn(const fightUnit& unit, int ID) { return (unit.maxhp - unit.hp) / itemSkillRow(ID).value_base; }
};

TEST_F(ItemSkills, EachAffectsItsShareOfACrowd) {
    struct Case {
        int ID;
        Clan side;
        std::string_view times;  ///< How often each of that side's crowd is affected.
        double hpChange;
        int buff = -1;
        int sounds = 1;
    };
    // Seen from the tap at 1000, these lie 300, 180 and 50 before it and 150, 450 and 2000 beyond
    // it.
    constexpr std::array kCrowd{700.0, 820.0, 950.0, 1150.0, 1450.0, 3000.0};
    // Skill 2, for example, sounds five times and has to take 40 hp from the units at 950 and 1450
    // and 80 from the one at 1150.
    constexpr Case kCases[]{
        {1, Clan::enemy, "001111", -25},       {2, Clan::enemy, "001210", -40, -1, 5},
        {3, Clan::enemy, "011100", -60, 43},   {4, Clan::player, "111111", 0, 57},
        {5, Clan::player, "011100", 0, 44},    {7, Clan::enemy, "000111", -500},
        {8, Clan::player, "011100", 1000},     {9, Clan::player, "011100", 0, 45},
        {10, Clan::enemy, "001000", -100, 58}, {11, Clan::player, "000000", 0},
        {12, Clan::enemy, "111111", 0, 46},
    };
    // Half of kPlenty leaves room both for healing and for damage, so neither is cut short.
    constexpr double kWounded = kPlenty / 2;
    for (const Case& expected : kCases) {
        SCOPED_TRACE(expected.ID);
        // Both sides get the same crowd, so that a skill that touches the wrong side is noticed.
        PerClan<std::vector<fightUnit*>> crowd;
        for (const Clan clan : {Clan::player, Clan::enemy})
            for (const double x : kCrowd) crowd[clan].emplace_back(&statue(clan, x))->hp = kWounded;
        driver.log();

        cast(expected.ID);
        ASSERT_TRUE(castsEnd());

        for (const Clan clan : {Clan::player, Clan::enemy})
            for (std::size_t i = 0; i < kCrowd.size(); ++i) {
                const fightUnit& unit = *crowd[clan][i];
                // Units of the other side are due nothing, whatever the digit says.
                const int times = clan == expected.side ? expected.times[i] - '0' : 0;
                EXPECT_EQ(unit.hp - kWounded, times * expected.hpChange) << "at " << kCrowd[i];
                EXPECT_EQ(unit.buffs.has(expected.buff), times > 0 && expected.buff != -1) << "at " << kCrowd[i];
            }
        EXPECT_EQ(soundsOf(expected.ID), expected.sounds);
        clear();
    }
}

TEST_F(ItemSkills, StopAtTheirCaps) {
    for (const auto& [ID, cap] : {std::pair{2, 5}, {3, 20}, {10, 20}}) {
        std::vector<fightUnit*> crowd;
        // One unit more than the cap, all at x = 950; the last one placed has to be spared.
        for (int i = 0; i <= cap; ++i) crowd.push_back(&statue(Clan::enemy, kTap.x - 50));
        cast(ID);
        ASSERT_TRUE(castsEnd());
        EXPECT_EQ(hitsOn(*crowd[cap - 1], ID), 1) << ID;
        EXPECT_FALSE(isHurt(*crowd[cap])) << ID;
        clear();
    }
}

TEST_F(ItemSkills, TheMireCatchesLateComersUntilItsTimeIsUp) {
    cast(10);
    pass(5.2);
    const fightUnit& late = statue(Clan::enemy, kTap.x);
    pass(0.5);
    // At 5.7 s the mire catches nobody new, while the unit placed at 5.2 s is still caught.
    const fightUnit& tooLate = statue(Clan::enemy, kTap.x);
    ASSERT_TRUE(castsEnd());
    EXPECT_EQ(hitsOn(late, 10), 1);
    EXPECT_FALSE(isHurt(tooLate));
}

TEST_F(ItemSkills, TheGhostFiresVolleysOfFiveOfWhichEachBulletHitsOneEnemyAhead) {
    // Eight volleys of five. All 40 bullets have to strike the first boss, although the second
    // stands at the very same place.
    constexpr int kBullets = 8 * 5;
    const fightUnit& behind = statue(Clan::enemy, kTap.x - 150);
    const fightUnit& first = statue(Clan::enemy, kTap.x + 200, kBoss);
    const fightUnit& second = statue(Clan::enemy, kTap.x + 200, kBoss);
    const fightUnit& outOfRange = statue(Clan::enemy, kTap.x + 850);
    driver.log();
    // Taps at the height of the boss's middle, so that the bullets fly at a height where they meet
    // it.
    cast(6, {kTap.x, first.beAtkRect().center().y});
    ASSERT_TRUE(castsEnd());
    EXPECT_EQ(soundsOf(6), kBullets);
    EXPECT_EQ(hitsOn(first, 6), kBullets);
    for (const fightUnit* spared : {&behind, &second, &outOfRange}) EXPECT_FALSE(isHurt(*spared));
}

TEST_F(ItemSkills, TheWheelKnocksUpWhatIsAtItsHeightAndTheNetDragsSoldiersButNoBoss) {
    const fightUnit& soldier = dummy(Clan::enemy, kWalker, 1500);
    const fightUnit& boss = statue(Clan::enemy, 1500, kBoss);
    const Vec2 stand = soldier.bodyPosition();
    // The margin of 1 keeps a tiny change of height from passing for a knock-up.
    const auto isAloft = [&] { return soldier.bodyPosition().y > stand.y + 1; };

    // At a height of 500 the wheel passes over the soldier without harm.
    cast(1, {kTap.x, 500});
    ASSERT_TRUE(castsEnd());
    EXPECT_FALSE(isHurt(soldier));

    cast(7);
    // Since the soldier must not rise, this runs for the full 2 s, which also gives the net time
    // to finish its drag before the positions are read.
    EXPECT_FALSE(soon(isAloft, 2));
    EXPECT_EQ(soldier.bodyPosition().x, stand.x + 100);
    EXPECT_EQ(boss.bodyPosition().x, stand.x);
    EXPECT_EQ(hitsOn(boss, 7), 1);

    cast(1);
    EXPECT_TRUE(soon(isAloft, 2));
}

TEST_F(ItemSkills, TheWindBlowsAwayOnlyAilments) {
    fightUnit& ally = statue(Clan::player, 2000);
    // One helpful buff and one ailment, both in place before the wind blows: only the poison may
    // go.
    for (const int buff : {kAttackUp, kPoison}) buffSystem::extend(ally, buff);
    cast(4);
    ASSERT_TRUE(castsEnd());
    EXPECT_FALSE(ally.buffs.has(kPoison));
    EXPECT_TRUE(ally.buffs.has(kAttackUp) && ally.buffs.has(kImmunity));
}

TEST_F(ItemSkills, TheTomePoursSoulByItsLevelUpToTheCap) {
    // Opens the ledger with `room` as the cap, empties the gauge, casts, and gives the soul right
    // after the tome has poured.
    const auto poured = [this](int room) {
        scene->ledger.open(room, scene->ledger.foodMax());
        scene->ledger.reduceSoul(room);
        cast(11);
        // The gauge also fills by itself, a point at a time.
        int before = 0;
        // Compares the soul with that of the step before: a rise of more than one point is the
        // tome's, not the gauge's own.
        EXPECT_TRUE(soon([&] { return scene->ledger.soul() - std::exchange(before, scene->ledger.soul()) > 1; }, 1));
        return scene->ledger.soul();
    };
    constexpr int kTrickle = 10;
    EXPECT_EQ(poured(100), 100);

    // A full gauge stays full, and is still told, so that the buttons test themselves again.
    int told = 0;
    scene->addEventNode(scene->add(), [&](BattleEvent event, fightUnit*) { told += event == BattleEvent::addSoul; });
    cast(11);
    ASSERT_TRUE(castsEnd());
    EXPECT_EQ(scene->ledger.soul(), 100);
    EXPECT_EQ(told, 1);

    player().g_skill_list[11].lv = 6;
    // At level 6 the tome pours 600 * 2 = 1200, far below the cap of 10,000. The tolerance allows
    // for what the gauge gained by itself.
    EXPECT_NEAR(poured(10'000), 600 * 2, kTrickle);
    player().g_gameMode = GameMode::tutorial;
    EXPECT_NEAR(poured(10'000), 600 * 4.8, kTrickle);
}

TEST_F(ItemSkills, EndWithoutATraceOnAnEmptyFieldOrAmongTheDyingAndSpareTheCastles) {
    for (const Vec2 tap : {Vec2{0, 0}, kTap, Vec2{3400, 100}, Vec2{3600, 500}}) {
        // Only the tap in midfield gets victims; with 1 to 421 hp they die at different moments.
        // The other taps, two of them at the ends of the field, meet no units.
        if (tap == kTap)
            for (int i = 0; i < 8; ++i) dummy(Clan::enemy, kWalker, 900 + 90 * i).hp = 1 + 60 * i;
        for (int ID = 1; ID <= kSkills; ++ID) cast(ID, tap);
        ASSERT_TRUE(castsEnd());
        EXPECT_TRUE(scene->battleEffctLayer->children().empty());
    }
    for (const Clan clan : {Clan::player, Clan::enemy}) {
        EXPECT_FALSE(isHurt(*scene->getCastle(clan)));
        EXPECT_TRUE(scene->getCastle(clan)->buffs.active().empty());
    }
}

TEST_F(ItemSkills, CanBeLeftAtAnyMomentEvenWhileTheirArtLoads) {
    for (const double seconds : {0.0, 0.1, 0.7, 5.6}) {
        dummy(Clan::enemy, kWalker, kTap.x + 90);
        for (int ID = 1; ID <= kSkills; ++ID) cast(ID);
        pass(seconds);
        // Needs a cast that is still running at each of these moments, even after 5.6 s, as the
        // first one found is dereferenced.
        const Handle<Node> running = *scene->firstChild<ItemCast>();
        // Without a fade, so that the scene goes at this very moment.
        director().runScene(std::make_unique<Node>());
        driver.step(2);
        EXPECT_FALSE(running);
        start();
    }
}

}  // namespace
}  // namespace game
