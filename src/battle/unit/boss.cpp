/*
 * Drives a boss from two sides: the poll reacts to enemies and orders, while the callbacks of the
 * armature land hits and end movements. Entering a state plays a movement by name, and the
 * callbacks compare that same name, so the strings on both sides must agree. After an attack the
 * boss idles for a drawn number of loops and strikes again if an enemy is still in view.
 */
#include "battle/unit/boss.h"

#include "battle/attack/battleAction.h"
#include "battle/scene/MainScene.h"
#include "runtime/effects/Armatures.h"
#include "runtime/effects/Placement.h"
#include "runtime/platform/Sound.h"

namespace game {
namespace {

/// Every other boss is drawn facing left.
constexpr int kBossDrawnFacingRight = 503;

}  // namespace

void boss::setUp() {
    auto& armature = delegate.sprLayer->add<Armature>(std::to_string(ID));
    // The callbacks are set before the first state plays a movement.
    armature.onComplete = [this](const std::string& movement) { onArmaComplete(movement); };
    armature.onLoopComplete = [this](const std::string& movement) { onArmaLoopComplete(movement); };
    armature.onFrameEvent = [this](const std::string& event) { onArmaFrameEvt(event); };
    initAttribute(armature);
    if (clan == Clan::player) delegate.sendEvent(BattleEvent::bindMst, this);
    if (isWakeFlag) setAvatar(armature, ID, Skin::awakened);
    changeState(State::walk);
    setSkillCD();
    showHp();
}

bool boss::hasState(State state) const {
    return state != State::blast && state != State::assistWait && state != State::follow;
}

void boss::turnBody() {
    // True when the wanted side differs from the drawn one: with flip 1 it is false for 503 and
    // true for any other boss.
    setFlipScale(body(), row.scale, (flip > 0) != (ID == kBossDrawnFacingRight));
}

void boss::enterState() {
    switch (status) {
        case State::idle: setMoveDirect(true); return body().play("idle");
        case State::walk:
            setMoveDirect(true);
            startMove();
            return body().play("walk");
        case State::tread: startRetreat(State::idle); return body().play("run");
        case State::atk:
            // Both attacks land through the same frame event, so the rule must be switched here,
            // before the movement plays.
            atkLogic = &attackRule(ID);
            setMoveDirect(true);
            return body().play("att");
        case State::skill:
            atkLogic = &bossSkillRule(ID);
            setMoveDirect(true);
            // The cooldown counts from the start of the cast, not from its end.
            setSkillCD();
            return body().play("sk");
        case State::atkInterval: return body().play("idle");
        case State::hurt: GAME_OS::playSFX(row.sfx.hurt); return body().play("hurt");
        case State::dead:
            die();
            GAME_OS::playSFX(row.sfx.hurt);
            if (clan == Clan::player) delegate.sendEvent(BattleEvent::unbindMst, this);
            return body().play("dead");
        case State::warning: return body().play("warning");
        case State::swim: return startSwim();
        default: return;
    }
}

void boss::poll() {
    switch (status) {
        case State::idle:
            if (delegate.isGamePause() || isStunned()) return;
            return judgeEnemyInView() ? changeState(attackState()) : leaveIdle();
        case State::walk:
            if (mustStand()) return changeState(State::idle);
            if (isOrderedBack()) return changeState(State::tread);
            if (judgeEnemyInView()) changeState(attackState());
            return;
        // A retreat order breaks off a plain attack here. The skill has no case, so it plays out
        // and onArmaComplete looks at the order afterwards.
        case State::atk:
            if (isOrderedBack()) changeState(State::tread);
            return;
        case State::tread:
            if (mustStand()) return changeState(State::idle);
            if (readyAction == Order::atk) changeState(State::walk);
            return;
        default: return;
    }
}

void boss::onArmaComplete(const std::string& movement) {
    if (movement == "dead") return removeFromParent();
    // A wave has carried it off in the middle of a movement: only the wave lets it go.
    if (status == State::swim) return;
    if (movement == "warning") return changeState(State::idle);
    if (movement == "hurt") return carryOn(attackState());
    if (movement == "sk" && isOrderedBack()) return changeState(State::tread);
    // An attack has ended. The interval is drawn before the state that counts it down is entered;
    // with no enemy in view that state is skipped.
    drawInterval();
    carryOn(State::atkInterval);
}

void boss::onArmaLoopComplete(const std::string& movement) {
    // State::idle plays the same movement, hence the check of the status, which also keeps the
    // count from dropping outside the interval. An intervalTime of 3 ends with the third loop.
    if (movement == "idle" && status == State::atkInterval && --intervalTime <= 0) carryOn(attackState());
}

void boss::onArmaFrameEvt(const std::string& event) {
    if (event == "atk") attackLogic(*this);
}

void boss::carryOn(State fighting) {
    if (judgeEnemyInView()) return changeState(fighting);
    changeState(mustStand() ? State::idle : State::walk);
}

void boss::setSkillCD() {
    // The flag of the player's boss thus stays false, and attackState gives it the plain attack.
    if (clan == Clan::player) return;
    isReadySkill_ = false;
    after(row.cd.skill, [this] { isReadySkill_ = true; });
}

}  // namespace game
