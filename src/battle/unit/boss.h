#pragma once

#include "battle/unit/Fighter.h"
#include "engine/anim/Armature.h"

namespace game {

/// A boss: a fighter with a skeletal body, whose hits come from the frame events of its movements, and with a second
/// attack, its skill. An enemy boss casts that whenever it is ready; the player's boss when its button is pressed.
class boss : public Fighter {
public:
    boss(MainScene& scene, const unitArgs& args) : Fighter(scene, args, ClassType::boss) {}

    Armature& body() const { return static_cast<Armature&>(*animNode); }

protected:
    void setUp() override;
    bool hasState(State state) const override;
    void enterState() override;
    void poll() override;
    void turnBody() override;

private:
    void onArmaComplete(const std::string& movement);
    void onArmaLoopComplete(const std::string& movement);
    void onArmaFrameEvt(const std::string& event);
    void setSkillCD();

    State attackState() const { return isReadySkill_ ? State::skill : State::atk; }
    bool mustStand() const { return readyAction == Order::def || isHeld(); }
    /// Goes to `fighting` while an enemy is in view, else stands or walks on.
    void carryOn(State fighting);

    bool isReadySkill_ = false;
};

}  // namespace game
