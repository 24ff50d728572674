/*
 * Covers the screen with a help page and swallows touches while the battle loads. canTouch then
 * sets the flag that each new touch reads, and shows a pulsing prompt.
 */
#include "battle/scene/loadingLayer.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "runtime/state/PlayerState.h"
#include "runtime/ui/HelpPage.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr double kPromptFontSize = 22;
constexpr double kPromptMargin = 10;
constexpr double kPulseSeconds = 0.8;
constexpr double kPulseOpacity = 130;
constexpr int kBackdropTiles = 5;

}  // namespace

loadingLayer::loadingLayer(std::function<void()> cb) {
    setName("loadingLayer");
    setSize(screenSize());
    setLayerMask(*this, kOpaque);
    // The menus' backdrop, with its drifting tiles, so that the help page does not float on bare black.
    showBg({.delegate = *this, .animIndex = kBackdropTiles});

    // A reference, so the step below moves the player's own index on. Pages count from 1 and wrap:
    // with 4 pages, 3 gives 4, and 4 gives 4 % 4 + 1 = 1.
    int& page = player().g_help_exhibit_index;
    addChild(createHelpPage(page)).setPosition(screenCenter());
    page = page % kHelpPages + 1;

    auto& touch = add<touchEventNode>();
    touch.setSwallow(true);
    // The flag is read as the finger goes down, so a touch begun before loading ends stays
    // disabled even if canTouch comes before it lifts.
    touch.touchBeganCallBack = [this, &touch](Vec2) { touch.isEnabled = isLoaded_; };
    touch.touchEndedCallBack = [this, cb = std::move(cb)](Vec2) {
        removeFromParent();
        cb();
    };
}

void loadingLayer::canTouch() {
    isLoaded_ = true;
    Label& prompt = createLabel({.text = getLanguageText("skip"),
                                 .par = *this,
                                 .fontSize = kPromptFontSize,
                                 .pos = {size().width - kPromptMargin, size().height - kPromptMargin},
                                 .ap = {1, 1}});
    prompt.setName("skip");
    prompt.run(repeatForever(sequence(fadeTo(kPulseSeconds, kPulseOpacity), fadeIn(kPulseSeconds))));
}

}  // namespace game
