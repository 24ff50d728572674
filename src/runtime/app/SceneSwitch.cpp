#include "runtime/app/SceneSwitch.h"

#include <malloc.h>

#include "engine/render/Assets.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/ui/TouchMask.h"

namespace game {
namespace {

constexpr double kFadeSeconds = 0.2;
constexpr double kDarkSeconds = 0.1;

std::string& nextScene() {
    static std::string name;
    return name;
}

/// Those that have been made and not yet destroyed. A second switch during a switch makes a second.
int transitionScenes = 0;

}  // namespace

void GAME_OS::switchScene(const std::string& name) {
    nextScene() = name;
    MyApp().run("transitionScene", kFadeSeconds);
}

const std::string& GAME_OS::getNextScene() {
    return nextScene();
}

void GAME_OS::clearMemory() {
    layouts().dropCache();
    director().stopAllActions();
    assets().dropAnimations();
    assets().dropUnused();
    garbage();
}

void GAME_OS::garbage() {
    malloc_trim(0);
}

transitionScene::transitionScene() {
    ++transitionScenes;
    blockAllTouches();
}

transitionScene::~transitionScene() {
    --transitionScenes;
}

void transitionScene::onEnterTransitionFinish() {
    after(kDarkSeconds, [this] {
        // A later switch has a transition of its own, and the scene is to be built once.
        if (director().runningScene() == this) MyApp().run(GAME_OS::getNextScene(), kFadeSeconds);
    });
}

void transitionScene::onExit() {
    // Touches stay swallowed for as long as any switch is under way.
    if (transitionScenes == 1) setTouchEventMask(false);
    GAME_OS::clearMemory();
}

}  // namespace game
