/*
 * Fills in the result panel of a tower battle and books its energy. A win raises the floor record
 * and rolls drops as the panel opens, while the energy on the cards reaches the units' records
 * only through bookOwnRewards. The energy is read from the drops once, at construction, so the
 * cards and the booking use the same list.
 */
#include "battle/result/pauseSceneChallenge.h"

#include "battle/result/Flourishes.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/platform/GameOS.h"
#include "runtime/ui/Portraits.h"

namespace game {
namespace {

constexpr int kBackdrop = 3;
constexpr int kLevelRiseZ = 2;
constexpr int kAdFreeFloors = 7;

// A battle worth 1000 gives the player 550 for a win and 500 otherwise.
constexpr double kWinExpFactor = 0.55;
constexpr double kExpFactor = 0.5;

}  // namespace

pauseSceneChallenge::pauseSceneChallenge(MainScene& scene, const EnergyDrops& drops, Outcome outcome)
    : ResultPanel(scene, outcome, kBackdrop, "gui/pause_challenge"), energy_(drops.won()) {}

void pauseSceneChallenge::build() {
    if (isWin()) buildWin();
    advertise(floor_, kAdFreeFloors);
    showGold(floor_);
    showLevel(toAmount(static_cast<double>(scene_.ledger.totalExp()) * (isWin() ? kWinExpFactor : kExpFactor)),
              kLevelRiseZ);
    showEnergy();
    wireLeaving("center/replay", [this] { removeLayer(); });
    wireLeaving("center/fight", [this] { openOnTop("teamLayer"); });
}

void pauseSceneChallenge::buildWin() {
    int& record = player().g_challenge_record;
    // Winning a lower floor again leaves the record as it is.
    record = std::max(record, floor_);
    GAME_OS::updateScore(record, em_game_center.endlessStage);

    offerShare(ShareKind::floor, floor_);
    const TowerRow& row = towerRow(floorIndexOf(floor_));
    rollDrops(row.drop_diamond, row.drop_key);
    wireLeaving("center/win/next", [this] {
        // Only this button moves the player up a floor. floor_ is a copy and still names the floor
        // that was fought.
        ++player().g_stage_data_challenge;
        openOnTop("teamLayer");
    });
}

void pauseSceneChallenge::showEnergy() const {
    // The places are numbered from 1 in the order of the list, so the first unit goes to pt_1.
    for (int number = 1; const auto& [unit, energy] : energy_) {
        Node& place = gui_.get(fmt::format("center/pt_{}", number));
        place.removeAllChildren();
        Widget& card = place.addChild(loadLayout("gui/node_head"));
        applyPortraitScript(card, {.unit = unit, .addEnergy = energy, .isFigure = true});
        if (!isPause()) dealIn(card, number);
        ++number;
    }
}

void pauseSceneChallenge::bookOwnRewards() {
    recordBestScore();
    GAME_OS::updateScore(player().g_lv, em_game_center.lv);
    for (const auto& [unit, energy] : energy_) recordOf(unit)->energy += energy;
}

}  // namespace game
