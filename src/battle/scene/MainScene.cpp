/*
 * Runs a battle from loading to its end. The constructor sets up the mode, the talents and the
 * background; once the scene has been entered, the resources and the HUD follow, and startGame
 * brings in the castles and starts the wave logic. From then on the parts talk through sendEvent,
 * while sendGameEvent carries what changes the battle itself: phases, the boss gate, the warning
 * and the outcome. Two flags must be kept apart: gamePause_ means that a panel holds the battle
 * still, isGamePause_ that a castle's fall has decided it.
 */
#include "battle/scene/MainScene.h"

#include "battle/SkillRegistry.h"
#include "battle/attack/Targets.h"
#include "battle/hud/battleUIScript.h"
#include "battle/result/Panels.h"
#include "battle/scene/BattleArt.h"
#include "battle/scene/loadingLayer.h"
#include "battle/scene/sceneEffctLayer.h"
#include "battle/tutorial/guideLayer.h"
#include "battle/unit/castle.h"
#include "battle/wave/challengeLogic.h"
#include "battle/wave/outLogic.h"
#include "engine/render/Assets.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "runtime/platform/Sound.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/ui/TouchMask.h"
#include "runtime/ui/Widgets.h"
#include "runtime/ui/arrowEffect.h"

namespace game {
namespace {

/// Within the scene, over the field and the HUD.
enum SceneZ { kUnitMarksZ = 1, kWarningArrowZ = 2, kLoadingZ = 3, kGuideZ = 4, kPanelZ = 5 };
/// Within the field, over its picture.
enum FieldZ { kSceneryZ = 1, kBodiesZ, kEffectsZ };

constexpr const char* kField = "left_bottom/sv_world";
constexpr int kMapParts = 3;
/// The view reaches this far left of the field, so that units held or sent back to the castle area, 50 to 150
/// points in, show whole.
constexpr double kFieldLeftMargin = 100;
constexpr int kMaps = 20;
constexpr int kFloorsPerMap = 5;

/// Touches below this belong to the slot row, and those that move further are drags of the field.
constexpr double kSlotRowHeight = 100;
constexpr double kLongestCastDrag = 30;

constexpr Vec2 kWarningArrowOffset{0, -50};
constexpr double kWarningArrowScale = 0.5;

/// Tables are read at their first use, which must not be a fight's first blow.
template <class... Rows>
void loadTables() {
    (retConfData<Rows>(), ...);
}

bool isMode(GameMode mode) {
    return player().g_gameMode == mode;
}

int currentWorld() {
    // The tower and the story have worlds of their own; the tutorial uses world 1.
    if (isMode(GameMode::tower)) return worldOfFloor(player().g_stage_data_challenge);
    return isMode(GameMode::story) ? worldOfStage(player().g_cur_stage) : 1;
}

int currentMap(int stageIndex) {
    // Five floors share a map and the maps repeat after 100 floors: floors 1 to 5 use map 1, floor
    // 6 uses map 2, and floor 101 is back at map 1.
    if (isMode(GameMode::tower)) return (player().g_stage_data_challenge - 1) / kFloorsPerMap % kMaps + 1;
    return stageRow(stageIndex).mapID;
}

}  // namespace

// ---- Setting up

MainScene::MainScene()
    : worldIndex(currentWorld()),
      stageIndex(isMode(GameMode::story) ? stageIndexOf(player().g_cur_stage) : kTutorialStageIndex),
      mapID(currentMap(stageIndex)) {
    player().g_share_reward = false;
    if (isMode(GameMode::tutorial)) player().g_cur_stage = 0;
    if (isMode(GameMode::story)) missionList.emplace(player().g_cur_stage);
    // The player's talents are set once, the enemy's again with each phase.
    talentList[Clan::player] = Talents::ofTeam();
    setEnemyTalent();
    loadBackground();
}

void MainScene::loadBackground() {
    // The battle starts from this layer's callback, and loadRes tells the layer when the art is
    // there.
    loadingLayer_ = addChild(std::make_unique<loadingLayer>([this] { startGame(); }), kLoadingZ);
    bgUI = addChild(loadLayout("gui/battle_bg.json"));

    Node& field = bgUI->get(kField);
    const auto addLayer = [&field](FieldZ z) -> Node& {
        Node& layer = field.addChild(std::make_unique<Node>(), z);
        layer.setGroupsByTexture(true);
        return layer;
    };
    sprLayer = addLayer(kBodiesZ);
    battleEffctLayer = addLayer(kEffectsZ);
    // A child of the scene, not of the scrolling field, so followField has to move it along.
    damEffctLayer = addChild(std::make_unique<Node>(), kUnitMarksZ);
    damEffctLayer->setGroupsByTexture(true);
    startUpdates();
    for (int part = 1; part <= kMapParts; ++part)
        field.get<Image>(fmt::format("part_{}", part)).setPicture(fmt::format("gui/bgb{}{}.jpg", mapID, part));
    field.get<Image>("edge").setPicture(fmt::format("gui/bgb{}1.jpg", mapID));
    bgUI->get<ScrollView>(kField).setMargins(kFieldLeftMargin, 0);
}

void MainScene::onEnterTransitionFinish() {
    // loadRes comes before loadGui, so the wave logic already exists when the HUD script is
    // attached.
    setTouchEventMask(false);
    loadRes();
    loadGui();
    bgUI->get(kField).addChild(std::make_unique<sceneEffctLayer>(mapID), kSceneryZ);
}

void MainScene::update(double /*dt*/) {
    followField();
}

void MainScene::draw(Canvas& /*canvas*/, const Transform& /*toScreen*/, double /*opacity*/) {
    // Also as it is drawn, after the last scroll of the frame, so that the marks never lag behind their units.
    followField();
}

void MainScene::followField() {
    // Puts the layer's origin where the scrolled field's origin is on the screen, so marks can be
    // placed in field coordinates.
    damEffctLayer->setPosition(toLocal(bgUI->get<ScrollView>(kField).inner().toScreen({0, 0})));
}

void MainScene::onExit() {
    // The time scale belongs to the director and would otherwise carry the battle's speed over
    // into the next scene.
    director().setTimeScale(1);
}

void MainScene::loadRes() {
    GAME_OS::preLoadEffct();
    assets().font(kDamageFont);
    loadTables<AttackRule, BuffRow, SizeRow, AnimRow, AvatarRow, armaConfLayer, CastleSkillRow, BattleNodeRow>();
    if (isMode(GameMode::tower)) {
        logicLayer = add<challengeLogic>(*this);
    } else {
        // The tutorial runs on the story's logic too.
        logicLayer = add<outLogic>(*this);
    }

    BattleArt art;
    // Goes by the whole line-up, not by the slots in play: the entry has not been paid yet, and a
    // castle without a skill has no slot in play but still stands on the field.
    for (const LineupSlot& slot : lineup)
        if (slot.type != SlotType::itemSkill) art.addUnit(slot.ID);
    for (const int ID : logicLayer->getArmyList()) art.addUnit(ID);
    for (int part = 1; part <= kMapParts; ++part)
        assets().loadPictureAsync(fmt::format("gui/bgb{}{}.jpg", mapID, part), *this, {});
    // Asked for after the map pictures. Loads complete in the order of asking, so the callback
    // means that those are in as well.
    art.load(*this, [this] { loadingLayer_->canTouch(); });
}

void MainScene::loadGui() {
    // The energy is taken here, before the HUD is built and before the battle starts.
    slotsInPlay_ = payEntry(lineup);
    gui = addChild(loadLayout("gui/battle"));
    addScript<battleUIScript>(*gui, *this);
}

void MainScene::startGame() {
    GAME_OS::playBGM("bgm" + std::to_string(mapID));
    GAME_OS::playSFXByConf("start_fight");
    sendEvent(BattleEvent::gameStart);
    if (isMode(GameMode::tutorial)) addChild(std::make_unique<guideLayer>(*this), kGuideZ);
    listenForItemCasts();

    // Both castles, the food limit and the tower's energy drops have to be in place before the
    // logic starts, for it may send units at once and their kills are booked against these.
    addUnit(*this, *this, castleData().toUnitArgs());
    addUnit(*this, *this, logicLayer->enemyCastle());
    ledger.setCastleFoodLimit(logicLayer->foodLimit());
    if (isMode(GameMode::tower)) energyData.emplace(towerRow(floorIndexOf(player().g_stage_data_challenge)));
    logicLayer->start();
}

void MainScene::listenForItemCasts() {
    auto& touch = bgUI->add<touchEventNode>();
    // Shared by both callbacks, since it has to outlive this function.
    const auto start = std::make_shared<Vec2>();
    touch.touchBeganCallBack = [this, &touch, start](Vec2 point) {
        // Takes the touch only while an item skill is chosen and the finger lands above the slot
        // row.
        touch.isEnabled = chooseItemSkill_ && point.y >= kSlotRowHeight;
        *start = point;
    };
    touch.touchEndedCallBack = [this, start](Vec2 point) {
        // The choice and the pause are checked again, as both can change while the finger is down.
        // A finger that moved from (200, 300) to (220, 315) went 25 points and casts; one that
        // ended at (240, 300) went 40 and was a drag.
        if (!chooseItemSkill_ || gamePause_ || (point - *start).length() > kLongestCastDrag) return;
        // The layer scrolls with the field, so the conversion gives the spot on the field under
        // the finger.
        castItemSkill(*this, *chooseItemSkill_, battleEffctLayer->toLocal(point));
        sendEvent(BattleEvent::itemSkillCD);
        sendGuideStep(GuideStep::castItem);
    };
}

void MainScene::setEnemyTalent() {
    // A stage's talents depend on the phase in gameState_. In the tower this does nothing.
    if (!isMode(GameMode::tower)) talentList[Clan::enemy] = Talents::ofStage(stageIndex, gameState_);
}

// ---- The record

castle* MainScene::getCastle(Clan clan) const {
    // The cast holds because the filter lets only castles through.
    return static_cast<castle*>(firstOf(unitsOf(*this, clan) | where(&fightUnit::isCastle)));
}

// Every battle needs a castle in the line-up; without one this fails instead of giving a default.
const LineupSlot& MainScene::castleData() const {
    const auto slot = std::ranges::find(lineup, SlotType::castle, &LineupSlot::type);
    if (slot == lineup.end()) fail("the team has no castle");
    return *slot;
}

void MainScene::applySpeed() {
    // Sets the speed that the player has chosen. Opening a panel and leaving the scene both put
    // the scale back to 1, so resume has to call this again.
    gameSpeed_ = player().g_game_speed_mode == SpeedMode::fast ? GAME_SPEED.battlePlus : GAME_SPEED.battle;
    director().setTimeScale(gameSpeed_);
}

// ---- Events

void MainScene::addEventNode(Node& node, EventListener listener) {
    eventList_.push_back({node, std::move(listener)});
}

void MainScene::sendEvent(BattleEvent event, fightUnit* unit) {
    ++deliveries_;
    // A listener may send events or add listeners itself. The count is fixed beforehand, so those
    // that are added on the way do not hear this event, and the loop goes by index because the
    // list may grow.
    for (std::size_t i = 0, count = eventList_.size(); i < count; ++i)
        if (eventList_[i].node) eventList_[i].NodeEventListener(event, unit);
    // Dead listeners are dropped only when the outermost delivery ends; erasing them in a nested
    // one would shift the entries under the loops still running.
    if (--deliveries_ == 0) std::erase_if(eventList_, [](const Listener& listener) { return !listener.node; });
}

void MainScene::sendGuideStep(GuideStep step) {
    // An action that the tutorial is not waiting for right now is ignored.
    if (guideStep == step) sendEvent(guideStepEvent(step));
}

void MainScene::sendGameEvent(GameEvent event) {
    switch (event) {
        case GameEvent::win: return end(Outcome::win);
        case GameEvent::lose: return end(Outcome::lose);
        case GameEvent::timeup:
            // The blow that felled a castle has decided the battle, though its falls and its ending are still on
            // the way.
            if (!isGamePause()) end(Outcome::timeup);
            return;
        case GameEvent::_90P: return enterPhase(2);
        case GameEvent::_70P: return enterPhase(3);
        case GameEvent::bossGate: return openBossGate();
        case GameEvent::openWarning: return openWarning();
        case GameEvent::closeWarning: return warningArrow.remove();
    }
}

void MainScene::enterPhase(int phase) {
    closeBossGate();
    // The phase must be set first, since setEnemyTalent reads it.
    gameState_ = phase;
    setEnemyTalent();
}

void MainScene::openWarning() {
    // One arrow at a time, and none for a player who has switched it off.
    if (player().g_warning_arrow_close_flag || warningArrow) return;
    const Vec2 retreatButton = toLocal(gui->get("right_top/cmd_tread").screenPosition());
    warningArrow = add<arrowEffect>(
        arrowArgs{.pos = retreatButton + kWarningArrowOffset, .z = kWarningArrowZ, .sca = kWarningArrowScale});
}

// ---- Pausing and ending

void MainScene::addInManager(Node& node) {
    // Handles whose nodes have gone are cleared out whenever a new node joins, which keeps the
    // list from growing through a long battle.
    std::erase_if(sceneManager_, [](const Handle<Node>& held) { return !held; });
    sceneManager_.emplace_back(node);
    // A node that is added while a panel is open would otherwise run beneath it.
    if (gamePause_) node.pause();
}

void MainScene::setPaused(bool paused) {
    gamePause_ = paused;
    for (const Handle<Node>& node : sceneManager_)
        if (node) paused ? node->pause() : node->resume();
}

void MainScene::openPausePanel() {
    // Does nothing while a panel is open, be it a pause or a result.
    if (!panel_) openPanel(Outcome::pause);
}

/// There is never more than one panel, for each could book the battle.
void MainScene::end(Outcome outcome) {
    if (isClosed_) return;
    // The first outcome opens its panel and a later one waits. If the player has lost and a win
    // arrives under that panel, the win is kept, and relife brings it up once the player revives.
    // Of several, the last one stays.
    if (std::exchange(hasEnded_, true)) {
        waitingEnd_ = outcome;
        return;
    }
    // An outcome replaces an open pause panel.
    panel_.remove();
    openPanel(outcome);
}

void MainScene::openPanel(Outcome outcome) {
    director().touches().cancel();  // A finger that rests on the HUD must not act from under the panel.
    setPaused(true);
    // The panel's own animations run at normal speed even when the battle was set to fast.
    director().setTimeScale(1);
    panel_ = addChild(createPanel(*this, outcome), kPanelZ);
}

void MainScene::resume() {
    panel_.remove();
    setPaused(false);
    applySpeed();
}

void MainScene::relife() {
    resume();
    // Both flags must be cleared before the waiting outcome is handed to end, which would
    // otherwise just put it back to wait.
    isGamePause_ = hasEnded_ = false;
    ++relifeNum_;
    timeLen = TIME_LENGTH;
    // Adding a whole gauge fills it from whatever level it had, because addSoul stops at the cap.
    ledger.addSoul(ledger.maxSoul());
    sendEvent(BattleEvent::itemFull);
    getCastle(Clan::player)->relife();
    for (fightUnit& enemy : unitsOf(*this, Clan::enemy)) enemy.retCastle();
    // The exchange empties the slot first, so the outcome is acted on once.
    if (const auto waiting = std::exchange(waitingEnd_, std::nullopt)) end(*waiting);
}

void MainScene::setGamePause(Clan winner) {
    // From here on a timeup is ignored, until relife clears the flag. This does not stop the
    // scene's nodes; setPaused does that when the panel opens.
    isGamePause_ = true;
    for (const Clan clan : {Clan::player, Clan::enemy})
        for (fightUnit& unit : unitsOf(*this, clan) | fighters | alive)
            unit.changeState(clan == winner ? State::warning : State::idle);
}

}  // namespace game
