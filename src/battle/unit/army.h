#pragma once

#include "battle/unit/Fighter.h"
#include "battle/unit/assistAction.h"

namespace game {

/// A soldier. It marches until an enemy comes into view, attacks, waits a few beats and attacks again; the end of each
/// frame animation lands its hits and picks its next state. A support soldier follows its front line instead, and
/// heals or buffs it.
class army : public Fighter {
public:
    army(MainScene& scene, const unitArgs& args) : Fighter(scene, args, ClassType::army) {}

    void jump() override;
    void backOff() override;

    bool isSupport() const { return atkLogic->type == AttackKind::support; }

protected:
    void setUp() override;
    bool hasState(State state) const override { return state != State::skill; }
    void enterState() override;
    void poll() override;
    void turnBody() override;

private:
    enum class Anim { idle, walk, run, atk, hurt, dead, warn };

    void loopAnim(Anim anim);
    /// Attacks are played a section at a time, from 1.
    void addAnimControl(Anim anim, int section = 0);
    std::string animKey(Anim anim) const;
    void playAnimCallBack(Anim anim, int section);
    void landHit(int section);
    void decideAfterAttack(Anim anim);

    void pollIdle();
    void pollWalk();
    void pollTread();
    void pollAssistWait();
    void pollFollow();
    void pollBack();
    void help(fightUnit& ally, State how);

    bool mustRunBack() const {
        return (actionStatus == Control::dread || readyAction == Order::tread) && !InCastleArea();
    }
    State attackState() const { return atkLogic->type == AttackKind::selfDestruct ? State::blast : State::atk; }
    /// A support soldier waits for work wherever another would go on in that state.
    State supportOr(State state) const { return isSupport() ? State::assistWait : state; }
    /// The ally that a support soldier heads for or helps, unless that has died.
    fightUnit* atkAim() const { return atkAim_ && !atkAim_->isDying() ? atkAim_.get() : nullptr; }

    Handle<fightUnit> atkAim_;
    int atkSectionLen_ = 0;
    bool isBound_ = false;  ///< In the air after a knock-up.
};

}  // namespace game
