/*
 * Plays the whole campaign with an automatic player and checks its pace, from the tutorial through
 * the story to the top of the tower. The robot acts through a Driver and keeps a diary of its
 * battles, from which the printed table and many of the expectations are read back. The two
 * campaign tests run once per seed, and the long one goes through the story in rows of ten stages.
 * The last test hands the player a full roster and asks whether each stage can yield three stars.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/Lengths.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/Team.h"

namespace game {
namespace {

constexpr int kMostTries = 10;
constexpr int kMostBattles = 300;
constexpr int kStagesPerRow = 10;

class LongCampaign : public testing::TestWithParam<int> {
protected:
    int mostTriesAt(GameMode mode, int first, int last) const {
        int most = 0;
        for (int number = first; number <= last; ++number) most = std::max(most, robot.triesAt(mode, number));
        return most;
    }

    /// Plays the ten stages up to that one, and prints their row of the table.
    void playRow(int stage) {
        const std::size_t start = robot.diary().size();
        ASSERT_TRUE(robot.advanceTo(stage, kMostTries))
            << "stopped at stage " << getNewestStage() << " with" << robot.diary().back().team;

        const Diary diary = robot.diary();
        const BattleRecord& now = diary.back();
        const std::vector<double> lengths = lengthsOf(diary.subspan(start), GameMode::story);
        // Battles and losses are totals since the start, while tries and the median cover this row
        // alone: at stage 20 the tries are the most that any of stages 11 to 20 took. The middle
        // element is the median only while lengthsOf returns its lengths sorted.
        fmt::print(kRow, stage, diary.size(), std::ranges::count(diary, false, &BattleRecord::isWon),
                   mostTriesAt(GameMode::story, stage - kStagesPerRow + 1, stage),
                   std::lround(lengths[lengths.size() / 2]), now.level, now.owned, now.power, now.gold,
                   player().g_challenge_record);
        // Without an earlier battle there is nothing to compare with, and start - 1 would wrap
        // round to a huge index.
        if (start == 0) return;
        EXPECT_GT(now.level, diary[start - 1].level) << "no new level before stage " << stage;
        EXPECT_GT(now.owned, diary[start - 1].owned) << "no new unit before stage " << stage;
    }

    static constexpr const char* kRow = "{:>6}{:>9}{:>6}{:>12}{:>10}{:>7}{:>7}{:>8}{:>8}{:>7}\n";

    // Has to stay above the robot, which is constructed from it: members are built in the order of
    // their declaration.
    Driver driver{{.seed = GetParam()}};
    AutoPlayer robot{driver};
};

TEST_P(LongCampaign, APlayerWhoNeverPaysClearsTheStoryAndTheTower) {
    EXPECT_TRUE(robot.playTutorial());
    fmt::print(kRow, "stage", "battles", "lost", "most tries", "median s", "level", "units", "power", "gold", "floor");
    // A fatal failure inside playRow returns from playRow alone, so the macro is what ends the
    // test before the next row.
    for (int stage = kStagesPerRow; stage <= kStagesPerWorld; stage += kStagesPerRow)
        ASSERT_NO_FATAL_FAILURE(playRow(stage));
    // The maximum starts from 0, so equality with 1 also demands that the diary holds a try at one
    // of these stages.
    EXPECT_EQ(mostTriesAt(GameMode::story, 1, 3), 1);
    EXPECT_LE(robot.diary().size(), kMostBattles);

    EXPECT_TRUE(robot.climbTo(kFloorsPerWorld, kMostTries));
    fmt::print("floor {} after {} battles, at most {} tries a floor\n", player().g_challenge_record,
               robot.diary().size(), mostTriesAt(GameMode::tower, 1, kFloorsPerWorld));
    expectUsualLengths(robot.diary(), GameMode::story, "story");
    expectUsualLengths(robot.diary(), GameMode::tower, "tower");
    EXPECT_EQ(std::ranges::count(robot.diary(), true, &BattleRecord::wasShortOfEnergy), 0);
}

TEST_P(LongCampaign, APlayerWhoNeverImprovesIsStoppedBeforeStageTwenty) {
    AutoPlayer idler(driver, {.improves = false});
    idler.playTutorial();
    EXPECT_FALSE(idler.advanceTo(19, kMostTries));
    fmt::print("stopped at stage {}\n", getNewestStage());
}

INSTANTIATE_TEST_SUITE_P(, LongCampaign, testing::Values(1, 2, 3), testing::PrintToStringParamName());

/// The one player who is handed anything: every unit, at the level that its card allows.
TEST(LongStars, AStrongTeamEarnsThreeStarsOnEveryStage) {
    constexpr int kMostVisits = 4;
    constexpr int kAmpleEnergy = 1000;
    Driver driver;
    AutoPlayer robot(driver);
    robot.playTutorial();
    player().g_lv = MAX_LEVEL;
    for (const TeamSlot& slot : TEAM_PANEL_ATTR)
        for (const UnitRef unit : candidatesFor(slot.index))
            grantUnit(unit) = {.energy = kAmpleEnergy, .lv = highestLevelOf(unit, MAX_LEVEL)};

    for (int stage = 1; stage <= kStagesPerWorld; ++stage) {
        const auto stars = [stage] { return starsFor(getStageData(stage).value_or(MissionFlags{})); };
        // Stops as soon as the third star is there. The lambda reads the stage data anew each
        // time, since a visit can change it.
        for (int visit = 0; visit < kMostVisits && stars() < 3; ++visit) robot.playStage(stage, Aim::missions);
        ASSERT_TRUE(getStageData(stage)) << "stage " << stage;
        EXPECT_EQ(stars(), 3) << "stage " << stage;
    }
    fmt::print("three stars on {} stages in {} battles\n", countAllStarData().threeStarStages, robot.diary().size());
}

}  // namespace
}  // namespace game
