/*
 * Takes a castle through its falls. The poll and the hits compare hit points with the life stage
 * and enter hurt or dead; the end of the fall's movement raises the stage and returns to idle,
 * where the next poll may start another fall at once. The end of the third fall leaves a ruin and,
 * after a delay, reports the result of the battle.
 */
#include "battle/unit/castle.h"

#include "battle/hud/Minimap.h"
#include "battle/scene/MainScene.h"
#include "battle/unit/enemyCastleSkill.h"
#include "battle/unit/unitAttribute.h"
#include "runtime/effects/KeyframeEffect.h"
#include "runtime/effects/Placement.h"
#include "runtime/platform/GameOS.h"
#include "runtime/platform/Sound.h"
#include "runtime/rules/Geometry.h"
#include "runtime/rules/Stages.h"
#include "runtime/ui/Widgets.h"
#include "runtime/ui/shareEx.h"

namespace game {
namespace {

constexpr Size kHitBox{300, 300};
constexpr double kHitPointHeight = 40;

constexpr int kLastStage = 3;
// Of 1000 hit points, the first fall starts below 700 and the second below 500.
constexpr double kFirstFallShare = 0.7;
constexpr double kSecondFallShare = 0.5;

constexpr int kExplosions = 9;
constexpr double kExplosionInterval = 0.1;
/// How long the ruin is left to be looked at.
constexpr double kLoseDelay = 1;
constexpr double kWinDelay = 2;

}  // namespace

void castle::setUp() {
    auto& body = delegate.sprLayer->add<Armature>("nest" + std::to_string(ID));
    body.onComplete = [this](const std::string&) { onArmaComplete(); };
    setFlipScale(body, row.scale, clan == Clan::player);
    body.setPosition(getBattleNode(clan == Clan::player ? "my_castle" : "emy_castle").position());
    flip = forwardOf(clan);
    // This sets the hit box, so it must come before takeField, which enters the castle in the list
    // that copies the box.
    initCastleAttribute();
    takeField(body, kHitPointHeight);
    changeState(State::idle);
    if (clan == Clan::enemy && row.hasSkill()) add<enemyCastleSkill>(*this);
}

void castle::initCastleAttribute() {
    const Stats base = baseStatsOf(*this, row);
    if (clan == Clan::enemy) score = countFightValueScore(classType, base);
    hp = maxhp = base.hp + addition.hp;
    def = baseDef = base.def + addition.def;
    beAtkRange = kHitBox;
}

void castle::playArma(const std::string& movement) const {
    static_cast<Armature&>(*animNode).play(movement);
}

void castle::enterState() {
    // Hurt and dead share the falling movements: at stage 2 either one plays "dead2".
    playArma((status == State::idle ? "idle" : "dead") + std::to_string(lifeStage));
    if (status == State::hurt) announceFall();
    if (status == State::dead) collapse();
}

void castle::poll() {
    if (status != State::idle) return;
    // Each test is tied to its stage, so a blow from full to 40 % gives the first fall and then,
    // from the next idle, the second.
    const bool stageIsSpent =
        (lifeStage == 1 && hp < maxhp * kFirstFallShare) || (lifeStage == 2 && hp < maxhp * kSecondFallShare);
    if (stageIsSpent) return changeState(State::hurt);
    // Reached without hit points at the last stage, since the test above catches the earlier ones.
    if (!isAlive()) changeState(State::dead);
}

void castle::reactToHit() {
    if (player().g_gameMode != GameMode::tower) delegate.openBossGate();
    // A killing blow at stage 1 enters dead at once and plays "dead1". The stage then rises to 2,
    // and the poll works through the two falls that remain.
    if (!isAlive()) changeState(State::dead);
}

void castle::announceFall() const {
    GAME_OS::playSFXByConf("castle_destroy");
    if (clan == Clan::player) return;
    if (player().g_gameMode == GameMode::tower) return delegate.sendGameEvent(GameEvent::bossGate);
    // The event goes by the hit points, not by the stage: at 40 % even the first fall sends _70P,
    // while at 60 % it sends _90P.
    delegate.sendGameEvent(hp < maxhp * kSecondFallShare ? GameEvent::_70P : GameEvent::_90P);
}

void castle::collapse() {
    // A castle killed before its last stage enters dead more than once, and the flag keeps the
    // reward from being booked again.
    if (!std::exchange(isKillBooked_, true)) beKillCallBack();
    delegate.setGamePause(opponentOf(clan));
    for (int i = 1; i <= kExplosions; ++i)
        after(i * kExplosionInterval, [this] {
            createArmaConfig("castle_2_sk2", *delegate.battleEffctLayer).setPosition(getRandPt(beAtkRect()));
        });
    GAME_OS::playSFXByConf("blast");
}

/// Only its falls ever complete.
void castle::onArmaComplete() {
    if (lifeStage < kLastStage) {
        ++lifeStage;
        return changeState(State::idle);
    }
    playArma("idle4");
    isRuined_ = true;
    const bool isWin = clan == Clan::enemy;
    // The delay runs on the scene and captures no castle, so the result does not depend on this
    // node.
    delegate.after(isWin ? kWinDelay : kLoseDelay,
                   [&scene = delegate, isWin] { scene.sendGameEvent(isWin ? GameEvent::win : GameEvent::lose); });
    if (isWin) offerShare();
}

void castle::offerShare() const {
    const PlayerState& state = player();
    const bool isNewStage = state.g_gameMode == GameMode::story && !getStageData(state.g_cur_stage);
    // A challenge of 12 against a record of 11 counts as new, 11 against 11 does not.
    const bool isNewFloor =
        state.g_gameMode == GameMode::tower && state.g_stage_data_challenge > state.g_challenge_record;
    if (GAME_OS::getPlatform() != Platform::ios || !(isNewStage || isNewFloor || DEBUG_FLAG)) return;
    captureScreen(delegate);
    player().g_share_reward = true;
}

void castle::relife() {
    hp = maxhp;
    updateCastleHp();
    // The stage is reset before the state is entered, because the movement is named after it. The
    // kill stays booked, so a second collapse earns nothing more.
    lifeStage = 1;
    isRuined_ = false;
    changeState(State::idle);
}

/// A shade sweeps over the castle's mark on the minimap as it loses hit points.
void castle::updateCastleHp() {
    // The shade is made at the first change of hit points and reused from then on.
    if (!hpMask_) {
        Node& minimap = minimapOf(delegate);
        hpMask_ = minimap.addChild(createProgressTimer({.frameName = "ldc101.png"}), 1);
        hpMask_->setPosition(minimap.get(fmt::format("castle{}", static_cast<int>(clan))).position());
    }
    // With 750 of 1000 hit points left, the shade covers 25 percent.
    hpMask_->setPercent((maxhp - hp) / maxhp * 100);
}

}  // namespace game
