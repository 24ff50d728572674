/*
 * Compares drawing 1500 moving sprites through the engine with drawing the same quads through SDL
 * alone. Both benchmarks fill the scene with the same function, so the difference between their
 * times is what the engine adds.
 */
#include <benchmark/benchmark.h>

#include "bench/SdlFloor.h"
#include "driver/Driver.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {

constexpr int kSprites = 1500;
constexpr const char* kFrame = "button_gold.png";

/// The quads that the sprites cover, for SDL alone to draw.
std::vector<Rect> fillWithSprites(Driver& driver) {
    auto scene = std::make_unique<Node>();
    std::vector<Rect> quads;
    for (int i = 0; i < kSprites; ++i) {
        auto& sprite = scene->add<Sprite>(kFrame);
        sprite.setPosition({1.0 * rng().between(60, 900), 1.0 * rng().between(60, 580)});
        // Goes 20 to the right and back again, so the sprites stay near their places however many
        // iterations run.
        sprite.run(repeatForever(sequence(moveBy(1, {20, 0}), moveBy(1, {-20, 0}))));
        // Taken before the scene runs, and so at the sprite's starting place.
        quads.push_back(sprite.screenBox());
    }
    director().runScene(std::move(scene));
    driver.step();
    return quads;
}

void spritesByEngine(benchmark::State& state) {
    Driver driver;
    fillWithSprites(driver);
    drawFrame();  // Uploads the sheet.
    for ([[maybe_unused]] auto _ : state) {
        driver.step();
        // Set anew in each iteration, so the last frame's count is the one reported.
        state.counters["draws"] = drawFrame();
    }
}

void spritesBySdl(benchmark::State& state) {
    Driver driver;
    // The quads stay fixed, and no step of the engine is timed here.
    SdlFloor floor(fillWithSprites(driver), kFrame);
    for ([[maybe_unused]] auto _ : state) floor.draw();
}

BENCHMARK(spritesByEngine)->Name("sprites/engine")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(spritesBySdl)->Name("sprites/floor")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
