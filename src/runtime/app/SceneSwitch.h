#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "runtime/app/MyApp.h"

namespace game {

namespace GAME_OS {

/// The way from scene to scene: touches are swallowed from now on, the screen fades to black and into the named scene,
/// and the caches are purged before that scene's transition finishes.
void switchScene(const std::string& name = AppBase::defaultSceneName);
const std::string& getNextScene();

/// Stops every action and drops whatever the caches hold that nothing uses.
void clearMemory();
/// Hands the memory that a purge has freed back to the system.
void garbage();

}  // namespace GAME_OS

/// The empty scene between two others.
class transitionScene : public Node {
public:
    transitionScene();
    ~transitionScene() override;
    transitionScene(const transitionScene&) = delete;
    transitionScene& operator=(const transitionScene&) = delete;

protected:
    void onEnterTransitionFinish() override;
    void onExit() override;
};

}  // namespace game
