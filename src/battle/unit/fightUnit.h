#pragma once

#include <optional>

#include "battle/unit/Clan.h"
#include "battle/unit/buffSystem.h"
#include "engine/scene/Node.h"
#include "runtime/rules/gameFormula.h"

namespace game {

class MainScene;

/// The states of soldiers, bosses and castles; each class has its own selection of them.
enum class State {
    idle,
    walk,
    run,
    atk,
    skill,
    atkInterval,
    hurt,
    dead,
    blast,
    assistWait,
    follow,
    back,
    tread,
    warning,
    swim
};

/// The player's standing order to a unit: advance, hold or retreat.
enum class Order { atk, def, tread };

/// What a buff keeps a unit from: deciding, walking, or facing the enemy.
enum class Control { none, stun, restriction, dread };

/// What a unit is built from. Its ID tells a soldier from a boss and a castle.
struct unitArgs {
    Clan clan = Clan::player;
    int ID = 0;
    int lv = 1;
    Stats addition;     ///< From the assist grid of the unit's team slot.
    bool wake = false;  ///< The tower awakens kinds by lot; elsewhere the level decides.
};

/// Anything on the field that has hit points: what every attacker sees of its target.
///
/// The unit node is only the mind. It has no picture and does not move; its body, `animNode`, lives in the scene's
/// layer of bodies, so that a pause can hold the bodies while polls and buffs run on. A unit sets itself up when it
/// enters the scene, and from then on a small state machine drives it, polled ten times a second.
class fightUnit : public Node {
public:
    fightUnit(MainScene& scene, const unitArgs& args, ClassType kind);

    MainScene& delegate;
    const int ID;
    const ClassType classType;
    const Clan clan;
    const int lv;

    Handle<Node> animNode;
    State status = State::idle;
    int flip = 1;  ///< 1 while it faces growing x, else -1.

    double hp = 0;
    double maxhp = 0;
    /// With talents and buffs.
    double atk = 0, def = 0, accuracy = 0, duck = 0, speed = 0;
    /// What buffs start from.
    double baseAtk = 0, baseDef = 0, baseAccuracy = 0, baseDuck = 0, baseSpeed = 0;
    double atkTalent = 0, defTalent = 0;
    int atkType = 0;
    /// The lane, 1 to 4; castles stand on none. Like the hit box, fixed once the unit has taken the field: its side's
    /// list keeps a copy of both.
    int hType = 0;
    Size beAtkRange;
    Amount score = 0;

    buffSystem buffs{*this};
    Control actionStatus = Control::none;
    bool invincible = false;
    Order readyAction = Order::atk;

    bool isCastle() const { return classType == ClassType::castle; }
    bool isAlive() const { return hp > 0; }
    bool isDying() const { return status == State::dead || status == State::blast; }

    Vec2 bodyPosition() const { return animNode->position(); }
    /// Where hits land.
    Vec2 getBeAtkPt() const { return bodyPosition() + Vec2{0, beAtkY_}; }
    /// The hit box: centred on the hit point across, and rising from it.
    Rect beAtkRect() const {
        const Vec2 point = getBeAtkPt();
        return {point.x - beAtkRange.width / 2, point.y + std::min(0.0, beAtkRange.height), beAtkRange.width,
                std::abs(beAtkRange.height)};
    }

    /// Leaves the current state and enters that one, which may be the same. A state that the unit lacks is ignored.
    void changeState(State state);

    /// A hit of exactly that much.
    void beAttackedCallBack(double damage);
    /// A hit that is weighed against the unit's defence.
    void beAttackedCallBack(const damSource& source);
    void reAddHp(double amount);

    /// Soldiers are knocked up and back; everything else stands firm.
    virtual void jump() {}
    virtual void backOff() {}
    /// Puts a soldier or boss back in front of its gate.
    virtual void retCastle() {}
    /// Lets a swept unit go once the wave has left it behind.
    void swimCallBack(const Node& wave);

protected:
    void onEnter() final;
    void onExit() override;

    /// Makes the body and the numbers, and enters the first state.
    virtual void setUp() = 0;
    virtual bool hasState(State state) const = 0;
    virtual void enterState() = 0;
    virtual void leaveState() {}
    virtual void poll() = 0;

    /// The hit points have changed.
    virtual void showHp() = 0;
    /// A hit has landed.
    virtual void reactToHit() = 0;

    /// Gives the unit its body and its place in its side's list.
    void takeField(Node& body, double beAtkY);
    void leaveList();
    /// Books what the player earns by killing this unit.
    void beKillCallBack();

    const Stats addition;

private:
    void pushDamLabel(bool isDamage, double amount) const;

    double beAtkY_ = 0;
};

/// Makes the soldier, boss or castle of that ID and sends it onto the field as a child of `parent`.
fightUnit& addUnit(Node& parent, MainScene& scene, const unitArgs& args);

}  // namespace game
