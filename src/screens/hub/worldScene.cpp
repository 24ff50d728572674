#include "screens/hub/worldScene.h"

#include "runtime/app/SceneSwitch.h"
#include "runtime/platform/Sound.h"
#include "runtime/rules/Bounties.h"
#include "screens/hub/worldLayer.h"

namespace game {

worldScene::worldScene() {
    countTaskRecord();
    refreshWorld();
}

void worldScene::onEnterTransitionFinish() {
    GAME_OS::playBGM("bgm100");
}

void worldScene::onExit() {
    GAME_OS::clearMemory();
}

void worldScene::addLayer(const std::string& name, bool visible, LayerArg arg) {
    curLayer().setVisible(visible);
    push(createLayer(name, arg));
}

void worldScene::removeLayer() {
    if (stack_.size() == 1) return;
    pop();
    curLayer().setVisible(true);
}

void worldScene::refreshWorld() {
    while (!stack_.empty()) pop();
    push(std::make_unique<worldLayer>(*this));
}

/// A screen is on the stack before it enters, so it may close or cover itself as it does.
void worldScene::push(std::unique_ptr<Node> layer) {
    stack_.emplace_back(*layer);
    addChild(std::move(layer));
}

void worldScene::pop() {
    Node& top = curLayer();
    stack_.pop_back();
    top.removeFromParent();
}

}  // namespace game
