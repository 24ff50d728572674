/*
 * Takes a share from picture to reward. `captureScreen` writes a node to a file, `extend` shows
 * the panel, and its button sends that file with a text on iOS or goes straight to `ShareCallBack`
 * elsewhere. The player's `g_share_reward` flag stands for the pending reward, and
 * `g_share_delegate` lets the payment refresh the panel that is mounted.
 */
#include "runtime/ui/shareEx.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "runtime/effects/KeyframeEffect.h"
#include "runtime/platform/GameOS.h"
#include "runtime/platform/Sound.h"
#include "runtime/rules/Geometry.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/Wallet.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr Amount kShareDiamonds = 5;
constexpr int kFlashZ = 99;
constexpr double kShutterDelay = 0.1;

/// The panel mounted last.
Handle<shareEx> g_share_delegate;

std::filesystem::path screenshotFile() {
    return writableFolder() / "screenshot.jpg";
}

/// The node is shrunk only while it is drawn into the file, so the player never sees that.
void saveScreenshot(Node& node, Size box) {
    // One factor serves both axes, so the picture keeps the screen's proportions: 0.5 turns a
    // screen of 1000 by 600 into a file of 500 by 300.
    const double scale = setFixedImageScale(screenSize(), box);
    const Vec2 ownAnchor = node.anchor();
    const Vec2 ownScale = node.scale();
    node.setAnchor({0, 0});
    node.setScale(scale);
    // A failed write is only logged, so the node still gets its own anchor and scale back below.
    try {
        std::filesystem::create_directories(writableFolder());
        renderToFile(node, {screenSize().width * scale, screenSize().height * scale}, screenshotFile());
    } catch (const std::exception& error) {
        print("could not save the screenshot: {}", error.what());
    }
    node.setAnchor(ownAnchor);
    node.setScale(ownScale);
}

}  // namespace

shareEx& shareEx::extend(Node& widget, ShareKind kind, TextValue param) {
    // A widget that already carries the script is mounted again, so repeated calls do not stack
    // panels.
    shareEx* built = scriptOf<shareEx>(widget);
    shareEx& panel = built ? *built : addScript<shareEx>(widget);
    panel.mount(kind, std::move(param));
    return panel;
}

void shareEx::init() {
    inst_ = replaceWidget(target(), loadLayout("gui/share"));
    setTextByKey(*inst_, "reward/reward", "reward");
    setText(*inst_, "reward/value", kShareDiamonds);
    setTextByKey(*inst_, "name", "share");
    const Widget& button = onTap(*inst_, "btn", [this] { share(); });
    replaceWidget(button, std::make_unique<KeyframeEffect>("circle"));
}

void shareEx::mount(ShareKind kind, TextValue param) {
    kind_ = kind;
    param_ = std::move(param);
    g_share_delegate = *this;
    inst_->setVisible(true);
    updateShow();
}

void shareEx::updateShow() {
    inst_->get("reward").setVisible(player().g_share_reward);
}

void shareEx::disMount() {
    g_share_delegate.reset();
    inst_->setVisible(false);
}

void shareEx::share() const {
    // Off iOS no share sheet opens, and the press itself counts as the share.
    if (GAME_OS::getPlatform() != Platform::ios) return ShareCallBack();
    const std::string& title = getLanguageText("gamename");
    // The key ends in the enum's number, so `stage` reads "share_2"; renumbering `ShareKind` would
    // pick other texts.
    const std::string boast = getLanguageText(fmt::format("share_{}", static_cast<int>(kind_)), {param_});
    GAME_OS::shareSheet().shared(title, boast + " -" + title, screenshotFile(), std::string(APP_COMMENT_URL));
}

void captureScreen(Node& node, Size size) {
    GAME_OS::playSFXByConf("photo");
    Node& flash = director().runningScene()->addChild(std::make_unique<ColorLayer>(kWhite, kOpaque), kFlashZ);
    // The layer stays opaque for its first 0.2 seconds, so the shutter at 0.1 falls while the
    // screen is white. It removes itself after 0.7 seconds in all.
    flash.run(sequence(delay(0.2), fadeOut(0.1), fadeIn(0.1), fadeOut(0.3), removeSelf()));

    // The node may be the scene itself, whose picture must not be one of the flash.
    node.after(kShutterDelay, [&node, size, flash = Handle(flash)] {
        if (flash) flash->setVisible(false);
        saveScreenshot(node, size);
        if (flash) flash->setVisible(true);
    });
}

void ShareCallBack() {
    // The flag is cleared in the same step that reads it, so a second call pays nothing.
    if (!std::exchange(player().g_share_reward, false)) return;
    earn(Currency::diamond, kShareDiamonds);
    // The panel may have been hidden or destroyed since; the reward is paid all the same.
    if (g_share_delegate) g_share_delegate->updateShow();
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);
}

}  // namespace game
