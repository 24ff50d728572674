#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Memory.h"
#include "bench/SdlFloor.h"
#include "driver/Driver.h"
#include "engine/ui/ScrollView.h"
#include "runtime/state/PlayerState.h"

namespace game {
namespace {

constexpr int kStepsToBuildMap = 210;
constexpr double kStepBudgetMs = 16;
constexpr double kMemoryBudgetMb = 512;

/// Opens the map on which every stage has its stars. Its buttons and nests have yet to arrive.
void enterWonWorld(Driver& driver) {
    for (int stage = 1; stage <= 100; ++stage) player().g_stage_data[stage] = 111;
    driver.enterScene("worldScene");
}

void buildMap(benchmark::State& state) {
    double longestMs = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Driver driver;
        enterWonWorld(driver);
        state.ResumeTiming();
        for (int step = 0; step < kStepsToBuildMap; ++step) {
            const auto start = std::chrono::steady_clock::now();
            driver.step();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longestMs = std::max(longestMs, took.count());
        }
    }
    state.counters["longest_step_ms"] = longestMs;
    if (longestMs > kStepBudgetMs) state.SkipWithError("a step took longer than 16 ms");
}

/// Times a frame of the finished map, once every part of it has been on screen and so has its textures.
void drawMap(benchmark::State& state) {
    Driver driver({.size = {1386, 640}});
    enterWonWorld(driver);
    driver.step(kStepsToBuildMap);
    auto& map = dynamic_cast<ScrollView&>(driver.widget("sv"));
    for (int percent = 0; percent <= 100; percent += 5) {
        map.jumpToPercentHorizontal(percent);
        drawFrame();
    }
    for ([[maybe_unused]] auto _ : state) {
        driver.step();
        state.counters["draws"] = drawFrame();
    }
    state.counters["resident_mb"] = residentMegabytes();
    if (residentMegabytes() > kMemoryBudgetMb) state.SkipWithError("the full map takes more than 512 MB");
}

BENCHMARK(buildMap)->Name("world_map/build")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(drawMap)->Name("world_map/draw")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
