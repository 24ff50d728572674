#pragma once

#include <deque>

#include "engine/render/Sprite.h"
#include "runtime/UsingEngine.h"

namespace game {

class Fighter;

/// What follows a soldier or boss about: its hit-point bar, its buff icons and its dot on the minimap. They live in
/// other layers than its body, so that each kind draws in one batch, and those layers own them.
///
/// They are taken off when the unit leaves the field. When the whole battle is torn down they go with their layers,
/// in whatever order the scene's children are destroyed, so nothing here reaches into another layer then.
class UnitMarks {
public:
    explicit UnitMarks(const Fighter& unit);

    /// The unit has left a battle that goes on.
    void takeOff() const;

    /// Shows the bar and lets it slide to the unit's hit points. A soldier's hides again a while after each call.
    void setHpBar();
    /// Once a step.
    void follow(double dt);

private:
    void makeHpBar();
    void refreshBuffIconShow();

    const Fighter& unit_;
    Handle<Sprite> radar_;
    Handle<Sprite> hpTrack_;
    Handle<ProgressTimer> hpbar_;
    Handle<Node> buffIconNode_;
    unsigned shownBuffChanges_ = 0;
    double clock_ = 0;
    std::deque<double> hideTimes_;
};

}  // namespace game
