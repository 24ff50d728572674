/*
 * Runs a soldier as a state machine. enterState starts the movement and animation of a state, poll
 * looks for reasons to leave it, and playAnimCallBack decides what follows an animation that plays
 * once. Fighting units alternate between walking, attacking and idle pauses; support units wait in
 * assistWait, follow or return home, and act on the ally kept in atkAim_. setUp has to come first,
 * as it creates the body that everything else moves and animates.
 */
#include "battle/unit/army.h"

#include "battle/attack/battleAction.h"
#include "battle/scene/MainScene.h"
#include "battle/unit/castle.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "runtime/effects/FrameAnimations.h"
#include "runtime/platform/Sound.h"
#include "runtime/tables/EffectRows.h"

namespace game {
namespace {

constexpr double kKnockBackDistance = 100;
/// The smallest soldiers fly this high at most, and each size a step less.
constexpr int kKnockUpHeight = 100;
constexpr int kKnockUpStep = 20;
constexpr double kRiseSeconds = 0.2;
constexpr double kFallSeconds = 0.4;
constexpr double kFadeSeconds = 1;

Color tintOf(Clan clan, bool awakened) {
    if (clan == Clan::player) return awakened ? ARMY_COLOR_STYLE.OUR_WAKE : ARMY_COLOR_STYLE.DEFAULT;
    return awakened ? ARMY_COLOR_STYLE.EMY_WAKE : ARMY_COLOR_STYLE.EMY_BEFORE_WAKE;
}

}  // namespace

void army::setUp() {
    auto& body = delegate.sprLayer->add<Sprite>();
    initAttribute(body);
    body.setScale(row.scale);
    body.setAnchor({0.5, 0});
    // initAttribute may just have awakened the unit, so the tint is chosen after it.
    body.setColor(tintOf(clan, isWakeFlag));
    body.setTintKeepsLight(true);
    // Read before the first state is entered, because playAnimCallBack compares against it to tell
    // a hit from the end of the attack.
    atkSectionLen_ = static_cast<int>(retConfData<AnimRow>().at(animKey(Anim::atk)).seq.size());
    changeState(supportOr(State::walk));
}

void army::turnBody() {
    // The cast relies on the body being the Sprite that setUp added.
    static_cast<Sprite&>(*animNode).setFlipX(flip > 0);
}

// ---- States

void army::enterState() {
    switch (status) {
        case State::idle:
        case State::assistWait: setMoveDirect(true); return loopAnim(Anim::idle);
        case State::walk:
            setMoveDirect(true);
            loopAnim(Anim::walk);
            return startMove();
        case State::follow:
            setMoveDirect(true);
            // The way leads to where the ally stands now and is not corrected as it moves; on
            // arrival assistWait looks afresh. Without an ally no movement starts, and pollFollow
            // ends the state.
            if (atkAim()) startMoveToPoint(1, atkAim()->bodyPosition().x, State::assistWait);
            return loopAnim(Anim::walk);
        case State::back:
            setMoveDirect(false);
            startMoveToPoint(1, RandCastleArea(), State::assistWait);
            return loopAnim(Anim::walk);
        case State::tread: startRetreat(supportOr(State::idle)); return loopAnim(Anim::run);
        case State::atk: setMoveDirect(true); return addAnimControl(Anim::atk, 1);
        case State::atkInterval: return addAnimControl(Anim::idle);
        case State::hurt: GAME_OS::playSFX(row.sfx.hurt); return addAnimControl(Anim::hurt);
        case State::dead:
            // Hit points and population go before the fall is played, while the body stays until
            // playAnimCallBack has faded it out.
            die();
            GAME_OS::playSFX(row.sfx.hurt);
            return addAnimControl(Anim::dead);
        // Played as an attack, so that its sections still land their hits although the unit has no
        // hit points left.
        case State::blast: die(); return addAnimControl(Anim::atk, 1);
        case State::warning: setMoveDirect(true); return addAnimControl(Anim::warn);
        case State::swim: return startSwim();
        case State::run:
        case State::skill: return;
    }
}

void army::poll() {
    switch (status) {
        case State::idle: return pollIdle();
        case State::walk: return pollWalk();
        case State::tread: return pollTread();
        case State::assistWait: return pollAssistWait();
        case State::follow: return pollFollow();
        case State::back: return pollBack();
        // The other ways on from an attack are taken when its animation ends.
        case State::atk:
            if (mustRunBack()) changeState(State::tread);
            return;
        default: return;
    }
}

void army::pollIdle() {
    if (delegate.isGamePause() || isStunned()) return;
    if (isSupport()) return changeState(State::assistWait);
    // A rooted unit gets this far and may still attack; it is leaveIdle that keeps it from
    // walking.
    if (judgeEnemyInView()) return changeState(attackState());
    leaveIdle();
}

void army::pollWalk() {
    if (isHeld()) return changeState(State::idle);
    if (mustRunBack()) return changeState(State::tread);
    if (readyAction == Order::def) return changeState(State::idle);
    if (judgeEnemyInView()) changeState(attackState());
}

void army::pollTread() {
    // Under dread it runs on, whatever the orders.
    if (actionStatus == Control::dread) return;
    if (isHeld() || readyAction == Order::def) return changeState(supportOr(State::idle));
    if (readyAction == Order::atk) changeState(supportOr(State::walk));
}

// ---- Support

void army::pollAssistWait() {
    if (isHeld()) return;
    if (mustRunBack()) return changeState(State::tread);
    const FrontAim aim = findFrontAim(*this);
    if (aim.need == Need::nobody && !InCastleArea()) return changeState(State::back);
    // A unit ordered to defend does not set out after a distant ally, but still helps one within
    // reach below.
    if (aim.isOutOfReach() && readyAction != Order::def) return help(*aim.ally, State::follow);
    if (aim.need == Need::helpNow) help(*aim.ally, State::atk);
}

void army::pollFollow() {
    if (!atkAim() || isHeld() || readyAction == Order::def) return changeState(State::assistWait);
    if (mustRunBack()) return changeState(State::tread);
    const FrontAim aim = findFrontAim(*this);
    if (aim.need == Need::nobody && !InCastleArea()) return changeState(State::back);
    if (aim.need == Need::helpNow) help(*aim.ally, State::atk);
}

void army::pollBack() {
    const FrontAim aim = findFrontAim(*this);
    if (aim.need == Need::helpNow) return help(*aim.ally, State::atk);
    // Goes by way of assistWait, whose poll weighs the order to defend before it follows anyone.
    if (aim.isOutOfReach()) changeState(State::assistWait);
}

void army::help(fightUnit& ally, State how) {
    // Set before the state changes, because entering "follow" reads the aim at once.
    atkAim_ = ally;
    changeState(how);
}

// ---- Animations

std::string army::animKey(Anim anim) const {
    // Must stand in the order of the values of Anim, which serve as the index.
    constexpr std::array kNames{"_idle", "_walk", "_run", "_atk", "_hurt", "_dead", "_warn"};
    return std::to_string(ID) + kNames.at(static_cast<std::size_t>(anim));
}

void army::loopAnim(Anim anim) {
    createAnimByConf(*this, animKey(anim),
                     [this](Action frames) { animNode->restart(ACT_ANIM, repeatForever(std::move(frames))); });
}

void army::addAnimControl(Anim anim, int section) {
    const auto play = [=, this](Action frames) {
        animNode->restart(ACT_ANIM, sequence(std::move(frames), call([=, this] { playAnimCallBack(anim, section); })));
    };
    // A section above 0 plays that part alone; otherwise the whole animation is asked for.
    createAnimByConf(*this, animKey(anim), play, section > 0 ? std::optional(section) : std::nullopt);
}

void army::playAnimCallBack(Anim anim, int section) {
    // Only a fall or a blast is played to its end by one that has no hit points left.
    if (!isAlive() && !isDying()) return;
    // Hits fall between sections: with 3 of them, the ends of 1 and 2 each land one, and the end
    // of 3 goes on to the decisions below.
    if (anim == Anim::atk && section < atkSectionLen_) return landHit(section);
    // Comes before the test for "swim" and the choices of state, so a dying unit can only fade and
    // go.
    if (isDying()) return animNode->run(sequence(fadeOut(kFadeSeconds), call([this] { removeFromParent(); })));
    // A wave has carried it off in the middle of a movement, which plays on but decides nothing: only the wave lets
    // it go.
    if (status == State::swim) return;

    if (anim == Anim::warn) return changeState(State::idle);
    if (isSupport()) return changeState(State::assistWait);
    if (anim == Anim::hurt) return changeState(judgeEnemyInView() ? State::atk : State::idle);
    decideAfterAttack(anim);
}

void army::landHit(int section) {
    // The next section starts first: a hit that decides the battle sends every soldier on to its cheer.
    addAnimControl(Anim::atk, section + 1);
    // The body vanishes with its first hit, but the remaining sections run on, since their end is
    // what removes the unit.
    if (status == State::blast) animNode->setVisible(false);
    if (!isSupport()) return attackLogic(*this);
    // The ally may have gone since the attack began; then the section passes without effect.
    if (atkAim()) assist(*this, *atkAim());
}

/// After an attack, and after each idle run between two.
void army::decideAfterAttack(Anim anim) {
    if (isStunned()) return changeState(State::idle);
    // Reached with an enemy out of view: it marches on unless an order or a hold keeps it in
    // place.
    if (!judgeEnemyInView()) return changeState(readyAction == Order::def || isHeld() ? State::idle : State::walk);
    if (anim == Anim::atk) {
        drawInterval();
    } else {
        --intervalTime;
    }
    // A draw of 2 gives two idle runs: the count is 2 after the attack, 1 after the first run, and
    // 0 after the second, which starts the next attack.
    changeState(intervalTime <= 0 ? State::atk : State::atkInterval);
}

// ---- Being knocked about

void army::jump() {
    // A unit already in the air is not thrown again, so one landing ends one flight.
    if (std::exchange(isBound_, true)) return;
    stopMove();
    // Size 1 flies between 80 and 100 high, size 3 between 40 and 60.
    const int top = kKnockUpHeight - kKnockUpStep * (sizeOfUnit(ID) - 1);
    const double height = rng().between(top - kKnockUpStep, top);
    const auto land = [this] {
        isBound_ = false;
        // Entering the state again restarts the movement stopped above. For a dead unit it would
        // run die a second time and give back its population twice.
        if (isAlive()) changeState(status);
    };
    animNode->run(sequence(moveBy(kRiseSeconds, {0, height}, Ease::out), moveBy(kFallSeconds, {0, -height}, Ease::in),
                           call(land)));
}

void army::backOff() {
    // Thrown against the way it faces: from x 500, one facing right lands at 400 and one facing
    // left at 600, within the ends of the field.
    const double x = std::clamp<double>(bodyPosition().x - flip * kKnockBackDistance, 0, BATTLE_LINE_LENGTH);
    // One that flees is thrown towards the opposing castle. Once past that, it would march on for ever.
    const Rect walls = delegate.getCastle(opponentOf(clan))->beAtkRect();
    const bool reachesWalls = clan == Clan::player ? x > walls.x : x < walls.right();
    // A unit facing the opponent is thrown towards its own side and needs no test; a fleeing one
    // that would reach the walls stays where it is.
    if (flip == forwardOf(clan) || !reachesWalls) animNode->setPosition({x, bodyPosition().y});
}

}  // namespace game
