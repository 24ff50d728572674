/*
 * Lets the plain player work through thirty stages with three different seeds, and checks that
 * progress stays steady. The fixture holds the game and the player, and the test prints a row of
 * figures after every fifth stage. When the run is over, the test goes through the diary for too
 * many tries, unusual battle lengths, long hold-ups without a new level, and new levels that led
 * to no purchase.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/Lengths.h"
#include "campaign/PlainPlayer.h"
#include "runtime/rules/Stages.h"

namespace game {
namespace {

constexpr int kLastStage = 30;
constexpr int kMostBattles = 120;
constexpr int kMostTries = 8;
constexpr int kStagesPerRow = 5;
/// A stage that takes more battles than this has to be won at a higher level.
constexpr std::size_t kPatience = 3;

class LongPlainCampaign : public testing::TestWithParam<int> {
protected:
    // Both ends count, and a range without battles gives 0.
    int mostTries(int first, int last) const {
        int most = 0;
        for (int stage = first; stage <= last; ++stage) most = std::max(most, plain.triesAt(GameMode::story, stage));
        return most;
    }

    // Needs a battle in the diary. The tries are those of the five stages ending here, so the row
    // for stage 10 covers 6 to 10.
    void printRow(int stage) const {
        const std::vector<BattleRecord>& diary = plain.diary();
        const BattleRecord& now = diary.back();
        fmt::print(kRow, stage, diary.size(), std::ranges::count(diary, false, &BattleRecord::isWon),
                   mostTries(stage - kStagesPerRow + 1, stage), now.level, now.owned, now.gold,
                   player().g_challenge_record);
    }

    static constexpr const char* kRow = "{:>6}{:>9}{:>6}{:>12}{:>7}{:>7}{:>8}{:>7}\n";

    // Declared before the player, which is built on it and must be gone before it is destroyed.
    Driver driver{{.seed = GetParam()}};
    PlainPlayer plain{driver};
};

TEST_P(LongPlainCampaign, AnOrdinaryPlayerMovesOnSteadilyThroughTheFirstThirtyStages) {
    EXPECT_TRUE(plain.playTutorial());
    fmt::print("plain player, seed {}:\n", GetParam());
    fmt::print(kRow, "stage", "battles", "lost", "most tries", "level", "units", "gold", "floor");
    for (int stage = kStagesPerRow; stage <= kLastStage; stage += kStagesPerRow) {
        // Kept in a variable so that the row is printed even when the player got stuck.
        const bool isThere = plain.advanceTo(stage, kMostBattles);
        printRow(stage);
        ASSERT_TRUE(isThere) << "stopped at stage " << getNewestStage() << " after " << plain.diary().size()
                             << " battles, with" << plain.diary().back().team;
    }
    EXPECT_LE(mostTries(1, kLastStage), kMostTries);

    const std::vector<BattleRecord>& diary = plain.diary();
    expectUsualLengths(diary, GameMode::story, "story");

    // It never dead-ends: a stage that holds it up is won at a higher level than it was first tried at, and each new
    // level finds it the gold for a level of its team.
    for (std::size_t first = 0, last = 0; last < diary.size(); first = ++last) {
        while (last + 1 < diary.size() && (!diary[last].isWon || diary[last].mode != GameMode::story)) ++last;
        // An entry's level is taken as the one the next battle starts at, and the first battle
        // starts at 1. A run from index 10 to 13 is four battles, more than the three allowed, so
        // it must bring a new level.
        const int startLevel = first > 0 ? diary[first - 1].level : 1;
        if (last - first + 1 > kPatience) {
            EXPECT_GT(diary[last].level, startLevel) << "no new level in battles " << first + 1 << " to " << last + 1;
        }
    }
    // Each battle adds one entry to the diary and one to the purchases, so purchases()[battle] is
    // what was bought right after the battle at index battle - 1.
    for (std::size_t battle = 1; battle < diary.size(); ++battle)
        if (diary[battle - 1].level > (battle > 1 ? diary[battle - 2].level : 1)) {
            EXPECT_GT(plain.purchases()[battle], 0) << "nothing bought at level " << diary[battle - 1].level << " with "
                                                    << diary[battle - 1].gold << " gold";
        }
}

INSTANTIATE_TEST_SUITE_P(, LongPlainCampaign, testing::Values(1, 2, 3), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
