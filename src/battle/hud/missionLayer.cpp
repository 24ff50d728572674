#include "battle/hud/missionLayer.h"

#include "engine/ui/LayoutReader.h"
#include "runtime/ui/Widgets.h"

namespace game {

missionLayer::missionLayer(MainScene& scene) {
    setName("missionLayer");
    addChild(loadLayout("gui/mission"));
    redraw(*scene.missionList);
    scene.addEventNode(*this, [this, &scene](BattleEvent event, fightUnit*) {
        if (event == BattleEvent::mission) redraw(*scene.missionList);
    });
}

void missionLayer::redraw(const Missions& missions) const {
    const Node& panel = *children().front();
    for (int number = 1; const Mission& mission : missions.list()) {
        const Node& line = panel.get(fmt::format("misson{}", number++));
        setText(line, "text",
                mission.limit ? fmt::format("{}  {}/{}", mission.text, mission.num, *mission.limit) : mission.text);
        line.get("status").setVisible(mission.Complete);
    }
}

}  // namespace game
