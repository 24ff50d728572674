/*
 * Sets up one stage button on the map: its number, its tap handler and one of three looks, picked
 * by whether the stage has mission data, is the newest, or neither.
 */
#include "screens/hub/stageNodeScript.h"

#include "runtime/platform/Sound.h"
#include "runtime/rules/Stages.h"
#include "runtime/ui/Widgets.h"
#include "runtime/ui/arrowEffect.h"
#include "screens/hub/worldLayer.h"
#include "screens/hub/worldScene.h"

namespace game {
namespace {

constexpr Vec2 kArrowOffset{0, 50};
constexpr double kArrowScale = 0.5;
constexpr int kArrowZ = 99;

}  // namespace

void stageNodeScript::init() {
    setText(target(), "btn/stage_index", index_);
    Widget& button = onTap(target(), "btn", [this] {
        delegate_.hub().addLayer("enterStageLayer", false, index_);
        GAME_OS::playSFXByConf("hall_stage_btn");
    });

    // Mission data is checked first, so a stage that has it shows stars even if it is also the
    // newest.
    if (const std::optional<MissionFlags> missions = getStageData(index_))
        replaceWidget(widget("btn/star"), drawStar(starsFor(*missions)));
    else if (index_ == getNewestStage())
        markAsNewest();
    else
        button.setEnabled(false);
}

void stageNodeScript::markAsNewest() {
    setButtonTex(widget<Button>("btn"), {.normal = "gkbs1.png", .press = "gkbs2.png", .dis = "gkbs3.png"});
    // The arrow hangs on the parent, in whose coordinates target().position() is given, so the
    // node must be attached before init runs.
    target().parent()->add<arrowEffect>(
        arrowArgs{.pos = target().position() + kArrowOffset, .z = kArrowZ, .sca = kArrowScale, .flipY = true});
}

}  // namespace game
