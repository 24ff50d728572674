#pragma once

#include "battle/scene/MainScene.h"

namespace game {

/// The HUD's list of the stage's missions and how far each has come.
class missionLayer : public Node {
public:
    missionLayer(MainScene& scene, const Missions& missions);

private:
    void redraw(const Missions& missions) const;
};

}  // namespace game
