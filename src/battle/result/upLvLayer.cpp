/*
 * Plays the level-up sign as one chain of actions, built whole in the constructor: fly in, count,
 * sound, rest, fly out, remove the layer. The count lives in shown_, which each counting step
 * raises before it writes the text.
 */
#include "battle/result/upLvLayer.h"

#include "battle/result/Flourishes.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/platform/Sound.h"
#include "runtime/ui/TouchMask.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr double kScale = 1.25;
constexpr double kOffScreen = 100;
constexpr double kFlightSeconds = 0.2;
constexpr double kCountSeconds = 0.1;
constexpr double kRestSeconds = 1;

}  // namespace

upLvLayer::upLvLayer(int min, int max) : shown_(min) {
    setName("upLvLayer");
    setLayerMask(*this).setSolid(false);
    blockAllTouches();

    Widget& sign = addChild(loadLayout("gui/uplv_node"));
    sign.setScale(kScale);
    sign.setPosition({screenCenter().x, -kOffScreen});
    spin(sign.get("rays"));
    setText(sign, "arrow/bm_lv", shown_);

    const auto count = [this, &sign] { setText(sign, "arrow/bm_lv", ++shown_); };
    // From level 5 to 8 the counting step runs three times and shows 6, 7 and 8; the whole chain
    // then takes 0.2 + 0.3 + 1 + 0.2 = 1.7 seconds.
    sign.run(sequence(moveTo(kFlightSeconds, screenCenter()),
                      repeat(max - min, sequence(delay(kCountSeconds), call(count))),
                      call([] { GAME_OS::playSFXByConf("unlock_or_upgrade"); }), delay(kRestSeconds),
                      moveTo(kFlightSeconds, {screenCenter().x, screenSize().height + kOffScreen}),
                      call([this] { removeFromParent(); })));
}

}  // namespace game
