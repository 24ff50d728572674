/*
 * Picks the lengths of one mode's wins out of a diary, and expects enough of them to lie from 60
 * to 240 seconds, both ends included.
 */
#include "campaign/Lengths.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

constexpr double kShortest = 60, kLongest = 240, kUsually = 0.75;

}  // namespace

std::vector<double> lengthsOf(Diary battles, GameMode mode) {
    std::vector<double> lengths;
    for (const BattleRecord& battle : battles)
        if (battle.isWon && battle.mode == mode) lengths.push_back(battle.seconds);
    std::ranges::sort(lengths);
    return lengths;
}

void expectUsualLengths(Diary battles, GameMode mode, const char* name) {
    // There must be at least one win, as the report reads the first, middle and last length. Of
    // four lengths the third is printed as the median.
    const std::vector<double> lengths = lengthsOf(battles, mode);
    const auto usual = std::ranges::count_if(lengths, [](double s) { return kShortest <= s && s <= kLongest; });
    fmt::print("{}: {} of {} wins took 1 to 4 minutes (shortest {:.0f} s, median {:.0f} s, longest {:.0f} s)\n", name,
               usual, lengths.size(), lengths.front(), lengths[lengths.size() / 2], lengths.back());
    EXPECT_GE(usual, kUsually * static_cast<double>(lengths.size())) << name;
}

}  // namespace game
