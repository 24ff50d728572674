/*
 * Plays small staged battles and checks how units, bosses and castles act over time. A test starts
 * a battle, places live units or dummies at chosen positions, then steps the driver until a state
 * is reached or a time has passed. Units are watched through their status, so a change counts when
 * it differs from the status before the step. The fixture's scene is the battle under test, and
 * tests that open another battle point it there before using it.
 */
#include "battle/Field.h"
#include "battle/attack/battleAction.h"
#include "runtime/tables/EffectRows.h"

namespace game {
namespace {

using Behaviour = Field;

constexpr int kSquire = 101;
constexpr int kHealer = 206;
constexpr int kKing = 501;

TEST_F(Behaviour, AnAttackLandsAHitAtTheEndOfEachSectionButTheLast) {
    start();
    for (const auto& [ID, hits] : {std::pair{kSquire, 1}, {202, 2}}) {
        clear();
        const Fighter& target = dummy(Clan::enemy, kSquire, 1100);
        const Fighter& soldier = place(Clan::player, ID, 1000);
        ASSERT_TRUE(soon([&] { return soldier.status == State::atk; }, 5)) << ID;
        int landed = 0;
        // The hit points from before each step are compared with those after it, so a step counts
        // once however much it takes away. The loop ends with the attack state, which leaves the
        // total for a single attack.
        for (double before = target.hp; soldier.status == State::atk; before = target.hp) {
            driver.step();
            landed += target.hp < before;
        }
        EXPECT_EQ(landed, hits) << ID;
        EXPECT_EQ(soldier.status, State::atkInterval) << ID;
    }
}

TEST_F(Behaviour, AHeldSoldierStrikesWhatComesIntoViewAndThenStandsAgain) {
    start();
    Fighter& squire = place(Clan::player, kSquire, 1000);
    squire.readyAction = Order::def;
    pass(0.3);
    ASSERT_EQ(squire.status, State::idle);
    // Taken after the soldier has settled, and compared exactly at the end: holding means that it
    // has not walked a single point, neither to reach the foe nor after killing it.
    const double x = squire.bodyPosition().x;

    Fighter& foe = dummy(Clan::enemy, kSquire, x + 60);
    ASSERT_TRUE(soon([&] { return squire.status == State::atk; }, 1));
    // Kills the foe in the middle of the attack, so the soldier has to finish with nothing left in
    // view and fall back to idle instead of advancing.
    foe.beAttackedCallBack(kPlenty);
    ASSERT_TRUE(soon([&] { return squire.status != State::atk; }, 3));
    EXPECT_EQ(squire.status, State::idle);
    pass(1);
    EXPECT_EQ(squire.status, State::idle);
    EXPECT_EQ(squire.bodyPosition().x, x);
}

TEST_F(Behaviour, AFrightenedSoldierKeepsRunningHomeUntilTheFearEnds) {
    constexpr int kFear = 54;
    constexpr double kGate = 3530;
    constexpr double kFarFromHome = 300;
    start();
    Fighter& squire = place(Clan::enemy, kSquire, 2500);
    buffSystem::extend(squire, kFear);
    ASSERT_TRUE(soon([&] { return squire.status == State::tread; }, 0.5));
    // The first retreat has to end while the fear lasts, or the loop below would have no new one
    // to count.
    ASSERT_TRUE(soon([&] { return squire.status != State::tread; }, 6));

    int retreats = 0;
    // Here last holds the status from before the step, so only a fresh entry into tread is
    // counted, not each step spent in it. The enemy's home is at the high end of the field, so the
    // unit has to stay beyond 3530 - 300 = 3230 for as long as the buff lasts.
    for (State last = squire.status; squire.buffs.has(kFear); last = squire.status) {
        driver.step();
        retreats += squire.status == State::tread && last != State::tread;
        ASSERT_GT(squire.bodyPosition().x, kGate - kFarFromHome);
    }
    EXPECT_GE(retreats, 1);
    // With the fear gone it has to march out again, which shows that the fear was what kept it
    // home.
    EXPECT_TRUE(soon([&] { return squire.bodyPosition().x < kGate - kFarFromHome; }, 5));
}

TEST_F(Behaviour, AFanSpreadsItsBulletsEvenlyOverThirtyDegreesAboutItsAim) {
    constexpr int kFanner = 102;
    constexpr double kBlindReach = 100;
    start();
    Fighter& fanner = place(Clan::player, kFanner, 1000);
    fanner.readyAction = Order::def;
    fanner.changeState(State::idle);
    // With nobody in view it aims a little ahead, at its own height, from where its rule starts the shots.
    const Vec2 offset = attackRule(kFanner).daltaPos;
    const Vec2 from = fanner.getBeAtkPt() + offset;
    const Vec2 aim = fanner.getBeAtkPt() + Vec2{kBlindReach, offset.y / 2};
    // The flight angles below are taken relative to this one, so the expected values do not depend
    // on where the unit stands or how its aim is tilted.
    const double centre = toDegrees(std::atan2(aim.y - from.y, aim.x - from.x));
    for (const auto& [count, angles] : {std::pair{3, std::vector{-15.0, 0.0, 15.0}}, {1, {0.0}}}) {
        // The count is changed in a local copy that the unit only points to, so the copy has to
        // live until the shots have been fired and measured.
        AttackRule rule = attackRule(kFanner);
        rule.num = count;
        fanner.atkLogic = &rule;
        attackLogic(fanner);
        pass(0.2);
        std::vector<double> flown;
        for (const auto& bullet : scene->battleEffctLayer->children())
            flown.push_back(toDegrees(std::atan2(bullet->y() - from.y, bullet->x() - from.x)) - centre);
        // Sorted because the order of the layer's children says nothing about the angle. Three
        // bullets over thirty degrees give -15, 0 and 15, and a single one flies straight along
        // the aim.
        std::ranges::sort(flown);
        EXPECT_THAT(flown, testing::Pointwise(testing::DoubleNear(0.5), angles)) << count;
        scene->battleEffctLayer->removeAllChildren();
    }
}

TEST_F(Behaviour, AnEnemyBossCastsItsSkillOnceACooldownHasPassedAndTheOwnOnlyWhenTold) {
    start();
    const double cooldown = soldierRow(kKing).cd.skill;
    // Each king gets a foe 150 points in front of it, so a missing target cannot be the reason
    // that the player's own king does not cast.
    dummy(Clan::enemy, kSquire, 650);
    const Fighter& own = place(Clan::player, kKing, 500);
    dummy(Clan::player, kSquire, 2550);
    const Fighter& enemy = place(Clan::enemy, kKing, 2700);

    constexpr double kTick = 0.1;
    std::vector<double> casts;
    // Two and a half cooldowns leave room for two casts but not for a third, which could come
    // after three at the earliest.
    for (int tick = 0; tick * kTick < 2.5 * cooldown; ++tick) {
        const double time = tick * kTick;
        const bool wasCasting = enemy.status == State::skill;
        pass(kTick);
        if (enemy.status == State::skill && !wasCasting) casts.push_back(time);
        ASSERT_NE(own.status, State::skill);
    }
    ASSERT_EQ(casts.size(), 2u);
    // The noted time is the start of the tick in which the cast was seen, so it can be up to one
    // tick early. The spacing of the two casts gets the same allowance.
    EXPECT_GE(casts[0], cooldown - kTick);
    EXPECT_GE(casts[1] - casts[0], cooldown - kTick);
}

TEST_F(Behaviour, ASupporterWithNobodyInFrontGoesHomeAndFollowsTheNextToPass) {
    start();
    const Fighter& healer = place(Clan::player, kHealer, 1500);
    ASSERT_TRUE(soon([&] { return healer.status == State::back; }, 1));
    ASSERT_TRUE(soon([&] { return healer.status == State::assistWait; }, 20));
    // The player's home is at the low end of the field. Having reached it, the healer has to keep
    // waiting there until a unit turns up that it can follow.
    EXPECT_LE(healer.bodyPosition().x, 150);
    pass(1);
    EXPECT_EQ(healer.status, State::assistWait);

    place(Clan::player, kSquire, 800);
    EXPECT_TRUE(soon([&] { return healer.status == State::follow; }, 1));
}

TEST_F(Behaviour, AKillIsBookedOutsideTheTutorialAndABuffersMarkCountsForNoStrength) {
    constexpr int kBuffer = 307;
    start();
    Fighter& buffer = place(Clan::enemy, kBuffer, 2500);
    // Leaves out the attack. The check against the sum with the attack included makes sure that
    // the two differ, since otherwise the test could not tell which one was booked.
    const Amount worth = countExp({.hp = buffer.maxhp, .def = buffer.def});
    const Amount score = buffer.score;
    ASSERT_GT(score, 0);
    ASSERT_LT(worth, countExp({.hp = buffer.maxhp, .atk = buffer.atk, .def = buffer.def}));
    buffer.beAttackedCallBack(kPlenty);
    EXPECT_EQ(scene->ledger.totalExp(), worth);
    EXPECT_EQ(scene->ledger.totalScore(), score);
    EXPECT_EQ(player().g_task_list[sizeOfUnit(kBuffer)].record, score);

    // The fixture's scene must point to the new battle, because the ledger is read through it
    // below.
    scene = &startBattle(driver, GameMode::tutorial);
    stopWaves(*scene);
    place(Clan::enemy, kSquire, 2500).beAttackedCallBack(kPlenty);
    EXPECT_EQ(scene->ledger.totalExp() + scene->ledger.totalScore() + scene->ledger.totalGold(), 0);
    EXPECT_EQ(player().g_task_list[sizeOfUnit(kSquire)].record, 0);
}

/// What a castle's hits and first two falls do to the enemy's waves.
struct Falls {
    GameMode mode;
    Clan side;
    // Whether a hit of 1 point is enough to open the boss gate.
    bool hitOpensTheGate;
    std::array<int, 2> phases;  ///< After each fall.
    bool fallOpensTheGate;
};

TEST_F(Behaviour, ACastlesHitsAndFallsMoveTheWavesOnlyAsItsModeAndSideSay) {
    for (const Falls& falls : {Falls{GameMode::story, Clan::enemy, true, {2, 3}, false},
                               {GameMode::story, Clan::player, true, {1, 1}, false},
                               {GameMode::tower, Clan::enemy, false, {1, 1}, true},
                               {GameMode::tower, Clan::player, false, {1, 1}, false}}) {
        SCOPED_TRACE(fmt::format("mode {} clan {}", static_cast<int>(falls.mode), static_cast<int>(falls.side)));
        scene = &startBattle(driver, falls.mode);
        stopWaves(*scene);
        castle& keep = *scene->getCastle(falls.side);
        keep.beAttackedCallBack(1);
        EXPECT_EQ(scene->bossGate(), falls.hitOpensTheGate);
        for (const int stage : {1, 2}) {
            // The hit above may have left the gate open. Closing it before each fall means that an
            // open gate afterwards can only come from the fall.
            scene->closeBossGate();
            // The hit points are set directly, because an ordinary hit could open the gate by
            // itself. At 60 % the castle falls to its second stage and at 40 % to its third.
            keep.hp = keep.maxhp * (stage == 1 ? 0.6 : 0.4);
            ASSERT_TRUE(soon([&] { return keep.lifeStage == stage + 1; }, 10));
            EXPECT_EQ(scene->gameState(), falls.phases[stage - 1]);
            EXPECT_EQ(scene->bossGate(), falls.fallOpensTheGate);
        }
    }
}

TEST_F(Behaviour, TheEnemyCastleWarnsOfItsSkillAfterAWholeCooldownThatAPauseHolds) {
    constexpr int kStageWithCastleSkill = 5;
    scene = &startEmptyBattle(driver, kStageWithCastleSkill);
    const castle& keep = *scene->getCastle(Clan::enemy);
    const double cooldown = getCastleSkillCD(castleSkillRow(keep.row.skill).cd, keep.lv);
    const auto warned = [this] {
        const std::vector<std::string> notes = driver.log();
        return std::ranges::any_of(notes, [](const std::string& note) {
            return note.find(audioRow("castle_skill_warning").name) != std::string::npos;
        });
    };
    pass(cooldown - 0.5);
    EXPECT_FALSE(warned());
    driver.tap("left_top/pause");
    // A whole cooldown passes in the pause with only half a second left to run. If the pause did
    // not hold the clock, the warning would be in the log by now; after resuming, one second is
    // enough to bring it.
    driver.wait(cooldown);
    EXPECT_FALSE(warned());
    driver.tap("pause/next");
    pass(1);
    EXPECT_TRUE(warned());
}

}  // namespace
}  // namespace game
