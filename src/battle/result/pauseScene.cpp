/*
 * Fills in the result panel of a story battle and books what it shows. A win first has its stars
 * recorded and its drops rolled, then gold, missions and experience are drawn on top of that
 * state. splitExperience works out the shares while it draws the team's cards and keeps them in
 * castleExp_ and armyExpList_. bookOwnRewards later adds those same figures to the units' records,
 * so the cards and the booking agree.
 */
#include "battle/result/pauseScene.h"

#include <cmath>

#include "battle/result/Flourishes.h"
#include "battle/result/Panels.h"
#include "engine/Engine.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/platform/GameOS.h"
#include "runtime/rules/Team.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/state/Wallet.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/Portraits.h"

namespace game {
namespace {

constexpr int kBackdrop = 2;
constexpr int kLevelRiseZ = 1;

/// The stage whose battles end with the request for a rating; cross-promotions come only after it.
constexpr int kRatingStage = 5;

constexpr double kWinExpFactor = 1.1;
// Parts of one whole: the three shares add up to 1 before rounding.
constexpr double kPlayerShare = 0.3;
constexpr double kCastleShare = 0.1;
constexpr double kArmyShare = 0.6;

// Each share is rounded up by itself, so together they can exceed the whole: 101 points give the
// player 31, the castle 11 and the army 61, which makes 103.
Amount roundedUp(double experience) {
    return toAmount(std::ceil(experience));
}

// The exchange marks the reward as taken before anything is paid, so a second call returns without
// paying again.
void rewardRating() {
    if (std::exchange(player().g_comment_status, CommentStatus::rewarded) == CommentStatus::rewarded) return;
    earn(COMMENT_REWARD);
    SaveData();
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);
    openUrl(std::string(APP_COMMENT_URL));
}

}  // namespace

pauseScene::pauseScene(MainScene& scene, const Missions& missions, Outcome outcome)
    : ResultPanel(scene, outcome, kBackdrop, "gui/panel_pause"), missions_(missions) {}

// buildWin has to run before showMissions, which reads the stage's record that buildWin has just
// written.
void pauseScene::build() {
    if (outcome_ == Outcome::timeup) setTextByKey(gui_, "center/lose/js", "timeup");
    if (!isPause()) askForRating();
    advertise(stage_, kRatingStage);
    if (isWin()) buildWin();
    showGold(stage_);
    showMissions();
    recordBestScore();
    splitExperience();
    wireLeaving("center/exit", [this] { removeLayer(); });
    wireLeaving("center/replay", [this] { openOnTop("teamLayer", stage_); });
}

void pauseScene::askForRating() {
    CommentStatus& status = player().g_comment_status;
    // An earlier offer does not stop a new one: the tip comes back after each decided battle of
    // this stage until the reward is taken.
    if (GAME_OS::getPlatform() != Platform::ios || stage_ != kRatingStage || status == CommentStatus::rewarded) return;
    status = CommentStatus::offered;
    pushTip({.par = *this, .key = "commend_reward_tip", .callback = rewardRating});
}

void pauseScene::buildWin() {
    // One flag for each mission, in the order of the list; showMissions pairs them by the same
    // index.
    MissionFlags done;
    std::ranges::transform(missions_.list(), done.begin(), &Mission::Complete);
    setStageDataByTable(stage_, done);
    GAME_OS::updateScore(stage_, em_game_center.stage);
    stampStars(gui_.get("center/pt_star").addChild(drawStar(starsFor(done))));

    offerShare(ShareKind::stage, stage_);
    // The row goes by the scene's index, not by the stage number that the calls around it take.
    const StageRow& row = stageRow(scene_.stageIndex);
    rollDrops(row.drop_diamond, row.drop_key);
    // The player's stage moves on at the tap, not when the panel opens. stage_ is a copy and keeps
    // the stage that was fought.
    wireLeaving("center/win/next", [this] { openOnTop("enterStageLayer", ++player().g_cur_stage); });
}

/// Only a win counts this battle's kills; any other panel shows the missions as the stage's record has them.
void pauseScene::showMissions() const {
    const Widget& board = replaceWidget(gui_.get("center/pt_achievement"), loadLayout("gui/achievement"));
    const MissionFlags done = getStageData(stage_).value_or(MissionFlags{});
    for (std::size_t i = 0; i < done.size(); ++i) {
        const Mission& mission = missions_.list()[i];
        std::string text = mission.text;
        // A win shows progress and goal, such as 12/30; the other panels show the goal alone.
        if (mission.limit)
            text += isWin() ? fmt::format("  {}/{}", mission.num, *mission.limit) : fmt::format("  {}", *mission.limit);

        const Node& line = board.get(fmt::format("misson{}", i + 1));
        setText(line, "text", text);
        line.get("status").setVisible(done[i]);
    }
}

/// Soldiers and bosses share theirs by the hit points that each kind has brought onto the field.
void pauseScene::splitExperience() {
    // A lost battle worth 1000 gives the player 300, the castle 100 and the army a pool of 600.
    const double experience = static_cast<double>(scene_.ledger.totalExp()) * (isWin() ? kWinExpFactor : 1);
    showLevel(roundedUp(experience * kPlayerShare), kLevelRiseZ);
    castleExp_ = roundedUp(experience * kCastleShare);

    const double pool = std::ceil(experience * kArmyShare);
    double deployed = 0;
    for (const auto& [ID, hp] : scene_.armyExpDistributionList) deployed += hp;
    // Gives the share and also notes it for the booking. With a pool of 600 and kinds that brought
    // 300 and 100 hit points, the shares are 450 and 150. A kind that never came onto the field
    // gets 0 and no entry, and returning early also keeps a battle without any soldiers from
    // dividing by zero.
    const auto shareOf = [&](int ID) -> Amount {
        const auto kind = scene_.armyExpDistributionList.find(ID);
        if (kind == scene_.armyExpDistributionList.end()) return 0;
        return armyExpList_[ID] = roundedUp(kind->second / deployed * pool);
    };

    // The castle's slot is the last one. An empty slot keeps its placeholder.
    for (int slot = 1; slot <= kCastleSlot; ++slot) {
        const std::optional<UnitRef> unit = unitInSlot(slot);
        if (!unit) continue;
        Node& place = gui_.get(fmt::format("center/pt_{}", slot));
        place.setVisible(false);
        Widget& card = placePortrait(place, {.unit = *unit, .hideName = true, .isFigure = true}, ScaleOf::newWidget);
        setTextByKey(card, "exp", "exp").setVisible(true);
        setText(card, "exp/value", gainText(slot == kCastleSlot ? castleExp_ : shareOf(unit->ID)));
        if (!isPause()) dealIn(card, slot);
    }
}

void pauseScene::bookOwnRewards() {
    if (player().g_lv < MAX_LEVEL) GAME_OS::updateScore(player().g_lv, em_game_center.lv);
    // Relies on splitExperience having run: the list holds just the kinds that have both a team
    // slot and a share.
    for (const auto& [ID, share] : armyExpList_) recordOf({cardType::army, ID})->exp += share;
    recordOf({cardType::castle, scene_.castleData().ID})->exp += castleExp_;
}

}  // namespace game
