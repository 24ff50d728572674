/*
 * Builds the scrolling map of one world. The constructor works out from g_cur_stage which world to
 * show, scrolls to the stage and swaps in the tile pictures; the buttons, hall, nests and
 * entrances wait until the entering transition has finished. Stages are counted in two ways,
 * across all worlds and within one, and stagesBefore_ plus the index within the world gives the
 * overall number. Tapping an entrance changes g_cur_stage and has the hub build a new map.
 */
#include "screens/hub/worldLayer.h"

#include "engine/render/Assets.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/effects/Armatures.h"
#include "runtime/effects/Timing.h"
#include "runtime/platform/GameOS.h"
#include "runtime/rules/Stages.h"
#include "runtime/state/PlayerState.h"
#include "runtime/tables/StageRows.h"
#include "runtime/ui/Widgets.h"
#include "screens/hub/gameHallScript.h"
#include "screens/hub/stageNodeScript.h"
#include "screens/hub/worldEffctLayer.h"
#include "screens/hub/worldScene.h"

namespace game {
namespace {

constexpr int kNests = 40;
/// Each nest loads in two steps; its large skeleton file needs a few more to be read on another thread.
constexpr int kNestsReadAhead = 4;
/// The buttons are built from this far before the current stage, so that those in view come first.
constexpr int kStagesOfLeadIn = 10;

constexpr int kAmbienceZ = 1;
constexpr int kHallZ = 2;

}  // namespace

// Stage 205 has index 5, so stagesBefore_ is 200; stage 200 has index 100 and belongs to the world
// before, with 100.
worldLayer::worldLayer(worldScene& hub)
    : hub_(hub),
      map_(addChild(loadLayout("gui/world")).get<ScrollView>("sv")),
      stagesBefore_(player().g_cur_stage - stageIndexOf(player().g_cur_stage)),
      currentIndex_(stageIndexOf(player().g_cur_stage)) {
    setName("worldLayer");
    map_.jumpToPercentHorizontal(getStagePecentInWorld(currentIndex_, map_.size().width));

    // The tile count is written nowhere: the loop ends at the first "dt/pt_N" that the layout
    // lacks, so those names must run from 1 without a gap.
    for (int tile = 1; map_.find(fmt::format("dt/pt_{}", tile)); ++tile) {
        const std::string file = fmt::format("gui/dt{:02}.jpg", tile);
        ChangeTexture(map_.get<Image>(fmt::format("dt/pt_{}", tile)), file, TextureFrom::file);
        // Decoded ahead, a tile does not stall the frame that scrolls it into view.
        assets().loadPictureAsync(file, *this, {});
    }
}

void worldLayer::onEnterTransitionFinish() {
    buildStageButtons();
    buildHall();
    loadNest(1);
    map_.addChild(std::make_unique<worldEffctLayer>(), kAmbienceZ).setPosition(map_.get("dt").position());
    buildEntrances();
}

void worldLayer::buildStageButtons() {
    const int first = std::max(1, currentIndex_ - kStagesOfLeadIn);
    // The count runs past the end of the world and stageIndexOf() folds it back. From index 50 it
    // goes 40 to 139, where 101 to 139 become 1 to 39, so each button is built once.
    ExeFuncSync(
        *this, [this, first](int number) { buildStageButton(stageIndexOf(first + number - 1)); }, kStagesPerWorld);
}

void worldLayer::buildStageButton(int stageIndex) {
    Widget& button = replaceWidget(map_.get(fmt::format("stage/stage_{}", stageIndex)), loadLayout("gui/node_stage"));
    addScript<stageNodeScript>(button, *this, stagesBefore_ + stageIndex);
}

void worldLayer::buildHall() {
    const char* layout = GAME_OS::getPlatform() == Platform::ios ? "gui/gameHall" : "gui/gameHall_android";
    addScript<gameHallScript>(addChild(loadLayout(layout), kHallZ), *this);
}

void worldLayer::loadNest(int castleId) {
    // Nest 1 asks for 2 to 5, nest 2 for 3 to 6, and so on; the cap stops the requests at nest 40.
    for (int ahead = castleId + 1; ahead <= std::min(castleId + kNestsReadAhead, kNests); ++ahead)
        assets().readSkeletonAhead(fmt::format("castle/nest{}", ahead));
    const std::string name = fmt::format("nest{}", castleId);
    loadArmaTextureSingle(*this, "castle/" + name, "castle/" + name, [this, name, castleId] {
        replaceWidget(map_.get("nest/" + name), playArmaWithCallBack(name, "idle1", {}, Afterwards::keep));
        // The next nest starts only from this callback, which keeps the loads in order and one at
        // a time.
        if (castleId < kNests) loadNest(castleId + 1);
    });
}

void worldLayer::buildEntrances() {
    const int firstOfNextWorld = stagesBefore_ + kStagesPerWorld + 1;
    if (getNewestStage() >= firstOfNextWorld) buildEntrance("next", firstOfNextWorld);
    if (stagesBefore_ > 0) buildEntrance("pre", stagesBefore_ - 1);
}

void worldLayer::buildEntrance(const std::string& direction, int arrivalStage) {
    const Widget& entrance = replaceWidget(map_.get("stage/world_" + direction), loadLayout("gui/world_entrance"));
    entrance.get(direction).setVisible(true);
    onTap(entrance, "btn", [this, arrivalStage] {
        // The stage must be set first, because refreshWorld() reads it through the new map's
        // constructor. That call also takes this layer out of the scene, so nothing may use the
        // layer after it.
        player().g_cur_stage = arrivalStage;
        hub_.refreshWorld();
    });
}

}  // namespace game
