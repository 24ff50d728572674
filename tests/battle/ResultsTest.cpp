/*
 * Ends battles by win, loss, time-up and pause, and checks what the result panel shows, what is
 * booked into the player's state and what survives closing the game. start() earns something with
 * staged kills, reach() brings about an outcome and waits until its panel has settled, and the
 * test then taps, revives or reopens. The booking tests compare the state before leaving, the
 * figures on the panel and the state after a reopen. The last two tests need no battle and run the
 * energy drops directly.
 */
#include <numeric>

#include "battle/Field.h"
#include "battle/result/ResultPanel.h"
#include "runtime/rules/Bounties.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr double kFatal = 1e9;
constexpr int kEnergySoldier = 106, kEnergyCastle = 2;

/// A battle in which something has been earned, and the means to end it.
class Results : public testing::Test {
protected:
    explicit Results(Platform platform = Platform::win) : driver({.platform = platform}) {}

    void start(GameMode mode, int number = 1) {
        player().g_enter_again = true;
        grantUnit({cardType::army, kEnergySoldier});
        grantUnit({cardType::castle, kEnergyCastle});
        scene = &startBattle(driver, mode, number);
        stopWaves(*scene);
        // The deployed soldier gives the story someone to share team experience with; the 25 kills
        // below bring the score.
        driver.tap("left_down/pt_1");
        for (int kill = 0; kill < 25; ++kill) spawnUnit(*scene, Clan::enemy, 101, 10, 2000).beAttackedCallBack(kFatal);
        driver.wait(2);
    }

    int panels() const {
        // A removed panel can still be among the children, so it is not counted; otherwise a
        // closing panel and its successor would make two.
        return static_cast<int>(std::ranges::count_if(scene->children(), [](const auto& child) {
            return !child->isRemoved() && dynamic_cast<ResultPanel*>(child.get());
        }));
    }

    // The blow only starts the fall. The panel opens later, so callers wait with settle() or for
    // isRuined().
    void topple(Clan clan) const { scene->getCastle(clan)->beAttackedCallBack(kFatal); }

    /// Until the panel is there and takes touches.
    void settle() {
        ASSERT_TRUE(driver.waitUntil([this] { return panels() > 0; }, 20));
        driver.wait(1);
        // A rise in level shows upLvLayer along with the panel, so the taps that follow have to
        // wait until it is gone.
        ASSERT_TRUE(driver.waitUntil([this] { return !driver.shows("upLvLayer"); }, 20));
    }

    void reach(Outcome outcome) {
        if (outcome == Outcome::pause) driver.tap("left_top/pause");
        if (outcome == Outcome::win) topple(Clan::enemy);
        if (outcome == Outcome::lose) topple(Clan::player);
        if (outcome == Outcome::timeup) scene->timeLen = 1;
        settle();
    }

    void revive() {
        driver.tap("lose/next");
        driver.tap("tip/center/ok");
    }

    /// Two fingers that both came down on the button before either was lifted.
    void tapTwice(std::string_view path) {
        // Button and point are looked up once and the touches go straight to the button, so the
        // second press arrives even when the first has opened a layer over it.
        Node& button = driver.widget(path);
        const Vec2 point = button.screenBox().center();
        for (int finger = 0; finger < 2; ++finger) {
            button.touchBegan(point);
            button.touchEnded(point);
        }
    }

    // stoll accepts a leading plus, so "+201" reads as 201, but it throws on a text such as MAX.
    Amount shown(std::string_view path) const { return std::stoll(driver.text(path)); }
    Amount sumOfShown(std::string_view path) const {
        Amount sum = 0;
        for (const Node* label : driver.widgets(path)) sum += std::stoll(static_cast<const Label*>(label)->text());
        return sum;
    }

    template <class Member>
    static Amount rosterSum(const PlayerState& state, Member member) {
        Amount sum = 0;
        for (const Roster* roster : {&state.g_army_list, &state.g_castle_list})
            for (const auto& [ID, record] : *roster) sum += record.*member;
        return sum;
    }

    Driver driver;
    MainScene* scene = nullptr;
};

// ---- Booking

/// What a panel says that it will book.
struct Shown {
    // Gold, diamonds, keys, teamExp and energy are gains to be added to the earlier state. lv and
    // exp are the values reached, so expectBooked() compares them directly.
    Amount gold, diamonds, keys, score, lv, exp, teamExp, energy;
};

class Booking : public Results {
protected:
    Shown shown() const {
        // The qualification is needed: this shown() hides the one of Results that takes a path.
        return {.gold = Results::shown("center/gold/value"),
                .diamonds = Results::shown("center/diamond/value"),
                .keys = Results::shown("center/key/value"),
                .score = Results::shown("center/score/value"),
                .lv = Results::shown("center/lv/value"),
                .exp = Results::shown("center/exp/value"),
                .teamExp = sumOfShown("node_head/exp/value"),
                .energy = sumOfShown("node_head/power/value")};
    }

    /// After a restart: just that was booked, once.
    static void expectBooked(const Shown& shown, const PlayerState& before, GameMode mode, bool won) {
        const PlayerState& after = player();
        EXPECT_EQ(after.g_gold, before.g_gold + shown.gold);
        EXPECT_EQ(after.g_diamond, before.g_diamond + shown.diamonds);
        EXPECT_EQ(after.g_key, before.g_key + shown.keys);
        EXPECT_EQ(after.g_lv, shown.lv);
        EXPECT_EQ(after.g_exp, shown.exp);
        EXPECT_EQ(after.g_task_list.at(kBountyBestScore).record, shown.score);
        EXPECT_EQ(after.g_task_list.at(kBountyTotalScore).record, shown.score);
        EXPECT_EQ(rosterSum(after, &UnitRecord::exp), rosterSum(before, &UnitRecord::exp) + shown.teamExp);
        EXPECT_EQ(rosterSum(after, &UnitRecord::energy), rosterSum(before, &UnitRecord::energy) + shown.energy);
        // A win leaves its mark in one mode only: on stage 1 in the story, on floor 1 in the
        // tower. A loss marks neither.
        EXPECT_EQ(getStageData(1).has_value(), won && mode == GameMode::story);
        EXPECT_EQ(after.g_challenge_record, won && mode == GameMode::tower ? 1 : 0);
    }
};

enum class Course { win, lose, timeup, pause, revivedWin };

class BookingByButton : public Booking, public testing::WithParamInterface<std::tuple<GameMode, Course>> {};

TEST_P(BookingByButton, WhatThePanelShowsIsBookedOnceAndSurvivesARestart) {
    const auto [mode, course] = GetParam();
    player().g_diamond = 10;
    start(mode);
    if (course == Course::revivedWin) {
        reach(Outcome::lose);
        revive();
        driver.wait(1);
    }
    // A course missing from this map counts as won, so a new losing course has to be entered here.
    const std::map<Course, Outcome> losses{
        {Course::lose, Outcome::lose}, {Course::timeup, Outcome::timeup}, {Course::pause, Outcome::pause}};
    const bool won = !losses.contains(course);
    reach(won ? Outcome::win : losses.at(course));

    // A copy, since player() itself changes with the booking. It is taken after any revive, so the
    // price of 3 is already gone: 10 - 3 = 7.
    const PlayerState before = player();
    ASSERT_EQ(before.g_gold, 0) << "nothing is booked while a panel is open";
    EXPECT_EQ(before.g_diamond, course == Course::revivedWin ? 7 : 10);
    const Shown panel = shown();
    // The story pays its units in experience and the tower in energy, so the figure that fits the
    // mode has to be above zero.
    EXPECT_GT(mode == GameMode::story ? panel.teamExp : panel.energy, 0);
    EXPECT_GT(panel.score, 0);
    if (!won) {
        EXPECT_EQ(panel.gold, scene->ledger.totalGold());
        EXPECT_EQ(panel.diamonds + panel.keys, 0);
    }

    // A projectile still in flight may kill under the panel.
    for (int kill = 0; kill < 25; ++kill) spawnUnit(*scene, Clan::enemy, 101, 10, 2000).beAttackedCallBack(kFatal);
    // The kills above came after the figures were read, and the second tap follows one that
    // already books. If either counted, the state after the reopen would exceed the panel.
    tapTwice(mode == GameMode::story ? "center/exit" : "center/replay");
    driver.wait(2);
    EXPECT_EQ(driver.scene(), "worldScene");
    driver.reopen();
    expectBooked(panel, before, mode, won);
}

INSTANTIATE_TEST_SUITE_P(Results, BookingByButton,
                         testing::Combine(testing::Values(GameMode::story, GameMode::tower),
                                          testing::Values(Course::win, Course::lose, Course::timeup, Course::pause,
                                                          Course::revivedWin)));

/// What is on the screen when the player closes the game over a result.
enum class Over { thePanel, theReviveOffer, theTeamAfterReplay };

class BookingByClosing : public Booking, public testing::WithParamInterface<std::tuple<GameMode, Outcome, Over>> {};

TEST_P(BookingByClosing, ClosingTheGameOverAResultBooksItAsTheWayToTheHubWouldAndOnlyOnce) {
    const auto [mode, outcome, over] = GetParam();
    player().g_diamond = 10;
    start(mode);
    reach(outcome);
    const PlayerState before = player();
    const Shown panel = shown();
    // The offer is open but not accepted, so the loss stands and is booked with no diamonds spent.
    if (over == Over::theReviveOffer) {
        driver.tap("lose/next");
        ASSERT_TRUE(driver.shows("tip/center/ok"));
    }
    // Here the tap has booked the result already, and closing must not book it again. The button
    // that leads to the team has another name in each mode.
    if (over == Over::theTeamAfterReplay) {
        driver.tap(mode == GameMode::story ? "center/replay" : "center/fight");
        ASSERT_TRUE(driver.shows("teamLayer"));
    }
    driver.reopen();
    expectBooked(panel, before, mode, outcome == Outcome::win);
}

INSTANTIATE_TEST_SUITE_P(Results, BookingByClosing,
                         testing::Combine(testing::Values(GameMode::story, GameMode::tower),
                                          testing::Values(Outcome::win, Outcome::lose, Outcome::timeup),
                                          testing::Values(Over::thePanel, Over::theTeamAfterReplay)));
// Kept apart from the suite above because these cases need a revive to be offered, which leaves
// out the win: 2 modes by 2 outcomes, 4 cases.
INSTANTIATE_TEST_SUITE_P(RevivesOffered, BookingByClosing,
                         testing::Combine(testing::Values(GameMode::story, GameMode::tower),
                                          testing::Values(Outcome::lose, Outcome::timeup),
                                          testing::Values(Over::theReviveOffer)));

TEST_F(Results, ClosingTheGameOverThePausePanelBooksNothing) {
    start(GameMode::story);
    reach(Outcome::pause);
    // A paused battle is not over, so closing the game drops it. Leaving through the panel's
    // button does book it, as Course::pause shows.
    driver.reopen();
    EXPECT_EQ(player().g_gold + player().g_exp + player().g_task_list[kBountyTotalScore].record, 0);
    EXPECT_EQ(rosterSum(player(), &UnitRecord::exp), 0);
}

TEST_F(Results, TheStorySplitsExperienceByTheHitPointsDeployed) {
    start(GameMode::story);
    // Tops the experience up to exactly 1001, whatever the kills in start() brought. A total that
    // divides evenly would not show the rounding.
    scene->ledger.earn(1001 - scene->ledger.totalExp(), 0);
    scene->armyExpDistributionList = {{player().g_team_list[1], 100}, {player().g_team_list[2], 200}};
    reach(Outcome::lose);
    // The expected figures are 30 percent for the player, 60 percent split by hit points and 10
    // percent for the last card, each rounded up: 300.3 gives 301, 200.2 and 400.4 give 201 and
    // 401, 100.1 gives 101. The third card has no entry in the list and gets 0.
    EXPECT_EQ(shown("center/exp/value"), 301);
    std::vector<std::string> shares;
    for (const Node* label : driver.widgets("node_head/exp/value"))
        shares.push_back(static_cast<const Label*>(label)->text());
    EXPECT_THAT(shares, testing::ElementsAre("+201", "+401", "+0", "+101"));
}

TEST_F(Results, MissionsOfEarlierWinsCountForTheStars) {
    setStageDataByTable(1, {false, true, false});
    scene = &startEmptyBattle(driver);
    reach(Outcome::win);
    // The second flag comes from the earlier win and the third from this one, so a new win adds to
    // the stored flags instead of replacing them. Two set flags fill two stars.
    EXPECT_EQ(getStageData(1), (MissionFlags{false, true, true}));
    EXPECT_EQ(driver.widgets("fill").size(), 2);
}

TEST_F(Results, TheLevelStopsAtItsCapAndEachRiseIsShownOnce) {
    player().g_lv = MAX_LEVEL - 1;
    start(GameMode::tower);
    // Ten times what the cap asks for, with one level left to rise: the surplus must vanish,
    // leaving MAX_LEVEL and 0 experience.
    scene->ledger.earn(10 * expNeededAt(MAX_LEVEL) - scene->ledger.totalExp(), 0);
    // Taps directly, because reach() would wait until upLvLayer has gone.
    driver.tap("left_top/pause");
    driver.wait(0.8);
    EXPECT_TRUE(driver.shows("upLvLayer"));
    EXPECT_EQ(driver.text("center/exp/value"), "MAX");
    driver.tap("pause/next");
    ASSERT_EQ(panels(), 0) << "a settled panel takes touches, even while the level still counts";
    driver.tap("left_top/pause");
    EXPECT_FALSE(driver.shows("upLvLayer"));
    settle();
    driver.tap("center/replay");
    EXPECT_EQ(player().g_lv, MAX_LEVEL);
    EXPECT_EQ(player().g_exp, 0);
}

// ---- Second taps

TEST_F(Results, NextRaisesTheStageOnceAndItsEntryClosesToTheHub) {
    start(GameMode::story, 3);
    reach(Outcome::win);
    // If each tap raised the stage, it would end at 5 instead of 4.
    tapTwice("win/next");
    EXPECT_EQ(player().g_cur_stage, 4);
    EXPECT_EQ(driver.widgets("enterStageLayer").size(), 1);
    driver.wait(1);
    driver.tap("right_top/close");
    driver.wait(2);
    EXPECT_EQ(driver.scene(), "worldScene");
}

TEST_F(Results, NextRaisesTheFloorOnceAndKeepsAHigherRecord) {
    player().g_challenge_record = 15;
    start(GameMode::tower, 12);
    reach(Outcome::win);
    tapTwice("win/next");
    EXPECT_EQ(player().g_stage_data_challenge, 13);
    EXPECT_EQ(player().g_challenge_record, 15);
    EXPECT_EQ(driver.widgets("teamLayer").size(), 1);
}

TEST_F(Results, ResumeAndReviveRestoreTheSpeedAndAReviveIsPaidOnce) {
    player().g_game_speed_mode = SpeedMode::fast;
    // Six diamonds pay the first revive at 3 but not the second, which costs 4, so the second
    // offer ends in a notice.
    player().g_diamond = 6;
    start(GameMode::story);
    reach(Outcome::pause);
    // The panel runs at scale 1 even in a fast battle; leaving it has to put the chosen speed
    // back.
    EXPECT_EQ(director().timeScale(), 1);
    driver.tap("pause/next");
    EXPECT_EQ(director().timeScale(), GAME_SPEED.battlePlus);

    reach(Outcome::timeup);
    EXPECT_EQ(driver.text("lose/js"), "Time's Up");
    // Had both taps opened a tip, the single OK below would leave one on the screen.
    tapTwice("lose/next");
    driver.tap("tip/center/ok");
    EXPECT_FALSE(driver.shows("tip/center/ok"));
    EXPECT_EQ(player().g_diamond, 3);
    EXPECT_EQ(director().timeScale(), GAME_SPEED.battlePlus);
    EXPECT_EQ(panels(), 0);

    reach(Outcome::lose);
    EXPECT_EQ(shown("lose/diamond/value"), 4);
    driver.tap("lose/next");
    EXPECT_TRUE(driver.shows("notice"));
    EXPECT_EQ(player().g_diamond, 3);
    EXPECT_EQ(player().g_exp + player().g_task_list[kBountyTotalScore].record, 0);
}

class ResultsOnIos : public Results {
protected:
    ResultsOnIos() : Results(Platform::ios) {}
};

TEST_F(ResultsOnIos, TheRatingIsRewardedOnceAndThenNoLongerAskedFor) {
    player().g_diamond = 3;
    start(GameMode::story, 5);
    reach(Outcome::lose);
    // This first tip is the request for a rating. It answers to the same path as the revive
    // question that revive() confirms below.
    driver.tap("tip/center/ok");
    EXPECT_THAT(driver.log(), Contains(HasSubstr(std::string(APP_COMMENT_URL))));
    revive();
    reach(Outcome::lose);
    EXPECT_FALSE(driver.shows("tip/center/ok"));
    EXPECT_FALSE(driver.shows("adsLayer"));
    driver.restart();
    // The reward once and nothing more: neither the second loss nor the gold earned in the battle
    // has been booked.
    EXPECT_EQ(player().g_gold, COMMENT_REWARD.gold);
}

TEST_F(ResultsOnIos, AWinReachesTheLeaderboardsAndLaterOnesCarryAPromotion) {
    start(GameMode::story, 6);
    reach(Outcome::pause);
    EXPECT_FALSE(driver.shows("adsLayer"));
    driver.tap("pause/next");
    reach(Outcome::win);
    EXPECT_TRUE(driver.shows("adsLayer"));
    EXPECT_THAT(driver.log(), Contains(HasSubstr(std::string(em_game_center.stage) + " 6")));
}

// ---- One ending at a time

TEST_F(Results, AnEndingReplacesThePausePanel) {
    start(GameMode::story);
    topple(Clan::enemy);
    // Waits for the ruin but not for the panel, so the pause opens in the gap between the two.
    ASSERT_TRUE(driver.waitUntil([this] { return scene->getCastle(Clan::enemy)->isRuined(); }, 20));
    reach(Outcome::pause);
    driver.wait(6);
    EXPECT_EQ(panels(), 1);
    EXPECT_TRUE(driver.shows("center/win"));
    EXPECT_EQ(player().g_screenListener, 0);
}

TEST_F(Results, AnEndingBehindABookedPauseOpensNothing) {
    start(GameMode::story);
    reach(Outcome::pause);
    driver.tap("center/replay");
    // The replay tap has booked the battle, so a win that comes later may neither open a panel nor
    // mark the stage.
    scene->sendGameEvent(GameEvent::win);
    EXPECT_TRUE(driver.shows("teamLayer"));
    EXPECT_FALSE(getStageData(1));
}

TEST_F(Results, TheClockNoLongerEndsABattleThatARuinHasDecided) {
    start(GameMode::story);
    topple(Clan::enemy);
    ASSERT_TRUE(driver.waitUntil([this] { return scene->getCastle(Clan::enemy)->isRuined(); }, 20));
    reach(Outcome::timeup);
    EXPECT_TRUE(driver.shows("center/win"));
}

/// Which castles fall to one blow each, just before the clock runs out.
class ClockBehindTheBlow : public Results, public testing::WithParamInterface<std::vector<Clan>> {};

TEST_P(ClockBehindTheBlow, TheBlowDecidesTheBattleThoughTheClockRunsOutDuringTheFalls) {
    const std::vector<Clan> fallen = GetParam();
    const auto fell = [&fallen](Clan clan) { return std::ranges::find(fallen, clan) != fallen.end(); };
    const bool ownFell = fell(Clan::player), enemyFell = fell(Clan::enemy);
    player().g_diamond = 3;
    start(GameMode::story);
    for (const Clan clan : fallen) topple(clan);
    scene->timeLen = 0.5;  // Out at any clock speed long before the three falls of a castle are over.
    settle();
    ASSERT_EQ(panels(), 1);
    // When both castles fall, the player's own counts first: the loss is shown, and the enemy's
    // fall is kept for after the revive.
    ASSERT_TRUE(driver.shows(ownFell ? "center/lose" : "center/win"));
    if (!ownFell) return;

    EXPECT_EQ(driver.text("lose/js"), getLanguageText("lose"));
    revive();
    driver.wait(8);
    // After the revive only an enemy fall can still end the battle. Zero panels show that neither
    // the own fall nor the spent clock strikes again.
    EXPECT_EQ(panels(), enemyFell ? 1 : 0) << "the fall that lost was met by the revive";
    EXPECT_EQ(driver.shows("center/win"), enemyFell);
}

INSTANTIATE_TEST_SUITE_P(Results, ClockBehindTheBlow,
                         testing::Values(std::vector{Clan::enemy}, std::vector{Clan::player},
                                         std::vector{Clan::player, Clan::enemy}));

TEST_F(Results, AWinBehindALossWaitsForTheRevive) {
    player().g_diamond = 3;
    start(GameMode::story);
    topple(Clan::player);
    // The same double fall without the clock. The win has to wait behind the open loss, one panel
    // at a time, and opens after the revive.
    topple(Clan::enemy);
    settle();
    driver.wait(5);
    EXPECT_EQ(panels(), 1);
    revive();
    settle();
    EXPECT_EQ(panels(), 1);
    EXPECT_TRUE(driver.shows("center/win"));
}

// ---- Energy

TEST_F(Results, NoFloorGivesMoreEnergyThanItsLimitsOrMoreCardsThanThePanelHolds) {
    // Every candidate is owned, so ownership keeps no kind of card from dropping.
    for (int slot = 1; slot <= kCastleSlot; ++slot)
        for (const UnitRef unit : candidatesFor(slot)) grantUnit(unit);
    const std::unique_ptr<Widget> panel = loadLayout("gui/pause_challenge");

    for (int index = 1; index <= kFloorsPerWorld; ++index) {
        SCOPED_TRACE(index);
        const TowerRow& floor = towerRow(index);
        // The panel needs a holder for each number of cards: kinds of 1, 2 and 1 in the groups
        // make 4 and ask for center/pt_4.
        EXPECT_TRUE(panel->find(
            fmt::format("center/pt_{}", std::reduce(floor.drop_type_num.begin(), floor.drop_type_num.end()))));

        EnergyDrops drops(floor);
        // These are 12000 kills, enough to reach the limits, so the totals can be compared
        // exactly.
        for (int kill = 0; kill < 2000; ++kill)
            for (const int ID : {101, 201, 301, 401, 501, index}) drops.dropEnergy(ID);
        sizeSlots kinds{};
        for (const auto& [unit, energy] : drops.won()) {
            const bool isCastle = unit.type == cardType::castle;
            // Units are grouped by size, with size 1 at index 0; castles take the last index.
            const std::size_t group = isCastle ? kinds.size() - 1 : sizeOfUnit(unit.ID) - 1;
            ++kinds[group];
            EXPECT_EQ(energy, floor.drope_num[group]);
            EXPECT_TRUE(isCastle ? unit.ID != kFreeCastle : soldierRow(unit.ID).drop_energy > 0) << unit.ID;
        }
        EXPECT_EQ(kinds, floor.drop_type_num);
    }
}

TEST_F(Results, EachMissMakesTheNextEnergyDropLikelier) {
    grantUnit({cardType::army, kEnergySoldier});
    // A copy, because its limits are raised so far that they do not cut the count short.
    TowerRow floor = towerRow(1);
    floor.drope_num.fill(100000);
    EnergyDrops drops(floor);
    for (int kill = 0; kill < 20000; ++kill) drops.dropEnergy(101);

    // Chances of 15, 19, 23 ... percent bring a drop every 4.08 kills; a steady 15 would bring one every 6.67.
    int total = 0;
    for (const EnergyWon& gain : drops.won()) total += gain.energy;
    // About 4900 are expected, give or take 200; a steady 15 percent would bring about 3000 and
    // fail.
    EXPECT_NEAR(total, 20000 / 4.08, 200);
}

}  // namespace
}  // namespace game
