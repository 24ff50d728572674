/*
 * Measures battles at three depths: the logic alone, a whole frame with its drawing, and half a
 * minute of ordinary play. The first two share startMelee, which sets up a fight that cannot end,
 * so that early and late iterations do comparable work. frameFloor draws a similar load through
 * SDL alone, as a lower bound to hold the frame's cost against.
 */
#include <benchmark/benchmark.h>

#include "battle/attack/Targets.h"
#include "battle/unit/castle.h"
#include "bench/Memory.h"
#include "bench/SdlFloor.h"
#include "driver/Battle.h"
#include "engine/base/Random.h"

namespace game {
namespace {

/// Blades, bullets, fans, arcs, flyers and a support, of every size.
constexpr std::array kMixedKinds{101, 102, 103, 104, 106, 201, 204, 205, 208, 301, 305, 401};
constexpr double kFrontLine = 1800;

/// That many units in contact at the high speed. Nobody dies, so that the fight stays the same.
void startMelee(Driver& driver, int units) {
    // Serves as hit points for units and castles and as the battle's clock, so that neither a
    // death nor the time limit ends the fight.
    constexpr double kUndying = 1e12;
    constexpr int kRankDepth = 200;
    player().g_game_speed_mode = SpeedMode::fast;
    MainScene& scene = startEmptyBattle(driver);
    for (int i = 0; i < units; ++i) {
        const Clan clan = i % 2 == 0 ? Clan::player : Clan::enemy;
        // Ranks stand behind the line on their own side: where forwardOf is 1 a unit starts
        // between 1600 and 1760, and where it is -1 between 1840 and 2000.
        const double x = kFrontLine - forwardOf(clan) * rng().between(40, kRankDepth);
        // Halving the index gives both sides the same kinds: units 0 and 1 are both 101, units 2
        // and 3 both 102, and after 24 units the twelve kinds begin again.
        spawnUnit(scene, clan, kMixedKinds[i / 2 % kMixedKinds.size()], 1, x).hp = kUndying;
    }
    lookAt(scene, kFrontLine);
    scene.timeLen = kUndying;
    for (const Clan clan : {Clan::player, Clan::enemy}) scene.getCastle(clan)->hp = kUndying;
    // Time for the sides to meet before anything is measured.
    driver.wait(2);
}

void step(benchmark::State& state) {
    Driver driver;
    startMelee(driver, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) driver.step();
}

void frame(benchmark::State& state) {
    Driver driver;
    startMelee(driver, static_cast<int>(state.range(0)));
    // Draws once untimed, so that the first upload of textures is not charged to the measured
    // frames.
    drawFrame();
    int mostDraws = 0;
    FramePipeline frames;
    for ([[maybe_unused]] auto _ : state) mostDraws = std::max(mostDraws, frames.draw([&] { driver.step(); }));
    frames.costs().report(state);
    state.counters["draws"] = mostDraws;
    state.counters["MB"] = residentMegabytes();
}

void frameFloor(benchmark::State& state) {
    constexpr int kQuads = 1500;
    Driver driver;
    // One quad fills the screen like a background; the 1500 smaller ones go on top of it.
    std::vector<Rect> quads{{0, 0, screenSize().width, screenSize().height}};
    for (int i = 0; i < kQuads; ++i)
        quads.push_back({1.0 * rng().between(0, 880), 1.0 * rng().between(0, 540), 80, 100});
    SdlFloor floor(quads, "bfg1.png");
    for ([[maybe_unused]] auto _ : state) floor.draw();
    floor.costs().report(state);
}

/// Half a minute of a new player's first stage, as times real time.
void ordinaryBattle(benchmark::State& state) {
    constexpr int kSeconds = 30;
    Driver driver;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        startBattle(driver);
        state.ResumeTiming();
        for (int second = 0; second < kSeconds; ++second) {
            for (const char* slot : {"pt_1", "pt_2", "pt_3"}) driver.tap(slot);
            driver.wait(1);
        }
    }
    // The 30 seconds count once per iteration and are divided by the time measured, so an
    // iteration of 0.1 seconds reads as 300.
    state.counters["game seconds"] = {kSeconds, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK(step)->Arg(100)->Arg(400)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(frame)->Arg(400)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(frameFloor)->Name("frame/floor")->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ordinaryBattle)->Name("battle/ordinary")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
