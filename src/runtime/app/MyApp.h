#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

/// A scene of the game is a view: a node that builds its data and still content in its constructor, and starts its
/// actions, music and loads in `onEnterTransitionFinish`, since the purge at a scene switch stops all that began
/// before.
void registerView(const std::string& name, std::function<std::unique_ptr<Node>()> make);

template <class View>
void registerView(const std::string& name) {
    registerView(name, [] { return std::make_unique<View>(); });
}

/// Runs views by name.
class AppBase {
public:
    static constexpr const char* defaultSceneName = "MainScene";

    /// Replaces the running scene, by a fade of that many seconds or at once.
    void run(const std::string& name = defaultSceneName, double fadeSeconds = 0) const {
        enterScene(name, fadeSeconds);
    }
    Node& enterScene(const std::string& name, double fadeSeconds) const;
    std::unique_ptr<Node> createView(const std::string& name) const;
};

/// The application object. One is made for every scene that is run, and making one reseeds the random generator.
class MyApp : public AppBase {
public:
    MyApp();
};

bool hasView(const std::string& name);

}  // namespace game
