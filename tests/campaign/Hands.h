#pragma once

#include "driver/Driver.h"
#include "runtime/rules/Units.h"
#include "runtime/state/Constants.h"

namespace game {

/// The automatic player's way round the menus. Everything is done by taps and drags on what the screen shows, and an
/// errand that does not come off is a fault.
class Hands {
public:
    explicit Hands(Driver& driver) : driver_(driver) {}

    /// Waits for the widget, scrolls it into view and taps it.
    void press(const std::string& path);
    /// Drags the view until that point of a node within it is well inside.
    void bringIntoView(const Node& node, Vec2 local);

    // ---- From the title or a battle's result to the world map
    void pickLanguage(int languageId);
    void enterWorld();
    void leaveBattle();

    // ---- From the world map, and back to it
    void claimBounties(Currency currency);
    void drawEgg(Currency currency);

    // ---- From the world map to the team screen
    void openStage(int stage);
    void openFloor(int floor);

    // ---- From the team screen, and back to it
    /// Unlocks the unit, or raises it by a level.
    void buyLevel(int slot, UnitRef unit);
    void buySkillLevel(UnitRef castle);
    void field(int slot, UnitRef unit);
    void buyEnergy(int slot);
    void unlockCell(int slot, int cell);
    void fillCell(int slot, int cell, UnitRef unit);

private:
    void await(const std::string& path);
    /// Says yes to the question that a tap may have raised.
    void confirm();
    void close(int panels);
    void foldMenu();
    void openMenu(int slot, const std::string& choice);
    void openCard(int slot, UnitRef unit);

    Driver& driver_;
};

}  // namespace game
