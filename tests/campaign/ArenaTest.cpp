#include "campaign/Arena.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "runtime/rules/Team.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

/// In its best trial a kind has to be worth this share of the middling kind of its size.
constexpr double kLeastShare = 0.6;

/// By team slot: kinds compete only with those that they could replace.
class LongArena : public testing::TestWithParam<int> {};

TEST_P(LongArena, NoKindIsUselessOrBestAtEverythingForItsPrice) {
    Driver driver;
    const std::vector<UnitRef> kinds = candidatesFor(GetParam());
    std::map<int, std::vector<double>> shares;
    std::map<int, std::size_t> firstPlaces;
    std::string heading = fmt::format("{:22}", "worth for its price");

    for (const Trial& trial : trials()) {
        const Arena arena(driver, trial);
        std::vector<std::pair<double, int>> ranking;
        ranking.reserve(kinds.size());
        for (const UnitRef kind : kinds) ranking.emplace_back(arena.worthForPrice(kind.ID), kind.ID);
        std::ranges::sort(ranking);
        for (const auto& [worth, ID] : ranking) shares[ID].push_back(worth / ranking[ranking.size() / 2].first);
        ++firstPlaces[ranking.back().second];
        heading += fmt::format("{:>9}", trial.name);
    }

    fmt::print("{}\n", heading);
    for (const UnitRef kind : kinds) {
        fmt::print("{} {:18}{:9.2f}\n", kind.ID, unitName(kind), fmt::join(shares[kind.ID], ""));
        EXPECT_GE(std::ranges::max(shares[kind.ID]), kLeastShare) << kind.ID << " is useless";
        EXPECT_LT(firstPlaces[kind.ID], trials().size()) << kind.ID << " is best at everything";
    }
}

INSTANTIATE_TEST_SUITE_P(, LongArena, testing::Range(1, kBossSize + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
