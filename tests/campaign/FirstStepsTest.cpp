/*
 * Plays a new game through its screens and checks how it opens: a winning run to stage ten, a loss
 * for a player who deploys nothing, and purchases that outlive a restart. Each test makes its own
 * Driver, which the robot and the hands then share, so both act on the same game. The robot plays
 * whole battles, while the hands run single errands between them.
 */
#include <gtest/gtest.h>

#include "campaign/AutoPlayer.h"
#include "driver/Battle.h"
#include "runtime/rules/Assists.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/Team.h"

namespace game {
namespace {

TEST(FirstSteps, ThePlayerWinsTheTutorialAndTheFirstTenStages) {
    constexpr int kMostTries = 3;
    Driver driver;
    AutoPlayer robot(driver);
    EXPECT_TRUE(robot.playTutorial());
    ASSERT_TRUE(robot.advanceTo(10, kMostTries));
    for (const int stage : {1, 2, 3}) EXPECT_EQ(robot.triesAt(GameMode::story, stage), 1) << "stage " << stage;
    EXPECT_TRUE(unitInSlot(4)) << "a first huge soldier";
    EXPECT_GT(player().g_challenge_record, 0);
}

TEST(FirstSteps, APlayerWhoDeploysNothingLosesStageOne) {
    Driver driver;
    AutoPlayer robot(driver, {.deploys = false});
    robot.playTutorial();
    EXPECT_FALSE(robot.playStage(1));
    // A loss on time would last about TIME_LENGTH, so the second of margin tells a fallen castle
    // from a clock that ran out.
    EXPECT_LT(robot.diary().back().seconds, TIME_LENGTH - 1) << "the castle falls before the clock ends";
}

TEST(FirstSteps, WhatANewPlayerBuysIsKeptAndCountsInTheNextBattle) {
    constexpr int kChinese = 2;
    constexpr int kSlot = 1, kCell = 1;
    constexpr UnitRef kSquire{cardType::army, 101}, kBeetle{cardType::army, 102}, kArbalist{cardType::army, 201};

    Driver driver;
    Hands hands(driver);
    AutoPlayer robot(driver, {.improves = false});
    hands.pickLanguage(kChinese);
    robot.playTutorial();
    ASSERT_TRUE(robot.playStage(1));

    hands.openStage(2);
    hands.buyLevel(2, kArbalist);
    hands.buyLevel(kSlot, kBeetle);
    hands.field(kSlot, kBeetle);
    hands.fillCell(kSlot, kCell, kSquire);

    // A copy, so that it still holds the values from before the restart.
    const PlayerState before = player();
    driver.restart();
    hands.enterWorld();
    EXPECT_EQ(player().game_language_id, kChinese);
    EXPECT_EQ(getNewestStage(), 2);
    EXPECT_EQ(player().g_lv, before.g_lv);
    EXPECT_EQ(player().g_gold, before.g_gold);
    EXPECT_EQ(player().g_army_list, before.g_army_list);
    EXPECT_EQ(player().g_assist_list, before.g_assist_list);

    hands.openStage(2);
    hands.press("center/fight");
    MainScene& scene = dismissLoading(driver);
    const auto deploy = [&](int slot) -> const fightUnit& {
        driver.tap(fmt::format("left_down/pt_{}", slot));
        return *scene.all_army_list[Clan::player].back();
    };
    // Cell 1 is the first of its row, so its number serves as the column too. At 20 percent, a
    // squire with 50 hp would lend 10.
    const double lent = soldierRow(kSquire.ID).hp * assistPercentOfColumn(kCell) / 100.0;
    EXPECT_DOUBLE_EQ(deploy(kSlot).maxhp, soldierRow(kBeetle.ID).hp + lent);
    EXPECT_EQ(deploy(2).baseAtk, statsAtLevel(soldierRow(kArbalist.ID), 2).atk);
}

}  // namespace
}  // namespace game
