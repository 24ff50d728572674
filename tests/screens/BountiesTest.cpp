/*
 * Follows bounties from the deeds that count toward them to the board that pays for them. The
 * helpers work in a fixed order: open the board, open the list behind a currency's poster, then
 * address a card by its task's ID. Tests that fight or buy gather the records they expect in a map
 * and compare it with the board after a restart, which checks counting, saving and display
 * together.
 */
#include <gmock/gmock.h>

#include "battle/unit/castle.h"
#include "driver/Battle.h"
#include "engine/ui/ScrollView.h"
#include "runtime/rules/Bounties.h"
#include "runtime/rules/Team.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/StageRows.h"
#include "runtime/ui/EventManageSystem.h"
#include "screens/units/UnitCards.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// Damage meant to exceed whatever health a unit or castle has, so that a single hit kills.
constexpr double kFatal = 1e9;

using Records = std::map<int, Amount>;

void openBoard(Driver& game) {
    game.enterScene("worldScene");
    game.tap("down/task");
}

// The board has to be open already, and a list that is open must be closed before the next one.
void openList(Driver& game, Currency currency) {
    game.tap(fmt::format("poster_{}/bg/btn", currencyName(currency)));
}

std::string onCard(int task, std::string_view path) {
    return fmt::format("bounty_{}/{}", task, path);
}

/// The IDs of the open list's cards, from left to right.
std::vector<int> cardOrder(const Driver& game) {
    std::vector<int> tasks;
    for (const Node* button : game.widgets("get"))
        tasks.push_back(std::stoi(button->parent()->name().substr(std::size("bounty"))));
    return tasks;
}

/// Waits for the battle's result, leaves it by that button, and gives the score that it showed.
Amount leaveResult(Driver& game, std::string_view button) {
    game.wait(15);
    // The score must be read before the tap, which leaves the result.
    const Amount score = std::stoll(game.text("center/score/value"));
    game.tap(button);
    game.wait(3);
    return score;
}

void expectOnBoardAfterRestart(Driver& game, const Records& records) {
    // Restarting first means that the numbers on the board come from what was saved, not from
    // memory. Tasks are spread over several lists, so each list is opened and closed in turn.
    game.restart();
    openBoard(game);
    for (const auto& [task, record] : records) {
        openList(game, taskRow(task).type);
        EXPECT_EQ(game.text(onCard(task, "progress/value")), fmt::format("{}/{}", record, getWantedNeed(task))) << task;
        game.tap("center/close");
    }
}

TEST(BountiesTest, EveryCardPaysWhatItShowsOnceAndResetsOrKeepsItsRecord) {
    Driver game;
    // Iterates over copies of the rows, because the game is restarted at the end of each pass.
    for (const TaskRow task : std::vector(retConfData<TaskRow>().begin(), retConfData<TaskRow>().end())) {
        SCOPED_TRACE(task.ID);
        openBoard(game);
        // With the other records at 0, only this task is made ready, and with exactly the amount
        // it asks for, which must be enough.
        for (auto& [id, progress] : player().g_task_list) progress.record = 0;
        const Amount need = player().g_task_list[task.ID].record = getWantedNeed(task.ID);
        openList(game, task.type);
        EXPECT_EQ(game.text(onCard(task.ID, "progress/value")), fmt::format("{0}/{0}", need));
        // Taken from the card before claiming, so the payout is measured against what the player
        // was shown, and against a single payment although the button is tapped twice.
        const Amount expected = balance(task.type) + std::stoll(game.text(onCard(task.ID, "reward/value")));

        game.tap(onCard(task.ID, "get"));
        game.tap(onCard(task.ID, "get"));
        EXPECT_FALSE(game.isEnabled(onCard(task.ID, "get")));
        EXPECT_EQ(game.text(onCard(task.ID, "lv/value")), "1");
        // Each pass makes one claim and the rows run through their IDs from 1, so the total equals
        // the current ID: 5 claims after the pass for task 5.
        EXPECT_EQ(game.text("center/totalNum"), std::to_string(task.ID));
        // Tasks that count battles start again from 0 once claimed. The others measure something
        // that the player keeps, such as levels or owned units, and hold their record.
        const bool countsBattles = task.ID <= kBountyBestScore || task.ID == kBountyTotalScore;
        EXPECT_EQ(player().g_task_list[task.ID].record, countsBattles ? 0 : need);

        game.restart();
        EXPECT_EQ(balance(task.type), expected);
        EXPECT_EQ(player().g_task_list[task.ID].lv, 1);
    }
}

TEST(BountiesTest, ClaimableCardsComeFirstAndStayInPlaceWhenClaimed) {
    Driver game;
    player().g_task_list[kBountyTotalScore].record = player().g_task_list[kBountyBossKills].record = 100'000;
    openBoard(game);
    const Vec2 poster = game.widget("poster_gold/bg/btn").screenBox().center();
    // Two taps on the same spot must open one list; a second one would repeat the cards in the
    // order read below.
    game.tap(poster);
    game.tap(poster);
    EXPECT_THAT(cardOrder(game), ElementsAre(5, 19, 1, 2, 3, 4, 6));
    EXPECT_EQ(dynamic_cast<PageView&>(game.widget("pv")).pageCount(), 3);

    game.tap(onCard(kBountyBossKills, "get"));
    // The order is set when the list opens. The claimed card 5 therefore keeps its place until the
    // list is opened again, and then falls back between 4 and 6.
    EXPECT_THAT(cardOrder(game), ElementsAre(5, 19, 1, 2, 3, 4, 6));
    game.tap("center/close");
    openList(game, Currency::gold);
    EXPECT_THAT(cardOrder(game), ElementsAre(19, 1, 2, 3, 4, 5, 6));
}

TEST(BountiesTest, AKeptRecordPaysLevelAfterLevelWhileTheBoardTheHallAndTheLeaderboardFollow) {
    Driver game({.platform = Platform::ios});
    game.enterScene("worldScene");
    player().g_army_list.at(101).lv = 8;  // With the other two, enough for the goals 3 and 9 but not 17.
    game.tap("down/task");
    EXPECT_EQ(game.widgets("bg/warn").size(), 1);

    openList(game, Currency::diamond);
    // The level total covers two goals, so the third tap must pay nothing. The counter and the
    // leaderboard entry both end at 2.
    for (int tap = 0; tap < 3; ++tap) game.tap(onCard(kBountyArmyLevels, "get"));
    EXPECT_EQ(game.text("complete/diamond/value"), "2");
    EXPECT_FALSE(game.shows("bg/warn"));
    EXPECT_THAT(game.log(), Contains(EndsWith(fmt::format("{} 2", em_game_center.wanted))));

    game.tap("center/close");
    game.tap("right_top/close");
    // The hall lies under the board and must show the new balance as soon as the board is closed,
    // without being entered again.
    EXPECT_EQ(game.text("left_top/diamond/value"), std::to_string(player().g_diamond));
    EXPECT_FALSE(game.shows("down/task/warn"));
}

TEST(BountiesTest, AWonBattleCountsOnTheBoard) {
    Driver game;
    MainScene& battle = startEmptyBattle(game);
    // What winning one stage with three stars should give. The tower record is listed as 0 because
    // a stage must not count as a floor.
    Records records{{kBountyThreeStarStages, 1}, {kBountyStars, 3}, {kBountyStagesWon, 1}, {kBountyTowerRecord, 0}};
    // Kill tasks add up the score of the enemy, not the number of kills. The score is read before
    // the blow, while the unit is certain to be there.
    const auto slay = [&](fightUnit& enemy, int task) {
        EXPECT_GT(enemy.score, 0) << task;
        records[task] += enemy.score;
        enemy.beAttackedCallBack(kFatal);
        game.wait(0.1);
    };
    for (int kill = 0; kill < missionRow(1).m2; ++kill) slay(spawnUnit(battle, Clan::enemy, 101, 1, 2000), 1);
    // Whole division turns the unit's ID into its task: 301 counts for task 3 and 508 for task 5.
    for (const int ID : {201, 301, 401, 508}) slay(spawnUnit(battle, Clan::enemy, ID, 30, 2000), ID / 100);
    // The castle has to come last, as its fall ends the battle. This is the only battle played, so
    // its score is both the best and the total.
    slay(*battle.getCastle(Clan::enemy), kBountyCastleKills);
    records[kBountyBestScore] = records[kBountyTotalScore] = leaveResult(game, "center/exit");
    // Read after the result, because the victory itself raises the level.
    records[kBountyPlayerLevel] = player().g_lv;
    EXPECT_GT(player().g_lv, 1);
    expectOnBoardAfterRestart(game, records);
}

TEST(BountiesTest, AWonFloorCountsOnTheBoard) {
    Driver game;
    startBattle(game, GameMode::tower, 1).getCastle(Clan::enemy)->beAttackedCallBack(kFatal);
    const Amount score = leaveResult(game, "center/replay");
    // The reverse of the stage test: a floor raises the tower record and the total score but
    // leaves the stages won at 0.
    expectOnBoardAfterRestart(game, {{kBountyTowerRecord, 1}, {kBountyStagesWon, 0}, {kBountyTotalScore, score}});
}

TEST(BountiesTest, UnlocksAndUpgradesCountOnTheBoard) {
    Driver game;
    // The highest level and a full purse keep unlock conditions and prices from blocking a
    // purchase.
    player().g_lv = MAX_LEVEL;
    earn({.diamond = 10'000, .gold = 1'000'000, .key = 10'000});
    game.enterScene("worldScene");
    game.tap("down/team");

    Records records;
    for (const auto& [slot, id, levels, owned] : {std::tuple{1, 102, kBountyArmyLevels, kBountyArmyOwned},
                                                  {kCastleSlot, 2, kBountyCastleLevels, kBountyCastlesOwned},
                                                  {8, 5, kBountySkillLevels, kBountySkillsOwned}}) {
        // Buying twice, once to unlock and once to upgrade, adds two levels but only one owned
        // unit. The sums start from the present records, since the player may already own units.
        records[levels] = player().g_task_list[levels].record + 2;
        records[owned] = player().g_task_list[owned].record + 1;
        openUnitCard(game.widget("teamLayer"), {.index = slot, .ID = id, .flag = true});
        // Some purchases ask for confirmation and some don't; both ways end in the same state.
        const auto buy = [&] {
            game.tap("center/buy");
            if (game.shows("center/ok")) game.tap("center/ok");
        };
        buy();
        // The upgrade needs experience, which is written straight into the record that the unlock
        // created. The event then lets the open card notice it before the second purchase.
        recordOf(unitForSlot(slot, id))->exp = 1'000'000;
        EventManageSystem::sendEvent(RefreshEvent::updateData);
        buy();
        game.tap("center/close");
    }
    expectOnBoardAfterRestart(game, records);
}

}  // namespace
}  // namespace game
