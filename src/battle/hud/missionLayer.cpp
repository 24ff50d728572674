/*
 * Draws one line per mission and draws them all again whenever the battle sends its mission event.
 * The missions are held by reference and read anew each time, so they must outlive the layer.
 */
#include "battle/hud/missionLayer.h"

#include "engine/ui/LayoutReader.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

/// Sets the status right after the text, and cuts the slip to the two.
void closeUp(const Node& line) {
    constexpr double kStatusGap = 8;
    const double textEnd = line.get("text").size().width;
    Node& status = line.get("status");
    status.setPosition({textEnd + kStatusGap, status.y()});

    Node& slip = line.get("slip");
    const double end = status.isVisible() ? status.x() + status.size().width : textEnd;
    // The slip begins this far left of the line and is to end as far beyond its content: with x at
    // -10 and an end at 200, it becomes 220 wide.
    const double margin = -slip.x();
    slip.setSize({end + 2 * margin, slip.size().height});
}

}  // namespace

missionLayer::missionLayer(MainScene& scene, const Missions& missions) {
    setName("missionLayer");
    addChild(loadLayout("gui/mission"));
    redraw(missions);
    scene.addEventNode(*this, [this, &missions](BattleEvent event, fightUnit*) {
        if (event == BattleEvent::mission) redraw(missions);
    });
}

void missionLayer::redraw(const Missions& missions) const {
    const Node& panel = *children().front();
    for (int number = 1; const Mission& mission : missions.list()) {
        const Node& line = panel.get(fmt::format("misson{}", number++));
        setText(line, "text",
                mission.limit ? fmt::format("{}  {}/{}", mission.text, mission.num, *mission.limit) : mission.text);
        // The text and this visibility must be set before closeUp, which measures the one and asks
        // for the other.
        line.get("status").setVisible(mission.Complete);
        closeUp(line);
    }
}

}  // namespace game
