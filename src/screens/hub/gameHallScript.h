#pragma once

#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/NodeScript.h"

namespace game {

class worldLayer;

/// The hall that lies over the map: the player's level, power and currencies, the buttons that open every other
/// screen, and the badges that say where something can be done. Header and badges follow `updateAttr`.
class gameHallScript : public NodeScript {
public:
    explicit gameHallScript(worldLayer& delegate) : delegate_(delegate) {}

    void init() override;
    void eventListener(RefreshEvent name);

private:
    void wireMenu();
    void wireCorner();
    void wireAppStoreButtons();

    /// Pushes the screen, with the buttons' sound.
    void open(const std::string& screen);
    void openTower();
    void askForRating();
    /// Whether the store can sell yet. When it cannot, tells the player and starts the channel's SDK if need be.
    bool passChannelGate();

    void refresh();
    void showHeader();
    void showBadges();

    worldLayer& delegate_;
};

}  // namespace game
