#include "screens/help/creditLayer.h"

#include "runtime/platform/Sound.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr int kCreditTiles = 7;

}  // namespace

creditLayer::creditLayer() {
    showBg({.delegate = *this, .animIndex = kCreditTiles});
    const Widget& gui = addChild(loadLayout("gui/credit"));
    onTap(gui, "right_top/close", [this] {
        removeFromParent();
        GAME_OS::playSFXByConf("close");
    });
}

}  // namespace game
