/*
 * Lets the player pick a tower floor and opens the team screen for it. The choice stays in the
 * spinner until the fight button is tapped, which stores it in g_stage_data_challenge along with
 * the tower mode before the team screen opens.
 */
#include "screens/team/endlessLayer.h"

#include "runtime/platform/Sound.h"
#include "runtime/state/PlayerState.h"
#include "runtime/ui/Widgets.h"
#include "screens/team/teamLayer.h"
#include "screens/team/valueChangeScript.h"

namespace game {

endlessLayer::endlessLayer() {
    showBg({.delegate = *this, .animIndex = 3});
}

void endlessLayer::onEnterTransitionFinish() {
    PlayerState& state = player();
    const int nextFloor = state.g_challenge_record + 1;
    // A negative number stands for no choice yet and is replaced by the next floor: a record of 7
    // gives 8, which is also the highest floor the spinner is given.
    if (state.g_stage_data_challenge < 0) state.g_stage_data_challenge = nextFloor;

    const Widget& gui = addChild(loadLayout("gui/endless"));
    setText(gui, "center/record_value", state.g_challenge_record);
    const auto& picker = addScript<valueChangeScript>(gui.get("center/choose_value"),
                                                      spinnerArgs{.left = gui.get<Widget>("center/btn_left"),
                                                                  .right = gui.get<Widget>("center/btn_right"),
                                                                  .limit = nextFloor,
                                                                  .initValue = state.g_stage_data_challenge});

    wireClose(gui);
    onTap(gui, "center/fight", [this, &picker] {
        player().g_gameMode = GameMode::tower;
        player().g_stage_data_challenge = picker.value();
        openTeamOver(*this);
        GAME_OS::playSFXByConf("team_fight_btn");
    });
}

}  // namespace game
