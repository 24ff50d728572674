/*
 * Chooses the panel for the battle's mode and holds the steps that the panels share: backdrop and
 * layout, lifting the touch mask, and the way back to the hub.
 */
#include "battle/result/Panels.h"

#include "battle/result/pauseScene.h"
#include "battle/result/pauseSceneChallenge.h"
#include "battle/tutorial/pauseSceneGuide.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/app/SceneSwitch.h"
#include "runtime/ui/TouchMask.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr double kSettleSeconds = 0.5;
// Lets leaveForHub stop the timer. Otherwise a panel left within its first half second would lift
// the mask in the middle of the scene switch.
constexpr int kLiftMaskTag = 1;

/// What the battle keeps for its mode's panel.
template <class T>
const T& kept(const std::optional<T>& record, std::string_view what) {
    // The record must be set before its panel is made; `what` names the absent one in the message.
    if (!record) engine::fail("the battle keeps no {} for its panel", what);
    return *record;
}

}  // namespace

std::unique_ptr<Node> createPanel(MainScene& scene, Outcome outcome) {
    if (player().g_gameMode == GameMode::tutorial) return std::make_unique<pauseSceneGuide>();
    if (player().g_gameMode == GameMode::tower)
        return std::make_unique<pauseSceneChallenge>(scene, kept(scene.energyData, "energy drops"), outcome);
    // Modes other than tutorial and tower end up here, and so need a mission list.
    return std::make_unique<pauseScene>(scene, kept(scene.missionList, "missions"), outcome);
}

Widget& furnishPanel(Node& panel, int backdrop, const char* layout) {
    showBg({.delegate = panel, .animIndex = backdrop});
    return panel.addChild(loadLayout(layout));
}

void liftMaskSoon(Node& panel) {
    panel.after(
        kSettleSeconds, [] { setTouchEventMask(false); }, kLiftMaskTag);
}

void leaveForHub(Node& panel) {
    panel.stop(kLiftMaskTag);  // From here on the mask is the scene switch's.
    GAME_OS::switchScene("worldScene");
}

std::string gainText(Amount amount) {
    return fmt::format("+{}", amount);
}

}  // namespace game
