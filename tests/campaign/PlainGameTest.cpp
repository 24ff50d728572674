#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "campaign/PlainPlayer.h"
#include "runtime/rules/Stages.h"

namespace game {
namespace {

constexpr int kLastStage = 30;
constexpr int kMostBattles = 120;
constexpr int kMostTries = 8;
constexpr int kStagesPerRow = 5;
/// A streak of defeats this long brings a player level, and a stretch of battles this long a level of a unit bought.
constexpr int kStretch = 3;

/// Three in four won battles last from one to four minutes.
constexpr double kShortest = 60, kLongest = 240, kUsually = 0.75;

class LongPlainCampaign : public testing::TestWithParam<int> {
protected:
    int mostTries(int first, int last) const {
        int most = 0;
        for (int stage = first; stage <= last; ++stage) most = std::max(most, plain.triesAt(GameMode::story, stage));
        return most;
    }

    void printRow(int stage) const {
        const std::vector<BattleRecord>& diary = plain.diary();
        const BattleRecord& now = diary.back();
        fmt::print(kRow, stage, diary.size(), std::ranges::count(diary, false, &BattleRecord::isWon),
                   mostTries(stage - kStagesPerRow + 1, stage), now.level, now.owned, now.gold,
                   player().g_challenge_record);
    }

    static constexpr const char* kRow = "{:>6}{:>9}{:>6}{:>12}{:>7}{:>7}{:>8}{:>7}\n";

    Driver driver{{.seed = GetParam()}};
    PlainPlayer plain{driver};
};

TEST_P(LongPlainCampaign, AnOrdinaryPlayerMovesOnSteadilyThroughTheFirstThirtyStages) {
    EXPECT_TRUE(plain.playTutorial());
    fmt::print("plain player, seed {}:\n", GetParam());
    fmt::print(kRow, "stage", "battles", "lost", "most tries", "level", "units", "gold", "floor");
    for (int stage = kStagesPerRow; stage <= kLastStage; stage += kStagesPerRow) {
        const bool isThere = plain.advanceTo(stage, kMostBattles);
        printRow(stage);
        ASSERT_TRUE(isThere) << "stopped at stage " << getNewestStage() << " after " << plain.diary().size()
                             << " battles";
    }
    EXPECT_LE(mostTries(1, kLastStage), kMostTries);

    const std::vector<BattleRecord>& diary = plain.diary();
    std::vector<double> lengths;
    for (const BattleRecord& battle : diary)
        if (battle.isWon && battle.mode == GameMode::story) lengths.push_back(battle.seconds);
    std::ranges::sort(lengths);
    const auto usual = std::ranges::count_if(lengths, [](double s) { return kShortest <= s && s <= kLongest; });
    fmt::print("story: {} of {} wins took 1 to 4 minutes (shortest {:.0f} s, median {:.0f} s, longest {:.0f} s)\n",
               usual, lengths.size(), lengths.front(), lengths[lengths.size() / 2], lengths.back());
    EXPECT_GE(usual, kUsually * static_cast<double>(lengths.size()));

    // It never dead-ends: defeats still teach it, and its gold always finds something to buy.
    for (std::size_t last = kStretch; last < diary.size(); ++last) {
        const auto stretch = std::span(diary).subspan(last - kStretch + 1, kStretch);
        if (std::ranges::none_of(stretch, &BattleRecord::isWon)) {
            EXPECT_GT(diary[last].level, diary[last - kStretch].level)
                << "no new level in defeats up to battle " << last;
        }
        const auto bought = std::span(plain.purchases()).subspan(last - kStretch + 1, kStretch);
        EXPECT_GT(std::ranges::max(bought), 0) << "nothing bought before battles " << last - kStretch + 2 << " to "
                                               << last + 1 << " with " << diary[last - kStretch].gold << " gold";
    }
}

INSTANTIATE_TEST_SUITE_P(, LongPlainCampaign, testing::Values(1, 2, 3), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
