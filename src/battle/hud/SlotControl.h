#pragma once

#include "battle/scene/MainScene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "runtime/ui/NodeScript.h"

namespace game {

/// What the buttons of the slot row share: a framed head, a tap, an ear on the battle's channel, and a cooldown that
/// sweeps over the button and stops while the battle is paused. A button is enabled only while its action is possible.
class SlotControl : public NodeScript {
public:
    SlotControl(MainScene& scene, const LineupSlot& slot) : scene_(scene), slot_(slot) {}

protected:
    /// Dresses and wires the button.
    void setUp(int border, const std::string& head);
    virtual void tap() = 0;
    virtual void NodeEventListener(BattleEvent /*event*/, fightUnit* /*unit*/) {}
    virtual void cooledDown() { setReady(true); }

    Button& button() const { return widget<Button>("btn"); }
    void setReady(bool ready) const;
    /// A chosen button is lit, though it takes no taps.
    void showChosen(bool chosen) const;
    /// Shows what a deploy costs, or else the mark of a skill.
    void showCost(bool shown) const;

    /// Starts a cooldown, in place of any that runs.
    void cd(double seconds);
    void cancelCooldown() const { progress_.remove(); }
    bool isCoolingDown() const { return static_cast<bool>(progress_); }

    MainScene& scene_;
    const LineupSlot slot_;

private:
    int border_ = 1;
    Handle<ProgressTimer> progress_;
};

}  // namespace game
