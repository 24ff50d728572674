#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/Memory.h"
#include "bench/SdlFloor.h"
#include "driver/Battle.h"
#include "monkey/Saves.h"

namespace game {
namespace {

constexpr int kEarlyBattles = 5;
constexpr int kLateBattles = 50;
constexpr int kReadings = 3;
constexpr double kMostGrowthPercent = 5;

/// Fights for a while, with a frame drawn now and then so that textures count, and goes back to the map.
void fightAndReturn(Driver& driver, int stage) {
    constexpr int kRounds = 2;
    constexpr double kRoundSeconds = 8;
    MainScene& scene = startBattle(driver, GameMode::story, stage);
    for (int round = 0; round < kRounds; ++round) {
        scene.ledger.addSoul(scene.ledger.maxSoul());
        for (const char* slot : {"pt_1", "pt_2", "pt_3", "pt_4", "pt_5", "pt_6"}) driver.tap(slot);
        driver.wait(kRoundSeconds);
        lookAt(scene, BATTLE_LINE_LENGTH * round / (kRounds - 1));
        drawFrame();
    }
    driver.enterScene("worldScene");
    driver.wait(kRoundSeconds);
    drawFrame();
    driver.log();  // A game in a window keeps none.
}

/// The least of the last few readings: a software renderer now and then holds on to a battle's textures for a while.
double settled(const std::vector<double>& megabytes, int battles) {
    return *std::min_element(megabytes.begin() + battles - kReadings, megabytes.begin() + battles);
}

/// Every battle is another stage, so that whatever is kept of a map or an enemy adds up. The late readings follow the
/// same stages as the early ones.
void manyBattles(benchmark::State& state) {
    Driver driver;
    Random random;
    writeSave(Progress::maxed, random);
    std::vector<double> megabytes;
    for ([[maybe_unused]] auto _ : state) {
        fightAndReturn(driver, static_cast<int>(megabytes.size()) % (kLateBattles - kEarlyBattles) + 1);
        megabytes.push_back(residentMegabytes());
    }
    const double early = settled(megabytes, kEarlyBattles);
    const double late = settled(megabytes, kLateBattles);
    const double growth = 100 * (late - early) / early;
    state.counters["mb_after_5"] = early;
    state.counters["mb_after_50"] = late;
    state.counters["growth_percent"] = growth;
    if (growth > kMostGrowthPercent) state.SkipWithError("memory grew by more than 5 % from 5 battles to 50");
}

BENCHMARK(manyBattles)->Name("memory/battles")->Iterations(kLateBattles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
