/*
 * Checks the rules of a fight one at a time: stats, sight and aim, area hits and bullets, boss
 * skills, buffs, knock-backs, healing, the fall of a castle and the sending of waves. Most tests
 * put dummies at exact positions, trigger one effect directly and read hit points, status or the
 * ledger, either at once or after some game time. An attacker is often removed as soon as its shot
 * is out, so that its ordinary attacks cannot add hits to the count.
 */
#include "battle/Field.h"
#include "battle/attack/AreaHits.h"
#include "battle/attack/Projectiles.h"
#include "battle/attack/bossBulletEx.h"
#include "battle/wave/outLogic.h"
#include "engine/text/BitmapLabel.h"

namespace game {
namespace {

using Combat = Field;

constexpr int kSquire = 101;
constexpr int kBeetle = 102;
constexpr int kShooter = 104;
constexpr int kBomber = 109;
constexpr int kHealer = 206;

TEST_F(Combat, StatsTakeAssistsThenTalents) {
    start();
    // Emptied first, so that the 8 % is the only talent at work. The product is 761.4, and the hit
    // points lose the fraction while the attack keeps its half.
    scene->talentList[Clan::player] = {};
    scene->talentList[Clan::player].add(soldierRow(kBeetle));  // Hit points + 8 % for its own race and type.
    spawnUnit(*scene, Clan::player, kBeetle, 1, 0);
    const fightUnit& beetle = addUnit(*scene, *scene, {.ID = kBeetle, .lv = 11, .addition = {.hp = 30, .atk = 2.5}});
    EXPECT_EQ(beetle.maxhp, 761);  // (675 + 30) x 1.08
    EXPECT_EQ(beetle.atk, 9.5);
    EXPECT_EQ(beetle.animNode->color(), ARMY_COLOR_STYLE.OUR_WAKE);
    EXPECT_TRUE(beetle.animNode->tintKeepsLight());  // Pale art under a deep tint keeps its shading.
    EXPECT_EQ(place(Clan::enemy, kBeetle, 3000).animNode->color(), ARMY_COLOR_STYLE.EMY_BEFORE_WAKE);
}

TEST_F(Combat, AWalkOfTheUnitsSurvivesUnitsThatLeaveAndJoinDuringIt) {
    start();
    std::vector<fightUnit*> line;
    for (const double x : {3000, 2900, 2800, 2700}) line.push_back(&dummy(Clan::enemy, kSquire, x));
    UnitList& enemies = scene->all_army_list[Clan::enemy];
    // Taken out before the walk, so that it can join in the middle of it.
    enemies.remove(*line[3]);
    const auto walked = [&] {
        std::vector<fightUnit*> seen;
        for (fightUnit& unit : unitsOf(*scene, Clan::enemy) | fighters) seen.push_back(&unit);
        return seen;
    };

    std::vector<fightUnit*> seen;
    for (fightUnit& unit : unitsOf(*scene, Clan::enemy) | fighters) {
        seen.push_back(&unit);
        // The list changes only at the first unit, with the walk still going. The removed unit
        // must not be met any more, and the added one must wait.
        if (&unit != line[0]) continue;
        enemies.remove(*line[1]);
        enemies.add(*line[3]);
        // A second walk inside the first does not see the newcomer either, although it is already
        // last in the list. Only a walk begun after the outer one has ended meets it.
        EXPECT_THAT(walked(), testing::ElementsAre(line[0], line[2]));
        EXPECT_EQ(enemies.back(), line[3]);
    }
    EXPECT_THAT(seen, testing::ElementsAre(line[0], line[2]));
    EXPECT_THAT(walked(), testing::ElementsAre(line[0], line[2], line[3]));
}

TEST_F(Combat, SightNeedsTheLaneTheFrontAndTheReach) {
    start();
    Fighter& squire = place(Clan::player, kSquire, 1000);
    squire.atkRange = 100;  // Its hit box is 80 wide.
    // Half of the 80-wide box adds 40 to the reach of 100, and the limit of 140 is itself
    // excluded: 1139 is seen, 1140 is not. A unit at the same spot is not in front, and the beetle
    // fails because of its lane, though it is near enough.
    for (const auto& [ID, x, seen] :
         {std::tuple{kSquire, 1139, true}, {kSquire, 1140, false}, {kSquire, 1000, false}, {kBeetle, 1050, false}})
        EXPECT_EQ(squire.judgeEmyInView(dummy(Clan::enemy, ID, x)), seen) << ID << " at " << x;
}

TEST_F(Combat, TheAimIsTheNearestLivingEnemyInViewAndTheEarlierOfTwoAsNear) {
    start();
    Fighter& squire = place(Clan::player, kSquire, 1000);
    squire.atkRange = 100;  // Sees up to 139 points ahead.
    EXPECT_EQ(squire.findFirstAim(), nullptr);
    const Fighter& first = dummy(Clan::enemy, kSquire, 1100);
    dummy(Clan::enemy, kSquire, 1100);
    // Nearer than the expected aim but dead. The beetle and the unit behind are nearer still, so
    // each shows that its own rule comes before distance.
    dummy(Clan::enemy, kSquire, 1060).hp = 0;
    dummy(Clan::enemy, kBeetle, 1030);  // On a lane of the air.
    dummy(Clan::enemy, kSquire, 1140);
    dummy(Clan::enemy, kSquire, 990);  // Behind it.
    EXPECT_EQ(squire.findFirstAim(), &first);
    Fighter& nearer = dummy(Clan::enemy, kSquire, 1080);
    EXPECT_EQ(squire.findFirstAim(), &nearer);
    nearer.hp = 0;
    EXPECT_EQ(squire.findFirstAim(), &first);
    EXPECT_TRUE(squire.judgeEnemyInView());
    // The reach now ends before 1000 + 10 + 40 = 1050, while the nearest living unit on the lane
    // stands at 1100. Both lookups have to agree that there is nobody.
    squire.atkRange = 10;
    EXPECT_EQ(squire.findFirstAim(), nullptr);
    EXPECT_FALSE(squire.judgeEnemyInView());
}

TEST_F(Combat, AnAreaTakesTheCastleFirstAndABulletOneMoreThanItsCap) {
    start();
    // Close enough to be a candidate for the same blow, so its full health shows that the castle
    // was taken in its place.
    const Fighter& guard = dummy(Clan::enemy, kSquire, 3120);
    damEx(place(Clan::player, kSquire, 3050));
    EXPECT_TRUE(isHurt(*scene->getCastle(Clan::enemy)));
    EXPECT_FALSE(isHurt(guard));

    clear();
    // Three units stand in the bullet's path and exactly two may be hurt, so the last one shows
    // that the bullet stops. The layer has to be empty by then as well.
    for (const double x : {1200, 1400, 1600}) dummy(Clan::enemy, kSquire, x);
    Fighter& shooter = place(Clan::player, kShooter, 1000);
    bulletEx(Hitter(shooter), {1000, 50}, {1, 0});
    shooter.removeFromParent();
    pass(3);
    EXPECT_EQ(std::ranges::count_if(unitsOf(*scene, Clan::enemy) | fighters, isHurt), 2);
    EXPECT_TRUE(scene->battleEffctLayer->children().empty());
}

TEST_F(Combat, ABulletFindsAUnitWhereAKnockBackInTheSameStepHasPutIt) {
    start();
    const Vec2 muzzle{1010, 50};
    // With a box 80 wide it covers 890 to 970, which ends before the muzzle at 1010. The bullet
    // flies away from it, so a hit here would be wrong.
    const Fighter& passed = dummy(Clan::enemy, kSquire, 930);
    Fighter& thrown = dummy(Clan::enemy, kSquire, 880);  // Behind it, out of the bullet's way until it is knocked.
    Fighter& shooter = place(Clan::player, kShooter, 700);
    // Asks for the first enemy whose box meets a one-point square at x, which tells where the
    // field lookup believes the units to be, not where their nodes are.
    const auto standingAt = [this](double x) { return firstOf(enemiesMeeting(*scene, Clan::player, {x, 50, 1, 1})); };
    bool knocked = false;
    // Comes due in the step of the bullet's first test, and before it. It looks at the field first, as the units'
    // polls do, and then throws one unit past the other and into the bullet's way.
    scene->battleEffctLayer->add<Node>().after(0.06, [&] {
        EXPECT_EQ(standingAt(1000), nullptr);
        thrown.backOff();
        // The same question as before the throw. An answer kept from the first lookup would still
        // find nobody here and let the bullet miss.
        EXPECT_EQ(standingAt(1000), &thrown);
        knocked = true;
    });
    bulletEx(Hitter(shooter), muzzle, {1, 0});
    shooter.removeFromParent();
    while (!knocked) driver.step();
    EXPECT_TRUE(isHurt(thrown));
    EXPECT_FALSE(isHurt(passed));
}

TEST_F(Combat, ABossSweepHitsNoMoreThanItsCap) {
    start();
    Fighter& boss = place(Clan::player, 501, 1000);
    boss.atkLogic = &bossSkillRule(501);
    // Fifteen units, 40 points apart, from 1150 to 1710. The count has to equal the cap, so a
    // sweep that hits too few fails as well.
    for (int i = 0; i < 15; ++i) dummy(Clan::enemy, kSquire, 1150 + 40 * i);
    bossBulletEx::initBossBullet1(boss);
    boss.removeFromParent();
    pass(2);
    EXPECT_EQ(std::ranges::count_if(unitsOf(*scene, Clan::enemy) | fighters, isHurt), bossSkillRule(501).dam_max);
}

TEST_F(Combat, EachDropOfABossRainHitsOneUnitAtMostAndTheRestVanish) {
    start();
    Fighter& boss = place(Clan::player, 503, 1000);
    boss.atkLogic = &bossSkillRule(503);
    std::vector<const Fighter*> first, behind;
    // Bosses, which a drop does not knock up and out of the way of the next.
    for (const double x : {1000, 1300, 1600}) {
        first.push_back(&dummy(Clan::enemy, 501, x));
        behind.push_back(&dummy(Clan::enemy, 501, x));  // Met by every drop that meets the one before it.
    }
    bossBulletEx::initBossBullet4(boss);
    boss.removeFromParent();
    // Drops are recognised by the movement they play, since other nodes share the layer. They have
    // to be seen once during the rain, or the later count of zero would prove nothing.
    const auto drops = [this] {
        return std::ranges::count_if(scene->sprLayer->children(), [](const auto& node) {
            const auto* art = dynamic_cast<const Armature*>(node.get());
            return art && art->movement() == "sktx2";
        });
    };
    pass(1.5);
    EXPECT_GT(drops(), 0);
    pass(3);
    EXPECT_EQ(drops(), 0);
    const auto hurt = [](const Fighter* unit) { return isHurt(*unit); };
    EXPECT_TRUE(std::ranges::any_of(first, hurt));
    EXPECT_FALSE(std::ranges::any_of(behind, hurt));
}

TEST_F(Combat, ABomberThatIsKilledStillBlastsAndIsBookedOnce) {
    start();
    const Fighter& victim = dummy(Clan::player, kBeetle, 1000);
    Fighter& bomber = place(Clan::enemy, kBomber, 1100);
    const Handle<Fighter> watched = bomber;
    const Amount score = bomber.score;
    // The second blow meets a unit that is already blasting and must not book it again. Its place
    // in the enemy's population is free at once, while the score and the blast's damage are
    // checked after the unit has gone.
    bomber.beAttackedCallBack(kPlenty);
    bomber.beAttackedCallBack(kPlenty);
    EXPECT_EQ(bomber.status, State::blast);
    EXPECT_EQ(scene->ledger.emyFood(), 0);
    pass(5);
    EXPECT_TRUE(isHurt(victim));
    EXPECT_FALSE(watched);
    EXPECT_EQ(scene->ledger.totalScore(), score);
    EXPECT_EQ(player().g_task_list[1].record, score);
}

TEST_F(Combat, BuffsAddUpTickExpireAndRefuse) {
    start();
    Fighter& unit = dummy(Clan::enemy, 401, 2000);
    // Tries two hundred times and reports whether the target holds the buff at the end, so that
    // false can be read as a refusal and not as one failed attempt.
    const auto insist = [](fightUnit& target, int buff) {
        for (int i = 0; i < 200; ++i) buffSystem::extend(target, buff);
        return target.buffs.has(buff);
    };
    unit.hp = unit.maxhp = 1000;
    for (const int buff : {8, 29, 2, 48}) EXPECT_TRUE(insist(unit, buff)) << buff;  // Two weaknesses, a poison, a root.
    // The two weaknesses add up to 80 % and cut only the base attack; the talent's share is added
    // whole. After seven seconds both have run out and the poison has taken 300 of the 1000 hit
    // points.
    EXPECT_NEAR(unit.atk, unit.baseAtk * 0.2 + unit.atkTalent, 1e-9);
    EXPECT_FALSE(insist(unit, 43)) << "one control effect at a time";
    pass(7);
    EXPECT_EQ(unit.hp, 700);
    EXPECT_EQ(unit.atk, unit.baseAtk + unit.atkTalent);

    insist(unit, 47);
    pass(1);
    EXPECT_EQ(unit.hp, 680) << "the burn without a strength never heals";
    // Goes on before the clearing. Afterwards 47 is refused, while 44 still takes hold, so the
    // immunity does not cover every buff.
    insist(unit, 57);
    unit.buffs.clearAllBuff();
    EXPECT_FALSE(insist(unit, 47)) << "cleansed and immune";
    EXPECT_TRUE(insist(unit, 44));

    Fighter& boss = dummy(Clan::enemy, 501, 2500);
    EXPECT_FALSE(insist(boss, 43));
    EXPECT_TRUE(insist(boss, 48));
    EXPECT_FALSE(insist(*scene->getCastle(Clan::enemy), 47));
}

TEST_F(Combat, ASlowChangesThePaceAtOnceAndAKnockUpEndsOnTheLane) {
    start();
    Fighter& squire = place(Clan::player, kSquire, 0);
    buffSystem::extend(squire, 19);
    pass(6);  // 5 s at 54, 1 s at 180.
    // The slowed part gives 270 points and the last second 180. A pace that changed only at the
    // unit's next action would miss this by more than the tolerance.
    EXPECT_NEAR(squire.bodyPosition().x, 450, 5);
    squire.jump();
    pass(0.2);
    // Jumps again while still in the air. The height has to stay within 80 to 100, so a second
    // knock-up does not add its height to the first.
    squire.jump();
    EXPECT_THAT(squire.bodyPosition().y, testing::AllOf(testing::Ge(80), testing::Le(100)));
    pass(1);
    EXPECT_NEAR(squire.bodyPosition().y, 0, 1e-9);
    EXPECT_GT(squire.bodyPosition().x, 500);
}

TEST_F(Combat, NothingThrowsAUnitPastTheOpposingCastleOrOffTheField) {
    start();
    Fighter& fleeing = place(Clan::player, kSquire, 2900);
    fleeing.changeState(State::tread);
    Fighter& atTheGate = place(Clan::enemy, kSquire, 3530);
    // Repeated throws would carry both units past their limits if these were not applied each
    // time. The fleeing one is thrown from 2900 towards the enemy's end and stops at 3000.
    for (int i = 0; i < 5; ++i)
        for (Fighter* unit : {&fleeing, &atTheGate}) unit->backOff();
    EXPECT_EQ(fleeing.bodyPosition().x, 3000);
    EXPECT_EQ(atTheGate.bodyPosition().x, BATTLE_LINE_LENGTH);

    clear();
    Fighter& sentHome = place(Clan::enemy, kSquire, 600);
    sentHome.readyAction = Order::tread;
    sentHome.changeState(State::tread);
    sentHome.retCastle();
    pass(5);
    EXPECT_LT(sentHome.bodyPosition().x, BATTLE_LINE_LENGTH);
}

TEST_F(Combat, AHealerWeakenedBelowNothingDoesNoHarm) {
    start();
    Fighter& healer = place(Clan::player, kHealer, 1000);
    Fighter& patient = dummy(Clan::player, kSquire, 1100);
    // A negative attack would make the healing negative. One hit point is the most sensitive
    // start, since any harm at all would kill the patient.
    healer.atk = -50;
    patient.hp = 1;
    pass(3);
    EXPECT_EQ(patient.hp, 1);
}

TEST_F(Combat, AHealShowsTheWholeAmountAndThenStopsAtTheMaximum) {
    start();
    const struct {
        double missing, heal;
        std::string shown;
    } cases[] = {{100, 500, "+500"}, {0, 1000, "+1000"}};
    // The first patient lacks 100 and is healed by 500: the mark reads +500, though only 100 fit.
    // The second lacks nothing and still gets its mark.
    for (const auto& test : cases) {
        Fighter& patient = dummy(Clan::player, kSquire, 1100);
        patient.hp = patient.maxhp - test.missing;
        patient.reAddHp(test.heal);
        EXPECT_EQ(patient.hp, patient.maxhp);
        std::string shown;
        for (const auto& mark : scene->damEffctLayer->children())
            if (const auto* number = dynamic_cast<const BitmapLabel*>(mark.get())) shown = number->text();
        EXPECT_EQ(shown, test.shown);
        clear();
    }
}

TEST_F(Combat, OneBlowFellsACastleThroughAllThreeStages) {
    start();
    Fighter& winner = place(Clan::player, kSquire, 1000);
    castle& keep = *scene->getCastle(Clan::enemy);
    keep.beAttackedCallBack(kPlenty);
    EXPECT_TRUE(scene->isGamePause());
    EXPECT_EQ(winner.status, State::warning);
    ASSERT_TRUE(scene->missionList);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the ASSERT_TRUE above ends the test when it is empty.
    EXPECT_TRUE(scene->missionList->list().back().Complete);
    // Healing after the fatal blow must not stop the fall. The castle still has to go through its
    // remaining stages to ruin.
    keep.reAddHp(2 * kPlenty);

    ASSERT_TRUE(soon([&] { return keep.isRuined(); }, 10));
    EXPECT_EQ(keep.lifeStage, 3);
    EXPECT_EQ(scene->gameState(), 3);
    EXPECT_EQ(scene->ledger.totalScore(), keep.score);
    // There are two pauses here. isGamePause holds from the blow on, while gamePause comes about
    // two seconds after the ruin: not yet at 1.9, but set by 2.1.
    pass(1.9);
    EXPECT_FALSE(scene->gamePause());
    pass(0.2);
    EXPECT_TRUE(scene->gamePause());
}

TEST_F(Combat, APhasesBossComesOnceAfterACastleIsHit) {
    MainScene& tutorial = startBattle(driver, GameMode::tutorial);
    driver.widget("guideLayer").removeFromParent();  // Its lessons would hold the waves.
    const auto bosses = [&] {
        return std::ranges::count(unitsOf(tutorial, Clan::enemy), ClassType::boss, &fightUnit::classType);
    };
    pass(8);
    EXPECT_EQ(bosses(), 0);
    // The first hit brings the boss. The second falls in the same phase, so the count has to stay
    // at one.
    for (int round = 0; round < 2; ++round) {
        tutorial.getCastle(Clan::player)->beAttackedCallBack(1);
        pass(5);
        EXPECT_EQ(bosses(), 1);
    }
}

TEST_F(Combat, AFullFieldHoldsTheWavesAndAnEndingOnlyTheStorys) {
    for (const GameMode mode : {GameMode::story, GameMode::tower}) {
        SCOPED_TRACE(static_cast<int>(mode));
        scene = &startBattle(driver, mode, 1);
        const auto sent = [this] { return std::ranges::distance(unitsOf(*scene, Clan::enemy) | fighters); };
        // With the limit equal to the present population there is no room for another unit, so the
        // count must stand still until the limit is raised.
        scene->ledger.setCastleFoodLimit(scene->ledger.emyFood());
        const auto held = sent();
        pass(6);
        EXPECT_EQ(sent(), held);

        // The story looks again ten times a second, the tower once a second.
        scene->ledger.setCastleFoodLimit(1000);
        pass(mode == GameMode::tower ? 1.05 : 0.15);
        EXPECT_GT(sent(), held);

        // Decides the battle. The story has to stop sending units then, while the tower goes on.
        scene->setGamePause(Clan::player);
        const auto decided = sent();
        pass(10);
        EXPECT_EQ(sent() > decided, mode == GameMode::tower);
    }
}

TEST(Waves, HoldAtLeastOneUnitAndAtMostTheirCap) {
    std::set<std::size_t> sizes;
    for (int i = 0; i < 2000; ++i) sizes.insert(outLogic::drawWave(waveRow(1, 1)).size());
    // Two thousand draws collect the sizes that occur. The set is ordered, so the match demands
    // that 1, 2 and 3 all come up and that nothing else does, an empty wave included.
    EXPECT_THAT(sizes, testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace game
