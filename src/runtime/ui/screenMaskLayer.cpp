/*
 * Puts a sign that turns once a second over a dimmed screen, and blocks touches between entering
 * the stage and leaving it.
 */
#include "runtime/ui/screenMaskLayer.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "runtime/ui/TouchMask.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr int kAboveEverything = 999;

}  // namespace

screenMaskLayer::screenMaskLayer() {
    setName("spinner");
    setZ(kAboveEverything);
    setLayerMask(*this);
    Sprite& sign = addChild(std::make_unique<Sprite>("loading001.png"), 1);
    sign.setPosition(screenCenter());
    sign.run(repeatForever(rotateBy(1, 360)));
}

void screenMaskLayer::onEnter() {
    blockAllTouches();
}

// Pairs with `onEnter`; without it touches would stay blocked after the sign is gone.
void screenMaskLayer::onExit() {
    setTouchEventMask(false);
}

}  // namespace game
