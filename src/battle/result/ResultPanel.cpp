/*
 * Runs what the result panels share, from showing the outcome to booking it. Once the panel has
 * entered, it shows the outcome and the score and then calls build, where a derived panel adds its
 * own parts with the helpers below. These gather the gains in spoils_ and level_, and nothing
 * reaches the player's record until accountData books it. A way out or the closing of the game
 * triggers that, and isBooked_ lets only the first of them through.
 */
#include "battle/result/ResultPanel.h"

#include "battle/result/Flourishes.h"
#include "battle/result/Panels.h"
#include "battle/result/upLvLayer.h"
#include "battle/unit/castle.h"
#include "runtime/app/Closing.h"
#include "runtime/platform/GameOS.h"
#include "runtime/platform/Sound.h"
#include "runtime/rules/Bounties.h"
#include "runtime/rules/Chance.h"
#include "runtime/rules/FreeDraws.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/Formula.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr int kAdsZ = 2;
constexpr int kScreenZ = 5;

Amount roll(dropRoll drop, int world) {
    // Nothing won is given as 0, which rollDrops takes as the sign to leave the counter alone.
    if (!rollAtMost(drop.chance)) return 0;
    return rng().between(1, static_cast<int>(ArithmaticFromConfig("drop", drop.amount, world)));
}

}  // namespace

ResultPanel::ResultPanel(MainScene& scene, Outcome outcome, int backdrop, const char* layout)
    : scene_(scene),
      outcome_(outcome),
      gui_(furnishPanel(*this, backdrop, layout)),
      score_(scene.ledger.totalScore()) {}

void ResultPanel::onEnterTransitionFinish() {
    liftMaskSoon(*this);
    showOutcome();
    setText(gui_, "center/score/value", score_);
    build();
    // A player who closes the game over the battle's result has left it for good, as by the way to the hub.
    if (!isPause())
        atClose(*this, [this] {
            // Sets the flag and gives its old value in one go, so the booking is skipped if a
            // button has already done it.
            if (!std::exchange(isBooked_, true)) accountData();
        });
}

void ResultPanel::removeLayer() {
    leaveForHub(*this);
}

// ---- Showing

void ResultPanel::showOutcome() {
    Node& group = gui_.get(isWin() ? "center/win" : isPause() ? "center/pause" : "center/lose");
    group.setVisible(true);
    if (isPause()) {
        onTap(group, "next", [this] {
            // Once the battle is booked it must not go on, or its result could be booked while it
            // still changes.
            if (!isBooked_) scene_.resume();
        });
    } else if (isWin()) {
        celebrate(gui_);
    } else {
        GAME_OS::playSFXByConf("fail");
        lowerIn(group.get("crest"));
        offerRevive();
    }
}

void ResultPanel::offerRevive() {
    // The price is for the next revival: after two of them, it is that of the third.
    const Price price{Currency::diamond, relifeDiamondNeed(scene_.relifeNum() + 1)};
    const auto revive = [this, price] {
        // Runs only when the player confirms the tip, by which time things may have changed. So
        // the flag is asked again, and the battle goes on only if the payment goes through.
        if (!isBooked_ && spend(price)) scene_.relife();
    };
    setText(gui_, "center/lose/diamond/value", price.amount);
    onTap(gui_, "center/lose/next", [this, price, revive] {
        if (canAfford(price)) {
            pushTip({.par = *this, .key = "relife_tip", .data = {price.amount}, .callback = revive});
        } else {
            pushErrorInfoTip({.par = *this, .key = "notEnough"});
        }
    });
}

// A loss or a pause keeps the gold of the ledger as it is; a win recomputes it, with the health
// left to the player's castle among the terms. Must run before booking, which pays out spoils_.
void ResultPanel::showGold(int number) {
    spoils_.gold = scene_.ledger.totalGold();
    if (isWin()) {
        const castle& own = *scene_.getCastle(Clan::player);
        // Health below zero counts as none, so that it cannot pull the reward down further.
        const double hp = std::max(own.hp, 0.0);
        spoils_.gold =
            toAmount(ArithmaticFromConfig("goldRewardWin", spoils_.gold, hp, number, own.maxhp, player().g_lv));
    }
    setText(gui_, "center/gold/value", gainText(spoils_.gold));
}

void ResultPanel::rollDrops(dropRoll diamonds, dropRoll keys) {
    const auto show = [this](const char* counter, Amount amount) {
        if (amount == 0) return;
        setText(gui_.get(counter), "value", gainText(amount));
        twinkle(gui_.get(counter).get("icon"));
    };
    // Each call rolls anew and replaces the earlier result, so one call belongs to one panel.
    spoils_.diamond = roll(diamonds, scene_.worldIndex);
    spoils_.key = roll(keys, scene_.worldIndex);
    show("center/diamond", spoils_.diamond);
    show("center/key", spoils_.key);
}

void ResultPanel::showLevel(Amount gained, int riseZ) {
    level_ = getLvAndExpByAddExp(gained);
    const bool isMax = level_.lv >= MAX_LEVEL;
    // At the top level the experience is booked as 0. The need of 1 keeps the bar's division away
    // from zero, and the bar stands at 0 percent beside the word MAX.
    if (isMax) level_ = {.lv = MAX_LEVEL, .exp = 0, .need = 1};

    setText(gui_, "center/lv/value", level_.lv);
    setText(gui_, "center/exp/value", isMax ? "MAX" : fmt::format("{}/{}", level_.exp, level_.need));
    gui_.get<LoadingBar>("center/exp/bar")
        .setPercent(100.0 * static_cast<double>(level_.exp) / static_cast<double>(level_.need));
    // From level 4 to 6 the layer gets 4 and 6, and the scene then holds 6, so that a later panel
    // of the same battle does not announce that rise again.
    if (level_.lv > scene_.lvRec)
        addChild(std::make_unique<upLvLayer>(std::exchange(scene_.lvRec, level_.lv), level_.lv), riseZ);
}

void ResultPanel::offerShare(ShareKind kind, int number) const {
    if (GAME_OS::getPlatform() == Platform::ios && player().g_share_reward)
        shareEx::extend(gui_.get("right_down/share"), kind, number);
}

void ResultPanel::advertise(int number, int adFree) {
    // The number must exceed adFree: with 5, the sixth is the first that can show the layer.
    if (!isPause() && GAME_OS::getPlatform() == Platform::ios && !player().g_ads_hide_flag && number > adFree)
        addChild(createLayer("adsLayer"), kAdsZ);
}

// ---- Leaving and booking

void ResultPanel::wireLeaving(std::string_view button, std::function<void()> leave) {
    onTap(gui_, button, [this, leave = std::move(leave)] {
        // The flag is set before anything else, so a second tap, or another button wired here,
        // neither books nor leaves again.
        if (std::exchange(isBooked_, true)) return;
        GAME_OS::playSFXByConf("confirm");
        accountData();
        // Comes after the booking, so the gains are already saved when the panel goes away.
        leave();
    });
}

void ResultPanel::openOnTop(const std::string& layer, LayerArg arg) {
    addChild(createLayer(layer, arg), kScreenZ);
}

void ResultPanel::recordBestScore() const {
    Amount& best = player().g_task_list[kBountyBestScore].record;
    // A lower score leaves the record as it was, and the best one is what is then reported.
    best = std::max(best, score_);
    GAME_OS::updateScore(best, em_game_center.score);
}

// May run only once per battle, since each run adds the score and pays the spoils again; the
// callers here see to that through isBooked_. Level and experience are overwritten from level_, so
// showLevel must have filled it before.
void ResultPanel::accountData() {
    scene_.close();
    player().g_task_list[kBountyTotalScore].record += score_;
    earn(spoils_);
    player().g_lv = level_.lv;
    player().g_exp = level_.exp;
    bookOwnRewards();
    countCaptureReward();
    // Comes last, so that the score, the spoils, the level and the panel's own rewards are saved
    // together.
    SaveData();
}

}  // namespace game
