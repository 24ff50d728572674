/*
 * Runs the hall's buttons, header and badges. init wires the taps, registers for events and calls
 * refresh once; after that an updateAttr event redraws header and badges from the player state, so
 * code that changes this state must send one or call refresh itself. Many buttons add a layer to
 * the hub, while settings go on the map layer and home switches the scene. The shop and gift
 * buttons pass the channel gate first.
 */
#include "screens/hub/gameHallScript.h"

#include "engine/Engine.h"
#include "runtime/app/SceneSwitch.h"
#include "runtime/effects/KeyframeEffect.h"
#include "runtime/platform/GameOS.h"
#include "runtime/platform/Sound.h"
#include "runtime/rules/Bounties.h"
#include "runtime/rules/FreeDraws.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/Team.h"
#include "runtime/rules/gameFormula.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/state/Wallet.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Widgets.h"
#include "screens/hub/worldLayer.h"
#include "screens/hub/worldScene.h"
#include "screens/store/giftLayer.h"

namespace game {
namespace {

constexpr int kTowerLevel = 5;
constexpr int kSettingsZ = 10;

bool isTowerOpen() {
    return player().g_lv >= kTowerLevel;
}

bool hasAppStoreButtons() {
    return GAME_OS::getPlatform() == Platform::ios;
}

bool isRatingRewardDue() {
    return player().g_comment_status == CommentStatus::offered;
}

void playButtonSound() {
    GAME_OS::playSFXByConf("hall_round_btn");
}

void openRatingPage() {
    openUrl(std::string(APP_COMMENT_URL));
}

// Reward, status and save come before the page opens, since the player leaves the game there and
// may not return. The status change also ends the offer: isRatingRewardDue turns false, so a later
// tap pays nothing.
void rateForReward() {
    earn(COMMENT_REWARD);
    player().g_comment_status = CommentStatus::rewarded;
    SaveData();
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);
    openRatingPage();
}

}  // namespace

void gameHallScript::init() {
    wireMenu();
    wireCorner();
    if (hasAppStoreButtons()) wireAppStoreButtons();

    Node& egg = widget("down/egg");
    takePlaceOf(egg.get("ring"), createArmaConfig("circle", egg));
    widget("down/endless/tip").setVisible(!isTowerOpen());

    EventManageSystem::addNode(*this);
    // No event has come yet, so the first values are filled in here.
    refresh();
}

void gameHallScript::eventListener(RefreshEvent name) {
    if (name == RefreshEvent::updateAttr) refresh();
}

void gameHallScript::wireMenu() {
    onTap(target(), "down/egg", [this] { open("captureLayer"); });
    onTap(target(), "down/help", [this] { open("helpLayer"); });
    onTap(target(), "down/task", [this] { open("wantedLayer"); });
    onTap(target(), "down/endless", [this] { openTower(); });
    onTap(target(), "down/Figure", [this] { delegate_.hub().addLayer("figureLayer"); });
    onTap(target(), "down/team", [this] {
        // Set before the layer opens, so the mode is already story when the team screen is built.
        player().g_gameMode = GameMode::story;
        open("teamLayer");
    });
}

void gameHallScript::wireCorner() {
    onTap(target(), "right_top/home", [] { GAME_OS::switchScene("billScene"); });
    onTap(target(), "right_top/voice", [this] { delegate_.addChild(createLayer("setLayer"), kSettingsZ); });
    onTap(target(), "right_top/shop", [this] {
        if (passChannelGate()) open("shopLayer");
    });
    onTap(target(), "right_top/gift", [this] {
        // The gate comes before the sound, so a refused tap plays no button sound.
        if (!passChannelGate()) return;
        playButtonSound();
        delegate_.hub().addLayer("giftLayer");
    });
}

void gameHallScript::wireAppStoreButtons() {
    onTap(target(), "down/say", [this] { askForRating(); });
    onTap(target(), "down/web", [] {
        openUrl(std::string(COMPANY_URL));
        playButtonSound();
    });
    onTap(target(), "down/leaderboard", [] {
        playButtonSound();
        GAME_OS::showLeaderBoard();
    });
}

void gameHallScript::open(const std::string& screen) {
    delegate_.hub().addLayer(screen);
    playButtonSound();
}

void gameHallScript::openTower() {
    if (!isTowerOpen()) return pushErrorInfoTip({.par = target(), .key = "gameMode_2_tip_2", .NonSFX = true});
    open("endlessLayer");
    // std::exchange sets the flag and returns its old value, so refresh runs on the first visit
    // alone, to take the badge away.
    if (!std::exchange(player().g_enter_chanllenge_flag, true)) refresh();
}

void gameHallScript::askForRating() {
    if (isRatingRewardDue())
        pushTip({.par = target(), .key = "commend_reward_tip", .callback = rateForReward});
    else
        pushTip({.par = target(), .key = "commend_tip", .callback = openRatingPage});
    playButtonSound();
}

bool gameHallScript::passChannelGate() {
    if (GAME_OS::getPlatform() != Platform::android || !GAME_OS::kHasChannelSdk) return true;
    switch (GAME_OS::gameSDK().getSDKStatus()) {
        case SdkStatus::notInitialised:
            pushErrorInfoTip({.par = target(), .key = "SdkNotInit"});
            // Starting the SDK does not let this tap through; the player has to tap again once the
            // status has moved on.
            GAME_OS::gameSDK().initSDK();
            return false;
        case SdkStatus::initialising: pushErrorInfoTip({.par = target(), .key = "SdkIniting"}); return false;
        // Any status other than the two above passes.
        default: return true;
    }
}

void gameHallScript::refresh() {
    showHeader();
    showBadges();
}

void gameHallScript::showHeader() {
    const PlayerState& state = player();
    setText(target(), "top/lv", state.g_lv);

    auto& bar = widget<LoadingBar>("top/exp/bar_exp");
    // At the top level there is no next step to measure, so expNeededAt is not asked and the bar
    // stays empty.
    if (state.g_lv >= MAX_LEVEL) {
        bar.setPercent(0);
        setText(target(), "top/exp/lab_exp", "MAX");
    } else {
        const Amount need = expNeededAt(state.g_lv);
        // Divides as floating point: 45 of 200 gives 22.5 percent.
        bar.setPercent(100 * static_cast<double>(state.g_exp) / static_cast<double>(need));
        setText(target(), "top/exp/lab_exp", fmt::format("{}/{}", state.g_exp, need));
    }

    setText(target(), "top/power/value", countGeneralFightValue());
    setText(target(), "left_top/gold/value", state.g_gold);
    setText(target(), "left_top/diamond/value", state.g_diamond);
    setText(target(), "left_top/key/value", state.g_key);
    setText(target(), "left_top/collect/value", state.g_swap_ticket);
}

void gameHallScript::showBadges() {
    const PlayerState& state = player();
    const auto badge = [this](std::string_view button, bool shown) { widget(button).get("warn").setVisible(shown); };
    badge("down/task", judgeBranchWantedCanReward());
    // Both parts count: below level 5 the tower stays unmarked, and from level 5 on the badge
    // shows until the first visit.
    badge("down/endless", isTowerOpen() && !state.g_enter_chanllenge_flag);
    badge("down/team", judgeAllUnitCanActivateInTeam());
    badge("down/egg", CaptureWithoutPay());
    badge("down/help", !state.g_help_warning);
    badge("down/Figure", !state.g_enter_figure_flag);
    badge("right_top/gift", giftsOnSale() > 0);
    // Matches init, which wires this button just on iOS.
    if (hasAppStoreButtons()) badge("down/say", isRatingRewardDue());
}

}  // namespace game
