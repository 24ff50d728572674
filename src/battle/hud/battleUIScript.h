#pragma once

#include "battle/scene/MainScene.h"
#include "runtime/ui/NodeScript.h"

namespace game {

/// The HUD: the buttons for pause, speed and orders, the row of slots, the gauges, the minimap's view marker, the
/// soul's regeneration and the clock. Its timers stop while the battle is paused.
class battleUIScript : public NodeScript {
public:
    explicit battleUIScript(MainScene& scene) : scene_(scene) {}

private:
    void init() override;
    void NodeEventListener(BattleEvent event);

    void wirePause();
    void wireSpeed();
    void showSpeed() const;
    void wireOrder(const char* button, Order order, GuideStep guideStep, const char* cue);
    void showStage();
    void openMissions(const Missions& missions);
    void trackView();
    void buildSlots();
    void fillGauges();
    void tickClock();

    MainScene& scene_;
};

}  // namespace game
