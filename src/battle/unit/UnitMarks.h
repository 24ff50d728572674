#pragma once

#include <deque>

#include "engine/render/Sprite.h"
#include "runtime/UsingEngine.h"

namespace game {

class Fighter;

/// What follows a soldier or boss about: its hit-point bar, its buff icons and its dot on the minimap. They live in
/// other layers than its body, so that each kind draws in one batch, and go when this object does.
class UnitMarks {
public:
    explicit UnitMarks(const Fighter& unit);
    UnitMarks(const UnitMarks&) = delete;
    UnitMarks& operator=(const UnitMarks&) = delete;
    ~UnitMarks();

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
