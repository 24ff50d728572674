/*
 * Holds what soldiers, bosses and castles share: entering and leaving the field, changing state,
 * and losing or regaining hit points. The subclasses fill in the steps through virtual methods,
 * and a hit may end in a change of state through reactToHit.
 */
#include "battle/unit/fightUnit.h"

#include "battle/scene/KillRewards.h"
#include "battle/scene/MainScene.h"
#include "battle/unit/army.h"
#include "battle/unit/boss.h"
#include "battle/unit/castle.h"
#include "runtime/effects/Timing.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr double kWaveLength = 300;

}  // namespace

fightUnit::fightUnit(MainScene& scene, const unitArgs& args, ClassType kind)
    : delegate(scene), ID(args.ID), classType(kind), clan(args.clan), lv(args.lv), addition(args.addition) {}

void fightUnit::onEnter() {
    setUp();
}

void fightUnit::onExit() {
    leaveList();
    // The body hangs in a layer of the scene and not under this node, so it has to be removed by
    // hand.
    animNode.remove();
}

void fightUnit::takeField(Node& body, double beAtkY) {
    animNode = body;
    beAtkY_ = beAtkY;
    delegate.addInManager(body);
    delegate.all_army_list[clan].add(*this);
}

void fightUnit::leaveList() {
    delegate.all_army_list[clan].remove(*this);
}

void fightUnit::changeState(State state) {
    if (!hasState(state)) return;
    leaveState();
    // Set before enterState, which reads it to choose what to do.
    status = state;
    enterState();
    // The old poll is stopped first, so that a unit does not end up polled twice over.
    withScheAct(*this, ScheMode::stop);
    withScheAct(*this, ScheMode::run, [this] { poll(); });
}

void fightUnit::beAttackedCallBack(double damage) {
    // This asks for the state, not the hit points: a castle with none left still takes hits while
    // it is idle between falls.
    if (isDying() || invincible) return;
    pushDamLabel(true, damage);
    hp -= damage;
    showHp();
    // Comes after the subtraction, because the reaction judges the new hit points.
    reactToHit();
}

void fightUnit::beAttackedCallBack(const damSource& source) {
    beAttackedCallBack(countDamValue(source, {.ID = ID, .atkType = atkType, .def = def, .duck = duck}));
}

void fightUnit::reAddHp(double amount) {
    // A fallen castle that was healed would never finish falling, and its battle would never end.
    if (!isAlive()) return;
    pushDamLabel(false, amount);
    // At 950 of 1000, healing 100 gives 1000, though the label shows the full 100.
    hp = std::min(maxhp, hp + amount);
    showHp();
}

void fightUnit::pushDamLabel(bool isDamage, double amount) const {
    delegate.damEffctLayer->addChild(setDamLabel(isDamage ? FloatingNumber::damage : FloatingNumber::healing, amount))
        .setPosition(getBeAtkPt());
}

void fightUnit::swimCallBack(const Node& wave) {
    // Measures how far the wave is ahead in the unit's forward direction. With forward -1 and the
    // body at 450, a wave at 200 gives 250 and still carries it; at 100 it gives 350 and lets go.
    if ((wave.x() - bodyPosition().x) * forwardOf(clan) > kWaveLength) changeState(State::idle);
}

void fightUnit::beKillCallBack() {
    if (clan == Clan::enemy) bookKill(delegate, *this);
}

fightUnit& addUnit(Node& parent, MainScene& scene, const unitArgs& args) {
    // A size of 0 marks a castle, and this is asked first.
    if (sizeOfUnit(args.ID) == 0) return parent.add<castle>(scene, args);
    if (isBoss(args.ID)) return parent.add<boss>(scene, args);
    return parent.add<army>(scene, args);
}

}  // namespace game
