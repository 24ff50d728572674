/*
 * Shows the panel that closes the tutorial: it saves as it is built, celebrates once on screen,
 * and leaves for the hub at a tap on exit.
 */
#include "battle/tutorial/pauseSceneGuide.h"

#include "battle/result/Flourishes.h"
#include "battle/result/Panels.h"
#include "runtime/platform/Sound.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr int kBackdrop = 2;

}  // namespace

pauseSceneGuide::pauseSceneGuide() : gui_(furnishPanel(*this, kBackdrop, "gui/guide_win")) {
    // Must come before SaveData, or the save would miss it.
    player().g_enter_again = true;
    SaveData();
}

void pauseSceneGuide::onEnterTransitionFinish() {
    celebrate(gui_);
    player().g_cur_stage = 1;
    onTap(gui_, "center/exit", [this] {
        GAME_OS::playSFXByConf("confirm");
        leaveForHub(*this);
    });
    liftMaskSoon(*this);
}

}  // namespace game
