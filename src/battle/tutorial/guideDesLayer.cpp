/*
 * Shows the opening story page by page in one layout, changing its text and picture at each tap.
 * The tap after the last page sets the tutorial mode and runs the app.
 */
#include "battle/tutorial/guideDesLayer.h"

#include "engine/action/Actions.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/app/MyApp.h"
#include "runtime/platform/Sound.h"
#include "runtime/state/PlayerState.h"
#include "runtime/ui/Widgets.h"
#include "runtime/ui/touchEventNode.h"

namespace game {
namespace {

constexpr int kPages = 3;

/// Each picture fades in and then closes in slowly.
constexpr int kRevealTag = 1;
constexpr double kFadeSeconds = 0.4;
constexpr double kZoomSeconds = 9;
constexpr double kZoom = 1.05;

}  // namespace

guideDesLayer::guideDesLayer() {
    setLayerMask(*this, kOpaque);
    gui_ = addChild(loadLayout("gui/guide_pic"));
    gui_->get("lab").run(repeatForever(sequence(fadeTo(0.8, kOpaque / 2), fadeIn(0.8))));

    auto& touch = add<touchEventNode>();
    touch.setSwallow(true);
    touch.isEnabled = true;
    touch.touchEndedCallBack = [this](Vec2) { turnPage(); };
    updateGuideShow();
}

void guideDesLayer::turnPage() {
    // Once the index has passed the last page, further taps do nothing, so the app is not run
    // twice.
    if (guideIndex_ > kPages) return;
    GAME_OS::playSFXByConf("page");
    // From page 1 a tap gives 2 and shows it; from page 3 it gives 4, which falls through to the
    // tutorial.
    if (++guideIndex_ <= kPages) return updateGuideShow();
    player().g_gameMode = GameMode::tutorial;
    MyApp().run();
}

void guideDesLayer::updateGuideShow() const {
    setTextByKey(*gui_, "center/des", fmt::format("guide_des_{}", guideIndex_));
    auto& picture = gui_->get<Image>("center/img");
    picture.setPicture(fmt::format("stagePic/story{}.jpg", guideIndex_));
    // One image node serves all pages, so the last page's opacity and zoom must be undone before
    // the new reveal starts.
    picture.setOpacity(0);
    picture.setScale(1);
    picture.restart(kRevealTag, spawn(fadeIn(kFadeSeconds), scaleTo(kZoomSeconds, kZoom, Ease::out)));
}

}  // namespace game
