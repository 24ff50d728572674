/*
 * Wires the HUD to the scene and its ledger. During init the controls are set up first and the
 * battle's events are listened to afterwards; from then on the listener redraws gold, soul and
 * food from the ledger whenever an event says that they changed. Soul regeneration and the view
 * marker are scheduled during init, whereas the clock waits for gameStart. Orders, speed and pause
 * go the other way, from a tap to the scene, the units or the player's settings.
 */
#include "battle/hud/battleUIScript.h"

#include "battle/attack/Targets.h"
#include "battle/hud/Minimap.h"
#include "battle/hud/armyScript.h"
#include "battle/hud/missionLayer.h"
#include "engine/base/Time.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/effects/KeyframeEffect.h"
#include "runtime/platform/Sound.h"
#include "runtime/tables/Formula.h"
#include "runtime/ui/TouchMask.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

// Takes the place of the limit that otherwise follows from the player's level.
constexpr int kTutorialSoul = 500;
constexpr double kSoulSeconds = 1;
/// A repeating call runs at most once a step, so one at no interval runs at every step, whatever the time scale: the
/// clock takes one step of real time off at each.
constexpr double kEveryStep = 0;

constexpr Vec2 kMissionPanelOffset{70, 50};
/// With the mission switch off, the panel folds away after this long.
constexpr double kMissionGlanceSeconds = 6;
// Marks the folding timer so that a tap on the mission button can stop it.
constexpr int kFoldTag = 1;

constexpr double kViewMarkerInterval = 0.03;
constexpr double kViewMarkerY = 25;
constexpr int kViewMarkerZ = 2;

bool isTutorial() {
    return player().g_gameMode == GameMode::tutorial;
}

}  // namespace

void battleUIScript::init() {
    wirePause();
    wireSpeed();
    wireOrder("right_top/cmd_tread", Order::tread, GuideStep::retreat, "tread");
    wireOrder("right_top/cmd_atk", Order::atk, GuideStep::advance, "rush");
    wireOrder("right_top/cmd_def", Order::def, GuideStep::hold, "def");
    showStage();
    trackView();
    buildSlots();
    fillGauges();
    scene_.addEventNode(*this, [this](BattleEvent event, fightUnit*) { NodeEventListener(event); });
    scene_.addInManager(*this);
    // Nothing has changed yet, but these two calls draw the soul and food for the first time. They
    // must follow fillGauges, which opens the ledger with the limits that are shown and divided
    // by.
    for (const BattleEvent event : {BattleEvent::addSoul, BattleEvent::addFood}) NodeEventListener(event);
}

void battleUIScript::NodeEventListener(BattleEvent event) {
    switch (event) {
        case BattleEvent::gameStart:
            every(kEveryStep, [this] { tickClock(); });
            // Looks for the name that missionLayer gives itself; a battle without missions has no
            // such node and skips this. The timer is set on the panel itself, where openMissions
            // later stops it.
            if (Node* missions = target().find("left_top/missionLayer");
                missions && player().g_missionFlag == Switch::OFF)
                missions->after(
                    kMissionGlanceSeconds, [missions] { missions->setVisible(false); }, kFoldTag);
            break;
        case BattleEvent::updateGold: setText(target(), "top/gold/value", scene_.ledger.totalGold()); break;
        case BattleEvent::addSoul:
        case BattleEvent::reduceSoul:
            // The factor 100.0 keeps the division out of whole numbers: 250 of 400 fills 62.5
            // percent.
            widget<LoadingBar>("top/soul/bg/bar").setPercent(100.0 * scene_.ledger.soul() / scene_.ledger.maxSoul());
            setText(target(), "top/soul/bg/value", fmt::format("{}/{}", scene_.ledger.soul(), scene_.ledger.maxSoul()));
            break;
        case BattleEvent::addFood:
        case BattleEvent::reduceFood:
            setText(target(), "top/limit/value", fmt::format("{}/{}", scene_.ledger.food(), scene_.ledger.foodMax()));
            break;
        default: break;
    }
}

void battleUIScript::wirePause() {
    onTap(target(), "left_top/pause", [this] {
        blockAllTouches();  // The panel lifts it once it has settled.
        // Drops a chosen item skill before the panel opens, so that none is still waiting for a
        // tap on the field.
        scene_.sendEvent(BattleEvent::unchooseItem);
        GAME_OS::playSFXByConf("pause");
        scene_.openPausePanel();
    }).setVisible(!isTutorial());
    // Alone, the speed button stands first in the corner rather than beside an empty place.
    if (isTutorial()) widget("left_top/btn_speed").setPosition(widget("left_top/pause").position());
}

void battleUIScript::wireSpeed() {
    // Applies the speed that the player's record already holds, so a battle starts at it without a
    // tap.
    showSpeed();
    onTap(target(), "left_top/btn_speed", [this] {
        scene_.sendGuideStep(GuideStep::speedUp);
        scene_.sendEvent(BattleEvent::unchooseItem);
        GAME_OS::playSFXByConf("game_speed");
        // A reference into the player's record, so the choice is kept outside the HUD.
        SpeedMode& mode = player().g_game_speed_mode;
        mode = mode == SpeedMode::fast ? SpeedMode::normal : SpeedMode::fast;
        showSpeed();
    });
}

void battleUIScript::showSpeed() const {
    scene_.applySpeed();
    widget<Image>("left_top/btn_speed/img")
        .setFrame(player().g_game_speed_mode == SpeedMode::fast ? "tyan2.png" : "tyan1.png");
}

/// An order reaches only those on the field; whoever comes later advances.
void battleUIScript::wireOrder(const char* button, Order order, GuideStep guideStep, const char* cue) {
    // The lambda copies the pointer `cue` and not its text, so the text must live as long as the
    // button, as the literals passed by init do.
    onTap(target(), button, [=, this] {
        if (order == Order::tread) scene_.warningArrow.remove();
        scene_.sendGuideStep(guideStep);
        scene_.sendEvent(BattleEvent::unchooseItem);
        // The order is only left in readyAction, for each unit to act on by itself; those already
        // dying are passed over.
        for (fightUnit& unit : unitsOf(scene_, Clan::player) | fighters | notDying) unit.readyAction = order;
        GAME_OS::playSFXByConf(cue);
    });
}

void battleUIScript::showStage() {
    const GameMode mode = player().g_gameMode;
    std::string name = getLanguageText(fmt::format("gameMode_{}", static_cast<int>(mode)));
    // Story stage 12 adds " 12" to the name of the mode. Modes other than story and tutorial take
    // their number from the challenge record.
    if (!isTutorial())
        name += fmt::format(" {}", mode == GameMode::story ? player().g_cur_stage : player().g_stage_data_challenge);
    setText(target(), "right_top/stage", name);

    // Only a story battle keeps missions.
    widget("left_top/btn_mission").setVisible(scene_.missionList.has_value());
    if (scene_.missionList) openMissions(*scene_.missionList);
}

void battleUIScript::openMissions(const Missions& missions) {
    const Node& button = widget("left_top/btn_mission");
    // Hung under the button's own parent, so that the offset from the button's position holds
    // without any conversion.
    auto& panel = button.parent()->add<missionLayer>(scene_, missions);
    panel.setPosition(button.position() + kMissionPanelOffset);
    onTap(target(), "left_top/btn_mission", [&panel] {
        // Without this, a panel that the player has just opened by hand would still be folded away
        // when the first seconds are over.
        panel.stop(kFoldTag);
        panel.setVisible(!panel.isVisible());
    });
}

void battleUIScript::trackView() {
    Node& marker = createArmaConfig("dim", minimapOf(scene_));
    marker.setZ(kViewMarkerZ);
    every(kViewMarkerInterval, [this, &marker] {
        // Takes the middle of the screen to the field layer, then to the minimap. Only x is used,
        // so the marker slides along one line.
        marker.setPosition({toMinimap(scene_.sprLayer->toLocal(screenCenter())).x, kViewMarkerY});
    });
}

void battleUIScript::buildSlots() {
    int place = 0;
    for (const LineupSlot& slot : scene_.slotsInPlay()) {
        // Placeholders count from 1, so the third slot in play takes left_down/pt_3. The layout
        // must hold one for each slot in play.
        const Node& placeholder = widget(fmt::format("left_down/pt_{}", ++place));
        armyScript(replaceWidget(placeholder, loadLayout("gui/node_armyctl"), ScaleOf::newWidget), scene_, slot);
    }
}

// Opens the ledger with both limits, cut to whole numbers: soul by the player's level, food by the
// castle's row and level. Regeneration is scheduled after that, so it works on an opened ledger.
void battleUIScript::fillGauges() {
    const LineupSlot& castle = scene_.castleData();
    const CastleRow& row = castleRow(castle.ID);
    scene_.ledger.open(
        isTutorial() ? kTutorialSoul : static_cast<int>(ArithmaticFromConfig("soulLimit", player().g_lv)),
        static_cast<int>(ArithmaticFromConfig("foodLimit", row.food, castle.lv, row.foodGrowth)));
    every(kSoulSeconds, [this] { scene_.ledger.regainSoul(); });
}

/// The clock runs in real time, at any speed.
void battleUIScript::tickClock() {
    constexpr int kMinute = 60;
    // Held at zero, so that the last step cannot leave a negative time to be shown.
    scene_.timeLen = std::max(0.0, scene_.timeLen - kStep);
    // Fractions are cut off: 75.4 seconds show as 01:15, and with 0.9 left the clock already reads
    // 00:00 and the time is up.
    const int seconds = static_cast<int>(scene_.timeLen);
    setText(target(), "top/time", fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute));
    if (seconds == 0) scene_.sendGameEvent(GameEvent::timeup);
}

}  // namespace game
