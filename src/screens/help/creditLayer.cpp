/*
 * Builds the credits screen in its constructor: a backdrop, the loaded layout and its close
 * button.
 */
#include "screens/help/creditLayer.h"

#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr int kCreditTiles = 7;

}  // namespace

creditLayer::creditLayer() {
    showBg({.delegate = *this, .animIndex = kCreditTiles});
    const Widget& gui = addChild(loadLayout("gui/credit"));
    wireClose(gui);
}

}  // namespace game
