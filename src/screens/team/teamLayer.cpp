/*
 * Builds the formation screen once the enter transition has finished, and ties together the slot
 * scripts, the panels laid over them and the start of a battle. Slots hand their taps back through
 * toggleMenuOf and openPanel, and the layer remembers which slot has its menu open. The updateData
 * event redraws the power. A tap on the fight button passes the readiness check before startBattle
 * switches the scene.
 */
#include "screens/team/teamLayer.h"

#include "runtime/app/SceneSwitch.h"
#include "runtime/platform/Sound.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/gameFormula.h"
#include "runtime/state/PlayerState.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Widgets.h"
#include "screens/team/Readiness.h"
#include "screens/team/recommendLayer.h"
#include "screens/team/teamNodeScript.h"

namespace game {
namespace {

constexpr int kPanelZ = 2;
constexpr int kTeamZ = 5;

}  // namespace

void openTeamOver(Node& entry, LayerArg stage) {
    entry.addChild(createLayer("teamLayer", stage), kTeamZ);
}

teamLayer::teamLayer(LayerArg index) : index_(index) {
    showBg({.delegate = *this, .animIndex = 1});
}

void teamLayer::onEnterTransitionFinish() {
    gui_ = addChild(loadLayout("gui/team"));
    wireClose(*gui_);
    onTap(*gui_, "center/btn_recommend", [this] {
        GAME_OS::playSFXByConf("team_fight_btn");
        openPanel(std::make_unique<recommendLayer>());
    });
    onTap(*gui_, "center/fight", [this] { tryToFight(); });

    updateTeam();
    showPower();
    EventManageSystem::addNode(*this);
}

void teamLayer::eventListener(RefreshEvent name) {
    if (name == RefreshEvent::updateData) showPower();
}

void teamLayer::updateTeam() {
    for (const TeamSlot& slot : TEAM_PANEL_ATTR) {
        // A slot gets its entry once the player's level reaches its unlock level, and try_emplace
        // leaves a unit that is already placed there alone. teamNodeScript draws a slot without an
        // entry as locked, so this has to come before the script is added.
        if (player().g_lv >= slot.unlock) player().g_team_list.try_emplace(slot.index, kNoUnit);
        Widget& node = replaceWidget(gui_->get(fmt::format("center/pt_{}", slot.index)), loadLayout("gui/team_node"));
        node.setName(fmt::format("slot_{}", slot.index));
        addScript<teamNodeScript>(node, *this, slot);
    }
}

void teamLayer::showPower() {
    setText(*gui_, "center/power/value", countGeneralFightValue());
}

void teamLayer::toggleMenuOf(teamNodeScript& slot) {
    // Emptying selectWidget_ first lets a tap on the open slot end with nothing selected. With
    // slot 3 open, a tap on 3 only closes it, while a tap on 5 closes 3 and then opens 5.
    const Handle<teamNodeScript> before = std::exchange(selectWidget_, {});
    if (before) before->showMenu(false);
    if (before.get() == &slot) return;
    selectWidget_ = slot;
    slot.showMenu(true);
}

void teamLayer::openPanel(std::unique_ptr<Node> panel) {
    addChild(std::move(panel), kPanelZ);
}

void teamLayer::tryToFight() {
    const Readiness readiness = teamReadiness();
    if (readiness == Readiness::noCastle)
        return pushErrorInfoTip({.par = *this, .key = "castle_energy_empty", .NonSFX = true});

    GAME_OS::playSFXByConf("team_fight_btn");
    if (readiness == Readiness::noFighters)
        pushErrorInfoTip({.par = *this, .key = "all_army_energy_empty"});
    else if (readiness == Readiness::someLeftOut)
        pushTip({.par = *this, .key = "army_energy_empty", .callback = [this] { startBattle(); }});
    else
        startBattle();
}

void teamLayer::startBattle() const {
    // The stage has to be stored before the scene switches. Outside story mode g_cur_stage is left
    // as it was.
    if (player().g_gameMode == GameMode::story) player().g_cur_stage = index_.value_or(getNewestStage());
    GAME_OS::switchScene();
}

}  // namespace game
