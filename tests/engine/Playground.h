#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/base/Time.h"
#include "engine/scene/Director.h"
#include "support/ScratchFolder.h"

namespace engine {

/// The bare engine, without a window or a game, running an empty scene of 960 x 640.
class Playground : public testing::Test {
protected:
    Playground() {
        director().runScene(std::make_unique<Node>());
        engine.step();
    }

    static Node& scene() { return *director().runningScene(); }

    /// Real seconds.
    void wait(double seconds) {
        for (long steps = std::lround(seconds / kStep); steps > 0; --steps) engine.step();
    }

    static void tap(Vec2 point) {
        director().touch(TouchPhase::began, point);
        director().touch(TouchPhase::ended, point);
    }

    /// An action, or any other callback, that adds a word to `story`.
    auto telling(std::string word) {
        return [this, word = std::move(word)] { story.push_back(word); };
    }

    game::ScratchFolder home;
    std::vector<std::string> story;
    Engine engine{{.designSize = [](PixelSize) { return Size{960, 640}; }}, {.home = home.path(), .windowed = false}};
};

}  // namespace engine
