#pragma once

#include "runtime/tables/MenuRows.h"
#include "runtime/ui/NodeScript.h"

namespace game {

/// One bounty's card: its goal, how far the player has come, what the next level pays, and the button that claims it.
class wantedScript : public NodeScript {
public:
    explicit wantedScript(TaskRow data) : data_(data) {}

    void init() override;

private:
    void showIcon();
    void updatePanel();
    void claim();

    TaskRow data_;
};

}  // namespace game
